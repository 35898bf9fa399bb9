/*
 * Fills the battlefield entry window and carries a start through to the scene load. OnCreate
 * builds a map from difficulty to stage; ResetBattlefieldPrepare uses it to open or lock the
 * difficulty buttons and pick a first difficulty. That current difficulty is the shared state
 * behind the preview, the labels, the boss count and the start checks, so it has to be set before
 * they are refreshed. Ratings are read under a temporary level revision that is undone afterwards.
 * A start passes a chain of checks, then goes out as a stage start request, and the scene loads in
 * that request's callback.
 */
#include "game/pvp/JQ_BattlefieldPrepareCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/missions/JQ_EventType.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_BattlefieldPrepareCtrl, FIELD(m_vLabels), FIELD(m_vNpcTalkLabel), FIELD(m_vNpcTalks),
                FIELD(m_vNpcTalkCursor), FIELD(m_vDifficultyOPENs), FIELD(m_vDifficultyLOCKs),
                FIELD(m_vStageCtrl), FIELD(m_vRatingWarningTween), FIELD(m_vStagePreviewIMG),
                FIELD(m_vInviteAllow), FIELD(m_vHottimeCtrl), FIELD(m_vColor), FIELD(m_vCloseNotice),
                METHOD(ResetBattlefieldPrepare), METHOD(CloseBattlefieldPrepare), METHOD(OnStartBattlefield),
                METHOD(OnAPIComplete), METHOD(OnSelectDifficulty), METHOD(OnDifficultyLockNotice),
                METHOD(NextNpcTalk), METHOD(OnClick_BattlefieldInfo), METHOD(SetAllowInvite))

namespace {

// The define row is looked up by the stage's own ID. The result is none without a stage, so a
// caller holding a define also knows that its stage exists.
Shared<JQ_BattleFieldDefine> DefineOf(const Shared<JQ_StageData>& vStage)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::BattleFieldDefine) : nullptr;
    return vTable && vStage ? vTable->GetData<JQ_BattleFieldDefine>(vStage->a_iID()) : nullptr;
}

// The record of a required stage; a stage never played gets a fresh one (result None).
Shared<JQ_StageDB> RequiredRecord(const Shared<JQ_StageData>& vStage)
{
    // None means that the stage requires nothing or that there is no current character. Callers
    // read both as no obstacle: the difficulty counts as open.
    auto vRequired = vStage ? vStage->a_vRequired() : nullptr;
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    return vRequired && vCharDB ? vCharDB->GetStageDB(vRequired->a_iID()) : nullptr;
}

// Needs a record, as nothing here tests for none. The comparison goes by position in the enum, so
// results that count as cleared must stand at or before NotBad.
bool IsCleared(const Shared<JQ_StageDB>& vRecord)
{
    return vRecord->a_eResult() <= JQ_StageResult::NotBad;
}

// The stage's level revision lasts only while the window reads the rating.
class ScopedLevelRevision {
public:
    // Sets the stage's revision on the shared character record, so other readers of that record
    // see the revised values too while this object lives. Keep its scope short.
    ScopedLevelRevision(Shared<JQ_CharacterDB> vCharDB, const Shared<JQ_StageData>& vStage)
        : m_vCharDB(std::move(vCharDB))
    {
        if (!m_vCharDB || !vStage) {
            return;
        }
        m_vCharDB->a_iRevCoreLevel(vStage->a_iLevelREV());
        // The stats are recalculated only for a revision above 0. A stage without one skips that
        // work here, and the destructor then skips it as well.
        if (m_vCharDB->a_iRevCoreLevel() > 0) {
            m_vCharDB->UpdateSTATs();
        }
    }
    ~ScopedLevelRevision()
    {
        // Puts the revision back to 0, not to an earlier value, so these scopes must not be nested
        // on one character: the inner one would end the outer one's revision early. The second
        // UpdateSTATs is needed because the stats still hold the revised figures.
        if (m_vCharDB && m_vCharDB->a_iRevCoreLevel() > 0) {
            m_vCharDB->a_iRevCoreLevel(0);
            m_vCharDB->UpdateSTATs();
        }
    }
    // A copy would run the destructor a second time and could clear the revision while the first
    // object still relies on it.
    ScopedLevelRevision(const ScopedLevelRevision&) = delete;
    ScopedLevelRevision& operator=(const ScopedLevelRevision&) = delete;

private:
    Shared<JQ_CharacterDB> m_vCharDB;
};

