/*
 * Runs the stage-selection screen. A chapter change passes through a chain of steps:
 * BeginChapterChange stores the new chapter and plays the exit, OnFinishEXIT builds the new stage
 * set and slides the map, OnFinishMOVE plays the entrance, and OnFinishENTER gives input back. A
 * step that has no animation to wait for calls the next one itself, so the chain does not stall.
 * OnSTAGE leads from the map to the preparation window and ClosePrepare leads back. The steps
 * share the chapter id kept in m_vCHAR, the built set in m_vSTAGEs and the current stage id, where
 * 0 means that no stage is chosen.
 */
#include "game/hub/JQ_StageUI.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_ChapterData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_ExploreButtonCtrl.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_TopMenuCtrl.h"

// OnFinishEXIT, OnFinishMOVE and OnFinishENTER are listed with the button handlers because the
// ends of animations call them by this binding.
ENGINE_DESCRIBE(JQ_StageUI, FIELD(m_vEnterPrevCtrl), FIELD(m_vExitPrevCtrl), FIELD(m_vEnterNextCtrl),
                FIELD(m_vExitNextCtrl), FIELD(m_vEnterCtrl), FIELD(m_vExitCtrl), FIELD(m_vStageSetCtrl),
                FIELD(m_vChapterParent), FIELD(m_vMoveCtrl), FIELD(m_vChapterSET), FIELD(m_vSTAGERoot),
                FIELD(m_vMapObjects), FIELD(m_vToggleSET), FIELD(m_vButtonP), FIELD(m_vButtonN),
                FIELD(m_vSubTitleKEY), FIELD(m_vTitleKEY), FIELD(m_vPrepareWindow),
                FIELD(m_vExploreButtonCtrl), FIELD(m_vConsecutively), FIELD(m_vConsecutivelyTimeLabel),
                FIELD(m_vHottimeCtrl), FIELD(m_vStarCountLabel), FIELD(m_vMaxDropGrade), FIELD(m_vPrevParent),
                FIELD(m_vStageObjTween), FIELD(m_vPrevIconAlphaTween), FIELD(m_vPrevIconScaleTween),
                FIELD(m_vPrevIconMissionLabel), FIELD(m_vPrevIconSprite), FIELD(m_vPrevIconColor),
                FIELD(m_vCurrentStageTween), METHOD(OnNEXT), METHOD(OnPREV), METHOD(SelectChapter),
                METHOD(OnFinishEXIT), METHOD(OnFinishMOVE), METHOD(OnFinishENTER), METHOD(ClosePrepare),
                METHOD(CancelConsecutivelyExplore))

namespace {

// The stages of a chapter: chapter id × 10000 + 100 × k.
constexpr int kStagesPerChapter = 12;
constexpr int kChapterStride = 10000;
constexpr int kStageStride = 100;
// Twelve stages of three stars.
constexpr int kChapterMaxStars = 36;
constexpr const char* kItemSlotUI = "Prefabs/UI/Common/ui_item_small";

// Gives null when there is no chart manager, so callers need one test of the row to cover both
// cases.
template <class T> Shared<T> ChartRow(JQ_ChartType eType, int iID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<T>(eType, iID) : nullptr;
}

// Passing 0 clears the choice. Without a resource manager the call does nothing.
void SetCurrentStageID(int iStageID)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(iStageID);
    }
}

// A stage without a record, or with a rank outside the three cleared ones, counts as 0, so the
// results can be summed without further checks.
int Stars(const Shared<JQ_StageDB>& vStageDB)
{
    if (!vStageDB) {
        return 0;
    }
    switch (vStageDB->GetBestRank()) {
    case JQ_StageResult::Perfect:
        return 3;
    case JQ_StageResult::Good:
        return 2;
    case JQ_StageResult::NotBad:
        return 1;
    default:
        return 0;
    }
}

void Play(const Ref<engine::PlayTween>& vTween, bool bForward)
{
    // A tween that is unset or already gone is skipped, which lets callers pass optional
    // animations unchecked.
    if (auto vLive = vTween.TryLock()) {
        vLive->Play(bForward);
    }
}

