/*
 * Connects a networked scene's own parts to the frame and session passes of its base class. Each
 * frame the stick runs ahead of the base pass and the arena countdown after it; the late pass ends
 * by starting the routine that sends the queued batches. Session messages are cast to their body
 * class and go to one handler each, and ids not listed go on to the base class. Characters are
 * kept in one map by unit id, which registration, removal and host lookup share.
 */
#include "game/net/JQ_UIBaseMMO.h"

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Util.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_BATTLEFIELDINFO.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_EQUIPITEMINFO.h"
#include "game/net/packets/CC_JOYCMD.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CC_RUN_TO.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_UIBaseMMO, FIELD(m_vOnStartGame), METHOD(ResetGuildInfo), METHOD(RetryArena),
                METHOD(RequestArenaMatch), METHOD(Arena_1vs1_waiting_result), METHOD(CancelArenaMatch),
                METHOD(ArenaStart), METHOD(MoveMAIN))

namespace {

constexpr const char* kStickUI = "Prefabs/UI/InGame/in_game_stick";

} // namespace

// The stick is made here and not in the start pass because EnableINPUT, ShowGameUIs and the frame
// passes use it without a null check. Its joystick and camera follow in InitNetstick.
JQ_UIBaseMMO::JQ_UIBaseMMO() : m_vNetstick(Shared<JQ_Netstick>::Make()) {}

void JQ_UIBaseMMO::OnStart()
{
    JQ_UIBaseEx::OnStart();
    InitNetstick();
}

void JQ_UIBaseMMO::OnFrame()
{
    if (m_vNetstick->CanUSE()) {
        m_vNetstick->OnUPDATE(Ref<JQ_UIBaseEx>(SelfAs<JQ_UIBaseMMO>()), m_vMainChar);
    }
    JQ_UIBaseEx::OnFrame();
    UpdateArenaMatchWait();
}

void JQ_UIBaseMMO::OnLateFrame()
{
    if (m_vNetstick->CanUSE()) {
        m_vNetstick->OnLateUPDATE(m_vMainChar);
    }
    JQ_UIBaseEx::OnLateFrame();
    // Started after the late pass, so that everything the frame queued goes out with it.
    StartRoutine(SendFrameBatches());
}

// Each late pass starts a new one, so a queue kept because the network could not be used is tried
// again a frame later.
engine::Routine JQ_UIBaseMMO::SendFrameBatches()
{
    co_await engine::EndOfFrame();
    SendCS_DEFENDLIST_REQ();
    SendCS_OBJACTIONLIST();
}

void JQ_UIBaseMMO::EnableINPUT(bool bEnable)
{
    // Only switching input off releases the stick; switching it on leaves the stick's state alone.
    if (!bEnable) {
        m_vNetstick->ReleaseALL();
    }
    JQ_UIBaseEx::EnableINPUT(bEnable);
}

bool JQ_UIBaseMMO::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    if (vHOST && vHOST->a_eType() == GROUP_TYPE::GAME_ROOM) {
        RemoveAllCHAR();
        // The two counters differ while a revival is outstanding: with 2 done and 3 as the next,
        // it is asked for again at the character's present place; at 3 and 3 there is nothing to
        // repeat.
        if (m_vMainChar && m_vMainChar->a_iRevival() < m_vMainChar->a_iNextRevival()) {
            // The revival asked for before the connection went is asked for again.
            m_vMainChar->OnRevival(false, m_vMainChar->GetObject()->LocalPosition(),
                                   m_vMainChar->GetObject()->LocalEulerAngles(), m_vMainChar);
        }
    }
    return JQ_UIBaseEx::OnSessionLogin(vHOST);
}

