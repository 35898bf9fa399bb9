/*
 * Runs the window a player sees before starting a stage: recommended stats, best result, drops,
 * item and boost slots, loop mission and start lock. Enable stores the character and the stage
 * record, shows the window and calls ResetPrepareWindow, which refreshes the parts one after
 * another. The refresh steps read those two stored pointers, so the pointers have to be set first,
 * and a step whose data or widget is absent returns or skips it. The slot controls receive a
 * reference to this window and work with it from there. Moving to a neighbouring stage goes
 * through the stage-select screen instead of swapping the record here.
 */
#include "game/hub/JQ_StagePrepareCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemExtData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_BoostCtrl.h"
#include "game/hub/JQ_ConsumItemCtrl.h"
#include "game/hub/JQ_ExploreButtonCtrl.h"
#include "game/hub/JQ_StageUI.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/hub/JQ_SuppressionCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"

// Members are listed under their C++ names, so renaming a field or a bound method means changing
// this list too.
ENGINE_DESCRIBE(JQ_StagePrepareCtrl, FIELD(m_vPopupUI), FIELD(m_vTopMenuCtrl), FIELD(m_vStageName),
                FIELD(m_vStageCtrlButton), FIELD(m_vSuppressResult), FIELD(m_vPrepareWindowLabels),
                FIELD(m_vClearRankingMark), FIELD(m_vConsumItems), FIELD(m_vObtainScrollView),
                FIELD(m_vObtainListGrid), FIELD(m_vBoostItems), FIELD(m_vStageChangeEffect),
                FIELD(m_vSuppressionButtons), FIELD(m_vExploreButtons), FIELD(m_vExploreMission),
                FIELD(m_vStageImage), FIELD(m_vRatingCompareColors), FIELD(m_vWarningTweens),
                FIELD(m_vHottimeCtrl), FIELD(m_vStageStartLock), FIELD(m_vRewardSprite),
                FIELD(m_vRewardGrade), FIELD(m_vExplainLabel), FIELD(m_vNPCSprite), FIELD(m_vLinkPopup),
                FIELD(m_vLinkbutton), FIELD(m_vLinkExplain), METHOD(DoPrevStage), METHOD(DoNextStage),
                METHOD(DoStageChangeEffectEnd), METHOD(OnClickLinkButton), METHOD(OnClickShopPackage),
                METHOD(ResetExploreMission), METHOD(ResetLabels), METHOD(UpdateResource))

namespace {

using Labels = JQ_StagePrepareCtrl::E_PrepareWIndowFormatLabels;

// A best result below this counts as cleared.
constexpr int kClearedBelow = 3;
// SetStageMsgBox shows no story message for a stage row whose NPC sprite number equals this value,
// even when the row has a message text.
constexpr int kNoPortrait = 255;
constexpr const char* kWealthKEY = "text_key_ui_format_wealth";
constexpr const char* kRarityKEY = "text_key_rarity";

// Lower is better: 0 is a perfect clear, and kClearedBelow or more means not cleared. The record
// is dereferenced unchecked, so callers test it for null first.
int Best(const Shared<JQ_StageDB>& vStageDB)
{
    return static_cast<int>(vStageDB->GetBestRank());
}

// "[colour]rating level[-]" for a core-level row.
std::vector<engine::FormatArg> RatingArgs(const JQ_CoreLevelData& vRow)
{
    return {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRow.a_iRatingCode())),
            engine::Localization::Get(vRow.a_strRatingKEY()), vRow.a_iRatingLevel()};
}

// "[colour]grade name[-]" for a drop grade.
std::string GradeText(int iGrade)
{
    // Grades count from 0 but the text keys count from 1, so grade 0 reads "text_key_rarity1" and
    // grade 3 reads "text_key_rarity4". The colour uses the grade without the shift.
    return "[" + JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(iGrade)) + "]" +
           engine::Localization::Get(kRarityKEY + std::to_string(iGrade + 1)) + "[-]";
}

