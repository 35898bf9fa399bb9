// The arena screen's road from a start button to the arena stage: the fee check, the
// search for a live opponent or a bot, the payment and the stage load.

#include <glm/vec3.hpp>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

namespace {

// The number of bot entries a stage needs before its own placement values are used; any other
// number keeps the defaults set in Arena_1vs1_bot_result.
constexpr std::size_t kArenaBotRows = 2;
constexpr float kArenaBotRange = 12.0f;
// These two values go out with the fee check and again with the payment, so they have to match
// what the server reads as the fee type.
constexpr std::uint8_t kFeeKey = 1;
constexpr std::uint8_t kFeeZiro = 0;

} // namespace

bool JQ_ArenaPrepareCtrl::IsSearching() const
{
    return m_bSearching;
}

// Returns true when the start may go on. A missing character, stage record, stage row or
// requirement counts as nothing required and passes. A required stage with no record of its own,
// or with a result above NotBad, blocks the start.
bool JQ_ArenaPrepareCtrl::CheckRequiredStage(bool bTimedBox)
{
    auto vDB = MainCharDB();
    auto vRecord = vDB ? vDB->GetStageDB(m_iMapID) : nullptr;
    const auto& vStage = vRecord ? vRecord->a_vStageData() : nullptr;
    auto vRequired = vStage ? vStage->a_vRequired() : nullptr;
    if (!vRequired) {
        return true;
    }
    auto vRequiredRecord = vDB->GetStageDB(vRequired->a_iID());
    // Results are compared by enum order, with lower values being the better ones; reordering
    // JQ_StageResult would change who may enter.
    if (vRequiredRecord && vRequiredRecord->a_eResult() <= JQ_StageResult::NotBad) {
        return true;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // Without a current screen there is nowhere to show the reason, but the start is still
    // refused.
    if (!vUI) {
        return false;
    }
    auto vBox = vUI->MessageBox(JQ_MBType::OneButton,
                                engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                               engine::Localization::Get(vRequired->a_strNameKey())),
                                {"text_key_ui_ok"}, {{}}, bTimedBox);
    // Only the box that waits for the player is kept in m_vRequestMsgUI; a timed one is not
    // tracked.
    if (!bTimedBox) {
        m_vRequestMsgUI = vBox;
    }
    return false;
}

// Entry to the server side for both start buttons. It does nothing without an account or a main
// character.
void JQ_ArenaPrepareCtrl::StartFeeCheck(std::uint8_t btFeeType)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = MainCharDB();
    if (!vAccount || !vDB) {
        return;
    }
    // Kept for later: StartArenaPayment sends this same value, so the match is paid with the fee
    // that was checked here.
    m_btFeeType = btFeeType;
    // Calls run on the account controller, so that hiding the screen cannot cut a road short.
    vAccount->StartRoutine(vAccount->DoAPI_1VS1ARENA_CHECK_FEE(vDB->a_lSerialNO(), btFeeType, 0, nullptr));
}

void JQ_ArenaPrepareCtrl::OnStartUseKEY()
{
    if (!CheckRequiredStage(false)) {
        return;
    }
    // The premium mark is set on both start paths, true for Ziro and false for the key, so a value
    // left from an earlier start cannot carry over.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_bArenaPremiumStart(false);
    }
    StartFeeCheck(kFeeKey);
}

// Differs from the key start in its timed requirement box and in a balance check made before any
// call goes out.
void JQ_ArenaPrepareCtrl::OnStartUseZiro()
{
    if (!CheckRequiredStage(true)) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The balance is compared only when UseZiro() holds. A balance equal to the price is enough:
    // with a price of 50, 50 goes on and 49 opens the shop box. A missing account skips this
    // branch and is stopped in StartFeeCheck.
    if (UseZiro() && vAccount && vAccount->a_lZiro() < JQ_FormulaData::GetArenaPlay_ZiroPrice()) {
        if (!vUI) {
            return;
        }
        auto vTopMenu = vUI->a_vTopMenu();
        // The handler is found by its name, so renaming OnOpenShopZiro needs this text changed
        // too. Without a top menu the OK button simply gets an empty callback list.
        auto vShop = vTopMenu ? CreateEventDelegate(vTopMenu, "OnOpenShopZiro") : nullptr;
        m_vRequestMsgUI =
            vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_warning_go_shop"),
                            {"text_key_ui_ok", "text_key_ui_cancel"},
                            {vShop ? CallbackList{vShop} : CallbackList{}, {}}, false);
        return;
    }
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_bArenaPremiumStart(true);
    }
    StartFeeCheck(kFeeZiro);
}