// The daily missions that point at a kind of gear, and that kind's icon name.
const char* RewardIconOfMission(int iMissionID)
{
    // The enum has a fixed 32-bit underlying type, so casting an id outside 107 to 110 is well
    // defined and simply reaches the default case.
    switch (static_cast<JQ_StageUI::JQ_PrevIconRewardType>(iMissionID)) {
    case JQ_StageUI::JQ_PrevIconRewardType::weapon:
        return "achieve_weapon";
    case JQ_StageUI::JQ_PrevIconRewardType::sub_armor:
        return "achieve_sub_armor";
    case JQ_StageUI::JQ_PrevIconRewardType::armor:
        return "achieve_armor";
    case JQ_StageUI::JQ_PrevIconRewardType::accessory:
        return "achieve_accessory";
    default:
        return nullptr;
    }
}

} // namespace

// Creation and frames.

void JQ_StageUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    m_vHideList.clear();
    m_vMapIconOBJs.clear();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Stays null without an account; the methods that use it test for that before reading the
    // chapter or a stage record.
    m_vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_fConsecutivelyTime = JQ_FormulaData::GetConsecutivelyExplorationWaittingTime();
    // The first entrance has no direction chosen by a button, so it borrows the one for moving to
    // the next chapter.
    m_vENTER = m_vEnterNextCtrl;
    // Input stays off until the entrance has finished; see OnFinishENTER.
    EnableINPUT(false);
    m_bUseBack = true;
    ResetEvent();
    AddHotTimeCtrl(m_vHottimeCtrl);
}

void JQ_StageUI::OnStart()
{
    JQ_UIBase::OnStart();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR) {
        vResMGR->Load(kItemSlotUI);
    }
    // A stage id still set at this point decides which chapter is shown. An id with no row in the
    // chart is cleared, and the test below then treats it as no stage at all.
    if (const int iStageID = CurrentStageID(); iStageID != 0) {
        auto vRow = ChartRow<JQ_StageData>(JQ_ChartType::Stage, iStageID);
        if (vRow && m_vCHAR) {
            m_vCHAR->a_iChapterID(vRow->a_iChapter());
        } else if (!vRow) {
            SetCurrentStageID(0);
        }
    }
    // The id is read again because the block above may just have set it to 0.
    if (CurrentStageID() == 0) {
        if (auto vWindow = m_vPrepareWindow.TryLock()) {
            vWindow->Enable(false, nullptr, nullptr);
        }
    }
    ShowToggleSet(false);
    // Nothing is on screen to animate out yet, so the chain is entered at its second step, which
    // builds the first stage set.
    OnFinishEXIT();
    CheckContinuityExploreRsult();
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->StartTutorial();
    }
    if (auto vShiftMGR = JQ_ShiftItemMGR::a_inst()) {
        vShiftMGR->DoOpenShiftCtrl(nullptr);
    }
    // Comes after the chapter has been settled above, since the icons are looked up by chapter id.
    OnStageObjectIcon();
    auto vTopMenu = m_vTopMenu.TryLock();
    if (auto vBuffMGR = JQ_BuffMGR::a_inst(); vBuffMGR && vTopMenu) {
        vBuffMGR->Init(vTopMenu->a_vBuffUI());
    }
    SkillNewCheck();
    if (vTopMenu) {
        vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_BUFF(nullptr));
    }
    if (m_vCHAR) {
        m_vCHAR->GetStageDB(CurrentStageID());
    }
}

void JQ_StageUI::OnFrame()
{
    JQ_UIBase::OnFrame();
    const bool bOffer = IsShiftOfferOpen();
    // Reacts once, on the frame where the offer goes from open to closed. m_bShiftOfferOpen holds
    // the state seen on the previous frame.
    if (m_bShiftOfferOpen && !bOffer) {
        AfterShiftOffer();
    }
    // Stores the value read before AfterShiftOffer ran. If that call leads to another offer, the
    // next frame sees it as newly opened, and its closing is noticed in turn.
    m_bShiftOfferOpen = bOffer;
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vLabel = m_vConsecutivelyTimeLabel.TryLock();
    // The countdown advances only while consecutive exploring is on, a stage is chosen and its
    // time label is switched on.
    if (JQ_GameMGR::a_bConsecutivelyFlag() && vRow && vLabel && vLabel->GetObject()->IsActiveSelf()) {
        ConsecutivelyExploreTime();
    }
}