// The gear-kind picture of an equip part; none for a part without one.
const char* RewardSprite(JQ_EquipPart ePart)
{
    // Parts share four pictures: shoulder and gauntlet count as sub armor, the three jewellery
    // parts as accessory. A new equip part falls to the default and gets no picture until it is
    // added here.
    switch (ePart) {
    case JQ_EquipPart::weapon:
        return "achieve_weapon";
    case JQ_EquipPart::shoulder:
    case JQ_EquipPart::gauntlet:
        return "achieve_sub_armor";
    case JQ_EquipPart::amulet:
    case JQ_EquipPart::earring:
    case JQ_EquipPart::ring:
        return "achieve_accessory";
    case JQ_EquipPart::armor:
    case JQ_EquipPart::helmet:
    case JQ_EquipPart::cape:
    case JQ_EquipPart::shoes:
        return "achieve_armor";
    default:
        return nullptr;
    }
}

// Boost rate × (info / 2): the half in whole numbers first, the product in single precision.
float BoostBonus(int iBoostRow, std::int64_t lInfo)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vBoost = vChartMGR ? vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, iBoostRow) : nullptr;
    // The integer division drops an odd unit before the rate applies: with an info of 101 and a
    // rate of 0.5, 101 / 2 gives 50 and the bonus is 25.0, not 25.25. Without the chart manager or
    // the boost row the bonus is 0.
    return vBoost ? vBoost->a_fRate() * static_cast<float>(lInfo / 2) : 0.0f;
}

} // namespace

void JQ_StagePrepareCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    m_vObtainList.clear();
    // The hot-time banner is handed to the current screen once, at creation; with no live screen
    // at that moment this code does not register it later.
    if (auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vScreen->AddHotTimeCtrl(m_vHottimeCtrl);
    }
}

// Opening and closing.

void JQ_StagePrepareCtrl::Enable(bool bEnable, Shared<JQ_CharacterDB> vCHAR, Shared<JQ_StageDB> vStageDB)
{
    // With no object left, the call ends before the stored character and stage change.
    auto vOBJ = GetObject();
    if (!vOBJ) {
        return;
    }
    // Both pointers are replaced on closing as well, so a close that passes null drops the
    // window's hold on the character and the stage.
    m_vCHAR = std::move(vCHAR);
    m_vStageDB = std::move(vStageDB);
    auto vTopMenu = m_vTopMenuCtrl.TryLock();
    if (bEnable) {
        if (vTopMenu) {
            vTopMenu->a_eMenuType(JQ_MenuStyle::StagePrepare);
            vTopMenu->ResetMenuStyle();
        }
        // Has to come before ResetPrepareWindow, because DoStageChangeEffectPlay does nothing
        // while the object is inactive.
        vOBJ->SetActive(true);
        ResetPrepareWindow();
        return;
    }
    // Slots are released before the object is switched off, and after the new pointers are stored;
    // a slot that reads the window during Release sees the values passed to this call.
    ReleasePrepareSetting();
    if (vTopMenu) {
        vTopMenu->a_eMenuType(JQ_MenuStyle::StageSelect);
        vTopMenu->ResetMenuStyle();
    }
    vOBJ->SetActive(false);
}

void JQ_StagePrepareCtrl::ResetPrepareWindow()
{
    // ResetLabels also refreshes the boost slots, through ResetMaximumInfo, so ResetBoost runs
    // twice in one pass and must give the same result when repeated.
    ResetLabels();
    ResetRanking();
    ResetConsumItems();
    ResetObtainList();
    ResetSuppressionCondition();
    ResetBoostItem();
    ResetExploreButton();
    DoStageChangeEffectPlay();
    ResetExploreMission();
    ResetStageImage();
    ResetEvent();
    CheckNextStage();
}

