#pragma once

// The parts of the patch and login test scenes: they put the real screens into the
// states a shot should show, without a server. Not shipped; the playtest tool and the
// journey packer link them.

#include "engine/scene/Component.h"

namespace solvane::journeys {

// Shows the patch screen halfway through a download: both bars, the caption and the
// name of the file being fetched.
class PatchShowcase : public engine::Component {
    ENGINE_CLASS(PatchShowcase, engine::Component)

protected:
    void OnStart() override;
};

// Hands the login screen a list of three servers, as the server-list reply would,
// in place of the sign-in.
class LoginShowcase : public engine::Component {
    ENGINE_CLASS(LoginShowcase, engine::Component)

protected:
    void OnStart() override;
};

} // namespace solvane::journeys