void JQ_StageUI::ResetEvent()
{
    if (auto vBanner = m_vHottimeCtrl.TryLock()) {
        vBanner->ResetEvent(JQ_StageType::mission, true);
    }
}

// Changing chapter.

void JQ_StageUI::OnNEXT()
{
    // Stops at the last chapter. ResetSTAGEs hides the button at the same bound, and this test
    // also covers a call that arrives in another way.
    if (!m_vCHAR || m_vCHAR->a_iChapterID() >= JQ_ChapterData::a_iChapterMAX()) {
        return;
    }
    BeginChapterChange(m_vEnterNextCtrl, m_vExitNextCtrl, m_vCHAR->a_iChapterID() + 1);
}

void JQ_StageUI::OnPREV()
{
    if (!m_vCHAR || m_vCHAR->a_iChapterID() <= JQ_ChapterData::a_iChapterMIN()) {
        return;
    }
    BeginChapterChange(m_vEnterPrevCtrl, m_vExitPrevCtrl, m_vCHAR->a_iChapterID() - 1);
}

void JQ_StageUI::SelectChapter(int iIndex)
{
    if (!m_vCHAR) {
        return;
    }
    // A direct jump plays the animations of the next direction, whichever side the chosen chapter
    // lies on. The index is used as the chapter id itself.
    BeginChapterChange(m_vEnterNextCtrl, m_vExitNextCtrl, iIndex);
}

void JQ_StageUI::BeginChapterChange(Ref<engine::PlayTween> vEnter, Ref<engine::PlayTween> vExit,
                                    int iChapterID)
{
    // Kept until OnFinishMOVE, which plays it once the map has arrived. Callers must have checked
    // m_vCHAR, as it is used here without a test.
    m_vENTER = std::move(vEnter);
    // The chapter changes before the exit plays, because ResetSTAGEs reads it from here when the
    // exit ends.
    m_vCHAR->a_iChapterID(iChapterID);
    EnableINPUT(false);
    ShowToggleSet(false);
    // With no exit animation, no end would ever call OnFinishEXIT, and the screen would keep the
    // old chapter with input off.
    if (!vExit && !m_vExitCtrl) {
        OnFinishEXIT();
        return;
    }
    Play(vExit, true);
    Play(m_vExitCtrl, true);
    Play(m_vStageSetCtrl, false);
    OnStageObjectTween(true);
    OnStageObjectIcon();
}

void JQ_StageUI::OnFinishEXIT()
{
    // Must come first: the slide target, the icon list and the map objects below all depend on the
    // new m_vSTAGEs.
    ResetSTAGEs();
    auto vMove = m_vMoveCtrl.TryLock();
    auto vStages = m_vSTAGEs.TryLock();
    if (!vMove || !vStages) {
        OnFinishMOVE();
        return;
    }
    // The list of image names has to be rebuilt before ResetMAPOBJECTs, which uses it to decide
    // which icons are shown.
    ResetMapIconObjList();
    ResetMAPOBJECTs();
    const glm::vec3 vFrom = vMove->GetObject()->LocalPosition();
    // The map slides to the opposite of the set's own position. A set at x 300, y -120 gives the
    // target x -300, y 120, while z keeps the map's present value.
    glm::vec3 vTo = -vStages->LocalPosition();
    vTo.z = vFrom.z;
    vMove->SetFrom(vFrom);
    vMove->SetTo(vTo);
    vMove->SetEnabled(true);
    // Rewinds after both ends are set, so that the slide starts from the new position and not from
    // where the last one stopped.
    vMove->ResetToBeginning();
    vMove->PlayForward();
}

