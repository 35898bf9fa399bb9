/*
 * Runs the panel that levels up a gear by feeding it other gear. It keeps the owned gear, a trial
 * copy that is levelled for the preview, a copy of the state before growth, and the list of picked
 * material slots. A changed pick goes through ResetGrowItemList, which rebuilds the trial copy,
 * adds up cost and experience, levels the copy and redraws the before-and-after table. Growth then
 * plays the fly-in, and its finish callback opens the result popup and empties the list. The
 * copies share their option objects with the owned gear, so the table has to recompute stats in a
 * set order and end on the owned gear.
 */
#include "game/inventory/JQ_GrowItemCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "engine/widgets/Widget.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GrowItemCtrl, FIELD(m_vItemUI), FIELD(m_vItemName), FIELD(m_vItemElement),
                FIELD(m_vGrowBtn), FIELD(m_vFastGrowBtn), FIELD(m_vGrowListCount), FIELD(m_vRequireGrowGold),
                FIELD(m_vRequireGrowCash), FIELD(m_vGrowStatSet), FIELD(m_vGrowSlotSet), FIELD(m_vGrowSlotBG),
                FIELD(m_vGrowSlotICON), FIELD(m_vGrowTweenBGSet), FIELD(m_vGrowTweenICONSet),
                FIELD(m_vGrowItemSet), FIELD(m_vGrowItemUpgrade), FIELD(m_vItemEXP), FIELD(m_vSliderSprite),
                FIELD(m_vSliderColor), FIELD(m_vItemEXPText), FIELD(m_vItemLVText),
                FIELD(m_vPopupAutoRegCheckBox), FIELD(m_vPopupAutoRegCheckMark),
                FIELD(m_vPopupAutoRegCheckLabel), FIELD(m_vPopupAutoRegGradeObj), FIELD(m_vOptionColor),
                FIELD(m_vLock), FIELD(m_vGuildBonusLabel), FIELD(m_vGuildTerriPersonalRewardLabel),
                FIELD(m_vGradeSortingLabel), METHOD(OnAutoRegCheckBoxClick), METHOD(ResetSelectOneLevel),
                METHOD(OnItemGrowthTweenFinished))

namespace {

using Row = JQ_GrowItemCtrl::JQ_GrowStatSetType;

// The table is cut into groups of kGroupRows rows in the order name, value, next value, arrow. The
// code reaches a row by adding an offset to the first one, so the entries of JQ_GrowStatSetType
// within a group, and the groups themselves, must stay consecutive.
constexpr int kUseStatGroups = 3;
constexpr int kOptionGroups = 3;
constexpr int kGroupRows = 4;
constexpr int kFirstStatRow = static_cast<int>(Row::stat);
constexpr int kFirstOptionRow = static_cast<int>(Row::option0);
// Up to this many materials sit a slot apart; more squeeze into the same width.
constexpr int kSpreadSlots = 5;
// Used for the name of a stat whose next value is still 0.
constexpr float kDimAlpha = 0.5f;

Row RowAt(int iRow)
{
    return static_cast<Row>(iRow);
}

// Experience needed to leave a core level. A level without a chart row gives 0, which GrowItemEXP
// takes as a stop sign and ResetGrowValue as an empty bar.
std::int64_t NeedAt(int iCoreLevel)
{
    auto vRow = JQ_CoreLevelData::GetCoreLevelData(iCoreLevel);
    return vRow ? vRow->a_lTotalEXP() : 0;
}

// Yields null for an empty slot reference and for a slot whose item isn't gear; callers skip such
// slots.
Shared<JQ_GearItem> SlotGear(const Ref<JQ_ItemCtrl>& vSlot)
{
    return vSlot ? vSlot->a_vItem().As<JQ_GearItem>() : nullptr;
}

Ref<JQ_InventoryUI> CurrentInventory()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>();
}

Ref<JQ_AccountCtrl> Account()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

// Each of the three tweens that carry a flying copy.
template <class F> void ForEachFlightTween(const Ref<engine::Object>& vFlight, F fn)
{
    if (!vFlight) {
        return;
    }
    // Each tween is passed on as the base type, so one function serves the three kinds, and a kind
    // the object lacks is passed over.
    if (auto vPos = vFlight->GetComponent<engine::TweenPosition>()) {
        fn(Ref<engine::Tween>(vPos));
    }
    if (auto vScale = vFlight->GetComponent<engine::TweenScale>()) {
        fn(Ref<engine::Tween>(vScale));
    }
    if (auto vAlpha = vFlight->GetComponent<engine::TweenAlpha>()) {
        fn(Ref<engine::Tween>(vAlpha));
    }
}

} // namespace

void JQ_GrowItemCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The callback is built once and kept, because OnItemGrowthTweenFinished has to hand
    // RemoveOnFinished the same one that OnItemGrowthStart added.
    eventTweenFinished =
        ENGINE_CALLBACK(SelfAs<JQ_GrowItemCtrl>(), JQ_GrowItemCtrl, OnItemGrowthTweenFinished);
    ResetSekectUpgradeSortingLabel();
    for (int i = 0; i < m_iGradeCount; ++i) {
        // The loop index is the grade value itself, so the check box labels must be wired in grade
        // order.
        const auto eGrade = static_cast<JQ_ItemGradeType>(i);
        if (auto vLabel = GetAutoRegistCheckLabelList(eGrade)) {
            vLabel->SetColor(JQ_ItemCtrl::GetGradeColor(eGrade));
        }
    }
}