// Only the consumable and boost slots are released. MoveStage hides the window directly on a
// chapter change, without passing through here, so it does not itself release them.
void JQ_StagePrepareCtrl::ReleasePrepareSetting()
{
    for (const auto& vConsum : m_vConsumItems) {
        if (auto vSlot = vConsum.TryLock()) {
            vSlot->Release();
        }
    }
    for (const auto& vBoost : m_vBoostItems) {
        if (auto vSlot = vBoost.TryLock()) {
            vSlot->Release();
        }
    }
}

// Labels.

void JQ_StagePrepareCtrl::ResetLabels()
{
    // Both the stage row and the character are needed; without either, every text keeps what it
    // showed before.
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vRow || !m_vCHAR) {
        return;
    }
    ResetMaximumInfo();
    ResetLocalizeKEY(m_vStageName, vRow->a_strNameKey());
    // The row's time limits are read by position: entry 0 is the perfect clear, entry 1 the good
    // clear. The row must hold at least these two.
    const std::array<Labels, 2> vTimeLabels{Labels::PerfectClearCondition, Labels::GoodClearCondition};
    for (std::size_t i = 0; i < vTimeLabels.size(); ++i) {
        // Minutes and seconds of the limit; the hours of a limit of an hour or more are not shown.
        const auto lSeconds = static_cast<std::int64_t>(vRow->a_vTimeLimit()[i]);
        // A limit of 125 seconds passes 2 and 5 to the format text.
        ResetFormatKEY(GetPrepareWindowFormatLabel(vTimeLabels[i]), "text_key_ui_format_clear_condition",
                       {(lSeconds / 60) % 60, lSeconds % 60});
    }
    // Warnings left by the stage or character shown before are wound back first; the checks below
    // restart only those that apply now.
    WarningTweensSTOP();
    auto vMine = m_vCHAR->a_vAverageRating();
    if (vMine) {
        ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::My_Rating), "text_key_format_rating_level_incolor",
                       RatingArgs(*vMine));
    }
    // A stage set above the highest core level uses the row of that highest level. With a maximum
    // of 50, a stage at 60 is compared with row 50, and the same clamp is used in ResetObtainList.
    const int iCoreLevel = std::min(vRow->a_iCoreLevel(), JQ_CoreLevelData::a_iMaximumCoreLavel());
    if (auto vCore = JQ_CoreLevelData::GetCoreLevelData(iCoreLevel)) {
        ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Recommend_Rating),
                       "text_key_format_rating_level_incolor", RatingArgs(*vCore));
        // The rating code decides first and the level only breaks a tie: code 2 level 9 is below
        // code 3 level 1. An equal rating gives no warning, and neither does a character without a
        // rating row.
        if (vMine && (vMine->a_iRatingCode() < vCore->a_iRatingCode() ||
                      (vMine->a_iRatingCode() == vCore->a_iRatingCode() &&
                       vMine->a_iRatingLevel() < vCore->a_iRatingLevel()))) {
            WarningTweenPLAY(E_RecommendedTYPE::Rating);
        }
        // Ties a stat to its label, its warning tween and the recommended value, so the three
        // stats go through one loop and cannot drift apart.
        struct StatLine {
            JQ_StatType eStat;
            Labels eLabel;
            E_RecommendedTYPE eWarning;
            std::int64_t lRecommended;
        };
        const std::array<StatLine, 3> vLines{
            StatLine{JQ_StatType::AP, Labels::Recommend_AP, E_RecommendedTYPE::AP, vCore->a_lSearchAP()},
            StatLine{JQ_StatType::DP, Labels::Recommend_DP, E_RecommendedTYPE::DP, vCore->a_lSearchDP()},
            StatLine{JQ_StatType::HP, Labels::Recommend_HP, E_RecommendedTYPE::HP, vCore->a_lSearchHP()}};
        for (const auto& vLine : vLines) {
            auto vLabel = GetPrepareWindowFormatLabel(vLine.eLabel);
            ResetFormatKEY(vLabel, kWealthKEY, {vLine.lRecommended});
            // The comparison is strict, so a stat equal to the recommended value gets the Fit
            // colour and no warning. With 500 recommended, 499 is short and 500 is not.
            const bool bShort = static_cast<std::int64_t>(m_vCHAR->GetSTAT(vLine.eStat)) < vLine.lRecommended;
            if (auto vLive = vLabel.TryLock()) {
                vLive->SetColor(
                    CompareColor(bShort ? E_RatingCompareColor::Hard : E_RatingCompareColor::Fit));
            }
            if (bShort) {
                WarningTweenPLAY(vLine.eWarning);
            }
        }
    }
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Mission_contents),
                   "text_key_ui_explore_mission_content", {vRow->a_iChapter(), 0});
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Mission_reward_gold), "text_key_ui_format_val_gold",
                   {0});
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Continuing), "text_key_ui_continue_stage", {});
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Explore), "text_key_ui_start_stage", {});
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The count shown belongs to the account, not the stage, and the label is left alone when
    // there is no current account.
    if (auto vCount = GetPrepareWindowFormatLabel(Labels::Suppression_count).TryLock(); vCount && vAccount) {
        vCount->SetText("x " + std::to_string(vAccount->a_iBoostSUPPRESSIONPoint()));
    }
}

