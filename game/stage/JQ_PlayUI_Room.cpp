/*
 * Takes the player from the room login into play and handles the room's messages. The first login
 * sets up team, start place and start screens; each login then asks for the object list and lowers
 * m_bOBJReady, and the list's arrival enters the room, starts the game and raises the flag again.
 * While it is down, messages for network objects count as a replay of the room's state, so
 * deletions are dropped and actions only restore. The dispatchers pick a handler by protocol
 * number and leave the rest to JQ_UIBaseMMO. Login errors, leaving players and the wait before a
 * real-time raid are handled here too.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/hud/JQ_SendResourceType.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CC_CHAR_UNIT.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_FIXLOCATION.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/net/packets/CC_UNIT.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_LEAVE_ACK.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/pvp/JQ_RealTimeRaidReadyCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

namespace {

constexpr const char* kBattlefieldMoveCam = "Prefabs/Cutscene/Cutscene_move_cam_battlefield_call";
constexpr const char* kRealTimeRaidReadyPopup = "Prefabs/UI/Common/popup_realtimeraid_ready";

Ref<JQ_NetworkCtrl> NetworkCtrl()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    return vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
}

// A missing resource manager or network controller counts as not ready.
bool NetworkReady()
{
    auto vNet = NetworkCtrl();
    return vNet && vNet->IsReady();
}

} // namespace

bool JQ_PlayUI::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    // Sessions of other group types are accepted without touching the stage.
    if (!vHOST || vHOST->a_eType() != GROUP_TYPE::GAME_ROOM) {
        return true;
    }
    // A login during a running game skips this block, so the player is not moved back to the start
    // place and sees no start screen again.
    if (!m_bGameStarted) {
        const JQ_StageType eType = a_eStageType();
        if (m_vGamePanel) {
            m_vGamePanel->InitChannelDisplay(eType);
        }
        ResetTeamProperty(vHOST->a_btTEAM());
        if (m_vMainChar) {
            m_vMainChar->SendCS_DEFEND_REQ(1, 0, 0, m_vMainChar->a_iMaxHP(), false, std::nullopt,
                                           std::nullopt, true);
        }
        ShowStartScreens(eType);
    }
    // Asked for on each login, as after a reconnect the room's objects may have changed.
    vHOST->SendCS_OBJACT_LIST_REQ();
    if (m_vMainChar) {
        m_vMainChar->OnLoginGameSession();
    }
    // After a reconnect the flag is still up from the former session, and the coming list would be
    // taken for live events. OnCS_OBJACT_LIST_ACK raises it again.
    m_bOBJReady = false;
    JQ_NetworkCtrl::ClearNetSEQ();
    return true;
}

// Stage types not listed show nothing extra. Battlefield and melee share the moving camera, and
// only battlefield and subjugate open the entrance.
void JQ_PlayUI::ShowStartScreens(JQ_StageType eType)
{
    auto vGauge = m_vMainChar ? m_vMainChar->a_vDynamicGaugeCtrl() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    switch (eType) {
    case JQ_StageType::battlefield:
        if (vGauge) {
            vGauge->ResetPosition(m_vMainChar);
        }
        CreateOBJ(vResMGR ? vResMGR->Load(kBattlefieldMoveCam) : nullptr, m_vRoot3D);
        StartRoutine(OffBattleFieldStartScreen());
        OpenEntranceCTRL();
        break;
    case JQ_StageType::subjugate:
        OpenEntranceCTRL();
        break;
    case JQ_StageType::arena:
        if (vGauge) {
            vGauge->ResetPosition(m_vMainChar);
        }
        StartRoutine(OffBattleFieldStartScreen());
        break;
    case JQ_StageType::melee:
        if (vGauge) {
            vGauge->ResetPosition(m_vMainChar);
        }
        CreateOBJ(vResMGR ? vResMGR->Load(kBattlefieldMoveCam) : nullptr, m_vRoot3D);
        StartRoutine(OffBattleFieldStartScreen());
        break;
    default:
        break;
    }
}

engine::Routine JQ_PlayUI::OffBattleFieldStartScreen()
{
    // Keeps the black sprite up until the frame that sets up the start screen has been drawn.
    co_await engine::EndOfFrame();
    if (m_vBlackSprite) {
        m_vBlackSprite->SetActive(false);
    }
}

// Leaves both outputs untouched when there is no stage row, so the caller must fill them
// beforehand.
void JQ_PlayUI::StartPlace(int iEntry, glm::vec3& vPOS, glm::vec3& vROT) const
{
    auto vRow = StageRow();
    if (!vRow) {
        return;
    }
    const auto& vBots = vRow->a_vStageBotData();
    // A team byte or raid slot without its own row starts at the stage's start place.
    if (iEntry >= 0 && static_cast<std::size_t>(iEntry) < vBots.size() && vBots[iEntry]) {
        vPOS = vBots[iEntry]->a_vPosition();
        vROT = vBots[iEntry]->a_vRotation();
        return;
    }
    vPOS = vRow->a_vStartPOS();
    vROT = vRow->a_vStartROT();
}

// Looks up the raid slot by the player's own unit id. An unlisted player gets -1, which StartPlace
// turns into the stage's start place.
int JQ_PlayUI::RealTimeRaidSlot() const
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vAccountMGR || !m_vMainChar) {
        return -1;
    }
    const auto& dicConfig = vAccountMGR->m_dicRealTimeRaidConfig;
    auto itSlot = dicConfig.find(m_vMainChar->a_lUnitID());
    return itSlot != dicConfig.end() ? itSlot->second : -1;
}

// Relation, start place, gauge colours and camera are set in that order, since the camera reads
// the relation. OnSessionLogin calls this only before the game has started, because it moves the
// character.
void JQ_PlayUI::ResetTeamProperty(std::uint8_t btTEAM)
{
    if (!m_vMainChar) {
        return;
    }
    const JQ_StageType eType = a_eStageType();
    switch (eType) {
    case JQ_StageType::subjugate:
    case JQ_StageType::battlefield:
    case JQ_StageType::realtimeraid:
        if (m_vGamePanel) {
            m_vGamePanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
        }
        break;
    case JQ_StageType::arena:
    case JQ_StageType::realtimeduel:
        break;
    case JQ_StageType::plunder:
        // Team 0 defends and takes the monsters' side.
        m_vMainChar->a_eRelationType(btTEAM == 0 ? JQ_RelationType::enemy : JQ_RelationType::alliance);
        m_bEndPlunder = false;
        break;
    case JQ_StageType::melee:
        // Melee puts the local player on the alliance side whatever the team byte says.
        m_vMainChar->a_eRelationType(JQ_RelationType::alliance);
        break;
    default:
        // Other stage types keep their position, colours and camera as they are.
        return;
    }

    auto vRow = StageRow();
    // Without bot rows the character stays where it stands, even if the stage has a start place.
    if (vRow && !vRow->a_vStageBotData().empty()) {
        int iEntry = btTEAM;
        if (eType == JQ_StageType::realtimeraid) {
            iEntry = RealTimeRaidSlot();
        } else if (eType == JQ_StageType::melee) {
            // Melee uses two rows, chosen by the lowest bit: teams 0, 2 and 4 start at row 0,
            // teams 1, 3 and 5 at row 1.
            iEntry = btTEAM & 1;
        }
        glm::vec3 vPOS = vRow->a_vStartPOS();
        glm::vec3 vROT = vRow->a_vStartROT();
        StartPlace(iEntry, vPOS, vROT);
        m_vMainChar->ResetPOS(vPOS);
        m_vMainChar->ResetROT(vROT);
    }

    // In melee the player's own gauge keeps its colour, while the bots below are still coloured by
    // their teams.
    if (eType != JQ_StageType::melee) {
        if (auto vGauge = m_vMainChar->a_vDynamicGaugeCtrl()) {
            vGauge->ResetTeamColor(btTEAM);
        }
    }
    for (const auto& vBot : m_vCharacterBOTs) {
        if (!vBot) {
            continue;
        }
        if (auto vGauge = vBot->a_vDynamicGaugeCtrl()) {
            vGauge->ResetTeamColor(vBot->a_vTeam());
        }
    }
    if (m_vCamera3D) {
        // For a plunder, team 0 was made enemy above and so passes false here, the other teams
        // true.
        m_vCamera3D->InitCameraBothSide(m_vMainChar->a_eRelationType() == JQ_RelationType::alliance);
    }
}

void JQ_PlayUI::OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG)
{
    // The base class's login step is held back until now, so entering and starting the game follow
    // the object list.
    if (NetworkReady()) {
        JQ_UIBaseMMO::OnSessionLogin(vHOST);
        CloseNetworkWaitUI();
        SendCC_ENTER(0);
        StartGame(false);
    }
    // Raised last, so whatever entering and starting set off still sees the replay state. It goes
    // up even if the network was not ready.
    m_bOBJReady = true;
}

bool JQ_PlayUI::OnSessionLoginError(int nError)
{
    // A false from the base class ends the handling, and none of the exits below is taken.
    if (!JQ_UIBaseMMO::OnSessionLoginError(nError)) {
        return false;
    }
    switch (nError) {
    case 4:
        OpenGuildTerritory(a_eStageType());
        break;
    case 3: {
        auto vKickVote = m_vGamePanel ? m_vGamePanel->a_vKickVoteCtrl() : nullptr;
        auto vKickObj = vKickVote ? vKickVote->GetObject() : nullptr;
        // The scene loader sits on the kick vote's object, so without the game panel or its kick
        // vote no message appears.
        auto vLoader = vKickObj ? vKickObj->GetComponent<JQ_SceneLoader>() : nullptr;
        if (vLoader) {
            MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_kick_message"),
                       {"text_key_ui_ok"}, {{ENGINE_CALLBACK(vLoader, JQ_SceneLoader, LoadScene)}}, false);
        }
        break;
    }
    case 2:
        // False means not kicked, which in a plunder puts a message box before the exit window.
        ShowExitResultWindow(false);
        break;
    default:
        // Any other code leads back to town.
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->LoadScene(JQ_Constant::m_strSceneTown, "", "", glm::vec3(0.0f), glm::vec3(0.0f));
        }
        break;
    }
    return true;
}

void JQ_PlayUI::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG)
{
    const JQ_StageType eType = a_eStageType();
    // Concerns an opponent leaving a one-on-one fight; the player's own leave and other stage
    // types go straight to the base class.
    if (vMSG && m_vMainChar && vMSG->lUserID != m_vMainChar->a_lUnitID() &&
        (eType == JQ_StageType::arena || eType == JQ_StageType::realtimeduel)) {
        // Once the fight has its result, the opponent leaving the room is the way to the
        // next fight, often against the same player: no news, and nothing else changes.
        if (m_vResultUI) {
            RemoveCHAR(vMSG->lUserID, false);
            return;
        }
        // The ready popup belongs to a fight that will no longer start, so it goes before the
        // result is shown.
        if (m_vArenaReadyPopupUI) {
            engine::Object::Destroy(m_vArenaReadyPopupUI);
            m_vArenaReadyPopupUI = nullptr;
        }
        if (!m_vResultUI) {
            // An opponent who leaves before there is a result loses: the window opens as a
            // success, without network failure, pause or death form. GrantsClearRewards refuses
            // both stage types, so no clear reward is paid.
            ResetResultWindow(false, true, false, false);
        }
    }
    JQ_UIBaseMMO::OnCS_LEAVE_ACK(vHOST, vMSG);
}

void JQ_PlayUI::OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                                std::int64_t lNetObjID)
{
    // OnCC_TRIGGER and OnCC_ACTION test the body for null themselves, so it is passed on
    // unchecked.
    auto vBody = vMSG ? vMSG->sub : nullptr;
    switch (eMSG) {
    case CC_PROTOCOL::CC_TRIGGER:
        OnCC_TRIGGER(vBody.As<CC_TRIGGER>(), lNetObjID);
        return;
    case CC_PROTOCOL::CC_ACTION:
        OnCC_ACTION(vBody.As<CC_ACTION>(), lNetObjID);
        return;
    case CC_PROTOCOL::CC_UNIT:
        OnCC_UNIT(vBody.As<CC_UNIT>(), lNetObjID);
        return;
    default:
        JQ_UIBaseMMO::OnOBJACTION_MSG(vMSG, eMSG, eNetObjTYPE, lNetObjID);
        return;
    }
}

// Counterpart of OnOBJACTION_MSG for messages whose bodies name a unit instead of a network
// object. The three character handlers drop a null body themselves; the other two are tested here.
void JQ_PlayUI::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    auto vBody = vMSG ? vMSG->sub : nullptr;
    switch (eMSG) {
    case CC_PROTOCOL::CC_CHAR_TRIGGER:
        OnCC_CHAR_TRIGGER(vBody.As<CC_CHAR_TRIGGER>());
        return;
    case CC_PROTOCOL::CC_CHAR_ACTION:
        OnCC_CHAR_ACTION(vBody.As<CC_CHAR_ACTION>());
        return;
    case CC_PROTOCOL::CC_CHAR_UNIT:
        OnCC_CHAR_UNIT(vBody.As<CC_CHAR_UNIT>());
        return;
    case CC_PROTOCOL::CC_FIXLOCATION:
        if (auto vFix = vBody.As<CC_FIXLOCATION>()) {
            OnCC_FIXLOCATION(vFix);
        }
        return;
    case CC_PROTOCOL::CC_ARENAGIVEUP:
        if (auto vGiveUp = vBody.As<CC_ARENAGIVEUP>()) {
            OnCC_ARENAGIVEUP(vGiveUp);
        }
        return;
    default:
        JQ_UIBaseMMO::OnSESSION_MSG(vMSG, eMSG);
        return;
    }
}

void JQ_PlayUI::OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, std::int64_t lNetObjID)
{
    // Before the object list is complete a deleted trigger is a replay of one long gone.
    if (!vMSG || (!m_bOBJReady && vMSG->m_bDeleted)) {
        return;
    }
    // The network id serves twice: it finds the host, and ToObjID takes from it the id that the
    // overload expects.
    OnCC_TRIGGER(FindNetObjHOST(lNetObjID), vMSG, JQ_Util::ToObjID(lNetObjID));
}

void JQ_PlayUI::OnCC_ACTION(Shared<CC_ACTION> vMSG, std::int64_t lNetObjID)
{
    if (!vMSG || (!m_bOBJReady && vMSG->m_bDeleted)) {
        return;
    }
    // Actions replayed from the room's list only restore their host's state.
    OnCC_ACTION(FindNetObjHOST(lNetObjID), vMSG, JQ_Util::ToObjID(lNetObjID), m_bOBJReady);
}

void JQ_PlayUI::OnCC_CHAR_TRIGGER(Shared<CC_CHAR_TRIGGER> vMSG)
{
    if (vMSG) {
        // The message carries unit and trigger ids of its own, so nothing has to be split. Unlike
        // the network object path, a deletion is passed on even before the object list is
        // complete.
        OnCC_TRIGGER(FindCHAR(vMSG->m_lUnitID), vMSG->m_vTrigger, vMSG->m_iTriggerID);
    }
}

void JQ_PlayUI::OnCC_CHAR_ACTION(Shared<CC_CHAR_ACTION> vMSG)
{
    if (vMSG) {
        // Passed as live whatever m_bOBJReady says, since these do not come from the object list.
        OnCC_ACTION(FindCHAR(vMSG->m_lUnitID), vMSG->m_vAction, vMSG->m_iActionID, true);
    }
}

void JQ_PlayUI::OnCC_CHAR_UNIT(Shared<CC_CHAR_UNIT> vMSG)
{
    auto vCHAR = vMSG ? FindCHAR(vMSG->m_lUnitID) : nullptr;
    // An update for a character not known here is dropped, not kept for later.
    if (!vCHAR) {
        return;
    }
    vCHAR->a_bIsAutoUNIT(vMSG->m_bAuto);
    vCHAR->OnCC_UNIT_DATA(vMSG->m_vDATA, false);
    // Comes after the data is applied, so a list that reads the character now finds the new state.
    NotifyList(JQ_NotifyType::Update, vMSG->m_lUnitID);
}

void JQ_PlayUI::OnCC_ENTER(Shared<CC_ENTER> vMSG)
{
    // The base class goes first, before FindCHAR looks for the unit that has just entered.
    JQ_UIBaseMMO::OnCC_ENTER(vMSG);
    if (!vMSG) {
        return;
    }
    const JQ_StageType eType = a_eStageType();
    // The entry step is applied only if the wait could be shown. If the popup failed, the step is
    // skipped but the party panel below is still filled.
    if (eType == JQ_StageType::realtimeraid && ShowRealTimeRaidWait() &&
        !ApplyRealTimeRaidEntryStep(vMSG->m_iCurrRealTimeRaidStep)) {
        return;
    }
    auto vCHAR = FindCHAR(vMSG->m_lUnitID);
    // Party rows are refreshed for other members only, and the gauge is recalculated after the row
    // has its data.
    if (m_vMainChar && vMSG->m_lUnitID != m_vMainChar->a_lUnitID() && vCHAR &&
        eType == JQ_StageType::realtimeraid && m_vGamePanel) {
        m_vGamePanel->ResetPartyMemberDATA(vCHAR, false);
        m_vGamePanel->ReCalcHPGauge(vCHAR);
    }
}

// Returns false only when the popup or its controller cannot be had; having nothing to wait for
// counts as success.
bool JQ_PlayUI::ShowRealTimeRaidWait()
{
    const float fMark = JQ_GameMGR::a_fRealTimeRaidStartOldTime();
    if (fMark <= 0.0f) {
        return true;
    }
    const float fElapsed = std::max(0.0f, engine::Time::Delta() - fMark);
    float fWait = 0.0f;
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    const std::size_t nMembers = vAccountMGR ? vAccountMGR->m_dicRealTimeRaidConfig.size() : 0;
    // Compares head counts, not ids. With all configured members present the wait stays 0,
    // otherwise it is what remains of the formula's wait time, never below 0.
    if (m_dicCHARs.size() != nMembers) {
        fWait = std::max(0.0f, JQ_FormulaData::GetRealTimeRaidWaitTime() - fElapsed);
    }
    // The popup is kept between calls, so a further member entering resets the wait on the same
    // window instead of stacking another.
    if (!m_vRealTimeRaidStartWaitUI) {
        m_vRealTimeRaidStartWaitUI = AddDynamicUI(kRealTimeRaidReadyPopup, m_vPopupUIs);
    }
    auto vReady = m_vRealTimeRaidStartWaitUI
                      ? m_vRealTimeRaidStartWaitUI->GetComponent<JQ_RealTimeRaidReadyCtrl>()
                      : nullptr;
    if (!vReady) {
        if (m_vRealTimeRaidStartWaitUI) {
            engine::Object::Destroy(m_vRealTimeRaidStartWaitUI);
        }
        // Cleared so that the next call builds a new popup instead of using the destroyed one.
        m_vRealTimeRaidStartWaitUI = nullptr;
        return false;
    }
    vReady->ResetCTRL(fWait);
    return true;
}