// Puts the screen into its searching state: the two start buttons and the price give way to button
// 2 and the wait display. It sends nothing itself, and ResetArenaMatchingUI is its counterpart.
void JQ_ArenaPrepareCtrl::RequestArenaMatch()
{
    m_bSearching = true;
    SetActive(m_vMatchWait, true);
    SetActive(At(m_vButtons, 0), false);
    SetActive(At(m_vButtons, 1), false);
    SetActive(m_vStartZiroPrice, false);
    SetActive(At(m_vButtons, 2), true);
}

// Ends the searching state on the screen without telling the server; CancelHiddenSearch does both.
// ShowMismatch binds this method by name, so a rename must reach that text as well.
void JQ_ArenaPrepareCtrl::ResetArenaMatchingUI()
{
    m_bSearching = false;
    SetActive(m_vMatchWait, false);
    // A negative time means that no wait is running, so UpdateWaitingQueue will not ask for a bot.
    m_fMatchWatingTime = -1.0f;
    SetActive(At(m_vButtons, 2), false);
    ResetPriceCheck();
}

void JQ_ArenaPrepareCtrl::SendPvP(std::int64_t lTargetNo, int iArenaSerialNo)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    if (!vHost || !vHost->a_bReady()) {
        // Without the game room the live player cannot be reached: the queue is asked
        // again, so that the search goes on to its wait and the bot.
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vDB = MainCharDB();
        if (vAccount && vDB) {
            vAccount->StartRoutine(vAccount->DoAPI_1VS1ARENA_WAITING(vDB->a_lSerialNO(), nullptr));
        }
        return;
    }
    vHost->SendCS_PVP_REQ(m_iMapID, lTargetNo, iArenaSerialNo);
}

// Ends a search that found nobody. With a visible screen the reset waits for the player's OK; with
// a hidden screen or no current UI no box could be answered, so it happens at once.
void JQ_ArenaPrepareCtrl::ShowMismatch()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !GetObject()->IsActiveInHierarchy()) {
        ResetArenaMatchingUI();
        return;
    }
    auto vReset = CreateEventDelegate(Self(), "ResetArenaMatchingUI");
    m_vRequestMsgUI =
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_arena_mismatch"),
                        {"text_key_ui_ok"}, {vReset ? CallbackList{vReset} : CallbackList{}}, false);
}

// Handles the queue's answer by the sign of the target: zero starts the wait, a positive number is
// a live player to be asked through the game room, a negative one is a mismatch.
void JQ_ArenaPrepareCtrl::Arena_1vs1_waiting_result(std::int64_t lTargetNo, int iArenaSerialNo)
{
    auto vDB = MainCharDB();
    if (vDB) {
        // Stored before the branches, because CancelHiddenSearch reads it and StartArenaPayment
        // sends it later.
        vDB->a_iArenaSerialNo(iArenaSerialNo);
    }
    if (lTargetNo == 0) {
        if (!GetObject()->IsActiveInHierarchy()) {
            // Queued again behind a hidden screen: nothing would ever take the wait on.
            m_bSearching = true;
            // The flag has to be set first, as this call returns at once when no search is marked.
            CancelHiddenSearch();
            return;
        }
        // Starts the wait. A configured time of 0 makes the next UpdateWaitingQueue ask for the
        // bot straight away.
        m_fMatchWatingTime = static_cast<float>(JQ_FormulaData::GetArenaMatchWaitTime());
    } else if (lTargetNo > 0) {
        SendPvP(lTargetNo, iArenaSerialNo);
    } else {
        // A negative target names nobody: nothing would be out for the search to wait on.
        ShowMismatch();
    }
}

// Reads the wait time as three states: above zero still waiting, exactly zero run out, below zero
// no wait. Whatever counts it down must stop at exactly 0: from 0.01, a step of 0.03 would give
// -0.02, and no bot would be asked for.
void JQ_ArenaPrepareCtrl::UpdateWaitingQueue()
{
    if (m_fMatchWatingTime > 0.0f) {
        return;
    }
    if (m_fMatchWatingTime == 0.0f) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vDB = MainCharDB();
        if (vAccount && vDB) {
            vAccount->StartRoutine(
                vAccount->DoAPI_1VS1ARENA_BOT(vAccount->a_lSerialNO(), vDB->a_lSerialNO(), nullptr));
        }
    }
    // Switching the wait off makes the bot request go out once per wait instead of at every call.
    m_fMatchWatingTime = -1.0f;
}