// Shows the stage's gold and experience, with the boost bonus added only for a slot in use. Gold
// info 1001 with a rate of 1.0 gives 500 + 1001 = 1501; with the slot not in use it shows 1001.
void JQ_StagePrepareCtrl::ResetMaximumInfo()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vRow) {
        return;
    }
    auto vGold = GetBoostItem(E_BoostItem::Gold).TryLock();
    auto vExp = GetBoostItem(E_BoostItem::Exp).TryLock();
    // Rows 1 and 2 of the boost chart serve gold and experience; the row must match the slot
    // tested on the same line.
    const float fGold = vGold && vGold->a_isUse() ? BoostBonus(1, vRow->a_lGoldinfo()) : 0.0f;
    const float fExp = vExp && vExp->a_isUse() ? BoostBonus(2, vRow->a_lEXPinfo()) : 0.0f;
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Maximum_Gold), kWealthKEY,
                   {fGold + static_cast<float>(vRow->a_lGoldinfo())});
    ResetFormatKEY(GetPrepareWindowFormatLabel(Labels::Maximum_Exp), kWealthKEY,
                   {fExp + static_cast<float>(vRow->a_lEXPinfo())});
    // The boost slots are refreshed from here, so ResetBoost must not call this method
    // unconditionally, or the two would call each other without end.
    ResetBoostItem();
}

void JQ_StagePrepareCtrl::WarningTweensSTOP()
{
    for (const auto& vTween : m_vWarningTweens) {
        if (auto vLive = vTween.TryLock()) {
            // WarningTweenPLAY leaves the tween on PingPong. The style is set back to Once before
            // the reverse run, so that the run ends instead of swinging on.
            vLive->SetStyle(engine::TweenStyle::Once);
            vLive->PlayReverse();
        }
    }
}

void JQ_StagePrepareCtrl::WarningTweenPLAY(E_RecommendedTYPE eType)
{
    // Plays until WarningTweensSTOP ends it. A warning type without a live tween is skipped.
    if (auto vTween = At(m_vWarningTweens, eType).TryLock()) {
        vTween->SetEnabled(true);
        vTween->SetStyle(engine::TweenStyle::PingPong);
        vTween->PlayForward();
    }
}

glm::vec4 JQ_StagePrepareCtrl::CompareColor(E_RatingCompareColor eType) const
{
    const auto iIndex = static_cast<std::size_t>(eType);
    // A colour list shorter than the enum yields opaque white, so a stat label stays readable.
    return iIndex < m_vRatingCompareColors.size() ? m_vRatingCompareColors[iIndex] : glm::vec4(1.0f);
}

