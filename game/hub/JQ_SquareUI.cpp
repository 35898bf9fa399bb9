/*
 * Runs the town screen: it places the player, starts the session, builds the NPC popups hidden,
 * and routes network messages, the back key and taps. OnCreate clears what the previous stage left
 * in the managers, OnStart sets the scene up in order and leaves slow account calls to coroutines,
 * and later messages refresh the parts they concern. The popups sit in m_vPopupMenus by
 * JQ_NpcPrepareMenu index, so InitPopupMenus has to run before InitDirectArchive opens one.
 * Windows opened on demand have members of their own, which the back key tests in order of
 * priority.
 */
#include "game/hub/JQ_SquareUI.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_FeedbackMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"
#include "game/hub/JQ_DayDungeonCtrl.h"
#include "game/hub/JQ_KayaPrepareCtrl.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SubjugatePrepareCtrl.h"
#include "game/hub/JQ_UserRaycastCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionCategoryType.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_GUILD_LEAGUE.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/shop/JQ_ADScreenCtrl.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_MysteryBoxCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/skills/JQ_AncientForcePopupCtrl.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

// InitCallAPI binds OnLoadButtonImgComplete and ResetChampionSculpture by string. A rename has to
// change the entry here and that string together, since the compiler does not check the string.
ENGINE_DESCRIBE(JQ_SquareUI, FIELD(m_vChatPreview), FIELD(m_vUserInfoTweener), FIELD(m_vUserInfoLayer),
                FIELD(m_vUserRaycastCtrl), FIELD(m_vOutlineIcon), FIELD(m_vOutlineIconCount),
                FIELD(m_vOutlineIconCountLabel), FIELD(m_vContentsButton), FIELD(m_vEventBtnTexture),
                FIELD(m_vEventBtnText), FIELD(m_vRTDuelInviteEvent), FIELD(m_vMysteryBoxPriceICONs),
                FIELD(m_vParticleEffect), FIELD(m_vSquareUIGroup), FIELD(m_vAncientButton),
                FIELD(m_vRTShortcutMainNotify), FIELD(m_vRTShortcutNotifys), METHOD(OpenOption),
                METHOD(DayDungeonPrepareBegin), METHOD(DayDungeonPrepareEnd), METHOD(RaidPrepareBegin),
                METHOD(RaidPrepareEnd), METHOD(KayaPrepareBegin), METHOD(KayaPrepareEnd),
                METHOD(SubjugatePrepareBegin), METHOD(SubjugatePrepareEnd), METHOD(BattlefieldPrepareBegin),
                METHOD(BattlefieldPrepareEnd), METHOD(ArenaPrepareBegin), METHOD(ArenaPrepareEnd),
                METHOD(HideMenu), METHOD(OpenContentsMove), METHOD(OnGotoGuild), METHOD(OnGotoGuildTerritory),
                METHOD(AcceptInvite), METHOD(ShowNextInviteMessage), METHOD(OnCompleteScene),
                METHOD(OnRealTimeInviteAgree), METHOD(UserInfoBEGIN), METHOD(UserInfoEnd),
                METHOD(CloseFriendInfo), METHOD(CloseRaidFriendInfo), METHOD(CloseArenaUserDetailInfo),
                METHOD(CloseRankingInfo), METHOD(CloseHallOfHonorUserInfo), METHOD(ClosePersonalRankUserInfo),
                METHOD(OpenFriendScreenButtonSet), METHOD(FriendScreenEnd), METHOD(FindFriend),
                METHOD(AddFriend), METHOD(OnRelease), METHOD(OnLoadButtonImgComplete),
                METHOD(ResetChampionSculpture), METHOD(OpenBottomButtonSet), METHOD(OpenRightButtonSet),
                METHOD(OnClickRightButtonSet), METHOD(OpenNaverCafe), METHOD(OpenNaverCafe_Notice),
                METHOD(OpenNaverCafe_Event), METHOD(OpenNaverCafe_Menu))