// Setting the gear runs the whole refresh. A null gear is refused in ResetINFO, so it can't be
// used to clear the panel.
void JQ_GrowItemCtrl::a_vItem(Shared<JQ_GearItem> vItem)
{
    ResetINFO(std::move(vItem));
}

// ---- The gear and its copies ----

void JQ_GrowItemCtrl::ResetINFO(Shared<JQ_GearItem> vITEM)
{
    // A refused gear leaves the previous one, its copies and the picked materials as they were.
    // Later code, such as GetGuildBonus, reads a_vItemData of m_vItem without a test and relies on
    // this check.
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    m_vItem = vITEM;
    CreateVirtualITEM(m_vItem);
    // The before side of the result popup is taken here, while the gear still has its old level.
    CreateOriginITEM(m_vItem);
    if (m_vItemName) {
        std::string strName = engine::Localization::Get(m_vItem->a_vItemData()->a_strNameKey());
        // The suffix begins at reinforce 1; at 0 the plain name is shown.
        if (m_vItem->a_iReinforce() >= 1) {
            strName += " " + JQ_UIBase::ResetReinforceColor(m_vItem->a_iReinforce(), true);
        }
        m_vItemName->SetText(strName);
    }
    if (auto vSlot = m_vItemUI ? m_vItemUI->GetComponent<JQ_ItemCtrl>() : nullptr) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    if (m_vItemElement) {
        const JQ_ElementType eElement = m_vItem->GetElementType(false, nullptr);
        m_vItemElement->SetText(engine::Localization::Get(JQ_ItemCtrl::GetElementTypeName(eElement)) + " " +
                                engine::Localization::Get("text_key_ui_element"));
        glm::vec4 vColor = JQ_ItemCtrl::GetElementTypeColor(eElement);
        // The element colour is forced to full alpha whatever alpha the colour lookup returned.
        vColor.w = 1.0f;
        m_vItemElement->SetColor(vColor);
    }
    // Materials picked for the previous gear don't carry over. The material slots themselves are
    // redrawn by the next ResetGrowItemList.
    m_vGrowItemList.clear();
}

void JQ_GrowItemCtrl::CreateVirtualITEM(const Shared<JQ_GearItem>& vITEM)
{
    // The copy shares the option objects; the table puts their values back afterwards.
    m_vVirtualItem = Shared<JQ_GearItem>::Make();
    // The current experience is copied too, so the trial levelling starts from the progress
    // already made and not from an empty bar.
    m_vVirtualItem->a_lEXP(vITEM->a_lEXP());
    m_vVirtualItem->a_eGrade(vITEM->a_eGrade());
    m_vVirtualItem->a_iUpgrade(vITEM->a_iUpgrade());
    m_vVirtualItem->a_iReinforce(vITEM->a_iReinforce());
    m_vVirtualItem->a_iTranscendence(vITEM->a_iTranscendence());
    m_vVirtualItem->a_dicItemOptions(vITEM->a_dicItemOptions());
    m_vVirtualItem->Initialize(vITEM->a_vItemData());
}

// Freezes grade, level, reinforce and transcendence as the before state. Experience is left out,
// and the stats are computed at once for the popup to compare.
void JQ_GrowItemCtrl::CreateOriginITEM(const Shared<JQ_GearItem>& vITEM)
{
    m_vResultOriginItem = Shared<JQ_GearItem>::Make();
    m_vResultOriginItem->a_eGrade(vITEM->a_eGrade());
    m_vResultOriginItem->a_iUpgrade(vITEM->a_iUpgrade());
    m_vResultOriginItem->a_iReinforce(vITEM->a_iReinforce());
    m_vResultOriginItem->a_iTranscendence(vITEM->a_iTranscendence());
    m_vResultOriginItem->a_dicItemOptions(vITEM->a_dicItemOptions());
    m_vResultOriginItem->Initialize(vITEM->a_vItemData());
    m_vResultOriginItem->UpdateSTATs();
}

// ---- Material slots, costs and experience ----

void JQ_GrowItemCtrl::ResetGrowItemList()
{
    // The slots are blanked first, so a shorter list doesn't leave icons of removed materials
    // behind.
    for (int i = 0; i < m_iGrowSlotMax; ++i) {
        SetActive(GetGrowSlotSet(i), false);
        SetActive(GetGrowSlotICON(i), false);
        SetActive(GetGrowSlotBG(i), false);
    }
    // The list may be longer than the row of slots; what lies beyond the limit isn't drawn.
    const int iCount = static_cast<int>(std::min<std::size_t>(m_vGrowItemList.size(), m_iGrowSlotMax));
    for (int i = 0; i < iCount; ++i) {
        const auto& vMaterial = m_vGrowItemList[static_cast<std::size_t>(i)];
        auto vGear = SlotGear(vMaterial);
        if (!vGear) {
            continue;
        }
        SetActive(GetGrowSlotSet(i), true);
        auto vIcon = GetGrowSlotICON(i);
        SetActive(vIcon, true);
        // The sprite name is looked up inside an atlas, so the atlas is taken from the source icon
        // before the name is set.
        if (auto vSource = vMaterial->a_vItemIcon(); vSource && vIcon) {
            vIcon->SetAtlas(vSource->GetAtlas());
            vIcon->SetSpriteName(vSource->SpriteName());
        }
        if (auto vBG = GetGrowSlotBG(i)) {
            vBG->GetObject()->SetActive(true);
            vBG->SetColor(JQ_ItemCtrl::GetGradeColor(vGear->a_eGrade()));
        }
        if (auto vUpgrade = GetGrowItemUpgrade(i)) {
            vUpgrade->SetText(engine::ToText(vGear->a_iUpgrade()));
        }
    }
    // Runs with the number of drawn entries, because the spacing depends on how many have to fit.
    LayoutGrowSlots(iCount);
    if (m_vItem) {
        // GrowItemEXP adds onto the copy, so each recount needs a fresh one. Without it, materials
        // counted last time would be added again, and removing one would not lower the preview.
        CreateVirtualITEM(m_vItem);
        ResetGrowEXP();
    }
    if (m_vGrowListCount) {
        m_vGrowListCount->SetText("(" + engine::ToText(static_cast<int>(m_vGrowItemList.size())) + "/" +
                                  engine::ToText(m_iGrowSlotMax) + ")");
    }
}