// Marks are cumulative: a best result of 1 shows Good and NotBad but not Perfect, 0 shows all
// three, and 3 or more shows none.
void JQ_StagePrepareCtrl::ResetRanking()
{
    if (!m_vStageDB) {
        return;
    }
    const int iBest = Best(m_vStageDB);
    for (int i = 0; i <= static_cast<int>(E_RankLevel::NotBad); ++i) {
        if (auto vMark = GetRankingMark(static_cast<E_RankLevel>(i)).TryLock()) {
            // Switching off first gives a mark that was already showing a new activation, not just
            // an unchanged state.
            vMark->SetActive(false);
            vMark->SetActive(i >= iBest);
        }
    }
}

// Slots.

void JQ_StagePrepareCtrl::ResetConsumItems()
{
    // Each slot is given this window, so the reference is taken once and passed to all of them.
    auto vSelf = SelfAs<JQ_StagePrepareCtrl>();
    for (const auto& vConsum : m_vConsumItems) {
        if (auto vSlot = vConsum.TryLock()) {
            vSlot->ResetConsum(vSelf);
        }
    }
}

void JQ_StagePrepareCtrl::ResetBoostItem()
{
    auto vSelf = SelfAs<JQ_StagePrepareCtrl>();
    for (const auto& vBoost : m_vBoostItems) {
        if (auto vSlot = vBoost.TryLock()) {
            vSlot->ResetBoost(vSelf);
        }
    }
}

void JQ_StagePrepareCtrl::ResetSuppressionCondition()
{
    auto vSelf = SelfAs<JQ_StagePrepareCtrl>();
    for (const auto& vButton : m_vSuppressionButtons) {
        if (auto vSlot = vButton.TryLock()) {
            // The suppression buttons also need the result control and the popup, which this
            // window holds for them.
            vSlot->ResetSuppression(vSelf, m_vSuppressResult, m_vPopupUI);
        }
    }
}

void JQ_StagePrepareCtrl::ResetExploreButton()
{
    auto vSelf = SelfAs<JQ_StagePrepareCtrl>();
    for (const auto& vButton : m_vExploreButtons) {
        if (auto vSlot = vButton.TryLock()) {
            vSlot->ResetExploreButton(vSelf);
        }
    }
}

void JQ_StagePrepareCtrl::SetBoostItem(bool bActive)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vResMGR = JQ_ResMGR::a_inst();
    // Works only when called with false; true returns at once, as does a missing account or
    // resource manager.
    if (bActive || !vAccount || !vResMGR) {
        return;
    }
    // Pairs each slot with its saved option, where 1 means the player wants that boost reserved.
    const std::array<std::pair<E_BoostItem, int>, 3> vSaved{
        std::pair{E_BoostItem::Gold, vResMGR->a_iUseGoldBoost()},
        std::pair{E_BoostItem::Exp, vResMGR->a_iUseExpBoost()},
        std::pair{E_BoostItem::Item, vResMGR->a_iUseItemBoost()}};
    for (const auto& [eSlot, iOption] : vSaved) {
        // A saved option of 1 is not enough: with a resource of 0 the slot is left unreserved, and
        // the option itself is not changed.
        auto vSlot = GetBoostItem(eSlot).TryLock();
        // Reserve flips: a slot still held from the stage before stays as it is.
        if (vSlot && iOption == 1 && vSlot->a_iResource() > 0 && !vSlot->a_isUse()) {
            vSlot->Reserve();
        }
    }
}

// Drops, talker and link button.