namespace {

// Chat lines the preview starts with.
constexpr int kChatPreviewLines = 3;

// Places on the square's south side where players arrive, picked by the account: players
// who arrive together stand apart, each row's neighbours a long name plate apart and the
// rows a plate's height apart as the camera sees them.
constexpr std::array<glm::vec3, 6> kArrivalPlaces = {
    glm::vec3(0.0f, 0.0f, 0.0f),   glm::vec3(2.7f, 0.0f, -1.2f),   glm::vec3(-2.7f, 0.0f, -1.2f),
    glm::vec3(1.35f, 0.0f, -3.0f), glm::vec3(-1.35f, 0.0f, -3.0f), glm::vec3(0.0f, 0.0f, -4.5f),
};

// The serial number modulo the six places gives an account the same spot on each visit: serial 14
// gives 14 % 6 = 2, the place at (-2.7, 0, -1.2). Without an account the serial counts as 0, the
// origin. The cast to unsigned comes before the modulo, so a negative serial cannot produce a
// negative index.
glm::vec3 ArrivalPlace()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto lSerial = static_cast<std::uint64_t>(vAccount ? vAccount->a_lSerialNO() : 0);
    return kArrivalPlaces[lSerial % kArrivalPlaces.size()];
}

} // namespace

// The popup list gets its eight slots here because InitPopupMenus assigns by index and does not
// append. Territory and Guild are given no prefab path, yet keep their slots, so that enum value
// and index stay equal.
JQ_SquareUI::JQ_SquareUI() : m_vPopupMenus(static_cast<std::size_t>(JQ_NpcPrepareMenu::Count))
{
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Subjugate)] =
        "Prefabs/UI/NPCMenu/subjugate_prepare_popup";
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Battlefield)] =
        "Prefabs/UI/NPCMenu/battlefield_prepare_popup";
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Dayli)] =
        "Prefabs/UI/NPCMenu/day_dungeon_prepare_popup";
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Kaya)] =
        "Prefabs/UI/NPCMenu/tower_of_kaya_prepare_popup";
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Raid)] = "Prefabs/UI/NPCMenu/raid_prepare_popup";
    m_strNpcPopupPrefabs[static_cast<int>(JQ_NpcPrepareMenu::Arena)] =
        "Prefabs/UI/NPCMenu/arena_prepare_popup";
}

bool JQ_SquareUI::a_bUseNET()
{
    // Online is the default: without a resource manager the answer is true, and just its offline
    // flag turns it to false.
    auto vResMGR = JQ_ResMGR::a_inst();
    return !vResMGR || !vResMGR->a_bOFFLINE();
}

UIObject JQ_SquareUI::GetSquareUIObject(JQ_SquareUIGroupType eType) const
{
    return hud::At(m_vSquareUIGroup, static_cast<int>(eType));
}

UIObject JQ_SquareUI::GetPopupMenu(JQ_NpcPrepareMenu eMenu) const
{
    return hud::At(m_vPopupMenus, static_cast<int>(eMenu));
}

Ref<JQ_ChampionSculptureCtrl> JQ_SquareUI::a_vChampionCTRL() const
{
    auto vPOS = GetSquareUIObject(JQ_SquareUIGroupType::sculpture_pos);
    return vPOS ? vPOS->GetComponent<JQ_ChampionSculptureCtrl>() : nullptr;
}

void JQ_SquareUI::OpenOption()
{
    OpenOptionSettingMenu();
}

// Creation, first frame, frame and destruction.

void JQ_SquareUI::OnCreate()
{
    JQ_UIBaseMMO::OnCreate();
    // The managers are shared through a_inst, so bots, map number and stage number of the last
    // stage may still be in them. They are cleared here, before OnStart sets up the town's own
    // session.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->ClearBOTs();
        if (auto vNetworkCtrl = vResMGR->a_vNetworkCtrl()) {
            vNetworkCtrl->ResetMapID(0);
        }
        vResMGR->a_iCurrentStageID(0);
    }
    // The package-button pick shows one of them again.
    for (const auto& vTexture : m_vEventBtnTexture) {
        if (vTexture && vTexture->GetObject()->Parent()) {
            vTexture->GetObject()->Parent()->SetActive(false);
        }
    }
    m_bUseBack = true;
    // The information popup is part of the hub's own layout (its info layer).
    m_vUserInformationCtrl = GetObject()->GetComponentInChildren<JQ_UserInformationCtrl>(true);
}