// Whether the character's rating at the stage's level revision lies in the stage's entry
// band: the rule a friend's invitation into that battlefield is held to.
bool IsAdmitted(const Shared<JQ_BattleFieldDefine>& vDefine, const Shared<JQ_CharacterDB>& vCharDB,
                const Shared<JQ_StageData>& vStage)
{
    // All three arguments must be present, since they are used unchecked. The revision stays in
    // force until the return value has been worked out, so IsJOIN judges the revised rating.
    ScopedLevelRevision vRevision(vCharDB, vStage);
    auto vRating = vCharDB->a_vAverageRating();
    return vRating &&
           vDefine->IsJOIN(vStage->a_eDifficulty(), static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode()),
                           vRating->a_iRatingLevel());
}

int ActiveGoldBoost()
{
    auto vEventMGR = JQ_EventMGR::a_inst().TryLock();
    if (!vEventMGR) {
        return 0;
    }
    // Boosts running at the same time add up and do not multiply: events of 10 and 15 give 25
    // percent. Without an event manager the sum is 0, which leaves the gold unchanged.
    int iSum = 0;
    for (const auto& vEvent : vEventMGR->GetEventData(JQ_EventType::hottime_goldboost)) {
        if (vEvent && vEvent->IsEvent()) {
            iSum += vEvent->a_iValue();
        }
    }
    return iSum;
}

// The bosses left at a difficulty, from the last battlefield status; 0 without one.
int RemainBossCount(JQ_Difficulty eDifficulty)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The index is checked against the list because the window starts with difficulty 3, which
    // names no button. With three counts in the list, index 3 gives 0, and OnStartBattlefield
    // treats 0 as no bosses left.
    const auto iIndex = static_cast<std::size_t>(eDifficulty);
    return vUI && iIndex < vUI->a_iBattleFieldBossCount().size() ? vUI->a_iBattleFieldBossCount()[iIndex] : 0;
}

void OpenExplanation()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenURL(engine::Localization::Get(JQ_BattlefieldPrepareCtrl::m_strInfoKEY), {});
    }
}

} // namespace

// ---- Pure rules ----

engine::DateTime JQ_BattlefieldPrepareCtrl::CalcOpeningHour(const engine::DateTime& vServerNow, int iStart,
                                                            int iDuration)
{
    // Cuts the server time to the full hour, from which each result is counted. With iStart 1 and
    // iDuration 1800, 14:20 has the wrong parity and gives 15:00, 15:10 lies within the 30 open
    // minutes and gives 15:00, and 15:40 is past them and gives 17:00.
    const engine::DateTime vHour =
        vServerNow.Date() + engine::TimeSpan::FromHours(static_cast<double>(vServerNow.Hour()));
    // The remainder is 0 or 1, so iStart has to be one of these to match an hour at all.
    if (vServerNow.Hour() % 2 != iStart) {
        return vHour.AddHours(1.0);
    }
    // While an opening is under way the result is its own start, which already lies behind the
    // server's now. The division drops odd seconds, so 1830 still counts as 30 minutes.
    return vServerNow.Minute() < iDuration / 60 ? vHour : vHour.AddHours(2.0);
}

std::int64_t JQ_BattlefieldPrepareCtrl::CalcRewardGold(std::int64_t lGoldInfo, int iGoldBoostPercent)
{
    // Multiplies before dividing so that the percentage isn't lost to integer division; only the
    // final fraction is dropped. For 1050 gold and a boost of 15, 1050 * 115 / 100 gives 1207.
    return lGoldInfo * (100 + iGoldBoostPercent) / 100;
}

std::int64_t JQ_BattlefieldPrepareCtrl::RewardGoldOf(const JQ_StageData& vStage)
{
    return CalcRewardGold(vStage.a_lGoldinfo(), ActiveGoldBoost());
}

// ---- Opening and closing ----

void JQ_BattlefieldPrepareCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The stage map must be filled before ResetBattlefieldPrepare runs: with an empty map,
    // ResetDifficultyButtons returns without choosing a difficulty.
    InitBattlefieldStage();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && m_vHottimeCtrl) {
        vUI->AddHotTimeCtrl(m_vHottimeCtrl);
    }
}

