// The real-time raid room: its pedestals, the host's start, the popups it opens and the
// way out of it.
#include "game/pvp/JQ_RealTimeRaidUI.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Format.h"
#include "engine/device/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/guild/JQ_Guild.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_RAIDHOST_ACK.h"
#include "game/pvp/JQ_RealTimeRaidInviteCtrl.h"
#include "game/pvp/JQ_RealTimeRaidStartCounterCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_TriggerUnitType.h"

namespace {

constexpr std::uint8_t kNoticeLeave = 2;
constexpr int kNoGuildSymbol = -1;
constexpr int kInviteRoomStage = 2;

// Null when the resource manager, the network or the room's host is absent, so callers must test
// it.
Shared<JQ_Session> GameRoom()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
}

} // namespace

JQ_RealTimeRoomType JQ_RealTimeRaidUI::RoomTypeOf(int iStageID)
{
    // Any other stage, including the 0 used when there is no resource manager, counts as an
    // automatic room.
    return iStageID == kInviteRoomStage ? JQ_RealTimeRoomType::invite : JQ_RealTimeRoomType::auto_;
}

std::string JQ_RealTimeRaidUI::StartAskKEY(std::size_t nMembers)
{
    switch (nMembers) {
    case 1:
        return "text_key_ui_rtraid_start_ask_01";
    case 2:
        return "text_key_ui_rtraid_start_ask_02";
    // An empty key means there is nothing to ask, and RequestStartRaid then stops. A full room
    // starts through CheckFullRoom instead.
    default:
        return {};
    }
}

int JQ_RealTimeRaidUI::ChooseSlot(const std::vector<bool>& vHeld)
{
    // Takes the lowest free index: {held, free, free} gives 1, while an all-held or empty list
    // gives -1.
    const auto it = std::find(vHeld.begin(), vHeld.end(), false);
    return it == vHeld.end() ? -1 : static_cast<int>(it - vHeld.begin());
}

// Creation and start.

void JQ_RealTimeRaidUI::OnCreate()
{
    JQ_UIBaseMMO::OnCreate();
    // The character information popup is part of the scene's own layout.
    m_vUserInformationCtrl = GetObject()->GetComponentInChildren<JQ_UserInformationCtrl>(true);
    m_iSpawnAnimID = kUserInfoSpawnAnimation;
    m_vCharSLOTs.resize(kSlotCount);
    m_vPopupUIStack.clear();
    auto vResMGR = JQ_ResMGR::a_inst();
    m_eRealTimeRoomType = RoomTypeOf(vResMGR ? vResMGR->a_iCurrentStageID() : 0);
    // The pedestal objects are kept aside here because PlaceOnSlot later parents members to them.
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        m_vCharSLOTs[i].Clear(m_eRealTimeRoomType);
        m_vDefaultTransforms[i] = m_vCharSLOTs[i].a_vCharSLOT();
    }
}

void JQ_RealTimeRaidUI::OnStart()
{
    // The room has no stick: members stand on their pedestals.
    JQ_UIBaseEx::OnStart();
    // Runs before the network test, so the player's own character stands in the room offline too.
    InitMainChar();
    if (!a_bUseNET()) {
        return;
    }
    // The map ID is set before the session is opened.
    auto vResMGR = JQ_ResMGR::a_inst();
    if (auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr) {
        vNetwork->ResetMapID(vResMGR->a_iCurrentStageID());
    }
    InitGameSession();
}

bool JQ_RealTimeRaidUI::a_bUseNET()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    // A missing resource manager counts as online; only its offline flag turns the network off.
    return !vResMGR || !vResMGR->a_bOFFLINE();
}

Shared<JQ_CharacterDB> JQ_RealTimeRaidUI::a_vCharacterDB() const
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