void JQ_SquareUI::OnStart()
{
    JQ_UIBaseMMO::OnStart();
    auto vSelf = SelfAs<JQ_SquareUI>();
    if (auto vStatue = a_vChampionCTRL()) {
        vStatue->ResetSculpture(m_vCamera3D, m_vTopMenu, true);
    }
    // The hub's stick walks only: no action buttons.
    if (auto vStick = a_vJoystickCtrl()) {
        SetActive(vStick->a_vButtonBase(), false);
    }
    m_vNetstick->ResetUseNET(true);
    // The main character comes before the steps further down that read m_vMainChar: the auto-play
    // reset and ResetEquipCostume.
    InitMainChar(ArrivalPlace(), glm::vec3(0.0f));
    InitGameSession();
    InitPopupMenus();
    InitDirectArchive();
    InitChatPreView();
    ResetMysteryBoxLabel();
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    // The tutorial is started before the optional windows are considered, because its result holds
    // back the cafe, the attendance window and the ancient force icon below.
    m_bCheckTutorialProceeding = vTutorialMGR && vTutorialMGR->StartTutorial();
    m_vJoyStickCtrl = a_vJoystickCtrl();
    if (m_vUserRaycastCtrl) {
        m_vUserRaycastCtrl->Initialize(m_vJoyStickCtrl, vSelf);
    }
    StartRoutine(OpenShiftAfterArrival());
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR && vResMGR->m_bCafeOpenCheck) {
        // The request is cleared before the tutorial test. A running tutorial therefore uses it
        // up, and the cafe does not open from the same request on a later visit.
        vResMGR->m_bCafeOpenCheck = false;
        if (!m_bCheckTutorialProceeding) {
            OpenNaverCafe();
        }
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    // CheckAttendReward stands ahead of the tutorial flag in the condition, so it is called even
    // while a tutorial is running; just the window is held back.
    if (vMissionMGR && vMissionMGR->CheckAttendReward() && !m_bCheckTutorialProceeding) {
        // Not over the news strip that the remote assets may open: after it.
        StartRoutine(OpenAttendAfterNews());
    }
    auto vMainDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (vMainDB) {
        // The character's record may still carry the auto-play mode used in a stage; in town it
        // goes back to none.
        vMainDB->a_eAutoType(JQ_AutoPlayType::none);
    }
    DailyMissionCheck();
    ResetChallengeUI();
    CheckContinuityExploreRsult();
    SuccessKickMessage();
    SkillNewCheck();
    CheckServerADMessage();
    if (m_vTopMenu) {
        m_vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
    // Init hands the buff manager this scene's strip. The ancient force icon further down is drawn
    // on the manager's strip, so this has to come first.
    if (auto vBuffMGR = JQ_BuffMGR::a_inst(); vBuffMGR && m_vTopMenu) {
        vBuffMGR->Init(m_vTopMenu->a_vBuffUI());
    }
    ResetGuildInfo();
    // These three routines are started and not awaited: OnStart carries on, and nothing after this
    // point may rely on their results being there.
    StartRoutine(InitCallAPI());
    StartRoutine(ResetBanner());
    StartRoutine(ResetRightUI());
    ResetEquipCostume(m_vMainChar);
    const bool bAncient = JQ_ResMGR::a_UsingAncientForce();
    auto vAncients = vMainDB ? vMainDB->a_dicAncientForce() : nullptr;
    // The icon needs the feature switched on, at least one ancient force on the character and no
    // tutorial. The button below depends on the feature alone, so a player without any force still
    // sees the button.
    if (bAncient && vAncients && !vAncients->empty() && !m_bCheckTutorialProceeding) {
        auto vBuffMGR = JQ_BuffMGR::a_inst();
        if (auto vStrip = vBuffMGR ? vBuffMGR->a_vMGRCTRL() : nullptr) {
            vStrip->UpdateBuffIcon(JQ_BuffType::AncientForce, 1, 0);
        }
    }
    SetActive(m_vAncientButton, bAncient);
}

void JQ_SquareUI::InitPopupMenus()
{
    for (std::size_t i = 0; i < m_strNpcPopupPrefabs.size(); ++i) {
        if (m_strNpcPopupPrefabs[i].empty()) {
            continue;
        }
        // Every popup with a path is built up front and hidden. A filled slot therefore does not
        // mean an open popup: code that needs to know has to ask hud::IsShown, as
        // CloseActiveNpcPopup does.
        m_vPopupMenus[i] = AddDynamicUI(m_strNpcPopupPrefabs[i]);
        SetActive(m_vPopupMenus[i], false);
    }
}

void JQ_SquareUI::OnFrame()
{
    JQ_UIBaseMMO::OnFrame();
    DropClosedInviteMessages();
    ResetDayEffect();
}

void JQ_SquareUI::OnDestroy()
{
    JQ_UIBaseMMO::OnDestroy();
    // Downloaded pictures do not outlive the town.
    for (const auto& vTexture : m_vEventBtnTexture) {
        if (vTexture && vTexture->GetTexture()) {
            vTexture->SetTexture(nullptr);
        }
    }
}

engine::Routine JQ_SquareUI::InitCallAPI()
{
    // The account calls run one after another, each co_await holding back the next, so a slow
    // friend list also delays the button pictures, the buffs and the statue. Without an account
    // the whole chain is skipped, including the local receipts and the plunder check.
    auto vAccount = hud::Account();
    if (!vAccount) {
        co_return;
    }
    auto vSelf = SelfAs<JQ_SquareUI>();
    co_await vAccount->DoAPI_BEFOREHAND_LOAD_FRIEND();
    co_await vAccount->DoAPI_LOAD_BUTTON_IMG(CreateEventDelegate(vSelf, "OnLoadButtonImgComplete"), true);
    if (auto vStore = JQ_IAPPurchaseMGR::a_inst()) {
        vStore->LoadLocalReceipt(false);
    }
    co_await vAccount->DoAPI_LOAD_BUFF(nullptr);
    auto vStatue = a_vChampionCTRL();
    if (vStatue && vStatue->UseChampionCtrl()) {
        // The statue's collider goes off before the first request, so that a tap does not hit the
        // statue while its champion is still loading.
        vStatue->a_bSculptureColliderEnable(false);
        co_await vAccount->DoAPI_LOAD_ARENA_CHAMPION(nullptr);
        // The statue is tested again because the scene may have changed during the wait. The
        // second request, whose parameters come from the statue itself, is sent just when
        // canParseRemain says there is more to fetch.
        if (vStatue && vStatue->canParseRemain()) {
            co_await vAccount->DoAPI_LOAD_ARENA_CHAMPION_INFO(
                std::to_string(vStatue->a_btGameDB()), vStatue->a_lCharNo(),
                CreateEventDelegate(vSelf, "ResetChampionSculpture"));
        }
    }
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    auto vTerritory = vAccountMGR ? vAccountMGR->a_vTerritoryConfig() : nullptr;
    if (vTerritory && vTerritory->a_bPlunderEndCheck()) {
        // The flag is cleared before the call, so one ended plunder leads to one ResetPlunderMGR
        // and not to another on the next visit.
        vTerritory->a_bPlunderEndCheck(false);
        ResetPlunderMGR();
    }
}

void JQ_SquareUI::InitDirectArchive()
{
    auto vAccount = hud::Account();
    // The value count stands for no request. Any other category was left on the account to have
    // the matching popup opened on arrival; several categories share one, for example earn_gold,
    // earn_gear and grow_char all lead to the subjugate popup.
    if (!vAccount || vAccount->a_eMissionDirect() == JQ_MissionCategoryType::count) {
        return;
    }
    switch (vAccount->a_eMissionDirect()) {
    case JQ_MissionCategoryType::daydungeon:
    case JQ_MissionCategoryType::earn_halcon:
        DayDungeonPrepareBegin();
        break;
    case JQ_MissionCategoryType::arena:
        ArenaPrepareBegin();
        break;
    case JQ_MissionCategoryType::suppresion:
    case JQ_MissionCategoryType::earn_gold:
    case JQ_MissionCategoryType::earn_gear:
    case JQ_MissionCategoryType::grow_char:
        SubjugatePrepareBegin();
        break;
    case JQ_MissionCategoryType::warzone:
        BattlefieldPrepareBegin();
        break;
    case JQ_MissionCategoryType::kaya:
        KayaPrepareBegin();
        break;
    case JQ_MissionCategoryType::raid:
        RaidPrepareBegin();
        break;
    default:
        break;
    }
    // The request is cleared after the switch, also for a category that opens nothing, so the next
    // arrival in town does not act on it again.
    vAccount->a_eMissionDirect(JQ_MissionCategoryType::count);
}

void JQ_SquareUI::InitChatPreView()
{
    auto vPreview = m_vChatPreview ? m_vChatPreview->GetComponent<JQ_ChatPreViewCtrl>() : nullptr;
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vPreview || !vChatMGR) {
        return;
    }
    const auto& vLog = vChatMGR->a_vChatLog();
    const std::size_t iCount = std::min<std::size_t>(kChatPreviewLines, vLog.size());
    for (std::size_t i = vLog.size() - iCount; i < vLog.size(); ++i) {
        vPreview->Receive_CHAT(vLog[i]);
    }
}