void JQ_BattlefieldPrepareCtrl::InitBattlefieldStage()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    if (vTable) {
        for (const auto& [iID, vRow] : vTable->GetDIC()) {
            auto vStage = vRow.As<JQ_StageData>();
            if (vStage && vStage->a_eType() == JQ_StageType::battlefield) {
                // The map keeps one stage per difficulty. If two battlefield rows share a
                // difficulty, the one met later replaces the earlier one.
                m_dicStageDATA.insert_or_assign(vStage->a_eDifficulty(), vStage);
            }
        }
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    const bool bAllow = vResMGR && vResMGR->a_BattleFieldInviteOption();
    SetActive(At(m_vInviteAllow, 0), bAllow);
    SetActive(At(m_vInviteAllow, 1), !bAllow);
}

void JQ_BattlefieldPrepareCtrl::ResetBattlefieldPrepare(Shared<Callback> vClose)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (vUI && vUI->a_vUICamera()) {
        vUI->a_vUICamera()->SetEnabled(true);
    }
    m_vCloseDelegate = std::move(vClose);
    // Also picks the starting difficulty and fills the preview and labels through
    // OnSelectDifficultys, so each opening of the window drops the choice made last time.
    ResetDifficultyButtons();
    ResetNpcTalk();
    if (m_vHottimeCtrl) {
        m_vHottimeCtrl->ResetEvent(JQ_StageType::battlefield, false);
    }
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Battlefield);
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR && !vResMGR->a_CheckBattlefieldExplanation()) {
        OpenExplanation();
        // The flag is set for this session and also saved, so the explanation opens by itself only
        // the first time. OnClick_BattlefieldInfo opens it again on request.
        vResMGR->a_CheckBattlefieldExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Battlefield);
    }
    ResetStartButton();
}

void JQ_BattlefieldPrepareCtrl::CloseBattlefieldPrepare()
{
    // With a message box open, the first call closes just the box and a second call is needed for
    // the window. The window isn't hidden here; that is left to the delegate given to
    // ResetBattlefieldPrepare.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    if (m_vCloseDelegate) {
        ExecDelegate(m_vCloseDelegate);
    }
}

// ---- Difficulties ----

void JQ_BattlefieldPrepareCtrl::ResetDifficultyButtons()
{
    if (m_dicStageDATA.empty()) {
        return;
    }
    for (int i = 0; i < kDifficultyCount; ++i) {
        const auto eDifficulty = static_cast<JQ_Difficulty>(i);
        auto vOpen = At(m_vDifficultyOPENs, i);
        auto vLock = At(m_vDifficultyLOCKs, i);
        // A difficulty without a stage in the chart is shown as locked. The index serves as
        // difficulty and as position in both button lists, so those lists must be laid out in the
        // enum's order.
        if (!m_dicStageDATA.contains(eDifficulty) || !m_dicStageDATA.at(eDifficulty)) {
            SetActive(vOpen, false);
            SetActive(vLock, true);
            continue;
        }
        auto vRecord = RequiredRecord(m_dicStageDATA.at(eDifficulty));
        const bool bOpen = !vRecord || IsCleared(vRecord);
        SetActive(vOpen, bOpen);
        SetActive(vLock, !bOpen);
    }
    OnSelectDifficultys();
}

void JQ_BattlefieldPrepareCtrl::OnSelectDifficultys()
{
    // Easy is the fallback when no stage passes the rating test, so the window always has a choice
    // here, even one the player's rating does not reach.
    m_eCurrentDifficulty = JQ_Difficulty::easy;
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    // Walks the stages in map order and stops at the first one that fails, so the last stage
    // passed before that is chosen. If easy and the next difficulty pass and the third fails, the
    // second is selected.
    for (const auto& [eDifficulty, vStage] : m_dicStageDATA) {
        auto vDefine = DefineOf(vStage);
        if (!vDefine || !vCharDB) {
            break;
        }
        Shared<JQ_CoreLevelData> vRating;
        {
            // The inner block ends the revision before the next stage is tried, so each stage is
            // judged with its own revision and two of them never overlap.
            ScopedLevelRevision vRevision(vCharDB, vStage);
            vRating = vCharDB->a_vAverageRating();
        }
        if (!vRating ||
            !vDefine->InspectionGradeLevel(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode()),
                                           vRating->a_iRatingLevel())) {
            break;
        }
        m_eCurrentDifficulty = eDifficulty;
    }
    PaintDifficultyButtons(At(m_vDifficultyOPENs, m_eCurrentDifficulty));
    ResetPreview();
    ResetContents();
}