// Each listed id returns even when the cast fails, so a mismatched body is dropped and does not
// reach the base class.
void JQ_UIBaseMMO::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    if (!vMSG) {
        return;
    }
    // A body of another class than its id names is not handled.
    switch (eMSG) {
    case CC_PROTOCOL::CC_ENTER:
        if (auto vBody = vMSG->sub.As<CC_ENTER>()) {
            OnCC_ENTER(vBody);
        }
        return;
    case CC_PROTOCOL::CC_JOYCMD:
        if (auto vBody = vMSG->sub.As<CC_JOYCMD>()) {
            OnCC_JOYCMD(vBody);
        }
        return;
    case CC_PROTOCOL::CC_RUN_TO:
        if (auto vBody = vMSG->sub.As<CC_RUN_TO>()) {
            OnCC_RUN_TO(vBody);
        }
        return;
    case CC_PROTOCOL::CC_BATTLEFIELDINFO:
        if (auto vBody = vMSG->sub.As<CC_BATTLEFIELDINFO>()) {
            OnCC_BATTLEFIELD_INFO(vBody);
        }
        return;
    case CC_PROTOCOL::CC_EQUIPITEMINFO:
        if (auto vBody = vMSG->sub.As<CC_EQUIPITEMINFO>()) {
            OnCC_EQUIPINFO(vBody);
        }
        return;
    default:
        JQ_UIBaseEx::OnSESSION_MSG(vMSG, eMSG);
    }
}

void JQ_UIBaseMMO::ShowGameUIs(bool bShow)
{
    m_vNetstick->ResetJoystickVisible(bShow);
    JQ_UIBaseEx::ShowGameUIs(bShow);
}

void JQ_UIBaseMMO::LockGameUIs(bool bEnable)
{
    ShowGameUIs(bEnable);
}

void JQ_UIBaseMMO::OnStartGame()
{
    ExecDelegates(m_vOnStartGame);
    if (m_vMainChar) {
        if (auto vGauge = m_vMainChar->a_vDynamicGaugeCtrl()) {
            vGauge->ResetPosition(m_vMainChar);
        }
    }
}

void JQ_UIBaseMMO::InitNetstick()
{
    auto vStickUI = AddDynamicUI(kStickUI, m_vGameUIs);
    if (!vStickUI) {
        return;
    }
    m_vNetstick->ResetJoystickCtrl(vStickUI->GetComponentInChildren<JQ_JoystickCtrl>(true));
    m_vNetstick->ResetCamera(m_vCamera3D);
}

Ref<JQ_JoystickCtrl> JQ_UIBaseMMO::a_vJoystickCtrl() const
{
    return m_vNetstick->a_vJoystickCtrl();
}

// Registering an id again replaces its entry and sends another Join. The map is written before the
// panel is told, so a lookup made from the notification finds the new character.
void JQ_UIBaseMMO::RegCHAR(Ref<JQ_CharacterCtrl> vCHAR)
{
    if (!vCHAR) {
        return;
    }
    const auto lUnitID = vCHAR->a_lUnitID();
    m_dicCHARs[lUnitID] = vCHAR;
    NotifyList(JQ_NotifyType::Join, lUnitID);
}

void JQ_UIBaseMMO::UnRegCHAR(std::int64_t lUnitID)
{
    if (!m_dicCHARs.contains(lUnitID)) {
        return;
    }
    // The reverse order of RegCHAR: Quit goes out while the entry is still in the map, so the
    // leaving character can still be looked up by its id.
    NotifyList(JQ_NotifyType::Quit, lUnitID);
    m_dicCHARs.erase(lUnitID);
}

// Null means either that the id is unknown or that its entry holds an empty reference; RemoveCHAR
// has to tell these apart.
Ref<JQ_CharacterCtrl> JQ_UIBaseMMO::FindCHAR(std::int64_t lUnitID)
{
    auto vFound = m_dicCHARs.find(lUnitID);
    return vFound != m_dicCHARs.end() ? vFound->second : nullptr;
}

void JQ_UIBaseMMO::RemoveCHAR(std::int64_t lUnitID, bool bEnableUI)
{
    auto vCHAR = FindCHAR(lUnitID);
    // The map is asked, not the reference: an id whose reference is empty must still be erased and
    // reported as Quit, only without OnLEAVE.
    if (!m_dicCHARs.contains(lUnitID)) {
        return;
    }
    // The unit's own leave destroys it at the end of the frame; the entry goes now.
    if (vCHAR) {
        vCHAR->OnLEAVE(bEnableUI);
    }
    UnRegCHAR(lUnitID);
}