void JQ_SquareUI::SuccessKickMessage()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR || !vResMGR->a_bKickState()) {
        return;
    }
    // Cleared before the box is shown, so one kick is reported once and not on every return to
    // town.
    vResMGR->a_bKickState(false);
    // Kept until the player taps OK: the town's first loads may hold a wait box over it.
    MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_success_kick_msg"),
               {"text_key_ui_ok"}, {{}}, false);
}

// Socket hooks.

bool JQ_SquareUI::OnSessionLogin(Shared<JQ_Session> vHOST)
{
    // The base class decides whether the login counts. On false nothing below runs: the lobby is
    // not marked as started and no enter message goes out.
    if (!JQ_UIBaseMMO::OnSessionLogin(vHOST)) {
        return false;
    }
    if (m_vTopMenu) {
        m_vTopMenu->ResetChannelID(vHOST);
    }
    // Set ahead of OnStartGame, so whatever runs from there already finds the lobby started.
    m_bLobbyStarted = true;
    OnStartGame();
    SendCC_ENTER(0);
    if (auto vFeedbackMGR = JQ_FeedbackMGR::a_inst()) {
        vFeedbackMGR->CheckAlreadyClearUser();
    }
    return true;
}

void JQ_SquareUI::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    // Guild league messages end here and do not reach the base class, even when the body turns out
    // not to be a CC_GUILD_LEAGUE. Everything else, a null message included, is passed on.
    if (vMSG && eMSG == CC_PROTOCOL::CC_GUILD_LEAGUE) {
        if (auto vBody = vMSG->sub.As<CC_GUILD_LEAGUE>()) {
            OnCC_GUILD_LEAGUE(vBody);
        }
        return;
    }
    JQ_UIBaseMMO::OnSESSION_MSG(std::move(vMSG), eMSG);
}