void JQ_BattlefieldPrepareCtrl::OnSelectDifficulty(Ref<engine::Object> vButton)
{
    PaintDifficultyButtons(vButton);
    if (m_vColor.size() >= 2) {
        for (std::size_t i = 0; i < m_vDifficultyOPENs.size(); ++i) {
            auto vSprite =
                m_vDifficultyOPENs[i] ? m_vDifficultyOPENs[i]->GetComponent<engine::Sprite>() : nullptr;
            // The chosen button is recognised by the colour just painted on it; its position then
            // gives the difficulty. The two colours must therefore differ, or the last button with
            // a sprite would win. An object outside the list leaves the difficulty as it was.
            if (vSprite && vSprite->Color() == m_vColor[0]) {
                m_eCurrentDifficulty = static_cast<JQ_Difficulty>(i);
            }
        }
    }
    ResetPreview();
    ResetContents();
}

void JQ_BattlefieldPrepareCtrl::PaintDifficultyButtons(const Ref<engine::Object>& vChosen)
{
    if (m_vColor.size() < 2) {
        return;
    }
    for (const auto& vButton : m_vDifficultyOPENs) {
        if (auto vSprite = vButton ? vButton->GetComponent<engine::Sprite>() : nullptr) {
            vSprite->SetColor(vButton == vChosen ? m_vColor[0] : m_vColor[1]);
        }
    }
}

void JQ_BattlefieldPrepareCtrl::OnDifficultyLockNotice(Ref<engine::Object> vLock)
{
    auto it = std::find(m_vDifficultyLOCKs.begin(), m_vDifficultyLOCKs.end(), vLock);
    // A missing click target is rejected separately, because it would otherwise match an empty
    // entry in the lock list and be taken for that difficulty.
    if (!vLock || it == m_vDifficultyLOCKs.end()) {
        return;
    }
    const auto eDifficulty = static_cast<JQ_Difficulty>(it - m_vDifficultyLOCKs.begin());
    if (!m_dicStageDATA.contains(eDifficulty)) {
        return;
    }
    auto vStage = m_dicStageDATA.at(eDifficulty);
    auto vRecord = RequiredRecord(vStage);
    if (vRecord && vRecord->a_eResult() > JQ_StageResult::Count) {
        ShowMessage(engine::Format(engine::Localization::Get("text_key_format_open_condition"),
                                   engine::Localization::Get(vStage->a_vRequired()->a_strNameKey())));
    }
}

Shared<JQ_StageData> JQ_BattlefieldPrepareCtrl::CurrentStage() const
{
    // None when the current difficulty has no stage, as before the first selection, when it still
    // holds 3. Callers have to test for it.
    return m_dicStageDATA.contains(m_eCurrentDifficulty) ? m_dicStageDATA.at(m_eCurrentDifficulty) : nullptr;
}

// ---- Contents ----

void JQ_BattlefieldPrepareCtrl::ResetPreview()
{
    auto vStage = CurrentStage();
    if (m_vStagePreviewIMG && vStage) {
        m_vStagePreviewIMG->SetSpriteName(vStage->a_strStageImageNameKey());
    }
}

