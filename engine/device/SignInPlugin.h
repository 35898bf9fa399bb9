#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Object;

// The commands of the sign-in plug-in.
enum class SignInCommand : std::int32_t {
    SignIn = 0,
    SignOut = 1,
    Revoke = 2,
};

// The sign-in plug-in. It answers a command, in a later frame, by calling one of
// these methods by name on its listener, each with one text:
//   sign in:  "onSigninSuccess" (the account's id token) or "onSigninFailed" (why)
//   sign out: "onSignout" or "onSignoutFailed" (why)
//   revoke:   "onRevoke" or "onRevokeFailed" (why)
class SignInPlugin {
public:
    virtual ~SignInPlugin() = default;

    // The object whose components hear the answers.
    void SetListener(Ref<Object> listener) { m_listener = std::move(listener); }
    const Ref<Object>& Listener() const { return m_listener; }

    // Runs a command for the game's client id. Commands outside the three are ignored.
    virtual void Execute(const std::string& clientId, int command) = 0;

    static SignInPlugin& Instance();
    static void Install(std::unique_ptr<SignInPlugin> service);

private:
    Ref<Object> m_listener;
};

// How the desktop plug-in answers a sign-in.
enum class DesktopSignInAnswer : std::uint8_t {
    // The player turns the account sign-in down: "GuestLogin" is called by name
    // instead, the only caller of the guest road.
    Decline,
    // "onSigninSuccess" with an id token made from the device id.
    Accept,
    // "onSigninFailed" with a short reason.
    Fail,
};

// Declines by default; SOLVANE_SIGN_IN ("decline", "accept", "fail") chooses.
// Sign-out and revoke always succeed.
class DesktopSignInPlugin : public SignInPlugin {
public:
    DesktopSignInPlugin();
    explicit DesktopSignInPlugin(DesktopSignInAnswer answer) : m_answer(answer) {}
    void Execute(const std::string& clientId, int command) override;
    void SetAnswer(DesktopSignInAnswer answer) { m_answer = answer; }

private:
    DesktopSignInAnswer m_answer;
};

} // namespace engine