void JQ_StageUI::OnFinishMOVE()
{
    if (!m_vENTER && !m_vEnterCtrl) {
        OnFinishENTER();
        return;
    }
    Play(m_vENTER, true);
    if (auto vEnter = m_vEnterCtrl.TryLock()) {
        // ResetSTAGEs destroyed the object this tween moved before, so it has to be pointed at the
        // new set before it plays.
        vEnter->SetTarget(m_vSTAGEs);
        vEnter->PlayForward();
        // Plays back what BeginChapterChange started with true.
        OnStageObjectTween(false);
    }
}

void JQ_StageUI::OnFinishENTER()
{
    ShowToggleSet(true);
    // The zoom onto the current stage's button turns input on when it ends; without
    // such a button no zoom runs, and input would stay off.
    const int iStageID = CurrentStageID();
    const bool bZoom = iStageID != 0 && m_vCurrentStageTween && GetCurrentStageCtrl(iStageID);
    if (!bZoom) {
        EnableINPUT(true);
    }
    // The entrance belongs to one chapter change; BeginChapterChange chooses the next one.
    m_vENTER = nullptr;
}

void JQ_StageUI::ShowToggleSet(bool bShow)
{
    SetActive(m_vToggleSET, bShow);
}

// Building a chapter.

void JQ_StageUI::ResetSTAGEs()
{
    if (!m_vCHAR) {
        return;
    }
    // The old set goes before the new chapter is looked up. If the chapter has no row, m_vSTAGEs
    // stays null, and the later steps take that as nothing to move or fill.
    if (m_vSTAGEs) {
        DestroyUI(m_vSTAGEs);
    }
    m_vSTAGEs = nullptr;
    const int iChapterID = m_vCHAR->a_iChapterID();
    auto vRow = ChartRow<JQ_ChapterData>(JQ_ChartType::Chapter, iChapterID);
    if (!vRow) {
        return;
    }
    m_vSTAGEs = AddDynamicUI(vRow->a_strStagesetPath(), m_vChapterParent, {});
    if (!m_vSTAGEs) {
        return;
    }
    if (auto vSetCtrl = m_vStageSetCtrl.TryLock()) {
        vSetCtrl->SetTarget(m_vSTAGEs);
    }
    // The first chapter has no way back and the last none forward, matching the bounds in OnPREV
    // and OnNEXT.
    SetActive(m_vButtonP, JQ_ChapterData::a_iChapterMIN() < iChapterID);
    SetActive(m_vButtonN, iChapterID < JQ_ChapterData::a_iChapterMAX());
    ResetLocalizeKEY(m_vSubTitleKEY, vRow->a_strSubTitleKey());
    ResetLocalizeKEY(m_vTitleKEY, vRow->a_strTitleKey());
    if (auto vBtnSet = m_vSTAGEs->GetComponentInChildren<JQ_StageBtnSetCtrl>(true).TryLock()) {
        vBtnSet->ResetStageBtnSet(CurrentStageID(), m_vCurrentStageTween);
    }
}

void JQ_StageUI::ResetMapIconObjList()
{
    auto vStages = m_vSTAGEs.TryLock();
    auto vBtnSet = vStages ? vStages->GetComponentInChildren<JQ_StageBtnSetCtrl>(true).TryLock() : nullptr;
    // Without buttons the list of the previous chapter is left as it was.
    if (!vBtnSet || vBtnSet->a_vBtnSet().empty()) {
        return;
    }
    m_vMapIconOBJs.clear();
    for (const auto& vBtn : vBtnSet->a_vBtnSet()) {
        auto vBtnLive = vBtn.TryLock();
        auto vStageCtrl = vBtnLive ? vBtnLive->GetComponent<JQ_StageCtrl>().TryLock() : nullptr;
        auto vRow =
            vStageCtrl ? ChartRow<JQ_StageData>(JQ_ChartType::Stage, vStageCtrl->a_iStageID()) : nullptr;
        if (!vRow) {
            continue;
        }
        const auto& strKey = vRow->a_strStageImageNameKey();
        // Stages may share a picture, and each name is kept once: keys A, B, A give the list A, B.
        if (std::find(m_vMapIconOBJs.begin(), m_vMapIconOBJs.end(), strKey) == m_vMapIconOBJs.end()) {
            m_vMapIconOBJs.push_back(strKey);
        }
    }
}

