// The hub's status widgets: hot-time marks, the battle and subjugation shortcuts, the
// daily-mission outlines and the compass, the challenge widget, the mystery-box price,
// the champion statue, day and night, the two button groups and the site shortcuts.

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/DateTime.h"
#include "engine/device/CommunitySite.h"
#include "engine/render/Bloom.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/hub/JQ_SimpleChallengeCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// The shop row whose price ResetMysteryBoxLabel shows while the account holds no key.
constexpr int kMysteryBoxShopID = 301002;
// Takes the place of m_iSpawnAnimID only while the statue's model is being created.
constexpr int kSculptureSpawnAnimID = 110;
// The night's lamps and windows glow from a lower brightness than the day's sunlight.
constexpr float kNightBloomThreshold = 0.3f;
constexpr float kDayBloomThreshold = 0.6f;

void SetShown(const UIObject& vObj, bool bShow)
{
    if (vObj) {
        vObj->SetActive(bShow);
    }
}

// The sprite on an object, if any.
Ref<engine::Sprite> SpriteOf(const UIObject& vObj)
{
    return vObj ? vObj->GetComponent<engine::Sprite>() : nullptr;
}

void PlayTweens(const UIObject& vObj, bool bForward)
{
    if (!vObj) {
        return;
    }
    // Drives every tween on the object in the same direction, so calling it with the opposite flag
    // runs the movement back.
    for (const auto& vTween : vObj->GetComponents<engine::Tween>()) {
        vTween->Play(bForward);
    }
}

} // namespace

void JQ_SquareUI::UpdateEVENT()
{
    auto vEventMGR = JQ_EventMGR::a_inst();
    if (!vEventMGR) {
        return;
    }
    const bool bBattleEvent = vEventMGR->GetEventContents(
        {JQ_StageType::mission, JQ_StageType::subjugate, JQ_StageType::battlefield, JQ_StageType::daily});
    // This mark stands in for those on the buttons and is shown only while the bottom set is
    // closed. It therefore has to be refreshed whenever m_bBottomEnableFlag changes.
    SetShown(GetSquareUIObject(JQ_SquareUIGroupType::battle_hottime_icon),
             bBattleEvent && !m_bBottomEnableFlag);
    SetShown(GetSquareUIObject(JQ_SquareUIGroupType::hot_time),
             vEventMGR->GetEventContents({JQ_StageType::territory, JQ_StageType::plunder}));
    ResetButtonHottime();
}

void JQ_SquareUI::ResetButtonHottime()
{
    // The hot-time mark of a content button is the sprite on its last child.
    auto fMark = [this](JQ_BotButtonType eButton) -> Ref<engine::Sprite> {
        // The button type is the index into m_vContentsButton. A short list, an empty slot or a
        // button without children gives null, and the callers skip it.
        const auto iIndex = static_cast<std::size_t>(eButton);
        const auto vButton = iIndex < m_vContentsButton.size() ? m_vContentsButton[iIndex] : nullptr;
        if (!vButton) {
            return nullptr;
        }
        const auto vChildren = vButton->Children();
        return vChildren.empty() ? nullptr : SpriteOf(vChildren.back());
    };
    // All marks are hidden first. Buttons without an entry in the table below, and every button
    // when there is no event manager, stay without a mark.
    for (int i = 0; i < static_cast<int>(JQ_BotButtonType::count); ++i) {
        if (auto vMark = fMark(static_cast<JQ_BotButtonType>(i))) {
            vMark->GetObject()->SetActive(false);
        }
    }
    auto vEventMGR = JQ_EventMGR::a_inst();
    if (!vEventMGR) {
        return;
    }
    // Pairs each button with the stage type of its event. The names do not always agree: the stage
    // button follows the mission type.
    const std::pair<JQ_BotButtonType, JQ_StageType> vPairs[] = {
        {JQ_BotButtonType::battlefield, JQ_StageType::battlefield},
        {JQ_BotButtonType::daily, JQ_StageType::daily},
        {JQ_BotButtonType::stage, JQ_StageType::mission},
        {JQ_BotButtonType::subjugate, JQ_StageType::subjugate},
    };
    for (const auto& [eButton, eStage] : vPairs) {
        if (auto vMark = fMark(eButton)) {
            vMark->GetObject()->SetActive(!vEventMGR->GetEventContents(eStage, false).empty());
        }
    }
}

