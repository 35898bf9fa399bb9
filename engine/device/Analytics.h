#pragma once

#include <memory>
#include <string>

namespace engine {

// The attribution analytics service.
class Analytics {
public:
    virtual ~Analytics() = default;

    // Starts the service at launch. The key is a secret: it is never logged.
    virtual void Start(const std::string& appId, const std::string& appKey) = 0;
    // Reports a payment the server granted.
    virtual void ReportPayment(const std::string& itemName, int quantity, const std::string& currency,
                               double price) = 0;

    static Analytics& Instance();
    static void Install(std::unique_ptr<Analytics> service);
};

// Writes a trace line for each call and sends nothing.
class DesktopAnalytics : public Analytics {
public:
    void Start(const std::string& appId, const std::string& appKey) override;
    void ReportPayment(const std::string& itemName, int quantity, const std::string& currency,
                       double price) override;
    bool IsStarted() const { return m_started; }

private:
    bool m_started = false;
};

} // namespace engine