// Places the slots in a row that starts at slot 0, which keeps its own x and serves as the anchor
// for the rest. Only x is changed.
void JQ_GrowItemCtrl::LayoutGrowSlots(int iCount)
{
    auto vFirst = GetGrowSlotSet(0);
    auto vWidget = vFirst ? vFirst->GetComponent<engine::Widget>() : nullptr;
    if (!vWidget) {
        return;
    }
    const float fWidth = static_cast<float>(vWidget->Width());
    // Up to five slots stand one width apart; more share the span that five take. With a width of
    // 100, five slots step by 100 and end at 400, while nine step by 4 * 100 / 8 = 50 and also end
    // at 400. The division is reached only from six slots up, so its divisor is at least 5.
    const float fStep = iCount <= kSpreadSlots
                            ? fWidth
                            : static_cast<float>(kSpreadSlots - 1) * fWidth / static_cast<float>(iCount - 1);
    const float fX0 = vFirst->LocalPosition().x;
    for (int i = 0; i < iCount; ++i) {
        if (auto vSlot = GetGrowSlotSet(i)) {
            glm::vec3 vPos = vSlot->LocalPosition();
            vPos.x = fX0 + static_cast<float>(i) * fStep;
            vSlot->SetLocalPosition(vPos);
        }
    }
}

// Adds up what the picked materials cost and yield, applies the guild bonuses and passes the total
// on to level the trial copy. The list itself isn't changed.
void JQ_GrowItemCtrl::ResetGrowEXP()
{
    if (!m_vVirtualItem || !m_vItem) {
        return;
    }
    int iGold = 0;
    int iCash = 0;
    std::int64_t lEXP = 0;
    // Without the gear's grade row a material costs nothing.
    auto vGrade = JQ_ItemGradeData::GetItemGradeData(m_vItem->a_eGrade());
    for (const auto& vSlot : m_vGrowItemList) {
        auto vGear = SlotGear(vSlot);
        if (!vGear || !vGear->a_vItemData()) {
            continue;
        }
        if (vGrade) {
            // The price joins two sources: the material's own cost rate and the base cost for the
            // grade of the gear being grown. Each material is rounded down by itself, so two at
            // 37.5 come to 74, not 75.
            const float fRate = vGear->a_vItemData()->a_fCostRate();
            iGold += engine::TruncToInt(fRate * static_cast<float>(vGrade->a_iLevelupCost()));
            iCash += engine::TruncToInt(fRate * static_cast<float>(vGrade->a_iCashLevelupCost()));
        }
        // A material whose core level has no chart row still costs its price but adds no
        // experience.
        if (auto vCore = JQ_CoreLevelData::GetCoreLevelData(vGear->GetItemCoreLevel(true))) {
            lEXP += vCore->a_lMatEXP();
        }
    }
    if (m_vRequireGrowGold) {
        m_vRequireGrowGold->SetText(InsertComma(engine::ToText(iGold)));
    }
    if (m_vRequireGrowCash) {
        m_vRequireGrowCash->SetText(InsertComma(engine::ToText(iCash)));
    }
    // Stored before GrowItemEXP is called, because that call ends in ResetStatInfo, which writes
    // the gold label again from this field.
    m_iRequireGrowGold = iGold;
    m_iRequireGrowCash = iCash;

    const float fGuild = GetGuildBonus();
    auto vAccount = Account();
    const auto& vPersonal = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    // The personal record comes with the first guild load; before it there is no bonus.
    const float fPersonal = vPersonal ? vPersonal->a_fBounsReinforceValue() : 0.0f;
    // The personal reward line is filled in only for a guild member, and shows the percentage
    // without its fraction.
    if (vAccount && vAccount->a_vGuild()) {
        ResetFormatKEY(m_vGuildTerriPersonalRewardLabel, "text_key_ui_weekly_terri_personal_reward",
                       {engine::TruncToInt(fPersonal)});
    }
    // Both bonuses are percentages of the material experience. For 1000 experience with 5 from the
    // guild and 2.5 personal, 1000 * 7.5 / 100 adds 75, so 1075 goes on. The division drops any
    // remainder.
    const std::int64_t lBonus = engine::TruncToLong(static_cast<float>(lEXP) * (fGuild + fPersonal)) / 100;
    GrowItemEXP(lEXP + lBonus);
}