void JQ_StageUI::ResetMAPOBJECTs()
{
    if (!m_vSTAGEs) {
        return;
    }
    if (auto vIcons = GetMapObject(JQ_MapObjectType::map_icon).TryLock()) {
        for (const auto& vSprite : vIcons->GetComponentsInChildren<engine::Sprite>(true)) {
            const auto& strName = vSprite->SpriteName();
            // Icons are matched by the name of their sprite, while the effects and masks below are
            // matched by the name of their object.
            const bool bShown =
                std::find(m_vMapIconOBJs.begin(), m_vMapIconOBJs.end(), strName) != m_vMapIconOBJs.end();
            vSprite->GetObject()->SetActive(bShown);
        }
    }
    auto vRow = m_vCHAR ? ChartRow<JQ_ChapterData>(JQ_ChartType::Chapter, m_vCHAR->a_iChapterID()) : nullptr;
    if (!vRow) {
        return;
    }
    const std::array<std::pair<JQ_MapObjectType, std::string>, 2> vByName{
        std::pair{JQ_MapObjectType::map_fx, vRow->a_strStageFxName()},
        std::pair{JQ_MapObjectType::map_mask, vRow->a_strStageMaskName()}};
    for (const auto& [eType, strName] : vByName) {
        if (auto vParent = GetMapObject(eType).TryLock()) {
            for (const auto& vChild : vParent->Children()) {
                // At most the children with the chapter's name stay on. A name that matches no
                // child turns all of them off.
                vChild->SetActive(vChild->Name() == strName);
            }
        }
    }
}

// Stars and the best drop.

void JQ_StageUI::CalcStarCount()
{
    auto vStages = m_vSTAGEs.TryLock();
    auto vBtnSet = vStages ? vStages->GetComponentInChildren<JQ_StageBtnSetCtrl>(true).TryLock() : nullptr;
    if (!vBtnSet || !m_vCHAR) {
        return;
    }
    std::vector<int> vStageIDs;
    for (const auto& vBtn : vBtnSet->a_vBtnSet()) {
        auto vBtnLive = vBtn.TryLock();
        if (auto vStageCtrl = vBtnLive ? vBtnLive->GetComponent<JQ_StageCtrl>().TryLock() : nullptr) {
            vStageIDs.push_back(vStageCtrl->a_iStageID());
        }
    }
    if (vStageIDs.empty()) {
        return;
    }
    int iStars = 0;
    for (const int iStageID : vStageIDs) {
        // Three Perfect stages, one Good and one NotBad give 9 + 2 + 1 = 12, shown against the
        // fixed maximum of 36.
        iStars += Stars(m_vCHAR->GetStageDB(iStageID));
    }
    ResetFormatKEY(m_vStarCountLabel, "text_key_ui_format_chapter_star_count", {iStars, kChapterMaxStars});
    // The best drop is taken from the last button of the set, so the order of the buttons matters
    // here.
    auto vLast = m_vCHAR->GetStageDB(vStageIDs.back());
    auto vRow = vLast ? vLast->a_vStageData() : nullptr;
    auto vLabel = m_vMaxDropGrade.TryLock();
    if (!vRow || !vLabel) {
        return;
    }
    const int iGrade = vRow->a_iDropGradeMAX();
    // Grades count from 0 but the text keys from 1, so grade 2 reads text_key_rarity3. The hex
    // code in brackets opens the colour and [-] ends it, leaving the text after it untinted.
    vLabel->SetText(engine::Localization::Get("text_key_max_drop_grade") + "[" +
                    JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(iGrade)) + "]" +
                    engine::Localization::Get("text_key_rarity" + std::to_string(iGrade + 1)) + "[-] " +
                    engine::Localization::Get(vRow->a_strGainMaxGrade()));
}

// The stage icons that point at the open daily mission.