void JQ_RealTimeRaidUI::InitMainChar()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const glm::vec3 vZero{0.0f};
    // The zero vectors are placeholders for the pose, since PlaceOnSlot moves the character under
    // its pedestal.
    m_vMainChar = CreateUnit(a_vCharacterDB(), nullptr, JQ_UnitType::Char, vZero, vZero, vZero, true, 0)
                      .As<JQ_CharacterCtrl>();
    if (m_vMainChar && vAccount) {
        auto vGuild = vAccount->a_vGuild();
        // The account's serial number becomes the unit ID first, because ResetHostID reads it back
        // and OnCS_LEAVE_ACK compares against it.
        m_vMainChar->a_lUnitID(vAccount->a_lSerialNO());
        m_vMainChar->a_eTriggerUnitTYPE(JQ_TriggerUnitType::Main);
        m_vMainChar->a_eNetHostTYPE(JQ_NetOBJType::Char);
        m_vMainChar->ResetHostID(m_vMainChar->a_lUnitID());
        m_vMainChar->a_strNickName(vAccount->a_strNickName());
        m_vMainChar->a_strGuildName(vGuild ? vGuild->a_strGuildName() : std::string());
        m_vMainChar->a_iGuildSymbolID(vGuild ? vGuild->a_iSymbolID() : kNoGuildSymbol);
        RegCHAR(m_vMainChar);
        // Comes after the nickname is set, because the board copies it. Slot 0 is the player's own
        // place, which RealTimeRaidHostACK relies on.
        PlaceOnSlot(0, m_vMainChar);
    }
    if (m_vCamera3D && !m_vCamera3D->GetObject()->IsActiveSelf()) {
        m_vCamera3D->GetObject()->SetActive(true);
    }
}

void JQ_RealTimeRaidUI::PlaceOnSlot(std::size_t iSlot, const Ref<JQ_CharacterCtrl>& vCHAR)
{
    // A -1 from FreeSlot, converted to an unsigned index, becomes huge and is turned away here, so
    // a full room places nobody.
    if (iSlot >= m_vCharSLOTs.size() || !vCHAR) {
        return;
    }
    auto vObject = vCHAR->GetObject();
    if (auto vAnchor = m_vDefaultTransforms[iSlot]) {
        vObject->SetParent(vAnchor, false);
    }
    // Measured after the parenting, so that the pedestal's scale is part of the result.
    vCHAR->ResetParticleSCALEs(JQ_Util::GetMAX(vObject->LossyScale()));
    vCHAR->a_bUseNavMesh(false);
    // The board under the pedestal names the member; no gauge floats over it here.
    if (auto vGauge = vCHAR->a_vDynamicGaugeCtrl()) {
        // The gauge is told to delete itself before the character drops its reference to it.
        vGauge->GetObject()->SendMessage("ExeuteDeleteDelegate");
        vCHAR->a_vDynamicGaugeCtrl(nullptr);
    }
    m_vCharSLOTs[iSlot].ResetInfo(vCHAR);
}

bool JQ_RealTimeRaidUI::IsSlotHeld(const JQ_RealTimeRaidPrepareSlot& vSlot,
                                   const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& dicCHARs)
{
    const auto vCHAR = vSlot.a_vCharacterCTRL().TryLock();
    if (!vCHAR || !vCHAR->GetObject() || vCHAR->GetObject()->IsDestroyed()) {
        return false;
    }
    // A removed member lingers until the frame ends: its place is free already, so that
    // a member's new snapshot takes back its own pedestal.
    const auto it = dicCHARs.find(vCHAR->a_lUnitID());
    // The object is compared as well as the ID: if a new object is registered under the same ID,
    // the old one no longer holds the place.
    return it != dicCHARs.end() && it->second.TryLock() == vCHAR;
}

int JQ_RealTimeRaidUI::FreeSlot() const
{
    // Flags are gathered in slot order, so the index ChooseSlot returns is also the index into
    // m_vCharSLOTs.
    std::vector<bool> vHeld;
    for (const auto& vSlot : m_vCharSLOTs) {
        vHeld.push_back(IsSlotHeld(vSlot, m_dicCHARs));
    }
    return ChooseSlot(vHeld);
}

// The session.

bool JQ_RealTimeRaidUI::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    // The request to enter goes out only after the base class has accepted the login.
    if (!JQ_UIBaseMMO::OnSessionLogin(vHOST)) {
        return false;
    }
    SendCC_ENTER(0);
    return true;
}

void JQ_RealTimeRaidUI::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    // The player's own departure is ignored here, so the main character stays registered and on
    // its pedestal.
    if (!vMSG || (m_vMainChar && vMSG->lUserID == m_vMainChar->a_lUnitID())) {
        return;
    }
    // Held across the removal, so the slot that showed it can still be told apart.
    const auto vCHAR = FindCHAR(vMSG->lUserID).TryLock();
    // Once the start has come, members leave the room for the raid's stage, not the raid.
    auto vCounter = m_vStartCounterCtrl.TryLock();
    const bool bStarting = vCounter && vCounter->GetObject()->IsActiveInHierarchy();
    if (vCHAR && !bStarting) {
        JQ_ChatCtrl::PlayNotice(kNoticeLeave, vCHAR->a_strNickName());
    }
    RemoveCHAR(vMSG->lUserID, false);
    if (!vCHAR) {
        return;
    }
    // Matched by object and not by ID, as the member is no longer looked up in the registry at
    // this point. The freed place returns to the room kind's empty mark.
    for (auto& vSlot : m_vCharSLOTs) {
        if (vSlot.a_vCharacterCTRL().TryLock() == vCHAR) {
            vSlot.Clear(m_eRealTimeRoomType);
            break;
        }
    }
}

