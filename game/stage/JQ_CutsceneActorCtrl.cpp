/*
 * Looks up one live object through the current screen when the control is created and hands it to
 * the cutscene track. The lookup needs a JQ_UIBaseMMO screen and yields null on others. Binding
 * happens once, in OnCreate, so changing the unit id afterwards does not move the track to another
 * object.
 */
#include "game/stage/JQ_CutsceneActorCtrl.h"

#include "engine/animation/CutsceneTrack.h"
#include "engine/scene/Object.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_CutsceneActorCtrl, FIELD(m_eActorType), FIELD(m_vTrack), FIELD(m_iUnitID), FIELD(m_vActor))

void JQ_CutsceneActorCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (!m_vTrack) {
        return;
    }
    // Without the live object the track keeps the actor it was authored with.
    if (auto vActor = FindActor()) {
        m_vTrack->SetActor(vActor);
    }
}

Ref<engine::Object> JQ_CutsceneActorCtrl::FindActor() const
{
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    if (!vUI) {
        return nullptr;
    }
    switch (m_eActorType) {
    case JQ_CutsceneActorType::Character:
        return vUI->a_vMainChar() ? vUI->a_vMainChar()->GetObject() : nullptr;
    case JQ_CutsceneActorType::CameraHandle:
        // The handle is already an object, so it needs no step from component to object.
        return vUI->a_v3DCameraHandle();
    case JQ_CutsceneActorType::Camera:
        return vUI->a_vCamera3D() ? vUI->a_vCamera3D()->GetObject() : nullptr;
    case JQ_CutsceneActorType::Unit: {
        // m_iUnitID does double duty: it picks the unit here and is the argument for the bot
        // lookup below.
        auto vUnit = vUI->FindUnit<JQ_UnitBase>(m_iUnitID);
        return vUnit ? vUnit->GetObject() : nullptr;
    }
    case JQ_CutsceneActorType::GamePanel: {
        // The panel comes from JQ_PlayUI, so a second, narrower cast is needed; other MMO screens
        // give null.
        auto vPlay = vUI.As<JQ_PlayUI>();
        auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
        return vPanel ? vPanel->GetObject() : nullptr;
    }
    case JQ_CutsceneActorType::Joystick: {
        auto vStick = vUI->a_vJoystickCtrl();
        return vStick ? vStick->GetObject() : nullptr;
    }
    case JQ_CutsceneActorType::Bot: {
        auto vBot = vUI->GetBotChar(m_iUnitID);
        return vBot ? vBot->GetObject() : nullptr;
    }
    case JQ_CutsceneActorType::none:
        break;
    }
    return nullptr;
}