void JQ_StagePrepareCtrl::ResetObtainList()
{
    // All four are needed before anything is touched, since the old entries are destroyed through
    // the screen and the texts come from the row.
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!m_vObtainListGrid || !m_vCHAR || !vRow || !vScreen) {
        return;
    }
    for (const auto& vEntry : m_vObtainList) {
        vScreen->DestroyUI(vEntry);
    }
    if (auto vScroll = m_vObtainScrollView.TryLock()) {
        vScroll->ResetPosition();
        vScroll->SetEnabled(true);
    }
    auto vGroup = vRow->a_vDropGroup();
    if (!vGroup || vGroup->a_vItemExtData().empty()) {
        return;
    }
    m_vObtainList.clear();
    // The first entry stands for the whole drop group: its equip part picks the reward picture.
    // The gear item made from it only decides whether to go on.
    auto vFirst = vGroup->a_vItemExtData().front();
    auto vItemData = vFirst ? vFirst->a_vItemData() : nullptr;
    auto vItem = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
    if (!vItem) {
        return;
    }
    if (auto vSprite = m_vRewardSprite.TryLock()) {
        // A part without a picture keeps the sprite name already set.
        if (const char* strName = RewardSprite(vItemData->a_eEquipPartID())) {
            vSprite->SetSpriteName(strName);
        }
        vSprite->MakePixelPerfect();
    }
    if (auto vGrade = m_vRewardGrade.TryLock()) {
        // The range comes from the stage row, not from the item: minimum 0 and maximum 2 show the
        // names of rarity keys 1 and 3, each in its own colour.
        vGrade->SetText(GradeText(vRow->a_iDropGradeMIN()) + " ~ " + GradeText(vRow->a_iDropGradeMAX()));
    }
    ResetLocalizeKEY(m_vExplainLabel, vRow->a_strNPCTalkKey());
    // Sprites and names are matched by position, up to the shorter list. Only a talker whose name
    // equals the row's is shown; a name that is not in the list hides them all.
    for (std::size_t i = 0; i < m_vNPCSprite.size() && i < m_strNPCSprite.size(); ++i) {
        if (auto vNPC = m_vNPCSprite[i].TryLock()) {
            vNPC->SetActive(m_strNPCSprite[i] == vRow->a_strNPCSprite());
        }
    }
    const int iCoreLevel = std::min(vRow->a_iCoreLevel(), JQ_CoreLevelData::a_iMaximumCoreLavel());
    auto vCore = JQ_CoreLevelData::GetCoreLevelData(iCoreLevel);
    // Without a core-level row there is nothing to compare with, so the link button keeps its
    // state.
    if (!vCore) {
        return;
    }
    // The explanations help a character that falls short in any of the three stats.
    const bool bWeak = m_vCHAR->GetSTAT(JQ_StatType::AP) <= vCore->a_lSearchAP() ||
                       m_vCHAR->GetSTAT(JQ_StatType::DP) <= vCore->a_lSearchDP() ||
                       m_vCHAR->GetSTAT(JQ_StatType::HP) <= vCore->a_lSearchHP();
    if (auto vLink = m_vLinkbutton.TryLock()) {
        vLink->SetActive(bWeak);
    }
}

void JQ_StagePrepareCtrl::OnClickLinkButton(Ref<JQ_IndexCtrl> vCtrl)
{
    auto vIndex = vCtrl.TryLock();
    if (!vIndex) {
        return;
    }
    const int iIndex = vIndex->a_iIndex();
    // Only indexes 0 to 2 have an explanation text; index 1 selects "text_key_ui_link_explain1".
    // Any other index leaves the text as it is.
    if (iIndex >= 0 && iIndex <= 2) {
        ResetLocalizeKEY(m_vLinkExplain, "text_key_ui_link_explain" + std::to_string(iIndex));
    }
}

// Closes the link popup if it is open and reports whether it did. True therefore means this call
// closed something, and false that the popup was already shut or is gone.
bool JQ_StagePrepareCtrl::SetLinkPopupActiveState()
{
    auto vPopup = m_vLinkPopup.TryLock();
    if (!vPopup || !vPopup->IsActiveSelf()) {
        return false;
    }
    vPopup->SetActive(false);
    return true;
}

void JQ_StagePrepareCtrl::OnClickShopPackage()
{
    if (auto vShopMGR = JQ_ShopMGR::a_inst().TryLock()) {
        // Only the tab is chosen here; the method does not open the shop itself.
        vShopMGR->a_eShopCallTabType(JQ_ShopTabType::package);
    }
}

// Effect, mission, picture, banner, locks.