void JQ_SquareUI::SendCC_GUILD_LEAGUE(std::int64_t lTargetID)
{
    auto vAccount = hud::Account();
    auto vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    // Offline play, a missing character or a missing guild ends the call silently, as does the
    // lack of a game room session below. Callers get no sign that nothing was sent.
    if (!a_bUseNET() || !m_vMainChar || !vGuild) {
        return;
    }
    auto vHost = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vHost) {
        return;
    }
    auto vBody = Shared<CC_GUILD_LEAGUE>::Make();
    vBody->m_lUnitID = m_vMainChar->a_lUnitID();
    // The league travels as a plain int and is cast back to JQ_GuildLeague in OnCC_GUILD_LEAGUE,
    // so the enum's values have to mean the same on both clients.
    vBody->m_iGuildLeague = static_cast<int>(vGuild->a_eLeague());
    vBody->m_iGuildSymbolID = vGuild->a_iSymbolID();
    vBody->m_strGuildName = vGuild->a_strGuildName();
    vHost->SendCS_BROADCASTING(lTargetID, vBody);
}

void JQ_SquareUI::OnCC_GUILD_LEAGUE(Shared<CC_GUILD_LEAGUE> vMSG)
{
    // A message bearing the player's own unit number is ignored, so the own name plate is not
    // repainted from the network.
    if (!vMSG || (m_vMainChar && vMSG->m_lUnitID == m_vMainChar->a_lUnitID())) {
        return;
    }
    // A sender without a character here, or without a gauge, is dropped. The message is not
    // stored, so a character created later does not get its guild from it.
    auto vCHAR = FindCHAR(vMSG->m_lUnitID);
    auto vGauge = vCHAR ? vCHAR->a_vDynamicGaugeCtrl() : nullptr;
    if (vGauge) {
        vGauge->ResetGuildInfo(vMSG->m_strGuildName, vMSG->m_iGuildSymbolID,
                               static_cast<JQ_GuildLeague>(vMSG->m_iGuildLeague), true);
    }
}

void JQ_SquareUI::ResetGuildInfo()
{
    JQ_UIBaseMMO::ResetGuildInfo();
    // The ranking window is held weakly and may be gone, hence the lock. One that exists but is
    // not visible is left alone.
    if (auto vRanking = m_vRankingCTRL.TryLock(); vRanking && vRanking->GetObject()->IsActiveInHierarchy()) {
        vRanking->TryResetGuildRanking();
    }
}