void JQ_UIBaseMMO::RemoveAllCHAR()
{
    const auto lMainID = m_vMainChar ? m_vMainChar->a_lUnitID() : 0;
    // The ids are collected first because RemoveCHAR erases from the map, which must not happen
    // while the loop walks it.
    std::vector<std::int64_t> vLeaving;
    for (const auto& [lUnitID, vCHAR] : m_dicCHARs) {
        // Without a main character everybody leaves. Testing the reference as well as the id keeps
        // a unit with id 0 from being spared by the fallback value.
        if (!m_vMainChar || lUnitID != lMainID) {
            vLeaving.push_back(lUnitID);
        }
    }
    for (const auto lUnitID : vLeaving) {
        RemoveCHAR(lUnitID, false);
    }
}

Ref<JQ_OBJBase> JQ_UIBaseMMO::FindNetObjHOST(JQ_NetOBJType eNetHostTYPE, std::int64_t lNetHostID)
{
    switch (eNetHostTYPE) {
    case JQ_NetOBJType::MainUI:
        return SelfAs<JQ_UIBaseMMO>();
    case JQ_NetOBJType::Unit:
        // The low 32 bits are read as a signed number, so negative instance ids survive:
        // 0x1FFFFFFFE becomes 0xFFFFFFFE and then -2.
        return FindUnit<JQ_UnitBase>(static_cast<int>(static_cast<std::uint32_t>(lNetHostID)));
    case JQ_NetOBJType::Char:
        return FindCHAR(lNetHostID);
    default:
        return nullptr;
    }
}

Ref<JQ_OBJBase> JQ_UIBaseMMO::FindNetObjHOST(std::int64_t lNetObjID)
{
    return FindNetObjHOST(JQ_Util::ToNetHostTYPE(lNetObjID), JQ_Util::ToNetHostID(lNetObjID));
}

Ref<JQ_UnitBase> JQ_UIBaseMMO::FindUNIT(const engine::ClassInfo& vType, JQ_UnitType eUnitType,
                                        std::int64_t lUnitID)
{
    if (eUnitType == JQ_UnitType::Char) {
        auto vCHAR = FindCHAR(lUnitID);
        // A character of another class than the one asked for gives null, the same as an unknown
        // id.
        return vCHAR && vCHAR->GetClass().IsA(vType) ? Ref<JQ_UnitBase>(vCHAR) : nullptr;
    }
    // Other units are addressed by their instance id in the low half of the id.
    return FindUnit(vType, static_cast<int>(static_cast<std::uint32_t>(lUnitID)));
}

void JQ_UIBaseMMO::MoveMAIN(Ref<JQ_AnimatableUnit> vGOAL)
{
    m_vNetstick->RunTO(m_vMainChar, vGOAL);
}

void JQ_UIBaseMMO::MoveBotMAIN(Ref<JQ_CharacterCtrl> vBot, Ref<JQ_AnimatableUnit> vGOAL)
{
    m_vNetstick->RunTO(vBot, vGOAL);
}

void JQ_UIBaseMMO::NotifyList(JQ_NotifyType eTYPE, std::int64_t lUserID)
{
    // The current UI may be of another class; the cast then gives null and the notice is dropped,
    // so registration also works outside a play scene.
    auto vPlay = a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (vPanel) {
        vPanel->Notify(eTYPE, lUserID);
    }
}

Ref<JQ_CharacterCtrl> JQ_UIBaseMMO::GetBotChar(int iSelect)
{
    // With two bots, 0 and 1 are valid, while -1 and 2 give null.
    if (iSelect < 0 || iSelect >= static_cast<int>(m_vCharacterBOTs.size())) {
        return nullptr;
    }
    return m_vCharacterBOTs[iSelect];
}
