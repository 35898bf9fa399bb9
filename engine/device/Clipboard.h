#pragma once

#include <memory>
#include <string>

namespace engine {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    static Clipboard& Instance();
    static void Install(std::unique_ptr<Clipboard> service);
};

// The system clipboard while the video system runs (a window exists); a text held
// in memory otherwise.
class DesktopClipboard : public Clipboard {
public:
    std::string Text() const override;
    void SetText(const std::string& text) override;

private:
    std::string m_text;
};

} // namespace engine