void JQ_SquareUI::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    JQ_UIBaseMMO::OnCS_BOSSSPAWN_ACK(vMSG);
    if (!vMSG) {
        return;
    }
    // Action 1 means the boss has appeared; any other value hides both shortcuts.
    const bool bAppear = vMSG->btAction == 1;
    SetActive(GetSquareUIObject(JQ_SquareUIGroupType::subjugate_shortcut_out), bAppear);
    SetActive(GetSquareUIObject(JQ_SquareUIGroupType::subjugate_shortcut_in), bAppear);
    // The popup is refreshed without a test for visibility, so it is already up to date when the
    // player opens it.
    if (auto vSubjugate = GetPopupCtrl<JQ_SubjugatePrepareCtrl>(JQ_NpcPrepareMenu::Subjugate)) {
        vSubjugate->ResetBossMonsterAppear();
    }
}

void JQ_SquareUI::ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    JQ_UIBaseMMO::ResetBattleFieldStatus(vMSG);
    // Without a message the battle icon keeps its last state, while an open battlefield window
    // below is still refreshed, since ResetStatus takes nothing from the message.
    if (vMSG) {
        ResetBattleIcon(static_cast<JQ_BattleStatusType>(vMSG->btStatus));
    }
    // An open battlefield window follows the opening and the bosses left.
    auto vBattlefield = GetPopupCtrl<JQ_BattlefieldPrepareCtrl>(JQ_NpcPrepareMenu::Battlefield);
    if (vBattlefield && hud::IsShown(GetPopupMenu(JQ_NpcPrepareMenu::Battlefield))) {
        vBattlefield->ResetStatus();
    }
}

void JQ_SquareUI::CalcRightTopNotify()
{
    const auto eNotify = JQ_ResMGR::a_eRightTopNotify();
    if (eNotify == JQ_RightTopNotify::none) {
        SetActive(m_vRTShortcutMainNotify, false);
        for (const auto& vMark : m_vRTShortcutNotifys) {
            SetActive(vMark, false);
        }
        return;
    }
    // The main mark lights for any value other than none, whichever kind caused it.
    SetActive(m_vRTShortcutMainNotify, true);
    // The value is a set of bits, so both marks can be lit at once, and a mark whose bit is
    // missing is switched off. A new kind has to be added to this list to have its own mark
    // updated.
    for (const auto eKind : {JQ_RightTopNotify::Friend, JQ_RightTopNotify::storagebox}) {
        const bool bHas = (static_cast<int>(eNotify) & static_cast<int>(eKind)) != 0;
        SetActive(hud::At(m_vRTShortcutNotifys, RTNotifyToIndex(eKind)), bHas);
    }
}

// The back key.