// Handles the answer to the bot request. A positive target is a live player after all and goes
// through SendPvP; zero with a nickname is a bot, which is set up here before the payment starts.
void JQ_ArenaPrepareCtrl::Arena_1vs1_bot_result(
    std::int64_t lTargetNo, int iArenaSerialNo, std::string strNickName, std::int64_t lExp,
    JQ_GearSetType eGearSet, JQ_ClassType eClassType, std::string strGuildName, int iGuildSymbolID,
    std::vector<Shared<JQ_GearItem>> vITEMs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
    std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENT)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    if (auto vDB = MainCharDB()) {
        // Must come before both SendPvP and the payment, since the payment reads the number back
        // from the character.
        vDB->a_iArenaSerialNo(iArenaSerialNo);
    }
    if (lTargetNo > 0) {
        SendPvP(lTargetNo, iArenaSerialNo);
        return;
    }
    // A negative target names nobody, as an empty nickname does.
    if (lTargetNo < 0 || strNickName.empty()) {
        ShowMismatch();
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Earlier bots are removed first, so that the stage holds just the one added below.
    vResMGR->ClearBOTs();
    // Defaults for a stage without usable bot entries: an enemy at the origin, unrotated, with a
    // range of 12.
    glm::vec3 vPOS{0.0f};
    glm::vec3 vROT{0.0f};
    auto eRelation = JQ_RelationType::enemy;
    float fRange = kArenaBotRange;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStage = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, m_iMapID) : nullptr;
    // Only a stage with exactly two bot entries names the opponent's place: the second.
    if (vStage && vStage->a_vStageBotData().size() == kArenaBotRows && vStage->a_vStageBotData()[1]) {
        const auto& vRow = vStage->a_vStageBotData()[1];
        vPOS = vRow->a_vPosition();
        vROT = vRow->a_vRotation();
        eRelation = vRow->a_eRelation();
        fRange = vRow->a_fRange();
    }
    // The lists and names are moved out here and must not be read after this call.
    vResMGR->AddBOT(std::move(vITEMs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENT), lExp,
                    eGearSet, eClassType, std::move(strNickName), vPOS, vROT, eRelation, fRange,
                    std::move(strGuildName), iGuildSymbolID);
    StartPaymentOnAccount();
}

void JQ_ArenaPrepareCtrl::StartPaymentOnAccount()
{
    // The match is made: the wait is over, and the payment must survive a hidden screen.
    m_fMatchWatingTime = -1.0f;
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(ArenaPayment());
    }
}

engine::Routine JQ_ArenaPrepareCtrl::ArenaPayment()
{
    // Taken before the wait, since the routine runs on the account controller and can outlive this
    // screen.
    auto vSelf = SelfAs<JQ_ArenaPrepareCtrl>();
    if (!m_vStageCtrl) {
        co_return;
    }
    m_fMatchWatingTime = -1.0f;
    co_await engine::EndOfFrame();
    // The screen may have been destroyed during the frame; no member may be touched before this
    // check.
    if (!vSelf) {
        co_return;
    }
    StartArenaPayment();
}

// Combines what earlier steps left behind: the fee type from StartFeeCheck and the arena number
// from the queue or bot answer. Called before them, it would send old values.
void JQ_ArenaPrepareCtrl::StartArenaPayment()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = MainCharDB();
    if (!vAccount || !vDB) {
        return;
    }
    vAccount->StartRoutine(vAccount->DoAPI_1VS1ARENA_START_PAYMENT(
        vDB->a_lSerialNO(), m_btFeeType, vDB->a_iArenaSerialNo(), m_isTutorial ? 1 : 0));
}

void JQ_ArenaPrepareCtrl::ArenaStart()
{
    // Without the wait display nothing below runs, the stage load included.
    if (!m_vMatchWait) {
        return;
    }
    m_vMatchWait->SetActive(false);
    m_bSearching = false;
    if (!m_vStageCtrl) {
        return;
    }
    if (m_isTutorial && m_vTutorialEnd) {
        m_vTutorialEnd->Invoke();
        // Cleared after the callback, so the tutorial's end is reported once; without a callback
        // the flag stays set.
        m_isTutorial = false;
    }
    // The stage controller needs the stage number before LoadScene is called.
    m_vStageCtrl->a_iStageID(m_iMapID);
    m_vStageCtrl->LoadScene();
}

// Only sends the cancel request; the searching flag and the buttons stay as they are until
// ResetArenaMatchingUI runs.
void JQ_ArenaPrepareCtrl::CancelArenaMatch()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_1VS1ARENA_CANCEL(nullptr));
    }
}

void JQ_ArenaPrepareCtrl::CancelHiddenSearch()
{
    auto vDB = MainCharDB();
    // A positive arena number means an opponent has already been assigned, so the search is left
    // alone. A missing character does not prevent the cancel.
    if (!m_bSearching || (vDB && vDB->a_iArenaSerialNo() > 0)) {
        return;
    }
    CancelArenaMatch();
    ResetArenaMatchingUI();
}