// Returns the guild's bonus as a percentage and writes the matching label on the way. It reads
// m_vItem, so it must run after the test in ResetGrowEXP.
float JQ_GrowItemCtrl::GetGuildBonus()
{
    auto vAccount = Account();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    // Without a guild the label says so, the personal line is hidden, and the bonus is 0.
    if (!vGuild) {
        ResetFormatKEY(m_vGuildBonusLabel, "text_key_ui_item_grow_nojoin_guild", {});
        SetActive(m_vGuildTerriPersonalRewardLabel, false);
        return 0.0f;
    }
    float fBonus = 0.0f;
    std::string strKey;
    const auto& vSkills = vGuild->a_vSKILLs();
    constexpr std::size_t kBuffSkills = 4;
    // The skill list is indexed by the gear's tab below, so it has to hold the four buff skills
    // first. Until the skills and their chart are there, the bonus stays 0 and the general label
    // is used.
    if (vSkills && vSkills->size() >= kBuffSkills && !JQ_GuildChartDataMgr::m_dicGuildSkillDATA.empty()) {
        const int iTab = static_cast<int>(m_vItem->a_vItemData()->a_eTabType());
        strKey = "text_key_ui_format_guild_bonus_upgrade_0" + engine::ToText(iTab + 1);
        const auto& vSkill = At(*vSkills, iTab);
        // One tab number drives three lookups: for tab 0 the text key ends in 01, the skill is
        // entry 0 and the chart kind is 1. Reordering the tabs or the skill kinds would break this
        // link.
        const auto eKind = static_cast<JQ_GuildSkillKind>(iTab + 1);
        const auto& dicSkillRows = JQ_GuildChartDataMgr::m_dicGuildSkillDATA;
        const auto iRow = dicSkillRows.find(eKind);
        if (vSkill && iRow != dicSkillRows.end() && iRow->second) {
            // The bonus grows evenly with the skill level: 0.5 per level at level 6 gives 3
            // percent.
            fBonus = iRow->second->a_fPerLevel() * static_cast<float>(vSkill->a_btLevel());
        }
    }
    ResetFormatKEY(m_vGuildBonusLabel, strKey.empty() ? "text_key_ui_format_guild_bonus_upgrade_05" : strKey,
                   {engine::TruncToInt(fBonus)});
    if (m_vSliderSprite) {
        m_vSliderSprite->SetColor(m_vSliderColor);
    }
    return fBonus;
}

// Spends experience on the trial copy level by level. Starting at level 3 with 30 and gaining 200
// gives 230; a need of 100 lifts it to level 4 with 130 left, and if the next need is 150 it stops
// there. The caller must have made sure that m_vVirtualItem exists.
void JQ_GrowItemCtrl::GrowItemEXP(std::int64_t lEXP)
{
    auto& v = *m_vVirtualItem;
    const int iCap = v.a_iMaxUpgrade();
    std::int64_t lNeed = NeedAt(v.GetItemCoreLevel(false));
    v.a_lEXP(v.a_lEXP() + lEXP);
    while (true) {
        // A need below 1 (no row for the level) would never be met: stop where the level is.
        if (v.a_lEXP() < lNeed || lNeed < 1) {
            if (v.a_iUpgrade() < iCap) {
                ResetGrowValue(false);
            } else {
                // At the cap, leftover experience is discarded and the bar switches to its max
                // text.
                v.a_iUpgrade(iCap);
                v.a_lEXP(0);
                ResetGrowValue(true);
            }
            return;
        }
        // The level is held at the cap while surplus experience is still being subtracted. The
        // loop ends even so, because a need of at least 1 is taken off on every round.
        v.a_iUpgrade(std::min(v.a_iUpgrade() + 1, iCap));
        v.a_lEXP(v.a_lEXP() - lNeed);
        // The need is read again after the level has risen, since each core level has its own
        // amount.
        lNeed = NeedAt(v.GetItemCoreLevel(false));
    }
}

// Shows the progress the trial copy ended with, then redraws the table for the level reached. With
// 130 of 150 the bar stands at about 0.87 and the text says 86%, as the fraction is cut off.
void JQ_GrowItemCtrl::ResetGrowValue(bool bMax)
{
    const auto& v = m_vVirtualItem;
    const float fNeed = static_cast<float>(NeedAt(v->GetItemCoreLevel(false)));
    float fValue = 0.0f;
    std::string strText = "0%";
    if (bMax) {
        // A gear at the cap has no progress to show, so the text replaces the percentage and the
        // bar value stays 0.
        strText = engine::Localization::Get("text_key_ui_max");
    } else if (fNeed >= 1.0f) {
        // Divides only when the need is at least 1, so a level without a chart row shows 0%.
        fValue = static_cast<float>(v->a_lEXP()) / fNeed;
        strText = engine::ToText(engine::TruncToInt(fValue * 100.0f)) + "%";
    }
    if (m_vItemEXP) {
        m_vItemEXP->SetValue(fValue);
    }
    if (m_vItemEXPText) {
        m_vItemEXPText->SetText(strText);
    }
    if (m_vItemLVText) {
        m_vItemLVText->SetText("Lv. " + engine::ToText(v->a_iUpgrade()));
    }
    ResetStatInfo();
}

// ---- Grade check boxes and the material order ----

void JQ_GrowItemCtrl::EnableAllAutoRegMark(bool bEnable)
{
    // Changes the marks alone; the picked materials stay as they are, so a caller that clears the
    // marks has to deal with the list itself.
    for (int i = 0; i < m_iGradeCount; ++i) {
        SetActive(GetAutoRegistCheckMarkList(static_cast<JQ_ItemGradeType>(i)), bEnable);
    }
}