void JQ_SquareUI::OpenBottomButtonSet()
{
    // Flipped before anything else, because the tweens and the three refreshes below read the new
    // value. Those refreshes switch the marks that are shown only while the set is closed.
    m_bBottomEnableFlag = !m_bBottomEnableFlag;
    for (const auto& vButton : m_vContentsButton) {
        PlayTweens(vButton, m_bBottomEnableFlag);
    }
    UpdateEVENT();
    ResetBattleIcon(JQ_AccountCtrl::a_eBattleStatus());
    ResetSubjugateIcon();
}

void JQ_SquareUI::OpenRightButtonSet()
{
    // The new value gives the direction of the tweens, and the arrow is turned once for each flip.
    // Changing the flag elsewhere would leave the arrow pointing the wrong way.
    m_bRightEnableFlag = !m_bRightEnableFlag;
    PlayTweens(GetSquareUIObject(JQ_SquareUIGroupType::contents_group_set), m_bRightEnableFlag);
    OnClickRightButtonSet(GetSquareUIObject(JQ_SquareUIGroupType::contents_group_arrow));
}

void JQ_SquareUI::OnClickRightButtonSet(UIObject vObj)
{
    if (!vObj) {
        return;
    }
    const glm::quat vHalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 0.0f, 1.0f));
    // Turns the arrow by 180 degrees from where it stands, so two calls bring it back. The flag is
    // not touched here.
    vObj->SetLocalRotation(vObj->LocalRotation() * vHalfTurn);
}

engine::Routine JQ_SquareUI::ResetRightUI()
{
    float fTime = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // Time counts only while the flag is false, and any frame with it set starts the count
        // again. After 5 seconds in a row OpenRightButtonSet flips the flag to true.
        if (m_bRightEnableFlag) {
            fTime = 0.0f;
            continue;
        }
        fTime += engine::Time::Delta();
        if (fTime >= 5.0f) {
            fTime = 0.0f;
            if (!m_bRightEnableFlag) {
                OpenRightButtonSet();
            }
        }
    }
}

void JQ_SquareUI::ResetBattleIcon(JQ_BattleStatusType eStatus)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vTable = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Stage) : nullptr;
    auto vDefines = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::BattleFieldDefine) : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // The stage table and the character are required. Without the battlefield definitions the
    // method goes on, but no stage passes and the difficulty stays 0.
    if (!vTable || !vCharDB) {
        return;
    }
    int iMaxDifficulty = 0;
    for (const auto& [iID, vRow] : vTable->GetDIC()) {
        auto vStage = vRow.As<JQ_StageData>();
        if (!vStage || vStage->a_eType() != JQ_StageType::battlefield) {
            continue;
        }
        // The rating is read at the stage's level revision and put back at once.
        vCharDB->a_iRevCoreLevel(vStage->a_iLevelREV());
        // At revision 0 the stats are already the right ones, since each turn of the loop leaves
        // the revision at 0. The recalculation is needed only for a revised level.
        if (vStage->a_iLevelREV() > 0) {
            vCharDB->UpdateSTATs();
        }
        // Read while the revision is in force, and copied into plain numbers before the stats are
        // put back. A missing rating counts as code 0 and level 0.
        const auto vRating = vCharDB->a_vAverageRating();
        const int iCode = vRating ? vRating->a_iRatingCode() : 0;
        const int iLevel = vRating ? vRating->a_iRatingLevel() : 0;
        // Has to be read before the next line clears the revision; it tells whether the stats were
        // recalculated and must be restored.
        const bool bWasRevised = vCharDB->a_iRevCoreLevel() > 0;
        vCharDB->a_iRevCoreLevel(0);
        if (bWasRevised) {
            vCharDB->UpdateSTATs();
        }
        auto vDefine = vDefines ? vDefines->GetData<JQ_BattleFieldDefine>(vStage->a_iID()) : nullptr;
        if (vDefine && vDefine->InspectionGradeLevel(static_cast<JQ_ItemGradeType>(iCode), iLevel)) {
            // Keeps the highest difficulty the character's rating passes. If difficulties 0 and 1
            // pass and 2 does not, the result is 1, and the boss count at index 1 decides about
            // the icons.
            iMaxDifficulty = std::max(iMaxDifficulty, static_cast<int>(vStage->a_eDifficulty()));
        }
    }
    const auto vOutIcon = GetSquareUIObject(JQ_SquareUIGroupType::battle_out_icon);
    const auto vInIcon = GetSquareUIObject(JQ_SquareUIGroupType::battle_in_icon);
    if (!vOutIcon || !vInIcon) {
        return;
    }
    const auto& vBossCount = a_iBattleFieldBossCount();
    // The icon needs a battle in the start state and at least one boss at that difficulty. The
    // range checks come first, so the count is read only at a valid index.
    const bool bBoss = eStatus == JQ_BattleStatusType::start && iMaxDifficulty >= 0 &&
                       iMaxDifficulty < static_cast<int>(vBossCount.size()) &&
                       vBossCount[static_cast<std::size_t>(iMaxDifficulty)] > 0;
    // The outer icon gives way when the bottom set is open. The inner one stays active and is
    // shown or hidden through its alpha.
    vOutIcon->SetActive(bBoss && !m_bBottomEnableFlag);
    if (auto vSprite = SpriteOf(vInIcon)) {
        vSprite->SetAlpha(bBoss ? 1.0f : 0.0f);
    }
    vInIcon->SetActive(true);
}