// Starts without asking once exactly kSlotCount characters are registered. If no slot's member
// matches the host number, nothing is sent.
void JQ_RealTimeRaidUI::CheckFullRoom()
{
    if (m_dicCHARs.size() != kSlotCount) {
        return;
    }
    for (const auto& vSlot : m_vCharSLOTs) {
        if (vSlot.isHost()) {
            RealTimeRaidStartREQ();
        }
    }
}

void JQ_RealTimeRaidUI::RealTimeRaidHostACK(Shared<CS_RAIDHOST_ACK> vMSG)
{
    if (!vMSG) {
        return;
    }
    for (auto& vSlot : m_vCharSLOTs) {
        // Empty slots get the number too, so a member who arrives later is marked without another
        // announcement.
        vSlot.a_btHostNo(vMSG->btSlot);
    }
    const bool bHost = !m_vCharSLOTs.empty() && m_vCharSLOTs.front().isHost();
    for (std::size_t i = 0; i < m_vHostAuthority.size() && i < 2; ++i) {
        if (auto vObject = m_vHostAuthority[i].TryLock()) {
            // Entry 0 is shown to the host and entry 1 to everyone else: for a host the test is
            // true at index 0 and false at index 1.
            vObject->SetActive(bHost == (i == 0));
        }
    }
}

// Starting.

void JQ_RealTimeRaidUI::RequestStartRaid()
{
    const std::string strKEY = StartAskKEY(m_dicCHARs.size());
    if (strKEY.empty()) {
        return;
    }
    // Only the two-member question is formatted with the head count; the one-member text is used
    // as it stands.
    const std::string strMSG = m_dicCHARs.size() == 2 ? engine::Format(engine::Localization::Get(strKEY),
                                                                       {static_cast<int>(m_dicCHARs.size())})
                                                      : engine::Localization::Get(strKEY);
    // OK calls RealTimeRaidStartREQ by its name as a string, so renaming that method means
    // changing this too. Cancel has no callback.
    MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
               {{CreateEventDelegate(Self(), "RealTimeRaidStartREQ")}, {}}, true);
}

void JQ_RealTimeRaidUI::RealTimeRaidStartREQ()
{
    auto vHost = GameRoom();
    if (!vHost) {
        return;
    }
    if (vHost->a_bReady()) {
        vHost->SendCS_REALTIMERAIDSTART_REQ();
        return;
    }
    // A room that is not ready is reconnected if it has a positive group ID. The start is not sent
    // on this call, so it has to be requested again.
    if (vHost->a_iGroupID() > 0) {
        auto vResMGR = JQ_ResMGR::a_inst();
        if (auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr) {
            vNetwork->ReConnect(GROUP_TYPE::GAME_ROOM);
        }
    }
}

void JQ_RealTimeRaidUI::RealTimeRaidStartACK()
{
    // The information popup closes and the countdown begins even when there is no account manager;
    // only the team record below needs one.
    DoUserInfomationEnd();
    OnRaidStartCounter();
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vAccountMGR) {
        return;
    }
    auto& dicConfig = vAccountMGR->m_dicRealTimeRaidConfig;
    // Emptied first so that nobody from an earlier raid remains. Each unit ID then maps to its
    // team.
    dicConfig.clear();
    for (const auto& [lUnitID, vCHAR] : m_dicCHARs) {
        if (vCHAR) {
            dicConfig[lUnitID] = vCHAR->a_vTeam();
        }
    }
}

void JQ_RealTimeRaidUI::OnRaidStartCounter()
{
    if (auto vCounter = m_vStartCounterCtrl.TryLock()) {
        // While the counter is active, OnCS_LEAVE_ACK gives no leave notices and the back button
        // is ignored.
        vCounter->ResetCTRL(JQ_FormulaData::GetRealTimeRaidStartCount());
    }
}

void JQ_RealTimeRaidUI::DoStartRaid(Ref<JQ_StageCtrl> vStageCtrl)
{
    // Any positive mark tells the raid stage it was launched from here.
    JQ_GameMGR::a_fRealTimeRaidStartOldTime(std::max(engine::Time::Delta(), 1.0e-4f));
    if (auto vStage = vStageCtrl.TryLock()) {
        vStage->LoadScene();
    }
}

