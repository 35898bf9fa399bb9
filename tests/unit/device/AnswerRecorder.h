/*
 * Turns calls made by method name into an ordered list of strings that tests compare whole. Each
 * method appends one entry, and those whose argument matters add it after a colon, so
 * onSigninSuccess with "abc" is kept as "onSigninSuccess:abc".
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Stands for a game object that a plug-in answers by method name.
class DeviceAnswerRecorder : public engine::Component {
    ENGINE_CLASS(DeviceAnswerRecorder, engine::Component)
public:
    void GuestLogin() { calls.push_back("GuestLogin"); }
    void onSigninSuccess(std::string token) { calls.push_back("onSigninSuccess:" + token); }
    void onSigninFailed(std::string reason) { calls.push_back("onSigninFailed:" + reason); }
    void onSignout(std::string) { calls.push_back("onSignout"); }
    void onRevoke(std::string) { calls.push_back("onRevoke"); }
    void OnGranted() { calls.push_back("OnGranted"); }
    void OnDenied() { calls.push_back("OnDenied"); }
    void OnText(std::string text) { calls.push_back("OnText:" + text); }
    void OnNavigation() { calls.push_back("OnNavigation"); }

    // Grows until a test clears it.
    std::vector<std::string> calls;
};