void JQ_SquareUI::ResetSubjugateIcon()
{
    const auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    const auto vShortcut = GetSquareUIObject(JQ_SquareUIGroupType::subjugate_shortcut_out);
    if (!vBoss || !vShortcut) {
        return;
    }
    // The shortcut shows only while the bottom set is closed and the boss record has action 1, so
    // OpenBottomButtonSet calls this method after each flip.
    vShortcut->SetActive(!m_bBottomEnableFlag && vBoss->m_btAction == 1);
}

void JQ_SquareUI::DailyMissionCheck()
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    const auto vDaily =
        vMissionMGR ? vMissionMGR->GetMissionBase(JQ_MissionType::daily) : JQ_MissionMGR::MissionList{};
    const auto vCompass = GetSquareUIObject(JQ_SquareUIGroupType::compass_icon);
    // With no daily missions only the compass is hidden; the outlines and the battle label are
    // left as they are.
    if (vDaily.empty()) {
        SetShown(vCompass, false);
        return;
    }
    for (const auto& vMission : vDaily) {
        const auto& vData = vMission ? vMission->a_vMissionData() : nullptr;
        // Finished missions need no outline. Stage type 255 is passed over before the type is used
        // as an index.
        if (!vData || vMission->a_bComplete() || vData->a_btStageType() == 255) {
            continue;
        }
        const auto vCondition = vMission->a_vProgressCondition();
        const auto& vConditionData = vCondition ? vCondition->a_vConditionData() : nullptr;
        const int iGoal = vConditionData ? vConditionData->a_iGoalCount() : 0;
        // What is left to do: a goal of 5 with a progress of 2 shows 3. Without a progress
        // condition both numbers count as 0.
        const int iRemain = iGoal - (vCondition ? vCondition->a_iProgressValue() : 0);
        const std::size_t iType = vData->a_btStageType();
        // The stage type indexes three parallel lists. Each is checked against its own size, so a
        // shorter one only loses its own part.
        SetShown(iType < m_vOutlineIcon.size() ? m_vOutlineIcon[iType] : nullptr, true);
        SetShown(iType < m_vOutlineIconCount.size() ? m_vOutlineIconCount[iType] : nullptr, true);
        if (iType < m_vOutlineIconCountLabel.size() && m_vOutlineIconCountLabel[iType]) {
            m_vOutlineIconCountLabel[iType]->GetObject()->SetActive(true);
            ResetFormatKEY(m_vOutlineIconCountLabel[iType], "text_key_ui_format_val", {iRemain});
        }
    }
    // Counted from the icons and not from the missions, so two open missions of the same stage
    // type count once.
    const int iShown =
        static_cast<int>(std::count_if(m_vOutlineIcon.begin(), m_vOutlineIcon.end(),
                                       [](const UIObject& vIcon) { return vIcon && vIcon->IsActiveSelf(); }));
    if (const auto vLabelObj = GetSquareUIObject(JQ_SquareUIGroupType::Battle_label)) {
        if (auto vLabel = vLabelObj->GetComponent<engine::Label>()) {
            ResetFormatKEY(vLabel, "text_key_ui_format_val", {iShown});
        }
        vLabelObj->SetActive(iShown > 0);
    }
    SetShown(GetSquareUIObject(JQ_SquareUIGroupType::Battle_new_icon), iShown > 0);
    SetShown(GetSquareUIObject(JQ_SquareUIGroupType::Battle_outline), iShown > 0);
    // The compass takes over when no outline is left. Only then are the remaining keys checked,
    // which may start it blinking.
    SetShown(vCompass, iShown == 0);
    if (vCompass && iShown == 0) {
        CheckContentsMove();
    }
}