// Turns one grade's box on or off. On picks this grade's gear from the current tab until the trial
// copy reaches its cap or the slots run out; off drops the grade's picked gear again.
void JQ_GrowItemCtrl::OnAutoRegCheckBoxClick(Ref<engine::Object> val)
{
    auto vInventory = CurrentInventory();
    if (!vInventory || !val) {
        return;
    }
    int iGrade = -1;
    // The clicked object is matched against the wired boxes to find its grade, and the search ends
    // at the first hit. An object that matches none changes nothing.
    for (int i = 0; i < m_iGradeCount && iGrade < 0; ++i) {
        if (GetAutoRegistCheckBoxList(static_cast<JQ_ItemGradeType>(i)) == val) {
            iGrade = i;
        }
    }
    if (iGrade < 0) {
        return;
    }
    const auto eGrade = static_cast<JQ_ItemGradeType>(iGrade);
    auto vMark = GetAutoRegistCheckMarkList(eGrade);
    // The old state is kept because it decides the direction for the whole loop below, after the
    // mark has already been flipped. A missing mark counts as not ticked.
    const bool bWasTicked = vMark && vMark->GetObject()->IsActiveSelf();
    SetActive(vMark, !bWasTicked);

    std::vector<Ref<JQ_ItemCtrl>> vSlots;
    for (const auto& vSlot : vInventory->a_vTabItemList()) {
        if (vSlot && vSlot->a_vItem() && vSlot->a_vItem()->a_eGrade() == eGrade) {
            vSlots.push_back(vSlot);
        }
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    const bool bLowFirst = vResMGR && vResMGR->a_bSelectUpgradeOneLevel();
    // The tab's slots come in the inventory's own order. They are turned round when the low-first
    // choice and the inventory's sort flag are equal, both true or both false, and otherwise kept.
    if (bLowFirst == vInventory->a_bUpDownSortFlag()) {
        std::reverse(vSlots.begin(), vSlots.end());
    }
    for (const auto& vSlot : vSlots) {
        if (!SlotGear(vSlot)) {
            continue;
        }
        const bool bPicked = vSlot->GetMaterialSetEnabled();
        if (!bWasTicked) {
            // Tested anew for each slot, because every pick raises the trial copy. Slots that are
            // already marked are left alone, so none enters the list twice.
            if (!m_vItem || !m_vVirtualItem || m_vVirtualItem->a_iUpgrade() >= m_vItem->a_iMaxUpgrade() ||
                m_vGrowItemList.size() >= m_iGrowSlotMax || bPicked) {
                continue;
            }
            vSlot->SetMaterialSetEnabled(true);
            m_vGrowItemList.push_back(vSlot);
            // Has to run inside the loop: it levels the trial copy again, and the cap test for the
            // next slot reads that level. Redrawing once at the end would pick material past the
            // cap.
            ResetGrowItemList();
        } else if (bPicked) {
            // Unticking removes the marked slots of this grade however they were picked. The
            // slot's mark and the list entry must change together.
            vSlot->SetMaterialSetEnabled(false);
            std::erase(m_vGrowItemList, vSlot);
            ResetGrowItemList();
        }
    }
}

// Flips between picking low and high levels first, saves the choice, and picks the ticked grades
// again in the new order.
void JQ_GrowItemCtrl::ResetSelectOneLevel()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_bSelectUpgradeOneLevel(!vResMGR->a_bSelectUpgradeOneLevel());
        vResMGR->SaveSelectUpgradeOneLevel();
    }
    ResetSekectUpgradeSortingLabel();
    // The old picks have to go first, because slots that are still marked are passed over and
    // would keep their place from the old order.
    ResetMaterialItem();
    // Highest grade first; each ticked grade goes through its box again, now in the new order.
    for (int i = m_iGradeCount - 1; i >= 0; --i) {
        const auto eGrade = static_cast<JQ_ItemGradeType>(i);
        auto vMark = GetAutoRegistCheckMarkList(eGrade);
        if (!vMark || !vMark->GetObject()->IsActiveSelf()) {
            continue;
        }
        // The click handler flips the mark and picks only when it was off, so a ticked grade is
        // switched off before the call. The mark is set again afterwards, so it is on whatever the
        // handler did.
        vMark->GetObject()->SetActive(false);
        OnAutoRegCheckBoxClick(At(m_vPopupAutoRegGradeObj, i));
        vMark->GetObject()->SetActive(true);
    }
}

void JQ_GrowItemCtrl::ResetSekectUpgradeSortingLabel()
{
    auto vLocalize =
        m_vGradeSortingLabel ? ComponentIn<engine::Localize>(m_vGradeSortingLabel->GetObject()) : nullptr;
    if (!vLocalize) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    // Without the resource manager the label says top level first, the same default that
    // OnAutoRegCheckBoxClick uses for its order.
    const bool bLowFirst = vResMGR && vResMGR->a_bSelectUpgradeOneLevel();
    ResetLocalizeKEY(vLocalize, bLowFirst ? "text_key_ui_select_low_level" : "text_key_ui_select_top_level");
}

// Takes back the marked gear slots of the current tab. The grade check marks are not touched,
// which lets ResetSelectOneLevel see afterwards which grades to pick again.
void JQ_GrowItemCtrl::ResetMaterialItem()
{
    auto vInventory = CurrentInventory();
    if (!vInventory) {
        return;
    }
    const auto vSlots = vInventory->a_vTabItemList();
    for (const auto& vSlot : vSlots) {
        if (SlotGear(vSlot) && vSlot->GetMaterialSetEnabled()) {
            vSlot->SetMaterialSetEnabled(false);
            std::erase(m_vGrowItemList, vSlot);
            ResetGrowItemList();
        }
    }
}

// The fast button is hidden whichever way the normal one is switched.
void JQ_GrowItemCtrl::GrowButtonEnable(bool bEnable)
{
    SetActive(m_vGrowBtn, bEnable);
    SetActive(m_vFastGrowBtn, false);
}

// ---- The before-and-after table ----