void JQ_SquareUI::OnTouchBackButton()
{
    // Each press is spent on the first match below, and that branch returns, so the order of the
    // tests is the order of priority. A new window belongs before those it can cover, or the press
    // would close something beneath it.
    if (!engine::Input::BackPressed()) {
        return;
    }
    if (m_vSettingLanguageCTRL) {
        CloseLanguageSet();
        return;
    }
    if (auto vBox = m_vMysteryBoxCTRL.TryLock()) {
        // A box that cannot close yet still uses up the press, so nothing behind it closes in the
        // meantime.
        if (vBox->CanClose()) {
            vBox->CloseBOX();
        }
        return;
    }
    if (m_vChannelCTRL) {
        CloseChannelPopup();
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        // The shop result and the item shift below are not closed from here: the press moves them
        // one step on, and their controllers decide what follows.
        vShopResult->CheckShowPopup();
        return;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    if (auto vShift = vShiftMGR ? vShiftMGR->a_vCtrl().TryLock() : nullptr) {
        vShift->DoNextStep(0);
        return;
    }
    // Just the two attendance types are taken this early, ahead of the tutorial block. Other
    // mission windows wait for the last chain, which ends in the same OnCloseAttendPopup.
    if (auto vMission = m_vMissionCTRL.TryLock();
        vMission && (vMission->a_eMissionType() == JQ_MissionType::attend ||
                     vMission->a_eMissionType() == JQ_MissionType::newbie_attend)) {
        OnCloseAttendPopup();
        return;
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    // During a tutorial the press stops here, so the player can neither close the windows tested
    // below nor reach the quit step.
    if ((vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) || m_IsMoveTutorial) {
        if (vTutorialMGR) {
            vTutorialMGR->DenyBackButton(nullptr);
        }
        return;
    }
    if (m_vIsYetReadyMSG) {
        DestroyUI(m_vIsYetReadyMSG);
        CloseIsYetReady();
        return;
    }
    if (m_vQuitMsgUI) {
        DestroyUI(m_vQuitMsgUI);
        CloseQuitMsgUI();
        return;
    }
    if (m_vContentsMoveObj) {
        DestroyUI(m_vContentsMoveObj);
        // This window has no close method of its own here, so the field is emptied by hand and the
        // next press moves past this branch.
        m_vContentsMoveObj = nullptr;
        return;
    }
    if (m_vGuildInfoCTRL) {
        CloseFeaturePopup(m_vGuildInfoCTRL);
        return;
    }
    if (m_vGuildTeamInfoPopupCtrl) {
        CloseFeaturePopup(m_vGuildTeamInfoPopupCtrl);
        return;
    }
    if (m_vGuildWarStatePopupCtrl) {
        CloseFeaturePopup(m_vGuildWarStatePopupCtrl);
        return;
    }
    if (m_vPlunderMgrCTRL) {
        CloseFeaturePopup(m_vPlunderMgrCTRL);
        return;
    }
    if (auto vTally = m_vContinuityExploreResultCTRL.TryLock()) {
        vTally->ResetResultData();
        DestroyUI(vTally->GetObject());
        return;
    }
    // While user information is open, the guild war window here and the sculpture text further
    // down are passed over, so that the press can reach CloseUserInfo first.
    if (!m_bUserInfoFlag && OnCloseGuildWarPopupCTRL()) {
        return;
    }
    if (auto vPopups = m_vPopupUIs.TryLock(); vPopups && !vPopups->Children().empty()) {
        if (auto vSelector = m_vUpgradeStoneSelectorCTRL.TryLock()) {
            // As long as the selector exists the press ends here, even when its flag forbids
            // closing, and the message boxes next to it are not looked at.
            if (vSelector->a_bBackButtonFlag()) {
                CloseUpgradeStoneSelector();
            }
            return;
        }
        for (const auto& vChild : vPopups->Children()) {
            if (vChild && vChild->GetComponent<JQ_MessageBoxCtrl>()) {
                // Destroying a child may change the list being walked, so the method returns at
                // once. Two open boxes therefore take two presses, in the order of the children.
                DestroyUI(vChild);
                return;
            }
        }
    }
    if (m_vADScreenCTRL) {
        CloseFeaturePopup(m_vADScreenCTRL);
        return;
    }
    if (auto vAncient = m_vAncientForcePopupCTRL.TryLock()) {
        vAncient->PushBackButton();
        return;
    }
    if (!m_bUserInfoFlag && OnCloseSculptureExplanCTRL()) {
        return;
    }
    if (m_bUserInfoFlag && m_vTopMenu) {
        m_vTopMenu->CloseUserInfo();
        return;
    }
    if (m_vWebViewCtrl) {
        CloseWebViewUI();
        return;
    }
    if (m_vRaidSelectCTRL) {
        CloseRaidSelect();
        return;
    }
    if (CloseActiveNpcPopup()) {
        return;
    }
    // This list and the chain below have to be kept in step. A window added just to the chain
    // would never be reached, as the press would go to OnQuitApplication; one added just here
    // would swallow the press without closing.
    const bool bScreenOpen = m_vFriendScreen || m_vMissionCTRL || m_vRankingCTRL || m_vMaterialBoxCTRL ||
                             m_vLetterBoxCTRL || m_vSettingMenuCTRL || m_vSettingCTRL || m_vArchiveCTRL ||
                             m_vChattingCTRL || m_vRewardInfoCTRL || m_vChannelCTRL;
    if (!bScreenOpen) {
        OnQuitApplication();
        EnableINPUT(true);
        return;
    }
    if (m_vFriendScreen) {
        FriendScreenEnd();
    } else if (m_vMissionCTRL) {
        OnCloseAttendPopup();
    } else if (m_vRankingCTRL) {
        OnCloseTotalRanking();
    } else if (m_vMaterialBoxCTRL) {
        OnCloseMaterialBox();
    } else if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->CloseLetterbox();
    } else if (m_vSettingMenuCTRL) {
        OnCloseOptionSettingMenu();
    } else if (m_vSettingCTRL) {
        OnCloseOptionSetting();
    } else if (m_vArchiveCTRL) {
        OnCloseArchive();
    } else if (m_vChattingCTRL) {
        CloseChattingCTRL();
    } else if (m_vRewardInfoCTRL) {
        OnCloseRewardInfoCTRL();
    }
}

// Closes the first open popup through its own controller, so that each can do its own clean-up,
// and returns true when the press was used. True does not promise that the popup is gone: the
// tower window closes its open message box first and itself on a later press.
bool JQ_SquareUI::CloseActiveNpcPopup()
{
    // A popup whose template is missing has no object and is skipped.
    auto IsOpen = [this](JQ_NpcPrepareMenu eMenu) { return hud::IsShown(GetPopupMenu(eMenu)); };
    // Both tests are needed: the controller exists from InitPopupMenus onwards, so without the
    // visibility test a hidden arena popup would catch every press.
    if (auto vArena = GetPopupCtrl<JQ_ArenaPrepareCtrl>(JQ_NpcPrepareMenu::Arena);
        vArena && IsOpen(JQ_NpcPrepareMenu::Arena)) {
        vArena->OnClose();
        return true;
    }
    if (auto vRaid = GetPopupCtrl<JQ_RaidPrepareCtrl>(JQ_NpcPrepareMenu::Raid);
        vRaid && IsOpen(JQ_NpcPrepareMenu::Raid)) {
        vRaid->DoCloseRaidPrepare();
        return true;
    }
    if (auto vDaily = GetPopupCtrl<JQ_DayDungeonCtrl>(JQ_NpcPrepareMenu::Dayli);
        vDaily && IsOpen(JQ_NpcPrepareMenu::Dayli)) {
        vDaily->OnClickExit();
        return true;
    }
    if (auto vKaya = GetPopupCtrl<JQ_KayaPrepareCtrl>(JQ_NpcPrepareMenu::Kaya);
        vKaya && IsOpen(JQ_NpcPrepareMenu::Kaya)) {
        vKaya->OnClickExit();
        return true;
    }
    if (auto vBattlefield = GetPopupCtrl<JQ_BattlefieldPrepareCtrl>(JQ_NpcPrepareMenu::Battlefield);
        vBattlefield && IsOpen(JQ_NpcPrepareMenu::Battlefield)) {
        vBattlefield->CloseBattlefieldPrepare();
        return true;
    }
    if (auto vSubjugate = GetPopupCtrl<JQ_SubjugatePrepareCtrl>(JQ_NpcPrepareMenu::Subjugate);
        vSubjugate && IsOpen(JQ_NpcPrepareMenu::Subjugate)) {
        vSubjugate->CloseSuppressionPrepare();
        return true;
    }
    return false;
}

// Touch input.

void JQ_SquareUI::ResetTweenGroupUI(bool bState)
{
    auto vGroup = GetSquareUIObject(JQ_SquareUIGroupType::ui_group);
    if (!m_vJoyStickCtrl || !vGroup) {
        return;
    }
    // The tweens are taken from the group object itself and all get the same state in one pass, so
    // they start together.
    for (const auto& vTween : vGroup->GetComponents<engine::Tween>()) {
        vTween->Play(bState);
    }
}

void JQ_SquareUI::OnRelease()
{
    const glm::vec2 vPOS = engine::InputCamera::LastTouchPosition();
    auto vCameraOBJ = m_vCamera3D ? m_vCamera3D->GetObject() : nullptr;
    // A tap on the world counts just while the 3D camera is active and the top menu is in its
    // lobby style; under another menu style it must not pick a character behind the screen.
    if (!vCameraOBJ || !vCameraOBJ->IsActiveInHierarchy() || !m_vTopMenu ||
        m_vTopMenu->a_eMenuType() != JQ_MenuStyle::Lobby) {
        return;
    }
    auto vCamera = vCameraOBJ->GetComponentInChildren<engine::Camera>();
    if (!vCamera) {
        return;
    }
    // The ray has no length limit, so distance does not matter, but just the one collider returned
    // is examined: scenery that is hit instead of a character ends the tap without effect.
    auto vHit =
        engine::Physics::Raycast(vCamera->ScreenPointToRay(vPOS), std::numeric_limits<float>::infinity());
    auto vCollider = vHit ? vHit->collider : nullptr;
    // The collider may sit on a child of the character, so the controller is looked for upwards
    // through the parents.
    auto vCHAR = vCollider ? vCollider->GetObject()->GetComponentInParent<JQ_CharacterCtrl>() : nullptr;
    if (vCHAR && vCHAR != m_vMainChar) {
        CallUserinfoFunc(vCHAR);
    }
}