void JQ_StagePrepareCtrl::DoStageChangeEffectPlay()
{
    auto vEffect = m_vStageChangeEffect.TryLock();
    if (!vEffect || !GetObject()->IsActiveSelf()) {
        return;
    }
    // The effect's object was switched off by DoStageChangeEffectEnd after the last run, so it is
    // activated before the tween starts. The rewind then lets the effect play in full on each
    // stage change.
    vEffect->GetObject()->SetActive(true);
    vEffect->SetEnabled(true);
    vEffect->ResetToBeginning();
    vEffect->PlayForward();
}

void JQ_StagePrepareCtrl::DoStageChangeEffectEnd()
{
    auto vEffect = m_vStageChangeEffect.TryLock();
    if (!vEffect || !GetObject()->IsActiveSelf()) {
        // A window closed while the effect runs skips this, and the effect's object stays active
        // until a later run ends; DoStageChangeEffectPlay copes, as it sets every state anew.
        return;
    }
    vEffect->GetObject()->SetActive(false);
    vEffect->SetEnabled(false);
}

void JQ_StagePrepareCtrl::ResetExploreMission()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vMissionRow = m_vExploreMission.TryLock();
    auto vMissionMGR = JQ_MissionMGR::a_inst().TryLock();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vRow || !vMissionRow || !vMissionMGR || !vAccount) {
        return;
    }
    const int iSlot = vAccount->a_btSlotIndex();
    // A loop mission is found by character slot and stage id together, so each character has its
    // own for the same stage.
    auto vMission = vMissionMGR->GetMission(JQ_MissionType::advloop, iSlot, vRow->a_iID());
    if (!vMission) {
        // Added on first need and then looked up again, since the add may yield no mission for
        // this stage. The second result decides whether the row is shown.
        vMissionMGR->AddStageLoopMission(iSlot, vRow->a_iID());
        vMission = vMissionMGR->GetMission(JQ_MissionType::advloop, iSlot, vRow->a_iID());
    }
    // A stage without a loop mission of its own shows no mission row, rather than an
    // empty task worth nothing.
    vMissionRow->GetObject()->SetActive(static_cast<bool>(vMission));
    if (vMission) {
        vMissionRow->a_vMission(vMission);
    }
}

void JQ_StagePrepareCtrl::ResetStageImage()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (auto vImage = m_vStageImage.TryLock(); vImage && vRow) {
        vImage->SetSpriteName(vRow->a_strStageImageNameKey());
    }
}

void JQ_StagePrepareCtrl::ResetEvent()
{
    if (auto vBanner = m_vHottimeCtrl.TryLock()) {
        vBanner->ResetEvent(JQ_StageType::mission, false);
    }
}

void JQ_StagePrepareCtrl::CheckNextStage()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    if (!vRow) {
        return;
    }
    // Locked only when all three hold: this stage is not cleared, it has a previous stage, and
    // that one is not cleared. With a best of 3 here, a previous best of 2 leaves it open and 3
    // locks it. A stage already cleared stays open whatever the one before says.
    const bool bLocked = Best(m_vStageDB) >= kClearedBelow && vRow->a_vPrev() && !CheckPrevStage();
    for (const auto& vLock : m_vStageStartLock) {
        if (auto vLive = vLock.TryLock()) {
            vLive->SetActive(bLocked);
        }
    }
}

// True only when a previous stage exists, the character has a record for it and the record is a
// clear. A first stage also gives false, which is why CheckNextStage tests for a previous stage
// itself.
bool JQ_StagePrepareCtrl::CheckPrevStage()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vPrev = vRow ? vRow->a_vPrev() : nullptr;
    auto vPrevDB = vPrev && m_vCHAR ? m_vCHAR->GetStageDB(vPrev->a_iID()) : nullptr;
    return vPrevDB && Best(vPrevDB) < kClearedBelow;
}

// Neighbouring stages and the story message.

void JQ_StagePrepareCtrl::DoPrevStage()
{
    MoveStage(false);
}

void JQ_StagePrepareCtrl::DoNextStage()
{
    MoveStage(true);
}

