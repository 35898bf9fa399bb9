#include "engine/device/SignInPlugin.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/device/DeviceQueue.h"
#include "engine/device/NamedAnswer.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

constexpr const char* kSource = "SignIn";

ServiceSlot<SignInPlugin>& Slot()
{
    static ServiceSlot<SignInPlugin> slot(
        [] { return std::unique_ptr<SignInPlugin>(std::make_unique<DesktopSignInPlugin>()); });
    return slot;
}

DesktopSignInAnswer FromEnvironment()
{
    const char* setting = std::getenv("SOLVANE_SIGN_IN");
    const std::string value = setting ? setting : "";
    if (value == "accept") {
        return DesktopSignInAnswer::Accept;
    }
    if (value == "fail") {
        return DesktopSignInAnswer::Fail;
    }
    if (!value.empty() && value != "decline") {
        Log::Warning(kSource, "SOLVANE_SIGN_IN is decline, accept or fail, not " + value);
    }
    return DesktopSignInAnswer::Decline;
}

void Answer(const Ref<Object>& listener, std::string method, std::vector<Value> arguments)
{
    DeviceQueue::Post(kSource, [listener, method = std::move(method), arguments = std::move(arguments)] {
        SendNamedAnswer(kSource, listener, method, arguments);
    });
}

} // namespace

SignInPlugin& SignInPlugin::Instance()
{
    return Slot().Get();
}

void SignInPlugin::Install(std::unique_ptr<SignInPlugin> service)
{
    Slot().Set(std::move(service));
}

DesktopSignInPlugin::DesktopSignInPlugin() : m_answer(FromEnvironment()) {}

void DesktopSignInPlugin::Execute(const std::string& clientId, int command)
{
    switch (static_cast<SignInCommand>(command)) {
    case SignInCommand::SignIn:
        if (m_answer == DesktopSignInAnswer::Decline) {
            Answer(Listener(), "GuestLogin", {});
        } else if (m_answer == DesktopSignInAnswer::Accept) {
            Answer(Listener(), "onSigninSuccess", {Value("desktop-token-" + DeviceId::Instance().Get())});
        } else {
            Answer(Listener(), "onSigninFailed", {Value("the desktop sign-in is set to fail")});
        }
        return;
    case SignInCommand::SignOut:
        Answer(Listener(), "onSignout", {Value("")});
        return;
    case SignInCommand::Revoke:
        Answer(Listener(), "onRevoke", {Value("")});
        return;
    }
    Log::Warning(kSource, "unknown command " + std::to_string(command));
}

} // namespace engine
