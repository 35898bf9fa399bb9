/*
 * Brings a stage from creation to the start of play. OnCreate loads the stage's record, tutorial
 * flags and row settings through InitSTAGE; OnStart then sets up the camera, managers, main
 * character, panel, bots and chat, in an order where later steps read what earlier ones stored. An
 * offline stage starts at the end of that setup, while a networked one hides its UI and opens a
 * game session instead. OnDestroy takes back the temporary core level on the character's record.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageCamType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/charts/JQ_UnitData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/hud/JQ_PotionCtrl.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/net/JQ_Netstick.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/units/JQ_CamTYPE.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr int kIntroStageID = 10100;
constexpr int kBasicStageID = 10200;
constexpr const char* kGamePanel = "Prefabs/UI/InGame/in_game_panel";
constexpr const char* kArenaReadyPopup = "Prefabs/UI/Common/popup_arena_ready";
constexpr const char* kArenaSpawnCutscene = "Prefabs/Cutscene/Cutscene_arena_spawn_call";
// Lines of the chat log the preview starts with.
constexpr std::size_t kChatPreviewLines = 3;

// The enumerator's value is the bit number, so values must stay below 32, and renumbering
// JQ_StageType changes which stages the masks below select.
bool InMask(JQ_StageType eType, unsigned uMask)
{
    return ((uMask >> static_cast<unsigned>(eType)) & 1U) != 0;
}

} // namespace

bool JQ_PlayUI::IsTargetRoutineStage(JQ_StageType eType)
{
    // 0x744 has bits 2, 6, 8, 9 and 10 set, so stage types with those values match.
    return InMask(eType, 0x744U);
}

bool JQ_PlayUI::IsAncientSkillStage(JQ_StageType eType)
{
    // 0x1f46 has bits 1, 2, 6 and 8 to 12 set, which includes every type of the target routine
    // mask.
    return InMask(eType, 0x1f46U);
}

void JQ_PlayUI::OnCreate()
{
    JQ_UIBaseMMO::OnCreate();
    InitSTAGE();
    m_bUsePrev = false;
}

void JQ_PlayUI::OnDestroy()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // The character record belongs to the account and outlives this stage, so a level left on it
    // would carry over. Stats are recomputed after the level is cleared, because they would
    // otherwise still include it.
    if (vDB && vDB->a_iRevCoreLevel() > 0) {
        vDB->a_iRevCoreLevel(0);
        vDB->UpdateSTATs();
    }
    JQ_UIBaseMMO::OnDestroy();
}

// Without a character record nothing here is set. Without a stage row the record and tutorial
// flags are set, but the revival limit, spawn animation and battlefield data are not.
void JQ_PlayUI::InitSTAGE()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    const int iStageID = CurrentStageID();
    m_vStageDB = vDB->GetStageDB(iStageID);
    m_bCannotBeTeamWithMonster = a_eStageType() != JQ_StageType::plunder;

    m_isTutorialPreceeding = false;
    m_AlreadyTutorialStageClear = false;
    // Only the intro stage can leave m_AlreadyTutorialStageClear false. An uncleared 10100 gives
    // preceding true and clear false; a cleared one gives true for both; 10200 gives preceding
    // false and clear true whether or not it was cleared before.
    if (iStageID == kIntroStageID) {
        m_isTutorialPreceeding = true;
        if (CheckClearHistory(kIntroStageID)) {
            if (vResMGR) {
                vResMGR->SaveTutorialGroup(JQ_TutorialTYPE::Game_Intro);
            }
            m_AlreadyTutorialStageClear = true;
        }
    } else if (iStageID == kBasicStageID) {
        m_AlreadyTutorialStageClear = true;
        if (CheckClearHistory(kBasicStageID) && vResMGR) {
            vResMGR->SaveTutorialGroup(JQ_TutorialTYPE::StageBasic1_2);
        }
    } else {
        m_AlreadyTutorialStageClear = true;
    }

    auto vRow = StageRow();
    if (!vRow) {
        return;
    }
    m_iRevivalLimitCount = vRow->a_btRevivalLimitCount();
    RevCoreLevel(vDB);
    // Tested after RevCoreLevel has run on the record; at level 0 there is no bonus to work into
    // the stats.
    if (vDB->a_iRevCoreLevel() > 0) {
        vDB->UpdateSTATs();
    }
    m_iSpawnAnimID = vRow->a_iSpawnAnimID();
    m_iSpawnBlend = vRow->a_iSpawnBlend();
    if (vRow->a_eType() == JQ_StageType::battlefield) {
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        m_vBattleFieldDefineDATA =
            vCharts ? vCharts->GetData<JQ_BattleFieldDefine>(JQ_ChartType::BattleFieldDefine, vRow->a_iID())
                    : nullptr;
        m_bCanCoroutine = true;
    }
}

// The order matters: the main character must exist before InitGamePanel, which hands it to the
// potion control and reads its unit id, and the panel must exist before the chat preview and the
// buff strip are filled. Each step that uses the panel or character checks it, so a failed prefab
// leaves the rest running.
void JQ_PlayUI::OnStart()
{
    JQ_UIBaseMMO::OnStart();
    InitCam3D();
    InitMGRs();
    auto vGameMGR = JQ_GameMGR::a_inst();
    InitMainChar(vGameMGR ? vGameMGR->a_vStartPOS() : glm::vec3(0.0f),
                 vGameMGR ? vGameMGR->a_vStartDIR() : glm::vec3(0.0f));
    InitGamePanel();
    InitBOTs();
    InitChatPreView();
    auto vRow = StageRow();
    const JQ_StageType eType = a_eStageType();
    // With no row, count is passed, a value that InitReinforceMaterialData matches to nothing.
    InitReinforceMaterialData(vRow ? vRow->a_eType() : JQ_StageType::count);

    auto vBuffMGR = JQ_BuffMGR::a_inst();
    if (m_vGamePanel && vBuffMGR) {
        vBuffMGR->Init(m_vGamePanel->a_vBuffUI());
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (m_vGamePanel && m_vMainChar) {
        m_vMainChar->ResetUnitUI(m_vGamePanel->a_vCharHP(), m_vGamePanel->a_vCharEXP(),
                                 m_vGamePanel->a_vCharLevel(), nullptr);
    }
    if (m_vGamePanel) {
        m_vGamePanel->ResetCharIcon(vAccount ? vAccount->a_btSlotIndex() : 0);
        // The empty check comes first because front() on an empty list is undefined. The first bot
        // stands for the opponent whose average rating the panel shows in an arena or duel.
        auto vFirstBot = m_vCharacterBOTs.empty() ? Ref<JQ_CharacterCtrl>() : m_vCharacterBOTs.front();
        if (vFirstBot && (eType == JQ_StageType::arena || eType == JQ_StageType::duel)) {
            if (auto vBotDB = vFirstBot->a_vCharacterDB()) {
                m_vGamePanel->InitArenaSetting(vBotDB->a_vAverageRating());
            }
        }
    }

    // 0 unless both the stage record and the row were found; the main character and the network
    // control receive the same value.
    const int iStageID = m_vStageDB && vRow ? vRow->a_iID() : 0;
    auto vMainDB = MainCharDB();
    if (m_vMainChar) {
        m_vMainChar->ResetSTAGE(iStageID);
    }
    ResetSkillButton(vMainDB, IsTutorialGate(), false);
    if (IsAncientSkillStage(eType) && vMainDB) {
        if (auto vAncient = vMainDB->GetSKILL(JQ_SkillSLOT::ancient_Active)) {
            vAncient->AncinetFirstReuseTime();
        }
    }

    // A networked stage does not call StartGame here; it hides the UI and leaves the start to the
    // session. Offline, play begins at once, so everything StartGame needs must be set up above.
    if (a_bUseNET()) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            if (auto vNet = vResMGR->a_vNetworkCtrl()) {
                vNet->ResetMapID(iStageID);
            }
        }
        m_vNetstick->ResetUseNET(true);
        ShowGameUIs(false);
        InitGameSession();
        // The two sets overlap without being equal: battlefield and melee get both the black cover
        // and immortality, arena just the cover, and plunder just immortality.
        const bool bCover = eType == JQ_StageType::battlefield || eType == JQ_StageType::arena ||
                            eType == JQ_StageType::melee;
        if (bCover && m_vBlackSprite) {
            m_vBlackSprite->SetActive(true);
        }
        const bool bImmortal = eType == JQ_StageType::battlefield || eType == JQ_StageType::plunder ||
                               eType == JQ_StageType::melee;
        if (bImmortal && m_vMainChar) {
            m_vMainChar->EnableImmotal();
        }
    } else {
        StartGame(false);
    }

    ShowStageLabels(eType);

    if (IsTargetRoutineStage(eType)) {
        // Networked and offline stages find their targets through different routines; exactly one
        // is started.
        StartRoutine(a_bUseNET() ? SetUseNetTarget(eType) : SetTarget(eType));
    }
    if (vMainDB && vMainDB->a_vAncientForce() && vBuffMGR) {
        if (auto vStrip = vBuffMGR->a_vMGRCTRL()) {
            vStrip->UpdateBuffIcon(JQ_BuffType::AncientForce, 1, 0);
        }
    }
    if (vAccount) {
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_BUFF(nullptr));
    }
}

// Runs after the start branch of OnStart. The timer is on for missions alone, and a mission is
// also the one kind whose resource label is left untouched.
void JQ_PlayUI::ShowStageLabels(JQ_StageType eType)
{
    if (m_vGamePanel) {
        m_vGamePanel->ShowTimer(eType == JQ_StageType::mission);
        if (eType == JQ_StageType::subjugate) {
            m_vGamePanel->ShowGainResourceLabel(1, false);
        } else if (eType != JQ_StageType::mission) {
            m_vGamePanel->ShowGainResourceLabel(false);
        }
    }
    switch (eType) {
    case JQ_StageType::subjugate:
        StartRoutine(UpdateGoldLabel());
        break;
    case JQ_StageType::arena:
    case JQ_StageType::duel:
    case JQ_StageType::realtimeduel:
        if (a_bUseNET()) {
            // The networked popup is kept in a member so that it can be reached later; the offline
            // cutscene is added without keeping a handle.
            m_vArenaReadyPopupUI = AddDynamicUI(kArenaReadyPopup, m_vPopupUIs);
        } else {
            AddDynamicUI(kArenaSpawnCutscene, m_vPopupUIs);
        }
        break;
    case JQ_StageType::realtimeraid:
        m_vRealTimeRaidStartWaitUI = nullptr;
        break;
    default:
        break;
    }
}

void JQ_PlayUI::InitCam3D()
{
    auto vRow = StageRow();
    if (!m_vCamera3D || !vRow) {
        return;
    }
    // Starts from the camera's present mode, which stays in force for row values other than
    // Centered and Free.
    JQ_CamTYPE eMode = m_vCamera3D->a_eCamTYPE();
    switch (vRow->a_eCamType()) {
    case JQ_StageCamType::Centered:
        eMode = JQ_CamTYPE::centered;
        break;
    case JQ_StageCamType::Free:
        eMode = JQ_CamTYPE::free;
        break;
    default:
        break;
    }
    auto vCenter = FindUnit<JQ_UnitBase>(vRow->a_iCamCenterUNIT());
    m_vCamera3D->InitCamera(eMode, vCenter, vRow->a_fCamPitch(), vRow->a_fCamDIR(), vRow->a_fCenterDIR());
}

void JQ_PlayUI::InitMGRs()
{
    if (auto vGameMGR = JQ_GameMGR::a_inst()) {
        // Registers this UI as the game manager's host.
        vGameMGR->a_vHostUI(SelfAs<JQ_PlayUI>());
    }
    if (auto vTimeMGR = JQ_TimeMGR::a_inst()) {
        vTimeMGR->Initialize();
    }
}

void JQ_PlayUI::InitGamePanel()
{
    auto vPanelObj = AddDynamicUI(kGamePanel, m_vGameUIs);
    if (!vPanelObj) {
        return;
    }
    m_vGamePanel = vPanelObj->GetComponent<JQ_GamePanelCtrl>();
    auto vRow = StageRow();
    if (!m_vGamePanel || !vRow) {
        return;
    }
    const JQ_StageType eType = vRow->a_eType();
    // Passed on inverted: while the tutorial gate is up, auto play and auto setting are
    // initialised with false.
    const bool bGate = IsTutorialGate();
    m_vGamePanel->SetPartyMemberUnitID(m_vMainChar ? m_vMainChar->a_lUnitID() : 0);
    m_vGamePanel->InitStageResult(vRow);
    m_vGamePanel->InitPlayerListButton(eType);
    m_vGamePanel->InitStageInfo(vRow);
    m_vGamePanel->InitAutoPlayButton(eType, !bGate);
    m_vGamePanel->InitFixLocationButton(eType);
    m_vGamePanel->InitPauseButton(eType);
    m_vGamePanel->InitAutoSetting(!bGate);
    if (auto vPotion = m_vGamePanel->a_vPotionCtrl()) {
        vPotion->ResetCTRL(vRow, m_vMainChar);
    }

    auto vGameMGR = JQ_GameMGR::a_inst();
    // Adds the HP of each listed boss to the panel's total, so bosses of 1000 and 500 raise it by
    // 1500. An id without a spawn or unit row adds nothing.
    for (const int iSpawnID : vRow->a_vBossID()) {
        auto vSpawn = vGameMGR ? vGameMGR->GetData<JQ_SpawnData>(JQ_ChartType::Spawn, iSpawnID) : nullptr;
        auto vUnit =
            vSpawn ? vGameMGR->GetData<JQ_UnitData>(JQ_ChartType::Unit, vSpawn->a_iUnitID()) : nullptr;
        if (vUnit) {
            m_vGamePanel->a_iRaidBossHP(m_vGamePanel->a_iRaidBossHP() + vUnit->a_iHP());
        }
    }
    if (m_vMainChar) {
        m_vGamePanel->Notify(JQ_NotifyType::Join, m_vMainChar->a_lUnitID());
    }
}

void JQ_PlayUI::InitChatPreView()
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    auto vPreview = m_vGamePanel ? m_vGamePanel->a_vChatPreView() : nullptr;
    if (!vChatMGR || !vPreview) {
        return;
    }
    const auto vLog = vChatMGR->a_vChatLog();
    // Capping at the log size keeps the unsigned subtraction below from wrapping. Ten lines give a
    // count of 3 and indices 7 to 9, oldest first; two lines give 0 and 1; an empty log sends
    // nothing.
    const std::size_t nCount = std::min(kChatPreviewLines, vLog.size());
    for (std::size_t i = vLog.size() - nCount; i < vLog.size(); ++i) {
        vPreview->Receive_CHAT(vLog[i]);
    }
}

// Other stage kinds leave the member as it was.
void JQ_PlayUI::InitReinforceMaterialData(JQ_StageType eType)
{
    if (eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield) {
        m_vReinforceMaterialData = Shared<JQ_ReinforceMaterialData>::Make();
    }
}

// Forwards the character's active slot skills to the overload that takes a skill list; without a
// record or a usable stick the buttons stay as they are.
void JQ_PlayUI::ResetSkillButton(Shared<JQ_CharacterDB> vCharDB, bool bCheckTutorial, bool bRevival)
{
    if (vCharDB && m_vNetstick->CanUSE()) {
        ResetSkillButton(vCharDB->GetActiveCharSLOTSKILLs(), bCheckTutorial, bRevival);
    }
}

// Takes effect once per stage: later calls return before the timer is reset.
void JQ_PlayUI::StartGame(bool bUseNET)
{
    if (m_bGameStarted) {
        return;
    }
    if (m_vGamePanel) {
        m_vGamePanel->ResetTimer();
    }
    // Set before OnStartGame, so a call to StartGame from inside it returns at once.
    m_bGameStarted = true;
    OnStartGame();
    DoPlunderCutscene(true, false);
}