void JQ_GrowItemCtrl::ResetStatInfo()
{
    // Redraws the table from the owned gear (now) and the trial copy (after), so both must exist.
    // It is reached through ResetGrowValue, after the trial copy has settled on its level.
    if (!m_vItem || !m_vVirtualItem || !m_vItem->a_vItemData()) {
        return;
    }
    ResetLevelGroup();
    ResetUseStatGroups();
    if (m_vRequireGrowGold) {
        m_vRequireGrowGold->SetText(InsertComma(engine::ToText(m_iRequireGrowGold)));
    }
    ResetOptionGroups();
}

void JQ_GrowItemCtrl::ResetLevelGroup()
{
    ResetLocalizeKEY(ComponentIn<engine::Localize>(GetGrowStatSet(Row::level)), "text_key_ui_enhanced_level");
    if (auto vLabel = ComponentIn<engine::Label>(GetGrowStatSet(Row::levelvalue))) {
        vLabel->SetText(engine::ToText(m_vItem->a_iUpgrade()));
    }
    // The next level and its arrow are shown only when the picked materials raise the level; extra
    // experience alone doesn't show them.
    const bool bChanged = m_vItem->a_iUpgrade() != m_vVirtualItem->a_iUpgrade();
    auto vAdd = GetGrowStatSet(Row::leveladd);
    if (auto vLabel = ComponentIn<engine::Label>(vAdd)) {
        vLabel->SetText(engine::ToText(m_vVirtualItem->a_iUpgrade()));
        vAdd->SetActive(bChanged);
        SetActive(GetGrowStatSet(Row::leveladdimg), bChanged);
    }
}

// Fills one group of four rows for each use stat of the gear and clears the groups it doesn't
// need.
void JQ_GrowItemCtrl::ResetUseStatGroups()
{
    const auto& vUseSTATs = m_vItem->a_vItemData()->a_vUseSTATs();
    const bool bGradeRow = JQ_ItemGradeData::GetItemGradeData(m_vItem->a_eGrade()) != nullptr;
    for (int k = 0; k < kUseStatGroups; ++k) {
        // Group 1 starts four rows after the first stat row: name at +4, value at +5, next value
        // at +6 and arrow at +7.
        const int iFirst = kFirstStatRow + k * kGroupRows;
        auto vName = GetGrowStatSet(RowAt(iFirst));
        auto vValue = GetGrowStatSet(RowAt(iFirst + 1));
        auto vAdd = GetGrowStatSet(RowAt(iFirst + 2));
        auto vArrow = GetGrowStatSet(RowAt(iFirst + 3));
        if (static_cast<std::size_t>(k) >= vUseSTATs.size()) {
            // Rows past the gear's own stats would still show the last gear's values.
            for (const auto& vRow : {vName, vValue, vAdd, vArrow}) {
                SetActive(vRow, false);
            }
            SetActive(At(m_vLock, k), false);
            continue;
        }
        auto vNameKey = ComponentIn<engine::Localize>(vName);
        auto vNameLabel = ComponentIn<engine::Label>(vName);
        auto vValueLabel = ComponentIn<engine::Label>(vValue);
        if (!bGradeRow || !vNameKey || !vNameLabel || !vValueLabel || !vAdd || !vArrow) {
            continue;
        }
        const JQ_StatType eStat = vUseSTATs[static_cast<std::size_t>(k)];
        const int iCur = m_vItem->GetPureSTAT(eStat);
        // The next value is computed by the owned gear for the trial copy's grade, level and
        // reinforce, so neither item has to be changed for it.
        const int iNext = m_vItem->GetItemVirtualSTAT(
            eStat, m_vVirtualItem->a_eGrade(), m_vVirtualItem->a_iUpgrade(), m_vVirtualItem->a_iReinforce());
        vName->SetActive(true);
        // A current value of 0 is hidden, while the next value and its arrow appear only when they
        // differ from the current one.
        vValue->SetActive(iCur != 0);
        vValueLabel->SetText(InsertComma(engine::ToText(iCur)));
        vAdd->SetActive(iNext != iCur);
        vArrow->SetActive(iNext != iCur);
        if (auto vAddLabel = ComponentIn<engine::Label>(vAdd)) {
            vAddLabel->SetText(InsertComma(engine::ToText(iNext)));
        }
        ResetLocalizeKEY(vNameKey, JQ_FormulaData::GetStatTypename(eStat));
        glm::vec4 vColor = vNameLabel->Color();
        // A next value of 0 means the stat isn't open even after this growth: its name is dimmed
        // and the lock is shown.
        vColor.w = iNext != 0 ? 1.0f : kDimAlpha;
        vNameLabel->SetColor(vColor);
        SetActive(At(m_vLock, k), iNext == 0);
    }
}