void JQ_SquareUI::ResetChallengeUI()
{
    const auto vShow = GetSquareUIObject(JQ_SquareUIGroupType::challenge_show);
    if (!vShow) {
        return;
    }
    auto vCtrl = vShow->GetComponent<JQ_SimpleChallengeCtrl>();
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    const auto vChallenges =
        vMissionMGR ? vMissionMGR->GetMissionBase(JQ_MissionType::challenge) : JQ_MissionMGR::MissionList{};
    if (vCtrl && !vChallenges.empty()) {
        vShow->SetActive(true);
        for (const auto& vMission : vChallenges) {
            // The first challenge that is not both complete and rewarded is shown. One that is
            // complete but still has its reward waiting therefore stays in the widget.
            if (!vMission || (vMission->a_bComplete() && vMission->a_bRewarded())) {
                continue;
            }
            const auto vCondition = vMission->a_vProgressCondition();
            const auto& vConditionData = vCondition ? vCondition->a_vConditionData() : nullptr;
            const int iGoal = vConditionData ? vConditionData->a_iGoalCount() : 0;
            // The second argument is true once the progress equals the goal exactly.
            vCtrl->ResetItem(vMission, vMission->a_iProgressValue() == iGoal);
            return;
        }
    }
    // Reached without a controller, without challenges or when all of them are rewarded. In the
    // last case this undoes the activation above.
    vShow->SetActive(false);
}

void JQ_SquareUI::ResetMysteryBoxLabel()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lKeys = vAccount ? vAccount->GetResources(JQ_ResourceType::mysterybox_key) : 0;
    // The first icon stands for paying with a key and the second for the shop price; exactly one
    // of the two conditions holds. A missing account counts as no keys.
    SetShown(m_vMysteryBoxPriceICONs.size() > 0 ? m_vMysteryBoxPriceICONs[0] : nullptr, lKeys >= 1);
    SetShown(m_vMysteryBoxPriceICONs.size() > 1 ? m_vMysteryBoxPriceICONs[1] : nullptr, lKeys < 1);
    const auto vLabelObj = GetSquareUIObject(JQ_SquareUIGroupType::mysterybox_price_label);
    const auto vOutline = GetSquareUIObject(JQ_SquareUIGroupType::mysterybox_outline);
    if (!vLabelObj || !vOutline) {
        return;
    }
    auto vLabel = vLabelObj->GetComponent<engine::Label>();
    if (lKeys < 1) {
        auto vShopMGR = JQ_ShopMGR::a_inst();
        // If the shop row cannot be found, the label and the outline keep what they showed before.
        if (auto vRow = vShopMGR ? vShopMGR->GetShopData(kMysteryBoxShopID) : nullptr) {
            vOutline->SetActive(false);
            ResetFormatKEY(vLabel, "text_key_ui_format_magnification_val_k", {vRow->a_iPriceValue()});
        }
        return;
    }
    vOutline->SetActive(true);
    ResetFormatKEY(vLabel, "text_key_ui_format_mystery_box_price_free", {lKeys});
}