void JQ_BattlefieldPrepareCtrl::ResetContents()
{
    // Written before the checks below because it depends on the difficulty alone; the labels
    // further down keep their old text when the define, character or rating is missing.
    ResetFormatKEY(GetLabel(JQ_BattlefieldPrepareLabel::Magnification),
                   "text_key_ui_format_magnification_val",
                   {JQ_FormulaData::GetBattlefieldDiffcultyBtRate(m_eCurrentDifficulty)});
    auto vStage = CurrentStage();
    auto vDefine = DefineOf(vStage);
    // This test covers vStage as well, since DefineOf returns none without a stage. The
    // dereference in RewardGoldOf at the end relies on it.
    if (!vDefine) {
        return;
    }
    RatingWarningTweenSTOP();
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCharDB || !vCharDB->a_vAverageRating()) {
        return;
    }
    ScopedLevelRevision vRevision(vCharDB, vStage);
    // The rating is fetched again because the revision above may have recalculated the stats.
    // Reading it before that would show the unrevised rating beside the stage's entry band.
    auto vRating = vCharDB->a_vAverageRating();
    if (!vRating) {
        return;
    }
    ResetFormatKEY(GetLabel(JQ_BattlefieldPrepareLabel::LimitRating), "text_key_ui_format_val",
                   {vDefine->ToString(m_eCurrentDifficulty)});
    ResetFormatKEY(GetLabel(JQ_BattlefieldPrepareLabel::MyRating), "text_key_format_rating_level_incolor",
                   {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                    engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
    ResetFormatKEY(GetLabel(JQ_BattlefieldPrepareLabel::RemainBossCount), "text_key_ui_format_val",
                   {RemainBossCount(m_eCurrentDifficulty)});
    ResetFormatKEY(GetLabel(JQ_BattlefieldPrepareLabel::RewardGold), "text_key_format_reward_battle_gold",
                   {RewardGoldOf(*vStage)});
}

void JQ_BattlefieldPrepareCtrl::RatingWarningTweenPLAY()
{
    if (m_vRatingWarningTween) {
        m_vRatingWarningTween->SetEnabled(true);
        // PingPong keeps the warning swinging back and forth until RatingWarningTweenSTOP changes
        // the style.
        m_vRatingWarningTween->SetStyle(engine::TweenStyle::PingPong);
        m_vRatingWarningTween->PlayForward();
    }
}

void JQ_BattlefieldPrepareCtrl::RatingWarningTweenSTOP()
{
    if (m_vRatingWarningTween) {
        // The style has to leave PingPong first; with Once the reverse run ends at the starting
        // look and does not turn round again.
        m_vRatingWarningTween->SetStyle(engine::TweenStyle::Once);
        m_vRatingWarningTween->PlayReverse();
    }
}

Ref<engine::Label> JQ_BattlefieldPrepareCtrl::GetLabel(JQ_BattlefieldPrepareLabel eLABEL)
{
    return At(m_vLabels, eLABEL);
}

// ---- NPC lines ----

void JQ_BattlefieldPrepareCtrl::ResetNpcTalk()
{
    m_iCurrentNpcTalkIndex = 0;
    SetActive(m_vNpcTalkCursor, !m_vNpcTalks.empty());
    if (!m_vNpcTalks.empty()) {
        ResetFormatKEY(m_vNpcTalkLabel, "text_key_ui_format_val",
                       {engine::Localization::Get(m_vNpcTalks[0])});
    }
}

void JQ_BattlefieldPrepareCtrl::NextNpcTalk()
{
    if (m_vNpcTalks.empty()) {
        return;
    }
    // With three lines iLast is 2: the index goes 0, 1, 2 and stays there. The cursor disappears
    // on reaching 2, and further clicks repeat the last line.
    const int iLast = static_cast<int>(m_vNpcTalks.size()) - 1;
    m_iCurrentNpcTalkIndex = std::min(m_iCurrentNpcTalkIndex + 1, iLast);
    ResetFormatKEY(
        m_vNpcTalkLabel, "text_key_ui_format_val",
        {engine::Localization::Get(m_vNpcTalks[static_cast<std::size_t>(m_iCurrentNpcTalkIndex)])});
    if (m_iCurrentNpcTalkIndex >= iLast) {
        SetActive(m_vNpcTalkCursor, false);
    }
}

// ---- Opening hour ----

void JQ_BattlefieldPrepareCtrl::ResetStartButton()
{
    if (!m_vCloseNotice || !m_vStageCtrl) {
        return;
    }
    const bool bRunning = JQ_AccountCtrl::a_eBattleStatus() == JQ_BattleStatusType::start;
    // Button and notice are switched together, so exactly one is visible. The opening hour below
    // is worked out only while the notice is up.
    m_vStageCtrl->GetObject()->SetActive(bRunning);
    m_vCloseNotice->SetActive(!bRunning);
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vSchedule = vUI ? vUI->GetBattleScheduleByType(JQ_BattleScheduleType::battlefield) : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (bRunning || !vSchedule || !vAccount) {
        return;
    }
    const engine::DateTime vServerNow = vAccount->GetServerDateNow();
    engine::DateTime vOpening = CalcOpeningHour(vServerNow, vSchedule->m_iStart, vSchedule->m_iDuration);
    // Shown on the device's clock. The server's time is known only to the second, so the
    // clocks' difference is taken in whole minutes: a few seconds either way must not
    // show the hour before the opening.
    vOpening +=
        engine::TimeSpan::FromMinutes(std::round((engine::DateTime::Now() - vServerNow).TotalMinutes()));
    // Only the hour is printed. For a device nine hours ahead, a measured difference of 8:59:57
    // rounds to 540 minutes, so an opening at 15:00 server time reads 00:00; unrounded it would be
    // 23:59:57 and read 23:00.
    ResetFormatKEY(ComponentIn<engine::Label>(m_vCloseNotice), "text_key_ui_battlefield_open_timer",
                   {engine::Format("{0:D2}:00", {vOpening.Hour()})});
}

void JQ_BattlefieldPrepareCtrl::ResetStatus()
{
    // Both refreshes keep the current difficulty, so a status arriving while the window is open
    // doesn't undo the player's choice.
    ResetStartButton();
    ResetContents();
}

// ---- Starting ----

void JQ_BattlefieldPrepareCtrl::ShowMessage(const std::string& strText)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // The box is remembered so that CloseBattlefieldPrepare can close it before the window
        // itself.
        m_vRequestMsgUI = vUI->MessageBox(JQ_MBType::OneButton, strText, {"text_key_ui_ok"}, {}, false);
    }
}

