#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/device/DeviceQueue.h"
#include "engine/device/IdentityService.h"

namespace engine {

// The push messaging service's device token.
class PushToken {
public:
    using Receiver = std::function<void(const std::string& token)>;

    virtual ~PushToken() = default;

    virtual DependencyStatus CheckDependencies() = 0;
    // `done` runs on the main thread in a later frame.
    virtual void FixDependencies(std::function<void()> done) = 0;
    // `receiver` hears, on the main thread, every token the service hands out from
    // now on: the current one soon after subscribing, and each renewed one. Returns
    // an id for Unsubscribe.
    virtual int Subscribe(Receiver receiver) = 0;
    virtual void Unsubscribe(int id) = 0;

    static PushToken& Instance();
    static void Install(std::unique_ptr<PushToken> service);
};

// Always available; its token is made from the device id and never renews unless
// Renew is called.
class DesktopPushToken : public PushToken {
public:
    DependencyStatus CheckDependencies() override { return DependencyStatus::Available; }
    void FixDependencies(std::function<void()> done) override;
    int Subscribe(Receiver receiver) override;
    void Unsubscribe(int id) override;
    // Hands a new token to every subscriber.
    void Renew(std::string token);

private:
    void Deliver(int id, std::string token);

    std::map<int, Receiver> m_receivers;
    std::string m_token;
    int m_nextId = 1;
    AnswerOwner m_owner;
};

} // namespace engine