void JQ_StageUI::OnStageObjectIcon()
{
    if (!m_vCHAR) {
        return;
    }
    const int iChapterID = m_vCHAR->a_iChapterID();
    std::size_t j = 0;
    for (int k = 1; k <= kStagesPerChapter; ++k) {
        // For chapter 3 and k = 5 this gives 3 × 10000 + 100 × 5 = 30500.
        auto vStageDB = m_vCHAR->GetStageDB(iChapterID * kChapterStride + kStageStride * k);
        auto vRow = vStageDB ? vStageDB->a_vStageData() : nullptr;
        if (!vRow) {
            continue;
        }
        if (j < m_vPrevIconSprite.size()) {
            if (auto vSprite = m_vPrevIconSprite[j].TryLock()) {
                vSprite->SetSpriteName(vRow->a_strTabIcon());
                vSprite->MakePixelPerfect();
            }
        }
        // Counts only stages that have a row, so the icons fill without gaps: if the second stage
        // is missing, the third takes the second slot. The slot is used up even when its sprite is
        // gone.
        ++j;
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (vMissionMGR) {
        // The first unfinished daily mission with stage type 0 and a known gear icon wins, and
        // later ones are not looked at. The sprite names must already be set above, because the
        // match is made on them.
        for (const auto& vMission : vMissionMGR->GetMissionBase(JQ_MissionType::daily)) {
            auto vData = vMission ? vMission->a_vMissionData() : nullptr;
            if (!vData || vMission->a_bComplete() || vData->a_btStageType() != 0) {
                continue;
            }
            if (const char* strIcon = RewardIconOfMission(vData->a_iID())) {
                UpdatePrevIconTween(strIcon);
                return;
            }
        }
    }
    // Reached when no daily mission points at gear, so no icon stands out.
    ResetDefaultPrevIcon();
}

void JQ_StageUI::UpdatePrevIconTween(const std::string& strName)
{
    for (std::size_t i = 0; i < m_vPrevIconSprite.size(); ++i) {
        auto vSprite = m_vPrevIconSprite[i].TryLock();
        const bool bMatch = vSprite && vSprite->SpriteName() == strName;
        // The arrays run in parallel by index but may differ in length, so each is checked on its
        // own and a missing part is passed over.
        auto vAlpha = i < m_vPrevIconAlphaTween.size() ? m_vPrevIconAlphaTween[i].TryLock() : nullptr;
        auto vScale = i < m_vPrevIconScaleTween.size() ? m_vPrevIconScaleTween[i].TryLock() : nullptr;
        auto vLabel = i < m_vPrevIconMissionLabel.size() ? m_vPrevIconMissionLabel[i].TryLock() : nullptr;
        if (vAlpha) {
            // A matching icon stops fading, takes the enable tint, pulses in scale and shows its
            // label; the others do the opposite.
            vAlpha->SetEnabled(!bMatch);
            vAlpha->ResetToBeginning();
            if (auto vTinted = vAlpha->GetObject()->GetComponent<engine::Sprite>().TryLock()) {
                const auto eColor = bMatch ? JQ_PrevIconColorType::enable : JQ_PrevIconColorType::disable;
                if (static_cast<std::size_t>(eColor) < m_vPrevIconColor.size()) {
                    vTinted->SetColor(m_vPrevIconColor[static_cast<std::size_t>(eColor)]);
                }
            }
        }
        if (vScale) {
            vScale->SetEnabled(bMatch);
            // Rewound even when switched off, so that an icon that no longer matches does not keep
            // a size from the middle of the pulse.
            vScale->ResetToBeginning();
        }
        if (vLabel) {
            vLabel->SetEnabled(bMatch);
        }
    }
}

void JQ_StageUI::ResetDefaultPrevIcon()
{
    const auto iDisable = static_cast<std::size_t>(JQ_PrevIconColorType::disable);
    // Gives each slot the same state as an icon without a match in UpdatePrevIconTween; here the
    // label array sets the number of slots.
    for (std::size_t i = 0; i < m_vPrevIconMissionLabel.size(); ++i) {
        auto vAlpha = i < m_vPrevIconAlphaTween.size() ? m_vPrevIconAlphaTween[i].TryLock() : nullptr;
        auto vScale = i < m_vPrevIconScaleTween.size() ? m_vPrevIconScaleTween[i].TryLock() : nullptr;
        if (vAlpha) {
            vAlpha->SetEnabled(true);
            vAlpha->ResetToBeginning();
            auto vTinted = vAlpha->GetObject()->GetComponent<engine::Sprite>().TryLock();
            if (vTinted && iDisable < m_vPrevIconColor.size()) {
                vTinted->SetColor(m_vPrevIconColor[iDisable]);
            }
        }
        if (vScale) {
            vScale->SetEnabled(false);
            vScale->ResetToBeginning();
        }
        if (auto vLabel = m_vPrevIconMissionLabel[i].TryLock()) {
            vLabel->SetEnabled(false);
        }
    }
}

void JQ_StageUI::OnStageObjectTween(bool bActive)
{
    for (const auto& vOBJ : m_vStageObjTween) {
        auto vLive = vOBJ.TryLock();
        if (!vLive) {
            continue;
        }
        for (const auto& vTween : vLive->GetComponents<engine::Tween>()) {
            // An object may carry several tweens, and all are played together. True goes with
            // leaving a chapter or zooming in, false with entering or zooming out.
            vTween->Play(bActive);
        }
    }
}

// From a touched stage to the preparation window and back.

void JQ_StageUI::OnDisableStageBtnSet(bool bEnable)
{
    Play(m_vStageSetCtrl, bEnable);
    if (auto vButton = GetCurrentStageCtrl(CurrentStageID()).TryLock()) {
        // The tween ends must be set before the button starts the zoom, or it would use the
        // position of the stage touched before. Without an active button for the current stage
        // both steps are skipped.
        ResetTweenPOS(vButton->GetTweenGroupID());
        vButton->DoTweenWorldmapCtrl(bEnable);
    }
    OnStageObjectTween(!bEnable);
}

void JQ_StageUI::ResetTweenPOS(int iGroupID)
{
    auto vRow = ChartRow<JQ_StageData>(JQ_ChartType::Stage, CurrentStageID());
    glm::vec3 vPOS{0.0f};
    if (auto vIcons = GetMapObject(JQ_MapObjectType::map_icon).TryLock(); vIcons && vRow) {
        for (const auto& vSprite : vIcons->GetComponentsInChildren<engine::Sprite>(true)) {
            // The sprite's name need only be a part of the stage's image key. The loop does not
            // stop at a match, so with several the last one counts.
            if (vRow->a_strStageImageNameKey().find(vSprite->SpriteName()) != std::string::npos) {
                vPOS = vSprite->GetObject()->LocalPosition();
            }
        }
    }
    auto vRoot = m_vSTAGERoot.TryLock();
    if (!vRoot) {
        return;
    }
    for (const auto& vTween : vRoot->GetComponentsInChildren<engine::TweenPosition>(true)) {
        glm::vec3 vFrom = vTween->From();
        // The start is the opposite of the icon's position, which centres the zoom on it: an icon
        // at 250, -80 gives -250, 80. Without a match it is 0, 0, and z is kept in either case.
        vFrom.x = -vPOS.x;
        vFrom.y = -vPOS.y;
        vTween->SetFrom(vFrom);
    }
}

bool JQ_StageUI::IsShiftOfferOpen()
{
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst().TryLock();
    auto vOffer = vShiftMGR ? vShiftMGR->a_vCtrl().TryLock() : nullptr;
    // Tests the whole hierarchy, so an offer under a hidden parent does not count as open.
    return vOffer && vOffer->GetObject()->IsActiveInHierarchy();
}

void JQ_StageUI::AfterShiftOffer()
{
    if (m_iHeldStageID != 0) {
        const int iStageID = m_iHeldStageID;
        // Cleared before OnSTAGE, which may hold the stage again if another offer is open;
        // clearing it afterwards would lose that request.
        m_iHeldStageID = 0;
        OnSTAGE(iStageID, m_bHeldActive);
        return;
    }
    auto vWindow = m_vPrepareWindow.TryLock();
    // No window was waiting, so an open one only has its labels refreshed.
    if (vWindow && vWindow->GetObject()->IsActiveInHierarchy()) {
        vWindow->ResetLabels();
    }
}

void JQ_StageUI::OnSTAGE(int iStageID, bool bActive)
{
    if (!m_vCHAR) {
        return;
    }
    // The window opening by itself on the return from a stage waits for the offer of
    // better gear, which would otherwise stand over it and take the taps meant for it.
    if (IsShiftOfferOpen()) {
        // One request is kept. A later one replaces it, and AfterShiftOffer passes it back here
        // once the offer closes.
        m_iHeldStageID = iStageID;
        m_bHeldActive = bActive;
        return;
    }
    // Kept for SaveAccountAndLoadScene, which takes the scene, chart and start position from it,
    // and for the countdown in OnFrame.
    m_vStageDB = m_vCHAR->GetStageDB(iStageID);
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vRow) {
        return;
    }
    if (auto vWindow = m_vPrepareWindow.TryLock()) {
        // The window needs its character and stage before the boosts can be reserved for them, so
        // Enable comes first.
        vWindow->Enable(true, m_vCHAR, m_vStageDB);
        vWindow->SetBoostItem(bActive);
        vWindow->SetStageMsgBox();
    }
    // A neighbouring stage can belong to another chapter, so the chapter follows the stage;
    // ClosePrepare then shows the right titles.
    m_vCHAR->a_iChapterID(vRow->a_iChapter());
    SetActive(m_vChapterSET, false);
}