void JQ_BattlefieldPrepareCtrl::OnStartBattlefield()
{
    // Each failed check ends the start before anything is sent, and the first one that fails
    // decides the message. Status and boss count come first because they need neither stage nor
    // character.
    if (JQ_AccountCtrl::a_eBattleStatus() == JQ_BattleStatusType::normal) {
        ShowMessage(engine::Localization::Get("text_key_ui_deny_insert_battle_field"));
        return;
    }
    if (RemainBossCount(m_eCurrentDifficulty) <= 0) {
        ShowMessage(engine::Localization::Get("text_key_ui_battlefield_empty_boss"));
        return;
    }
    auto vStage = CurrentStage();
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!m_vStageCtrl || !vStage || !vCharDB) {
        return;
    }
    auto vRecord = RequiredRecord(vStage);
    if (vRecord && !IsCleared(vRecord)) {
        // The required stage can be dereferenced here because RequiredRecord returns a record only
        // when the stage has one.
        ShowMessage(engine::Format(engine::Localization::Get("text_key_ui_required_stage"),
                                   engine::Localization::Get(vStage->a_vRequired()->a_strNameKey())));
        return;
    }
    // The band the window names as the entry rating is the one a start is held to.
    auto vDefine = DefineOf(vStage);
    if (vDefine && !IsAdmitted(vDefine, vCharDB, vStage)) {
        ShowMessage(engine::Format(engine::Localization::Get("text_key_ui_battlefield_outside_band"),
                                   {vDefine->ToString(m_eCurrentDifficulty)}));
        return;
    }
    // The stage control must hold the new ID before the request goes out, since OnAPIComplete
    // calls LoadScene on it without passing a stage.
    m_vStageCtrl->a_iStageID(vStage->a_iID());
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The callback is given by name as a string, so renaming OnAPIComplete means changing this
        // text and the METHOD entry at the top as well.
        vAccount->StartRoutine(vAccount->DoAPI_STAGE_START(vStage->a_iID(), false, false, false, 0, 0, 0, 0,
                                                           false,
                                                           CreateEventDelegate(Self(), "OnAPIComplete")));
    }
}

void JQ_BattlefieldPrepareCtrl::OnAPIComplete()
{
    if (m_vStageCtrl) {
        m_vStageCtrl->LoadScene();
    }
}

// ---- Options ----

void JQ_BattlefieldPrepareCtrl::SetAllowInvite(Ref<engine::Object> vClicked)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Clicking entry 0, the one shown while invitations are accepted, turns them off; a click on
    // anything else turns them on. The click thus flips the visible state.
    const bool bAllow = vClicked != At(m_vInviteAllow, 0);
    // The option is changed in memory for this session and saved as 1 or 0; InitBattlefieldStage
    // reads it back to choose which of the two objects to show.
    vResMGR->a_BattleFieldInviteOption(bAllow);
    vResMGR->SaveBattleFieldInviteFlag(bAllow ? 1 : 0);
    SetActive(At(m_vInviteAllow, 0), bAllow);
    SetActive(At(m_vInviteAllow, 1), !bAllow);
}

void JQ_BattlefieldPrepareCtrl::OnClick_BattlefieldInfo()
{
    OpenExplanation();
}