// The pedestals.

void JQ_RealTimeRaidUI::OnPress(int iSlot)
{
    const int iLast = static_cast<int>(m_vCharSLOTs.size()) - 1;
    // With three slots, 5 becomes 2 and -1 becomes 0. With none, iLast is -1, and the inner max
    // keeps the clamp's upper bound from falling below its lower one.
    m_btVirtualIndex = static_cast<std::uint8_t>(std::clamp(iSlot, 0, std::max(iLast, 0)));
}

void JQ_RealTimeRaidUI::OnDrag(float fDeltaX, float fDeltaY)
{
    if (m_btVirtualIndex >= m_vCharSLOTs.size()) {
        return;
    }
    auto vPedestal = m_vCharSLOTs[m_btVirtualIndex].a_vCharSLOT().TryLock();
    if (!vPedestal) {
        return;
    }
    // A horizontal drag of 10 turns the pedestal by -10 degrees about its vertical axis. The
    // member turns along, being its child.
    const auto vTurn = glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f));
    vPedestal->SetLocalRotation(vPedestal->LocalRotation() * vTurn);
}

// Popups and the way out.

void JQ_RealTimeRaidUI::OnInvite()
{
    auto vPopup = AddDynamicUI(kInvitePopup, m_vPopupUIs);
    if (!vPopup) {
        return;
    }
    auto vInvite = vPopup->GetComponent<JQ_RealTimeRaidInviteCtrl>();
    if (!vInvite) {
        // A popup without the invitation controller could not be closed through its delegate, so
        // it is removed at once.
        engine::Object::Destroy(vPopup);
        return;
    }
    // The popup itself is bound as the argument, which lets ClosePopup find the right entry
    // whatever its position in the stack.
    vInvite->ResetCTRL(CreateEventDelegate(Self(), "ClosePopup", {Ref<engine::Object>(vPopup)}));
    if (auto vPanel = vPopup->GetComponent<engine::Panel>()) {
        // Uses the stack size before the push, so the first popup gets BASE_POPUP_DEPTH and one
        // opened above it gets one more.
        vPanel->SetDepth(static_cast<int>(m_vPopupUIStack.size()) + BASE_POPUP_DEPTH);
    }
    m_vPopupUIStack.push_back(vPopup);
}

void JQ_RealTimeRaidUI::ClosePopup(Ref<engine::Object> vPopup)
{
    const auto it = std::find_if(m_vPopupUIStack.begin(), m_vPopupUIStack.end(), [&](const UIObject& vEntry) {
        return vEntry.TryLock() == vPopup.TryLock();
    });
    // A null argument would match an entry whose object has gone, since both lock to null, so it
    // is tested separately.
    if (it == m_vPopupUIStack.end() || !vPopup) {
        return;
    }
    m_vPopupUIStack.erase(it);
    engine::Object::Destroy(vPopup);
}

void JQ_RealTimeRaidUI::SetUserIDinSquare(std::vector<std::int64_t> vUserIDs)
{
    for (const auto& vEntry : m_vPopupUIStack) {
        auto vObject = vEntry.TryLock();
        auto vInvite = vObject ? vObject->GetComponent<JQ_RealTimeRaidInviteCtrl>() : nullptr;
        if (vInvite) {
            // The list is moved into the first invitation popup found from the bottom of the
            // stack, hence the immediate return. With no such popup open, the answer is dropped.
            vInvite->SetInviteList(std::move(vUserIDs));
            return;
        }
    }
}

void JQ_RealTimeRaidUI::OnTouchBackButton()
{
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    // One press undoes one layer, in this order: the countdown blocks it, then the top popup
    // closes, then the chat, and only then is the room left.
    auto vCounter = m_vStartCounterCtrl.TryLock();
    if (vCounter && vCounter->GetObject()->IsActiveInHierarchy()) {
        return;
    }
    if (!m_vPopupUIStack.empty()) {
        auto vTop = m_vPopupUIStack.back();
        m_vPopupUIStack.pop_back();
        // An entry whose object has already gone is still popped and uses up the press.
        if (vTop) {
            engine::Object::Destroy(vTop);
        }
        return;
    }
    if (auto vChat = m_vChattingCTRL.TryLock(); vChat && vChat->GetObject()->IsActiveSelf()) {
        CloseChattingCTRL();
        return;
    }
    m_vBackLoader->LoadScene();
}