// Shows each option's value now and after growth. As the items share the option objects, a value
// must be read before another item's UpdateSTATs overwrites it, so the current numbers are
// collected first, then the trial copy is computed, and last the owned gear's values are restored.
void JQ_GrowItemCtrl::ResetOptionGroups()
{
    auto& vOptions = m_vItem->a_dicItemOptions();
    const int iOptionCount = static_cast<int>(vOptions.size());
    for (int j = 0; j < kOptionGroups; ++j) {
        const int iFirst = kFirstOptionRow + j * kGroupRows;
        SetActive(GetGrowStatSet(RowAt(iFirst)), j < iOptionCount);
        if (j >= iOptionCount) {
            // The values of a gear shown before would stay beside a hidden name.
            for (int iRow = iFirst + 1; iRow < iFirst + kGroupRows; ++iRow) {
                SetActive(GetGrowStatSet(RowAt(iRow)), false);
            }
        }
    }
    if (iOptionCount == 0) {
        return;
    }
    // The three items share the option objects: each pass recomputes the item it reads.
    m_vItem->UpdateSTATs();
    if (m_vResultOriginItem) {
        m_vResultOriginItem->UpdateSTATs();
    }
    // Holds the current values as plain numbers, because the options will carry the trial copy's
    // values when the comparison is made.
    std::vector<int> vCurrent;
    int j = 0;
    for (const auto& [eStat, vOption] : vOptions) {
        if (j >= kOptionGroups) {
            break;
        }
        // Missing options are passed over without using up a row.
        if (!vOption) {
            continue;
        }
        const int iFirst = kFirstOptionRow + j * kGroupRows;
        const float fRating = vOption->a_fOptionRating();
        auto vNameLabel = ComponentIn<engine::Label>(GetGrowStatSet(RowAt(iFirst)));
        ResetFormatKEY(vNameLabel, "text_key_ui_format_itemrating",
                       {engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)),
                        JQ_FormulaData::GetOptionRATEtoSTR(fRating)});
        if (vNameLabel) {
            vNameLabel->SetColor(GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating)));
        }
        const int iValue = vOption->GetSTAT(eStat);
        vCurrent.push_back(iValue);
        auto vValue = GetGrowStatSet(RowAt(iFirst + 1));
        SetActive(vValue, true);
        ResetFormatKEY(ComponentIn<engine::Label>(vValue), "text_key_ui_format_wealth", {iValue});
        ++j;
    }
    // From here until the owned gear is updated again, the shared options hold the preview values,
    // so nothing in between may read them as the real ones.
    m_vVirtualItem->UpdateSTATs();
    const bool bLevelChanged = m_vVirtualItem->a_iUpgrade() != m_vItem->a_iUpgrade();
    j = 0;
    for (const auto& [eStat, vOption] : m_vVirtualItem->a_dicItemOptions()) {
        if (j >= kOptionGroups) {
            break;
        }
        const int iFirst = kFirstOptionRow + j * kGroupRows;
        const int iNext = vOption ? vOption->GetSTAT(eStat) : 0;
        auto vAdd = GetGrowStatSet(RowAt(iFirst + 2));
        ResetFormatKEY(ComponentIn<engine::Label>(vAdd), "text_key_ui_format_wealth", {iNext});
        // The next value needs both a different number and a raised level. An option going from 40
        // to 46 as the level moves from 3 to 4 is shown with its arrow.
        const bool bShow = iNext != At(vCurrent, j) && bLevelChanged;
        SetActive(vAdd, bShow);
        SetActive(GetGrowStatSet(RowAt(iFirst + 3)), bShow);
        ++j;
    }
    // Every other screen reads these option objects at the owned gear's level.
    m_vItem->UpdateSTATs();
    // The first pass read the options as the before copy had left them, which can be an older
    // level once the gear has grown. The value column is therefore written again from the owned
    // gear.
    j = 0;
    for (const auto& [eStat, vOption] : vOptions) {
        if (j >= kOptionGroups) {
            break;
        }
        if (!vOption) {
            continue;
        }
        ResetFormatKEY(
            ComponentIn<engine::Label>(GetGrowStatSet(RowAt(kFirstOptionRow + j * kGroupRows + 1))),
            "text_key_ui_format_wealth", {vOption->GetSTAT(eStat)});
        ++j;
    }
}

// ---- Fly-in and result ----

void JQ_GrowItemCtrl::OnItemGrowthStart()
{
    // The buttons are gone while the materials fly, so growth can't be started again on top of a
    // running one. OnItemGrowthTweenFinished brings the normal button back.
    GrowButtonEnable(false);
    const int iCount = static_cast<int>(std::min<std::size_t>(m_vGrowItemList.size(), m_iGrowSlotMax));
    if (iCount == 0) {
        // Nothing flies, so nothing would end the growth.
        OnItemGrowthTweenFinished();
        return;
    }
    for (int i = 0; i < iCount; ++i) {
        // The resting slot is hidden, and its icon and background fly as separate objects.
        SetActive(GetGrowItemSet(i), false);
        StartFlight(GetGrowTweenICONSet(i));
        StartFlight(GetGrowTweenBGSet(i));
    }
    // Only the last icon's position tween carries the callback, so the growth ends once and not
    // once for every slot. If that tween is missing the growth is finished right away, or the
    // buttons would never return.
    auto vLast = GetGrowTweenICONSet(iCount - 1);
    auto vTween = vLast ? vLast->GetComponent<engine::TweenPosition>() : nullptr;
    if (vTween) {
        vTween->AddOnFinished(eventTweenFinished);
    } else {
        OnItemGrowthTweenFinished();
    }
}

// Sends one object from its own origin to the big item icon. An object without a position tween is
// left out.
void JQ_GrowItemCtrl::StartFlight(const Ref<engine::Object>& vFlight)
{
    auto vTween = vFlight ? vFlight->GetComponent<engine::TweenPosition>() : nullptr;
    if (!vTween) {
        return;
    }
    vTween->SetEnabled(true);
    if (m_vItemUI) {
        // The object is moved onto the item for a moment, because reading its local position there
        // turns the item's place into the tween's own coordinates. The target must be read before
        // the object goes back to zero.
        vFlight->SetPosition(m_vItemUI->Position());
    }
    vTween->SetTo(vFlight->LocalPosition());
    vFlight->SetLocalPosition(glm::vec3(0.0f));
    vTween->SetFrom(glm::vec3(0.0f));
    if (auto vScale = vFlight->GetComponent<engine::TweenScale>()) {
        vScale->SetEnabled(true);
    }
    if (auto vAlpha = vFlight->GetComponent<engine::TweenAlpha>()) {
        vAlpha->SetEnabled(true);
    }
}

