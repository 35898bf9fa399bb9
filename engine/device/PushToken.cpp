#include "engine/device/PushToken.h"

#include "engine/device/DeviceId.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

constexpr const char* kSource = "PushToken";

ServiceSlot<PushToken>& Slot()
{
    static ServiceSlot<PushToken> slot(
        [] { return std::unique_ptr<PushToken>(std::make_unique<DesktopPushToken>()); });
    return slot;
}

} // namespace

PushToken& PushToken::Instance()
{
    return Slot().Get();
}

void PushToken::Install(std::unique_ptr<PushToken> service)
{
    Slot().Set(std::move(service));
}

void DesktopPushToken::FixDependencies(std::function<void()> done)
{
    DeviceQueue::Post(kSource, std::move(done));
}

int DesktopPushToken::Subscribe(Receiver receiver)
{
    if (m_token.empty()) {
        m_token = "desktop-push-" + DeviceId::Instance().Get();
    }
    const int id = m_nextId++;
    m_receivers.emplace(id, std::move(receiver));
    Deliver(id, m_token);
    return id;
}

void DesktopPushToken::Unsubscribe(int id)
{
    m_receivers.erase(id);
}

void DesktopPushToken::Renew(std::string token)
{
    m_token = std::move(token);
    for (const auto& [id, receiver] : m_receivers) {
        Deliver(id, m_token);
    }
}

void DesktopPushToken::Deliver(int id, std::string token)
{
    DeviceQueue::Post(kSource, m_owner, [this, id, token = std::move(token)] {
        // A receiver that left before its token came due hears nothing.
        const auto found = m_receivers.find(id);
        if (found != m_receivers.end()) {
            auto receiver = found->second;
            receiver(token);
        }
    });
}

} // namespace engine
