#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// Whether an address may be handed to the system: an http or https address with a
// host and no blanks or control characters.
bool IsWebAddress(std::string_view address);

// Opens an address in the system's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Refuses anything that is not a web address (IsWebAddress).
    virtual Status Open(std::string_view address) = 0;

    static UrlOpener& Instance();
    static void Install(std::unique_ptr<UrlOpener> service);
};

// Starts `program` (xdg-open) with the address as its one argument, found on PATH
// and started directly, never through a shell; it does not wait for the program.
class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    ~DesktopUrlOpener() override;
    Status Open(std::string_view address) override;

private:
    void ReapFinished();

    std::string m_program;
    std::vector<int> m_children;
};

} // namespace engine