void JQ_GrowItemCtrl::StopFlight(const Ref<engine::Object>& vFlight)
{
    ForEachFlightTween(vFlight, [](const Ref<engine::Tween>& vTween) {
        // Rewound before it is switched off, so the object rests at its start and the next flight
        // begins there.
        vTween->ResetToBeginning();
        vTween->SetEnabled(false);
    });
}

void JQ_GrowItemCtrl::OnItemGrowthTweenFinished()
{
    // The count is taken from the list, so this clean-up has to come before the list is cleared
    // further down.
    const int iCount = static_cast<int>(std::min<std::size_t>(m_vGrowItemList.size(), m_iGrowSlotMax));
    for (int i = 0; i < iCount; ++i) {
        SetActive(GetGrowItemSet(i), true);
        auto vIconFlight = GetGrowTweenICONSet(i);
        StopFlight(vIconFlight);
        StopFlight(GetGrowTweenBGSet(i));
        if (auto vTween = vIconFlight ? vIconFlight->GetComponent<engine::TweenPosition>() : nullptr) {
            // Left in place, the callback would fire again in a later growth with more materials,
            // when this slot is no longer the last one.
            vTween->RemoveOnFinished(eventTweenFinished);
        }
        SetActive(GetGrowSlotICON(i), false);
        SetActive(GetGrowSlotBG(i), false);
    }
    SetResultPopup();
    if (auto vSlot = m_vItemUI ? m_vItemUI->GetComponent<JQ_ItemCtrl>() : nullptr) {
        vSlot->ResetITEM(m_vItem, JQ_InventoryIconType::big);
    }
    m_bFastGrowth = false;
    m_vGrowItemList.clear();
    // With the list empty, this brings the costs to 0 and sets the trial copy back to the owned
    // gear, so the preview shows no change.
    ResetGrowItemList();
    // No material is picked any more, so the grade marks must not stay ticked.
    EnableAllAutoRegMark(false);
    GrowButtonEnable(true);
}

void JQ_GrowItemCtrl::SetResultPopup()
{
    if (auto vInventory = CurrentInventory()) {
        // The before side is the copy ResetINFO made and the after side is the owned gear itself,
        // so the gear has to carry its new values by the time the flight ends.
        vInventory->OnItemResultPopup(m_vResultOriginItem, m_vItem, true,
                                      JQ_InventoryUI::JQ_PopupDetailType::result);
    }
}

// ---- Template lookups ----

Ref<engine::Object> JQ_GrowItemCtrl::GetGrowStatSet(JQ_GrowStatSetType eType)
{
    // The row enum is the index, so the template's row list must follow the order of
    // JQ_GrowStatSetType.
    return At(m_vGrowStatSet, eType);
}

// The slot lookups share one index from 0 up to the slot limit; entry i of each list belongs to
// the same material slot.
Ref<engine::Object> JQ_GrowItemCtrl::GetGrowSlotSet(int iSlotIndex)
{
    return At(m_vGrowSlotSet, iSlotIndex);
}

Ref<engine::Sprite> JQ_GrowItemCtrl::GetGrowSlotBG(int iSlotIndex)
{
    return At(m_vGrowSlotBG, iSlotIndex);
}

Ref<engine::Sprite> JQ_GrowItemCtrl::GetGrowSlotICON(int iSlotIndex)
{
    return At(m_vGrowSlotICON, iSlotIndex);
}

// The flying background and icon are objects apart from the slot's resting sprites, which is why
// they can move while the slot is hidden.
Ref<engine::Object> JQ_GrowItemCtrl::GetGrowTweenBGSet(int iSlotIndex)
{
    return At(m_vGrowTweenBGSet, iSlotIndex);
}

Ref<engine::Object> JQ_GrowItemCtrl::GetGrowTweenICONSet(int iSlotIndex)
{
    return At(m_vGrowTweenICONSet, iSlotIndex);
}

Ref<engine::Object> JQ_GrowItemCtrl::GetGrowItemSet(int iSlotIndex)
{
    return At(m_vGrowItemSet, iSlotIndex);
}

Ref<engine::Label> JQ_GrowItemCtrl::GetGrowItemUpgrade(int iSlotIndex)
{
    return At(m_vGrowItemUpgrade, iSlotIndex);
}

// Boxes, marks and labels are indexed by the grade value, and OnAutoRegCheckBoxClick relies on the
// three lists having the same order.
Ref<engine::Object> JQ_GrowItemCtrl::GetAutoRegistCheckBoxList(JQ_ItemGradeType eGrade)
{
    return At(m_vPopupAutoRegCheckBox, eGrade);
}

Ref<engine::Sprite> JQ_GrowItemCtrl::GetAutoRegistCheckMarkList(JQ_ItemGradeType eGrade)
{
    return At(m_vPopupAutoRegCheckMark, eGrade);
}

Ref<engine::Label> JQ_GrowItemCtrl::GetAutoRegistCheckLabelList(JQ_ItemGradeType eGrade)
{
    return At(m_vPopupAutoRegCheckLabel, eGrade);
}

// Falls back to opaque white when no colour is wired for the rating index.
glm::vec4 JQ_GrowItemCtrl::GetItemOptionRateColor(int iIndex)
{
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : glm::vec4(1.0f);
}
