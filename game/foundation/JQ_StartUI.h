#pragma once

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_OBJBase.h"

// The entry of the client, in "ui_scene_start", and where it returns to the title:
// brings the resource manager up, starts analytics, loads what the patch screen needs
// and opens the patch scene.
class JQ_StartUI : public JQ_OBJBase {
    ENGINE_CLASS(JQ_StartUI, JQ_OBJBase)
public:
    static constexpr int m_iTargetFrameRate = 60;

    engine::Routine LoadPatchUI();

protected:
    void OnCreate() override;
};