// Does nothing at either end of the stage chain, or when the matching arrow button or the
// stage-select screen is absent.
void JQ_StagePrepareCtrl::MoveStage(bool bNext)
{
    auto vButton =
        GetStageCtrlButton(bNext ? E_StageCtrlButton::StageNext_Button : E_StageCtrlButton::StagePrev_Button);
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_StageUI>().TryLock();
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vNeighbour = vRow ? (bNext ? vRow->a_vNext() : vRow->a_vPrev()) : nullptr;
    if (!vButton || !vScreen || !vNeighbour) {
        return;
    }
    if (auto vResMGR = JQ_ResMGR::a_inst().TryLock()) {
        // Set before the screen is called, because OnNEXT and OnPREV receive no stage id.
        vResMGR->a_iCurrentStageID(vNeighbour->a_iID());
    }
    if (vNeighbour->a_iChapter() != vRow->a_iChapter()) {
        // The chapter change ends in the zoom onto the neighbour, which reopens the window.
        GetObject()->SetActive(false);
        if (bNext) {
            vScreen->OnNEXT();
        } else {
            vScreen->OnPREV();
        }
        return;
    }
    // Within one chapter the window stays up and the screen is told the neighbour's id directly.
    vScreen->OnSTAGE(vNeighbour->a_iID(), true);
}

void JQ_StagePrepareCtrl::SetStageMsgBox()
{
    auto vRow = m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    // A message needs a text and a portrait number other than kNoPortrait, and it is suppressed
    // while the consecutive-play flag is set, so repeated runs are not stopped by a box.
    if (!vRow || !vScreen || vRow->a_strMsgText().empty() || vRow->a_iMsgNPCSprite() == kNoPortrait ||
        JQ_GameMGR::a_bConsecutivelyFlag()) {
        return;
    }
    auto vBox = vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(vRow->a_strMsgText()),
                                    {"text_key_ui_ok"}, {}, false);
    // The portrait is set on the box once it exists; if no box or no control comes back, the step
    // is skipped.
    if (auto vCtrl = vBox ? vBox->GetComponent<JQ_MessageBoxCtrl>().TryLock() : nullptr) {
        vCtrl->SetNPC(vRow->a_iMsgNPCSprite());
    }
}

void JQ_StagePrepareCtrl::UpdateResource()
{
    if (auto vTopMenu = m_vTopMenuCtrl.TryLock()) {
        vTopMenu->ResetTopValue();
    }
}

// Accessors.

Ref<JQ_ConsumItemCtrl> JQ_StagePrepareCtrl::GetConsumItem(E_ConsumItems eType)
{
    // The enum value picks the entry, here and in the accessors below, so each list must be filled
    // in the order of its enum. Changing one side alone hands callers the wrong widget.
    return At(m_vConsumItems, eType);
}

Ref<JQ_BoostCtrl> JQ_StagePrepareCtrl::GetBoostItem(E_BoostItem eType)
{
    return At(m_vBoostItems, eType);
}

Ref<engine::Label> JQ_StagePrepareCtrl::GetPrepareWindowFormatLabel(E_PrepareWIndowFormatLabels eType)
{
    return At(m_vPrepareWindowLabels, eType);
}

Ref<engine::Object> JQ_StagePrepareCtrl::GetRankingMark(E_RankLevel eType)
{
    // ResetRanking casts the numbers 0 to NotBad into this enum and compares them with the best
    // result, so its values must keep matching the stored ranks.
    return At(m_vClearRankingMark, eType);
}

Ref<JQ_SuppressionCtrl> JQ_StagePrepareCtrl::GetSuppresionButton(E_SuppresionButtons eType)
{
    return At(m_vSuppressionButtons, eType);
}

Ref<JQ_ExploreButtonCtrl> JQ_StagePrepareCtrl::GetExploreButton(E_ExploreButtonType eType)
{
    return At(m_vExploreButtons, eType);
}

Ref<engine::Object> JQ_StagePrepareCtrl::GetStageCtrlButton(E_StageCtrlButton eType)
{
    return At(m_vStageCtrlButton, eType);
}