void JQ_SquareUI::ResetChampionSculpture()
{
    auto vStatue = a_vChampionCTRL();
    if (!vStatue) {
        return;
    }
    const JQ_ClassType eClass = vStatue->a_eClassType();
    auto vClassData = JQ_ClassData::GetClassData(eClass);
    auto vCharDB = vClassData ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassData) : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vCharDB || !vResMGR) {
        return;
    }
    // The spawn animation is swapped only around CreateOBJ and put back before the result is
    // checked, so a failed creation leaves the member unchanged as well.
    const int iSpawnAnimID = m_iSpawnAnimID;
    m_iSpawnAnimID = kSculptureSpawnAnimID;
    auto vModel = vResMGR->Load(vCharDB->a_strSculptureModel());
    auto vOBJ = vModel ? CreateOBJ(vModel, vStatue->GetObject()) : nullptr;
    m_iSpawnAnimID = iSpawnAnimID;
    if (!vOBJ) {
        return;
    }
    auto vUnit = vOBJ->GetComponent<JQ_CharacterCtrl>();
    if (!vUnit) {
        // The object already exists in the scene at this point, so it is destroyed when it has no
        // character controller.
        engine::Object::Destroy(vOBJ);
        return;
    }
    const auto iClass = static_cast<std::size_t>(eClass);
    // A class beyond the scale table uses row 0. The same row is read from the docking offsets, so
    // both tables need the same length and at least one entry.
    const std::size_t iRow = iClass < m_fChampionScale.size() ? iClass : 0;
    vStatue->ResetChampionSculture(vUnit, vCharDB, m_fChampionScale[iRow], m_fChampionDockingOffset[iRow]);
}

void JQ_SquareUI::ResetDayEffect()
{
    const auto vMorning = GetSquareUIObject(JQ_SquareUIGroupType::morning);
    const auto vNight = GetSquareUIObject(JQ_SquareUIGroupType::night);
    if (!vMorning || !vNight) {
        return;
    }
    const auto vCameraHandle = a_v3DCameraHandle().TryLock();
    const auto vBloom =
        vCameraHandle ? vCameraHandle->GetComponentInChildren<engine::Bloom>(true).TryLock() : nullptr;
    // Takes the hour from the engine's clock and not from the server date that the free pick uses.
    if (IsNightHour(engine::DateTime::Now().Hour())) {
        // Whether the morning object is active serves as the memory of the current phase, so
        // repeated calls within one phase change nothing. The bloom threshold is set only at the
        // switch and skipped without a camera bloom.
        if (vMorning->IsActiveSelf()) {
            vMorning->SetActive(false);
            if (vBloom) {
                vBloom->SetThreshold(kNightBloomThreshold);
            }
            vNight->SetActive(true);
        }
    } else if (!vMorning->IsActiveSelf()) {
        vMorning->SetActive(true);
        if (vBloom) {
            vBloom->SetThreshold(kDayBloomThreshold);
        }
        vNight->SetActive(false);
    }
}

void JQ_SquareUI::OpenNaverCafe()
{
    // The four site shortcuts differ only in the page they ask for.
    engine::CommunitySite::Instance().Open(engine::CommunityPage::Home);
}

void JQ_SquareUI::OpenNaverCafe_Notice()
{
    engine::CommunitySite::Instance().Open(engine::CommunityPage::Notices);
}

void JQ_SquareUI::OpenNaverCafe_Event()
{
    engine::CommunitySite::Instance().Open(engine::CommunityPage::Events);
}

void JQ_SquareUI::OpenNaverCafe_Menu()
{
    engine::CommunitySite::Instance().Open(engine::CommunityPage::Menu);
}

void JQ_SquareUI::UpdatePlunderShortCut()
{
    // The controller is fetched from the preview object on each call, and without either of them
    // the call has no effect.
    if (auto vPreview = m_vChatPreview ? m_vChatPreview->GetComponent<JQ_ChatPreViewCtrl>() : nullptr) {
        vPreview->UpdatePlunderShortCut();
    }
}

void JQ_SquareUI::OnPlunderOutlune(bool bActive)
{
    if (auto vPreview = m_vChatPreview ? m_vChatPreview->GetComponent<JQ_ChatPreViewCtrl>() : nullptr) {
        // Passes the flag on unchanged; this screen keeps no record of the outline's state.
        vPreview->OnPlunderOutline(bActive);
    }
}