void JQ_StageUI::ClosePrepare()
{
    if (auto vWindow = m_vPrepareWindow.TryLock()) {
        vWindow->Enable(false, nullptr, nullptr);
    }
    if (auto vHeader = m_vChapterSET.TryLock()) {
        vHeader->SetActive(true);
        if (auto vRow = m_vCHAR ? ChartRow<JQ_ChapterData>(JQ_ChartType::Chapter, m_vCHAR->a_iChapterID())
                                : nullptr) {
            // The chapter may have changed while the window was open, so both titles are set
            // again.
            ResetLocalizeKEY(m_vSubTitleKEY, vRow->a_strSubTitleKey());
            ResetLocalizeKEY(m_vTitleKEY, vRow->a_strTitleKey());
        }
    }
    // Must run before the stage id is cleared, because it finds the button to zoom out from by
    // that id. In the other order the button's zoom would not be played back.
    OnDisableStageBtnSet(true);
    SetCurrentStageID(0);
}

Ref<JQ_StageCtrl> JQ_StageUI::GetCurrentStageCtrl(int iStageID)
{
    auto vStages = m_vSTAGEs.TryLock();
    auto vBtnSet = vStages ? vStages->GetComponentInChildren<JQ_StageBtnSetCtrl>(true).TryLock() : nullptr;
    if (!vBtnSet) {
        return nullptr;
    }
    for (const auto& vBtn : vBtnSet->a_vBtnSet()) {
        auto vBtnLive = vBtn.TryLock();
        // Hidden buttons are passed over, even when their stage id matches.
        if (!vBtnLive || !vBtnLive->IsActiveInHierarchy()) {
            continue;
        }
        auto vStageCtrl = vBtnLive->GetComponent<JQ_StageCtrl>();
        if (vStageCtrl && vStageCtrl->a_iStageID() == iStageID) {
            return vStageCtrl;
        }
    }
    return nullptr;
}

Ref<engine::Object> JQ_StageUI::GetMapObject(JQ_MapObjectType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // The index is checked because the array is filled from outside and may hold fewer entries
    // than there are kinds.
    return iIndex < m_vMapObjects.size() ? m_vMapObjects[iIndex] : nullptr;
}

void JQ_StageUI::SaveAccountAndLoadScene(Ref<JQ_SceneLoader> vLoader)
{
    auto vLive = vLoader.TryLock();
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    // Without a loader or a chosen stage nothing is saved and the screen stays.
    if (!vLive || !vRow) {
        return;
    }
    // The loader must know its target and the start position before the base call, which saves and
    // sets off the load.
    vLive->a_strTargetScene(vRow->a_strScenePath());
    vLive->a_strChartData(vRow->a_strChartPath());
    vLive->a_vStartPOS(vRow->a_vStartPOS());
    vLive->a_vStartDIR(vRow->a_vStartROT());
    JQ_UIBase::SaveAccountAndLoadScene(vLoader);
}
