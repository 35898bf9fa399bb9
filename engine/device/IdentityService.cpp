#include "engine/device/IdentityService.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/device/DeviceQueue.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

constexpr const char* kSource = "IdentityService";

ServiceSlot<IdentityService>& Slot()
{
    static ServiceSlot<IdentityService> slot(
        [] { return std::unique_ptr<IdentityService>(std::make_unique<DesktopIdentityService>()); });
    return slot;
}

// The same token gives the same user, as a real account keeps its id.
std::string UserIdOf(const std::string& idToken)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : idToken) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return fmt::format("desktop-user-{:016x}", hash);
}

} // namespace

IdentityService& IdentityService::Instance()
{
    return Slot().Get();
}

void IdentityService::Install(std::unique_ptr<IdentityService> service)
{
    Slot().Set(std::move(service));
}

void DesktopIdentityService::FixDependencies(std::function<void()> done)
{
    DeviceQueue::Post(kSource, std::move(done));
}

void DesktopIdentityService::SignInWithIdToken(const std::string& idToken,
                                               std::function<void(const IdentitySignIn&)> done)
{
    IdentitySignIn result;
    if (idToken.empty()) {
        result.state = IdentitySignIn::State::Failed;
        result.error = "no id token";
    } else {
        result.state = IdentitySignIn::State::Completed;
        result.userId = UserIdOf(idToken);
        m_userId = result.userId;
    }
    DeviceQueue::Post(kSource, [done = std::move(done), result] { done(result); });
}

void DesktopIdentityService::SignOut()
{
    m_userId.clear();
}

} // namespace engine
