/*
 * Drives the ancient skill panel: it shows one group's skill as an active or a passive view, with
 * its levels, caps, unlock conditions, price and the buttons that apply, and it sends the stat-up
 * call. ResetComponent has to run first, since it binds the character that the views read.
 * ResetActive and ResetPassive then store the group id, clear the panel through InitInfo and
 * refill it from the character's records and the charts. The selected record and stat position
 * kept by a view feed both the price and the upgrade. When an upgrade completes, the same view is
 * drawn again with the same selection.
 */
#include "game/skills/JQ_AncientForceSkillCtrl.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientSkillGroupData.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/ui/JQ_IndexCtrl.h"

ENGINE_DESCRIBE(JQ_AncientForceSkillCtrl, FIELD(m_vSkillUpgradeInfo), FIELD(m_vActiveIcon),
                FIELD(m_vActiveLevelLabel), FIELD(m_vActiveTitleLocalize), FIELD(m_vActiveSelect),
                FIELD(m_vActiveSelectCollider), FIELD(m_vActiveCanLearn), FIELD(m_vActiveColumnValueLabel),
                FIELD(m_vSkillIcon), FIELD(m_vPassiveLevelLabel), FIELD(m_vPassiveColumnValueLabel),
                FIELD(m_vUpgradeButtonCollider), FIELD(m_vSkillOpenCondition), FIELD(m_vSkillExplain),
                FIELD(m_vSkillSubExplain), FIELD(m_ActiveSubExplain), FIELD(m_PassiveLevel),
                FIELD(m_vSkillOpenConditionNameLabel), FIELD(m_vOpenConditionValueLabel),
                FIELD(m_vSkillInfoButtons), FIELD(m_vSkillGoldTYPE), FIELD(m_vSkillGoldValueLabel),
                FIELD(m_vSkillGoldICON), FIELD(m_vSkillExplainObj), FIELD(m_vItemListObj),
                FIELD(m_vNoneItemTextObj), FIELD(m_vActiveSkillUpExplain), METHOD(ResetComponent),
                METHOD(ResetActive), METHOD(ResetPassive), METHOD(AncientSkillUpgrade),
                METHOD(OnAPI_SKILL_STATUP_COMPLETE), METHOD(ClickStatIconSelect))

namespace {

// kValPerValKEY is filled with two values, the current one and then its limit; kValKEY takes a
// single value and also serves to blank a label with an empty string.
constexpr const char* kValPerValKEY = "text_key_ui_format_val_per_val";
constexpr const char* kValKEY = "text_key_ui_format_val";
constexpr const char* kMaxLevelKEY = "text_key_ui_max_level";
constexpr const char* kUpgradeHint01KEY = "text_key_ui_ancient_skill_upgrade01";
constexpr const char* kUpgradeHint02KEY = "text_key_ui_ancient_skill_upgrade02";
constexpr const char* kRegItemKEY = "text_key_btn_reg_item";
constexpr const char* kSkillUpKEY = "text_key_ui_skill_up";
constexpr const char* kSkillLearnKEY = "text_key_ui_skill_learn";
constexpr const char* kThousandsKEY = "text_key_format_damge_unit";
constexpr const char* kCooldownKEY = "text_key_ui_skill_cooldown";
constexpr const char* kRateKEY = "text_key_ui_format_val_rate";

// Bounds the loops over stat positions. The widget lists may be shorter, because they are read
// through At.
constexpr int kStatCount = 2;
// ResetActiveCondition holds its zero stock in an array of exactly this size, so the two must
// change together.
constexpr int kMaterialCount = 3;
constexpr int kPartCount = 10;
// Every one of the ten part bits.
constexpr int kAllParts = 1023;
// Group ids 1 to 5 are passives, with 5 as the final one, and larger ids are actives. GetSkillID,
// CheckButton and the passive view all split on this value.
constexpr int kFinalGroupID = 5;
// Prices from this value up are shown in thousands.
constexpr int kLargePrice = 1000000;
// A stat position the row leaves unused.
constexpr auto kUnusedStat = static_cast<JQ_StatType>(254);

// Returns null for a position outside the list, so a template with fewer widgets than the code
// walks leads to a skipped step and not to a read past the end.
template <class T> Ref<T> At(const std::vector<Ref<T>>& vList, int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(vList.size())) {
        return nullptr;
    }
    return vList[static_cast<std::size_t>(iIndex)];
}

// Switches the whole object that carries the widget, so anything else on that object goes with it.
template <class T> void ShowObjectOf(const Ref<T>& vWidget, bool bShow)
{
    if (vWidget) {
        vWidget->GetObject()->SetActive(bShow);
    }
}

void ShowObject(const Ref<engine::Object>& vObj, bool bShow)
{
    if (vObj) {
        vObj->SetActive(bShow);
    }
}

Ref<JQ_GlobalChartMGR> Charts()
{
    return JQ_GlobalChartMGR::a_inst();
}

Shared<JQ_CharSkillData> SkillRow(int iSkillID)
{
    auto vChartMGR = Charts();
    return vChartMGR ? vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID) : nullptr;
}

Shared<JQ_AncientSkillGroupData> GroupRow(int iSkillID)
{
    auto vChartMGR = Charts();
    return vChartMGR
               ? vChartMGR->GetData<JQ_AncientSkillGroupData>(JQ_ChartType::Ancient_skillgroup, iSkillID)
               : nullptr;
}

// A row that does not name exactly three materials counts as missing: every reader
// of it walks three positions.
Shared<JQ_AncientSkillLiberateData> LiberateRow(int iGroupID)
{
    auto vChartMGR = Charts();
    auto vRow =
        vChartMGR
            ? vChartMGR->GetData<JQ_AncientSkillLiberateData>(JQ_ChartType::Ancient_Skill_Liberate, iGroupID)
            : nullptr;
    if (!vRow || vRow->a_iMaterialCount() != kMaterialCount ||
        static_cast<int>(vRow->a_eMaterialIDs().size()) < kMaterialCount ||
        static_cast<int>(vRow->a_lNeeds().size()) < kMaterialCount) {
        return nullptr;
    }
    return vRow;
}

// The used stat at a position of the skill's row; none past the row's stats or for an
// unused column.
std::optional<JQ_StatType> UsedStat(const Shared<JQ_CharSkillBase>& vSkill, int iIndex)
{
    // The position is checked against the row's own stat list, so a skill with one stat yields
    // nothing for position 1.
    auto vBase = vSkill ? vSkill->a_vSkillBaseData() : nullptr;
    if (!vBase || iIndex < 0 || iIndex >= static_cast<int>(vBase->a_eUseSTATs().size())) {
        return std::nullopt;
    }
    const auto eStat = vBase->a_eUseSTATs()[static_cast<std::size_t>(iIndex)];
    if (eStat == kUnusedStat) {
        return std::nullopt;
    }
    return eStat;
}

// An empty result means there is no such position, which callers must keep apart from a real level
// of 0.
std::optional<int> LevelAt(const Shared<JQ_CharSkillBase>& vSkill, int iIndex)
{
    if (!vSkill || iIndex < 0 || iIndex >= static_cast<int>(vSkill->a_iSkillLevel().size())) {
        return std::nullopt;
    }
    return vSkill->a_iSkillLevel()[static_cast<std::size_t>(iIndex)];
}

// Passives keep their level in the first position. A missing record reads as level 0.
int FirstLevel(const Shared<JQ_CharSkillBase>& vSkill)
{
    return LevelAt(vSkill, 0).value_or(0);
}

// Without a chart row this is 0, and the cap checks in both views then treat the skill as being at
// its maximum.
int MaximumLevel(const Shared<JQ_CharSkillBase>& vSkill)
{
    auto vRow = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    return vRow ? vRow->getMaximumSkillLevel() : 0;
}

std::string Wealth(std::int64_t lValue)
{
    return JQ_OBJBase::InsertComma(engine::ToText(static_cast<std::int64_t>(lValue)));
}

// The name key of a skill: from the character's record, else from the chart.
std::string NameKeyOf(const Shared<JQ_CharSkillBase>& vRecord, int iSkillID)
{
    // The chart fallback lets a skill that the character has no record of still show its name in
    // conditions and hints.
    auto vRow = vRecord ? vRecord->a_vCharSkillData() : nullptr;
    if (!vRow) {
        vRow = SkillRow(iSkillID);
    }
    return vRow ? vRow->a_strNameKey() : std::string();
}

} // namespace

// ---- Set-up and clearing ----

void JQ_AncientForceSkillCtrl::ResetComponent()
{
    // The character is taken here and kept, so the views go on showing this one until the method
    // runs again. Without an account it stays null, and the lookups below return nothing.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    m_vCharacterDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    InitInfo();
}

// Brings the panel to a neutral state before a view fills it. CheckActiveButton relies on this,
// since it turns buttons on but does not hide the ones that no longer apply.
void JQ_AncientForceSkillCtrl::InitInfo()
{
    // Both are cleared before the new record is looked up, so a price worked out in between comes
    // to 0 and not to the previous skill's cost.
    m_btIndex = 0;
    m_vSkillBase = nullptr;
    for (int i = 0; i < kStatCount; ++i) {
        SetActiveSelectEnabled(i, false);
        // Each position takes taps until a view marks one as selected and switches that one's
        // collider off.
        SetvActiveSelectColliderEnabled(i, true);
        SetActiveCanLearnEnabled(i, false);
        SetSkillUpgradeInfoEnabled(i, false);
    }
    for (auto eType :
         {JQ_SkillInfoButtonType::resources, JQ_SkillInfoButtonType::item, JQ_SkillInfoButtonType::skill}) {
        SetInfoButtonEnabled(eType, false);
    }
    // The explanation is the default; ResetActive swaps it for the item list while the force is
    // still locked.
    SetSkillExplainObjEnabled(true);
    SetItemListObjEnabled(false);
    ShowObjectOf(m_vActiveSkillUpExplain, false);
}

// Passive ids are an offset from the passive base and active ids a multiple of the active base.
// Group 3 gives the passive base plus 3, while group 12 gives 12 times the active base. An id
// below 1 gives 0, which FindSkillBase treats as no skill.
int JQ_AncientForceSkillCtrl::GetSkillID(int iGroupID)
{
    if (iGroupID < 1) {
        return 0;
    }
    if (iGroupID <= kFinalGroupID) {
        return iGroupID + m_iAncientPassiveSkillBaseID;
    }
    return iGroupID * m_iAncientActiveSkillBaseID;
}

// Null covers three cases: no character bound, id 0, and a character without a record of the
// skill. A non-null result therefore also proves that m_vCharacterDB is set.
Shared<JQ_CharSkillBase> JQ_AncientForceSkillCtrl::FindSkillBase(int iSkillID) const
{
    if (!m_vCharacterDB || iSkillID == 0) {
        return nullptr;
    }
    return m_vCharacterDB->FindSKILL(iSkillID).As<JQ_CharSkillBase>();
}

// ---- Active view ----

void JQ_AncientForceSkillCtrl::ResetActive(int iGroupID, int iIndex)
{
    // An id below 1 leaves the panel as it stands, because nothing has been cleared yet.
    if (iGroupID < 1) {
        return;
    }
    auto vAncient = m_vCharacterDB ? m_vCharacterDB->GetAncientByGroupID(iGroupID) : nullptr;
    // The id must be stored before the calls below, since CheckButton, ResetSkillExplain and
    // ResetActiveCondition read it from the field.
    m_iAncicentiGroupID = iGroupID;
    InitInfo();
    m_bActive = true;
    // For a locked force this settles the buttons. For a liberated one the record is not known
    // yet, so the price comes out as 0 and the call is repeated further down.
    CheckButton(vAncient);
    ResetSkillExplain(0);
    // A missing record and a force that is not liberated are both locked: the conditions and the
    // item list are shown, and m_vSkillBase stays null, which makes AncientSkillUpgrade do
    // nothing.
    if (!vAncient || !vAncient->a_bLiberate()) {
        ShowObject(m_vSkillOpenCondition, true);
        ResetActiveCondition(vAncient);
        SetItemListObjEnabled(true);
        SetSkillExplainObjEnabled(false);
        return;
    }

    ShowObject(m_vSkillOpenCondition, false);
    SetSkillUpgradeInfoEnabled(static_cast<int>(JQ_ActiveSkillType::active_info), true);
    m_btIndex = static_cast<std::uint8_t>(iIndex);
    const int iSkillID = GetSkillID(iGroupID);
    auto vSkill = FindSkillBase(iSkillID);
    if (!vSkill) {
        m_vSkillBase = nullptr;
        return;
    }
    m_vSkillBase = vSkill;
    // A selection past the skill's stats falls back to its first stat.
    if (!UsedStat(vSkill, m_btIndex) || !LevelAt(vSkill, m_btIndex)) {
        m_btIndex = 0;
    }
    // Repeated now that the record and the checked position are set, because GetNextGold takes the
    // price from both.
    CheckButton(vAncient);
    SetActiveSelectEnabled(m_btIndex, true);
    // Tapping the position that is already selected would just redraw the same view.
    SetvActiveSelectColliderEnabled(m_btIndex, false);
    ShowObject(m_PassiveLevel, false);
    ShowObject(m_ActiveSubExplain, true);

    auto vGroupRow = GroupRow(iSkillID);
    if (!vGroupRow) {
        return;
    }
    // The level cap of an active depends on the passive of its category, whose skill id is built
    // the same way GetSkillID builds one for groups 1 to 5.
    const auto eCategory = vGroupRow->a_eCategoryID();
    const int iCategorySkillID = static_cast<int>(eCategory) + m_iAncientPassiveSkillBaseID;
    Shared<JQ_CharSkillBase> vCategoryPassive;
    int iCap = 0;
    if (!m_vCharacterDB->IsAncientPassive(eCategory)) {
        iCap = static_cast<int>(JQ_FormulaData::GetAncientActiveLevelMAX(0));
    } else {
        vCategoryPassive = FindSkillBase(iCategorySkillID);
        // Each level of the category passive raises the cap by the upgrade count, starting from
        // 10. With a count of 5, a passive at level 3 gives 3 * 5 + 10 = 25.
        iCap =
            FirstLevel(vCategoryPassive) * static_cast<int>(JQ_FormulaData::GetAncientActiveUpgradeCOUNT()) +
            10;
    }
    const int iMaximum = MaximumLevel(vSkill);

    for (int i = 0; i < kStatCount; ++i) {
        const auto eStat = UsedStat(vSkill, i);
        const auto iLevel = LevelAt(vSkill, i);
        // A one-stat skill leaves the second position hidden.
        const bool bShown = eStat && iLevel;
        ShowObjectOf(At(m_vActiveIcon, i), bShown);
        ShowObjectOf(At(m_vActiveLevelLabel, i), bShown);
        ShowObjectOf(At(m_vActiveTitleLocalize, i), bShown);
        if (!bShown) {
            SetActiveSelectEnabled(i, false);
            SetvActiveSelectColliderEnabled(i, false);
            SetActiveCanLearnEnabled(i, false);
            continue;
        }
        SetActiveIconKEY(i, JQ_FormulaData::GetStatIcon(*eStat));
        ResetLocalizeKEY(GetActiveTitleLocalize(i), JQ_FormulaData::GetStatTypename(*eStat));
        // Three cases: below the cap the mark and "level per cap" are shown; at a cap that can
        // still rise the mark goes but the numbers stay; at a cap that reaches the skill's maximum
        // the text says so.
        if (*iLevel < iCap) {
            SetActiveCanLearnEnabled(i, true);
            ResetFormatKEY(GetActiveLevelLabel(i), kValPerValKEY, {*iLevel, iCap});
        } else {
            SetActiveCanLearnEnabled(i, false);
            if (iCap >= iMaximum) {
                ResetFormatKEY(GetActiveLevelLabel(i), kMaxLevelKEY, {});
            } else {
                ResetFormatKEY(GetActiveLevelLabel(i), kValPerValKEY, {*iLevel, iCap});
            }
        }
    }

    const auto eSelected = UsedStat(vSkill, m_btIndex);
    const auto iSelectedLevel = LevelAt(vSkill, m_btIndex);
    if (!eSelected || !iSelectedLevel) {
        return;
    }
    // Written before any preview, while the record still holds the real level.
    ResetFormatKEY(GetActiveColumnValueLabel(static_cast<int>(JQ_ActiveSkillType::current_skill)),
                   GetCurrentStatTypePerformance(*eSelected), {vSkill->GetSTAT(*eSelected)});
    if (*iSelectedLevel < iCap) {
        ResetNextPreview(*eSelected);
        return;
    }
    // At the cap no upgrade is offered. CheckButton turned this button on earlier, so hiding it
    // has to come after that call.
    SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, false);
    if (iCap >= iMaximum) {
        ResetFormatKEY(GetActiveColumnValueLabel(static_cast<int>(JQ_ActiveSkillType::next_skill)),
                       kMaxLevelKEY, {});
        return;
    }
    // The next value is shown even though the cap blocks it, and the hint below names the passive
    // that matters for going further.
    ResetNextPreview(*eSelected);
    if (!m_vActiveSkillUpExplain) {
        return;
    }
    ShowObjectOf(m_vActiveSkillUpExplain, true);
    const int iFinalID = JQ_CharSkillBase::m_iAncientFinalPassiveID;
    auto vFinal = FindSkillBase(iFinalID);
    // A stat resting exactly on the second cap is pointed at the final passive for as long as that
    // one is not learned.
    if (*iSelectedLevel == static_cast<int>(JQ_FormulaData::GetAncientActiveLevelMAX(1)) &&
        !(vFinal && vFinal->a_IsLearning())) {
        ResetFormatKEY(m_vActiveSkillUpExplain, kUpgradeHint01KEY,
                       {engine::Localization::Get(NameKeyOf(vFinal, iFinalID))});
        return;
    }
    const std::string strName = engine::Localization::Get(NameKeyOf(vCategoryPassive, iCategorySkillID));
    // The category passive is named in both remaining cases. With a first cap of 10, a stat at 10
    // and the passive not learned gets the first hint; a stat at 15, capped by a passive at level
    // 1 with a count of 5, gets the second.
    const bool bFirstCap = *iSelectedLevel == static_cast<int>(JQ_FormulaData::GetAncientActiveLevelMAX(0));
    if (bFirstCap && !(vCategoryPassive && vCategoryPassive->a_IsLearning())) {
        ResetFormatKEY(m_vActiveSkillUpExplain, kUpgradeHint01KEY, {strName});
    } else {
        ResetFormatKEY(m_vActiveSkillUpExplain, kUpgradeHint02KEY, {strName});
    }
}

// Gets the next level's value by raising the selected level on the live record, recalculating,
// reading the stat and putting the old levels back. m_vSkillBase must not be null here;
// ResetActive sets it before calling.
void JQ_AncientForceSkillCtrl::ResetNextPreview(JQ_StatType eStat)
{
    // This is a copy, so the record changes only when the list is assigned back to it.
    auto vLevels = m_vSkillBase->a_iSkillLevel();
    if (m_btIndex >= vLevels.size()) {
        return;
    }
    const auto vOriginal = vLevels;
    ++vLevels[m_btIndex];
    m_vSkillBase->a_iSkillLevel(vLevels);
    m_vSkillBase->UpdateSTATs();
    ResetFormatKEY(GetActiveColumnValueLabel(static_cast<int>(JQ_ActiveSkillType::next_skill)),
                   GetNextStatTypePerformance(eStat), {m_vSkillBase->GetSTAT(eStat)});
    // Restoring the levels is not enough, since the calculated stats would still be those of the
    // raised level. Nothing may return between the raise and the second update, or the character
    // would keep a level it did not buy.
    m_vSkillBase->a_iSkillLevel(vOriginal);
    m_vSkillBase->UpdateSTATs();
}

// Fills one row per material with stored against needed amounts, then one row for the registered
// parts. Without a character or a valid chart row the labels are left alone.
void JQ_AncientForceSkillCtrl::ResetActiveCondition(const Shared<JQ_AncientForce>& vAncient)
{
    auto vRow = LiberateRow(m_iAncicentiGroupID);
    if (!m_vCharacterDB || !vRow) {
        return;
    }
    // A force without a record has stored nothing, so it is shown with zeros against the same
    // needs.
    const std::array<int, 3> vNone{};
    const auto& vStored = vAncient ? vAncient->a_lResources() : vNone;
    ResetOpenConditionValueLabel();
    ResetOpenConditionNameLabel();
    for (int i = 0; i < kMaterialCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ResetFormatKEY(
            GetOpenConditionNameLabel(i), kValKEY,
            {engine::Localization::Get(JQ_ResourceData::GetNameKeyData(vRow->a_eMaterialIDs()[k]))});
        ResetFormatKEY(GetOpenConditionValueLabel(i), kValPerValKEY,
                       {Wealth(vStored[k]), Wealth(vRow->a_lNeeds()[k])});
    }
    const int iRegistered = CheckRegistItem(vAncient);
    const int iRow = static_cast<int>(JQ_ActiveConditionType::registitem);
    ResetFormatKEY(GetOpenConditionNameLabel(iRow), kRegItemKEY, {});
    ResetFormatKEY(GetOpenConditionValueLabel(iRow), kValPerValKEY,
                   {Wealth(iRegistered), Wealth(kPartCount)});
}

// Counts the set bits among the lowest ten, one for each registered part. A value of 11, binary
// 1011, gives 3, and 1023 gives 10. No record counts as 0.
int JQ_AncientForceSkillCtrl::CheckRegistItem(const Shared<JQ_AncientForce>& vAncient)
{
    if (!vAncient) {
        return 0;
    }
    const auto iParts = static_cast<unsigned>(vAncient->a_eRegPart());
    int iCount = 0;
    for (int i = 0; i < kPartCount; ++i) {
        if ((iParts >> i) & 1U) {
            ++iCount;
        }
    }
    return iCount;
}

// Clears all name rows, because the active and passive conditions fill different numbers of them
// and a leftover row would show text of the previous group.
void JQ_AncientForceSkillCtrl::ResetOpenConditionNameLabel()
{
    for (const auto& vLabel : m_vSkillOpenConditionNameLabel) {
        ResetFormatKEY(vLabel, kValKEY, {std::string()});
    }
}

void JQ_AncientForceSkillCtrl::ResetOpenConditionValueLabel()
{
    for (const auto& vLabel : m_vOpenConditionValueLabel) {
        ResetFormatKEY(vLabel, kValKEY, {std::string()});
    }
}

// ---- Passive view ----

void JQ_AncientForceSkillCtrl::ResetPassive(int iGroupID)
{
    // Stored first, because the explanation and the buttons read the group from the field.
    m_iAncicentiGroupID = iGroupID;
    // The 1 stands for the passive view and leaves out the cooldown line.
    ResetSkillExplain(1);
    InitInfo();
    CheckButton(nullptr);
    m_bActive = false;
    ShowObject(m_PassiveLevel, true);
    ShowObject(m_ActiveSubExplain, false);

    const int iSkillID = GetSkillID(iGroupID);
    auto vGroupRow = GroupRow(iSkillID);
    if (!vGroupRow || !m_vCharacterDB) {
        return;
    }
    // Category passives raise the cap of actives and the final passive shortens cooldowns, so the
    // two are capped and displayed differently from here on.
    const bool bCategory = static_cast<int>(vGroupRow->a_eCategoryID()) < kFinalGroupID;
    if (!m_vCharacterDB->IsAncientPassive(static_cast<JQ_InfluenceType>(iGroupID))) {
        const float fCap = bCategory ? JQ_FormulaData::GetAncientCategoryPassiveLevelMAX()
                                     : JQ_FormulaData::GetAncientActiveLevelMAX(0);
        // A passive that is not open is shown at level 0 against the cap it starts with.
        ResetFormatKEY(m_vPassiveLevelLabel, kValPerValKEY, {0, static_cast<int>(fCap)});
        ShowObject(m_vSkillOpenCondition, true);
        ResetPassiveCondition();
        return;
    }

    ShowObject(m_vSkillOpenCondition, false);
    SetSkillUpgradeInfoEnabled(static_cast<int>(JQ_ActiveSkillType::passive_info), true);
    m_btIndex = 0;
    auto vSkill = FindSkillBase(iSkillID);
    if (!vSkill) {
        m_vSkillBase = nullptr;
        return;
    }
    m_vSkillBase = vSkill;
    // The first call ran without a record, so an open passive had a price of 0; this one reads the
    // cost at its current level. It must stay ahead of the cap checks, which may hide the button
    // again.
    CheckButton(nullptr);
    const int iLevel = FirstLevel(vSkill);
    const auto eStat = UsedStat(vSkill, 0);
    const int iMaximum = MaximumLevel(vSkill);
    const auto vCurrent = GetPassiveColumnValueLabel(static_cast<int>(JQ_ActiveSkillType::current_skill));
    const auto vNext = GetPassiveColumnValueLabel(static_cast<int>(JQ_ActiveSkillType::next_skill));
    const std::string strCurrentKEY = eStat ? GetCurrentStatTypePerformance(*eStat) : std::string();
    const std::string strNextKEY = eStat ? GetNextStatTypePerformance(*eStat) : std::string();

    if (bCategory) {
        // An open final passive lifts the category cap to the chart's maximum.
        const int iCap = m_vCharacterDB->IsAncientPassive(JQ_InfluenceType::Final)
                             ? iMaximum
                             : static_cast<int>(JQ_FormulaData::GetAncientCategoryPassiveLevelMAX());
        const int iUpgrade = static_cast<int>(JQ_FormulaData::GetAncientActiveUpgradeCOUNT());
        ResetFormatKEY(m_vPassiveLevelLabel, kValPerValKEY, {iLevel, iCap});
        // The same formula as the cap in ResetActive, so the label shows the level up to which
        // this passive lets actives go. With a count of 5, level 2 reads 20 and the next level 25.
        ResetFormatKEY(vCurrent, strCurrentKEY, {iLevel * iUpgrade + 10});
        if (iLevel < iCap) {
            ResetFormatKEY(vNext, strNextKEY, {(iLevel + 1) * iUpgrade + 10});
            return;
        }
        SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, false);
        if (iCap < iMaximum) {
            ResetFormatKEY(vNext, strNextKEY, {(iLevel + 1) * iUpgrade + 10});
            if (m_vActiveSkillUpExplain) {
                ShowObjectOf(m_vActiveSkillUpExplain, true);
                const int iFinalID = JQ_CharSkillBase::m_iAncientFinalPassiveID;
                // This branch is reached just when the final passive is not open, so its name is
                // taken from the chart without looking for a record.
                ResetFormatKEY(m_vActiveSkillUpExplain, kUpgradeHint01KEY,
                               {engine::Localization::Get(NameKeyOf(nullptr, iFinalID))});
            }
            return;
        }
        ResetFormatKEY(vNext, kMaxLevelKEY, {});
        return;
    }

    // The product of this step and the level is the percentage that GetSkillIReuseTime takes off.
    // With a step of 2, level 4 shows 8 and the next level 10.
    const int iCoolTime = static_cast<int>(JQ_FormulaData::GetAncientFinalPassiveCoolTimeCOUNT());
    ResetFormatKEY(m_vPassiveLevelLabel, kValPerValKEY, {iLevel, iMaximum});
    ResetFormatKEY(vCurrent, strCurrentKEY,
                   {engine::Format(engine::Localization::Get(kRateKEY), {iCoolTime * iLevel})});
    if (iLevel < iMaximum) {
        ResetFormatKEY(vNext, strNextKEY,
                       {engine::Format(engine::Localization::Get(kRateKEY), {iCoolTime * (iLevel + 1)})});
        return;
    }
    SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, false);
    ResetFormatKEY(vNext, kMaxLevelKEY, {});
}

// Shows each condition as 0 or 1 out of 1. The final passive depends on the category passives, and
// a category passive depends on the forces of its groups.
void JQ_AncientForceSkillCtrl::ResetPassiveCondition()
{
    if (!m_vCharacterDB) {
        return;
    }
    ResetOpenConditionValueLabel();
    ResetOpenConditionNameLabel();
    if (m_iAncicentiGroupID == kFinalGroupID) {
        const int iCount = static_cast<int>(JQ_FinalPassiveConditionType::Count);
        for (int iRow = 0; iRow < iCount; ++iRow) {
            // Rows count from 0 but passive groups from 1, so row 0 describes group 1.
            const int j = iRow + 1;
            const bool bOpen = m_vCharacterDB->IsAncientPassive(static_cast<JQ_InfluenceType>(j));
            ResetFormatKEY(GetOpenConditionNameLabel(iRow), kValKEY,
                           {engine::Localization::Get(GetSkilNameKey(j))});
            ResetFormatKEY(GetOpenConditionValueLabel(iRow), kValPerValKEY, {bOpen ? 1 : 0, 1});
        }
        return;
    }
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    const auto it = dicCategory.find(static_cast<JQ_InfluenceType>(m_iAncicentiGroupID));
    if (it == dicCategory.end()) {
        return;
    }
    const auto& vGroups = it->second;
    // The list holds the groups class by class, n per class.
    const int n = static_cast<int>(vGroups.size()) / 3;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const int k = vAccount ? vAccount->a_btSlotIndex() : 0;
    // Limited by both the rows on the panel and the groups per class, so a row is never filled
    // from the next class's groups.
    const int iCount = std::min(static_cast<int>(JQ_CategoryPassiveConditionType::count), n);
    for (int iRow = 0; iRow < iCount; ++iRow) {
        const auto iPos = static_cast<std::size_t>(k * n + iRow);
        if (iPos >= vGroups.size() || !vGroups[iPos]) {
            continue;
        }
        const int iGroupID = vGroups[iPos]->a_iID();
        auto vAncient = m_vCharacterDB->GetAncientByGroupID(iGroupID);
        const bool bLiberated = vAncient && vAncient->a_bLiberate();
        ResetFormatKEY(GetOpenConditionNameLabel(iRow), kValKEY,
                       {engine::Localization::Get(GetSkilNameKey(iGroupID))});
        ResetFormatKEY(GetOpenConditionValueLabel(iRow), kValPerValKEY, {bLiberated ? 1 : 0, 1});
    }
}

// ---- Buttons and price ----

void JQ_AncientForceSkillCtrl::CheckButton(const Shared<JQ_AncientForce>& vAncient)
{
    // The group id decides and not the record, which is why ResetPassive can pass null.
    if (m_iAncicentiGroupID >= 1 && m_iAncicentiGroupID <= kFinalGroupID) {
        CheckPassiveButton();
    } else {
        CheckActiveButton(vAncient);
    }
}

// The button is shown for locked and open passives alike; what differs is whether the price is for
// learning or for a level. ResetPassive hides the button afterwards once the cap is reached.
void JQ_AncientForceSkillCtrl::CheckPassiveButton()
{
    SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, true);
    const bool bOpen = m_vCharacterDB &&
                       m_vCharacterDB->IsAncientPassive(static_cast<JQ_InfluenceType>(m_iAncicentiGroupID));
    CheckSkillGold(bOpen ? JQ_SkillGoldType::up : JQ_SkillGoldType::learn);
}

// Picks the buttons for a force: upgrade when liberated, otherwise whichever of item, resources
// and learn applies. It may show several at once, for example item and resources while both are
// still lacking.
void JQ_AncientForceSkillCtrl::CheckActiveButton(const Shared<JQ_AncientForce>& vAncient)
{
    if (!m_vCharacterDB) {
        return;
    }
    if (vAncient && vAncient->a_bLiberate()) {
        SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, true);
        CheckSkillGold(JQ_SkillGoldType::up);
        return;
    }
    auto vRow = LiberateRow(m_iAncicentiGroupID);
    if (!vRow) {
        return;
    }
    // Shown first and taken away again below, either because m_bAncentItme is set or because all
    // ten parts are registered.
    SetNoneItemTextObjEnabled(true);
    if (m_bAncentItme) {
        SetInfoButtonEnabled(JQ_SkillInfoButtonType::item, true);
        SetNoneItemTextObjEnabled(false);
    }
    if (!vAncient) {
        SetInfoButtonEnabled(JQ_SkillInfoButtonType::resources, true);
        return;
    }
    bool bShort = false;
    for (int i = 0; i < kMaterialCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // One material below its need is enough to offer the resources button, so the loop stops
        // at the first.
        if (vAncient->a_lResources()[k] < vRow->a_lNeeds()[k]) {
            SetInfoButtonEnabled(JQ_SkillInfoButtonType::resources, true);
            bShort = true;
            break;
        }
    }
    // Learning needs both conditions: all three materials covered and ten parts registered.
    if (!bShort && CheckRegistItem(vAncient) == kPartCount) {
        SetInfoButtonEnabled(JQ_SkillInfoButtonType::skill, true);
        CheckSkillGold(JQ_SkillGoldType::learn);
    }
    if (static_cast<int>(vAncient->a_eRegPart()) == kAllParts) {
        SetNoneItemTextObjEnabled(false);
    }
}

// The upgrade price comes from the selected record and position, the learning price from the
// group's chart row. If that row is missing, the label keeps its last price.
void JQ_AncientForceSkillCtrl::CheckSkillGold(JQ_SkillGoldType eType)
{
    if (eType == JQ_SkillGoldType::up) {
        ResetLocalizeKEY(GetmSkillGoldTYPE(), kSkillUpKEY);
        ResetSkillOpenGold(GetNextGold());
        return;
    }
    ResetLocalizeKEY(GetmSkillGoldTYPE(), kSkillLearnKEY);
    if (auto vRow = LiberateRow(m_iAncicentiGroupID)) {
        ResetSkillOpenGold(vRow->a_lLiberateCost());
    }
}

// The chart is asked for the cost at the stat's present level, the one the upgrade starts from.
// Without a record or row the price is 0.
std::int64_t JQ_AncientForceSkillCtrl::GetNextGold()
{
    auto vRow = m_vSkillBase ? m_vSkillBase->a_vCharSkillData() : nullptr;
    if (!vRow) {
        return 0;
    }
    return vRow->getCostGold(LevelAt(m_vSkillBase, m_btIndex).value_or(0));
}

void JQ_AncientForceSkillCtrl::ResetSkillOpenGold(std::int64_t lGold)
{
    auto vLabel = GetSkillGoldValueLabel();
    // 999,999 is written out in full, while 1,234,567 becomes 1234 in the thousands format, the
    // remainder being dropped.
    if (lGold < kLargePrice) {
        ResetWealth(vLabel, lGold);
    } else {
        ResetFormatKEY(vLabel, kThousandsKEY, {lGold / 1000});
    }
    auto vIcon = GetSkillGoldICON();
    if (vLabel && vIcon) {
        // The icon sits to the left of the number, so the text has to be set before the width is
        // read. A label 80 wide puts it at -110.
        vIcon->SetLocalPosition({-30.0f - static_cast<float>(vLabel->Width()), 0.0f, 0.0f});
    }
}

// ---- Explanation ----

void JQ_AncientForceSkillCtrl::ResetSkillExplain(int iIndex)
{
    if (m_vSkillIcon) {
        m_vSkillIcon->SetSpriteName(GetSkillICONName(m_iAncicentiGroupID));
    }
    ResetLocalizeKEY(m_vSkillExplain, GetSkillIExplainKEY(m_iAncicentiGroupID));
    auto vFirst = At(m_vSkillSubExplain, 0);
    // Position 0 means the active view, the one with a cooldown line to fill and place.
    if (iIndex != 0 || !vFirst) {
        return;
    }
    ResetFormatKEY(vFirst, kCooldownKEY, {GetSkillIReuseTime(m_iAncicentiGroupID)});
    StartRoutine(ResetExplainPosition());
}

// Stacks the two lines under the explanation according to its height. With the explanation at y 0
// and 60 high, the first line goes to -50; if that line is 20 high, the second goes to -90.
engine::Routine JQ_AncientForceSkillCtrl::ResetExplainPosition()
{
    // The explanation's label has its height only after the next layout.
    co_await engine::NextFrame{};
    // Looked up after the wait, so the widgets are checked as they are in the new frame.
    auto vExplain = m_vSkillExplain ? m_vSkillExplain->GetObject()->GetComponent<engine::Label>() : nullptr;
    auto vFirst = At(m_vSkillSubExplain, 0);
    if (!vExplain || !vFirst) {
        co_return;
    }
    const auto vPos = vExplain->GetObject()->LocalPosition();
    const float fHeight = static_cast<float>(vExplain->Height());
    vFirst->GetObject()->SetLocalPosition({vPos.x, vPos.y - (fHeight - 10.0f), vPos.z});
    if (auto vSecond = At(m_vSkillSubExplain, 1)) {
        const auto vFirstPos = vFirst->GetObject()->LocalPosition();
        const float fFirstHeight = static_cast<float>(vFirst->Height());
        vSecond->GetObject()->SetLocalPosition(
            {vFirstPos.x, vFirstPos.y - fFirstHeight - 20.0f, vFirstPos.z});
    }
}

// ---- Facts about a group's skill ----

std::string JQ_AncientForceSkillCtrl::GetSkilNameKey(int iGroupID)
{
    if (iGroupID < 1) {
        return {};
    }
    const int iSkillID = GetSkillID(iGroupID);
    return NameKeyOf(FindSkillBase(iSkillID), iSkillID);
}

// Prefers the row held by the character's record and falls back to the chart, so a skill not yet
// owned still has its icon.
std::string JQ_AncientForceSkillCtrl::GetSkillICONName(int iGroupID)
{
    if (iGroupID < 1) {
        return {};
    }
    const int iSkillID = GetSkillID(iGroupID);
    auto vRecord = FindSkillBase(iSkillID);
    auto vRow = vRecord ? vRecord->a_vCharSkillData() : nullptr;
    if (!vRow) {
        vRow = SkillRow(iSkillID);
    }
    return vRow ? vRow->a_strIconSprite() : std::string();
}

std::string JQ_AncientForceSkillCtrl::GetSkillIExplainKEY(int iGroupID)
{
    if (iGroupID < 1) {
        return {};
    }
    const int iSkillID = GetSkillID(iGroupID);
    auto vRecord = FindSkillBase(iSkillID);
    auto vRow = vRecord ? vRecord->a_vCharSkillData() : nullptr;
    if (!vRow) {
        vRow = SkillRow(iSkillID);
    }
    return vRow ? vRow->a_strExplainKey() : std::string();
}

// Gives the cooldown after the final passive's reduction if the character has a record of the
// skill and that passive is open; otherwise the plain chart value.
float JQ_AncientForceSkillCtrl::GetSkillIReuseTime(int iGroupID)
{
    if (iGroupID < 1) {
        return 0.0f;
    }
    const int iSkillID = GetSkillID(iGroupID);
    auto vRecord = FindSkillBase(iSkillID);
    auto vRecordRow = vRecord ? vRecord->a_vCharSkillData() : nullptr;
    // The character needs no check of its own here: FindSkillBase returns no record without one,
    // and the condition stops at the missing row.
    if (vRecordRow && m_vCharacterDB->IsAncientPassive(JQ_InfluenceType::Final)) {
        const float fReuse = vRecordRow->a_fReuseTime();
        auto vFinal = FindSkillBase(JQ_CharSkillBase::m_iAncientFinalPassiveID);
        if (!vFinal) {
            return fReuse;
        }
        const int iCut =
            static_cast<int>(JQ_FormulaData::GetAncientFinalPassiveCoolTimeCOUNT()) * FirstLevel(vFinal);
        // The cut is a percentage. A cooldown of 20 with a step of 2 and a final passive at level
        // 5 gives a cut of 10, so 20 + 10 * -0.2 = 18.
        return fReuse + static_cast<float>(iCut) * (fReuse / -100.0f);
    }
    auto vRow = SkillRow(iSkillID);
    return vRow ? vRow->a_fReuseTime() : 0.0f;
}

// ---- Stat selection and stat-up ----

void JQ_AncientForceSkillCtrl::ClickStatIconSelect(Ref<JQ_IndexCtrl> vIndexCtrl)
{
    if (!vIndexCtrl) {
        return;
    }
    // Redraws the whole view with the tapped position; one that the skill does not have falls back
    // to the first there.
    ResetActive(m_iAncicentiGroupID, vIndexCtrl->a_iIndex());
}

// Starts a stat-up for the selected position. It does nothing without a learned record, which
// includes every locked view, as InitInfo clears the record.
void JQ_AncientForceSkillCtrl::AncientSkillUpgrade()
{
    if (!m_vSkillBase || !m_vSkillBase->a_IsLearning()) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Switched off before the routine starts, so a second tap cannot send another request while
    // this one is running.
    if (vAccount->IsSyncAPI() && m_vUpgradeButtonCollider) {
        m_vUpgradeButtonCollider->SetEnabled(false);
    }
    // Record and position go in as copies, so choosing another skill or stat during the call does
    // not change what is being upgraded.
    StartRoutine(RunSkillUpgrade(m_vSkillBase, m_btIndex));
}

engine::Routine JQ_AncientForceSkillCtrl::RunSkillUpgrade(Shared<JQ_CharSkillBase> vSkillBase,
                                                          std::uint8_t btIndex)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    // Must be cleared before the call, since the completion may set it while the routine is
    // waiting.
    m_bStatUpCompleted = false;
    co_await vAccount->DoAPI_SKILL_STATUP(vSkillBase, btIndex, 0, false);
    // A refusal, an ignored retry box or a cancelled sync box ends the call without the
    // completion; the button must take taps again.
    if (!m_bStatUpCompleted && m_vUpgradeButtonCollider) {
        m_vUpgradeButtonCollider->SetEnabled(true);
    }
}

// Sets the flag first, which tells the waiting routine that the button has been dealt with, and
// then redraws so that levels, price and caps follow the new state.
void JQ_AncientForceSkillCtrl::OnAPI_SKILL_STATUP_COMPLETE()
{
    m_bStatUpCompleted = true;
    if (m_vUpgradeButtonCollider) {
        m_vUpgradeButtonCollider->SetEnabled(true);
    }
    if (m_bActive) {
        // The position is passed by value, so it survives InitInfo setting the field back to 0 and
        // the same stat stays selected.
        ResetActive(m_iAncicentiGroupID, m_btIndex);
    } else {
        ResetPassive(m_iAncicentiGroupID);
    }
}

bool JQ_AncientForceSkillCtrl::IsUpgradeEnabled() const
{
    return m_vUpgradeButtonCollider && m_vUpgradeButtonCollider->IsEnabled();
}

// The enum value is the position in the list, so the buttons have to be listed in the enum's
// order.
Ref<engine::Object> JQ_AncientForceSkillCtrl::GetInfoButton(JQ_SkillInfoButtonType eType) const
{
    return At(m_vSkillInfoButtons, static_cast<int>(eType));
}

// ---- Parts ----

void JQ_AncientForceSkillCtrl::SetActiveSelectEnabled(int iIndex, bool bEnabled)
{
    // A position without a widget is skipped, which lets the views loop over both stats without
    // checking list sizes.
    ShowObject(At(m_vActiveSelect, iIndex), bEnabled);
}

// Switches the collider and not its object, so a position stays visible while it stops taking
// taps.
void JQ_AncientForceSkillCtrl::SetvActiveSelectColliderEnabled(int iIndex, bool bEnabled)
{
    if (auto vCollider = At(m_vActiveSelectCollider, iIndex)) {
        vCollider->SetEnabled(bEnabled);
    }
}

void JQ_AncientForceSkillCtrl::SetActiveCanLearnEnabled(int iIndex, bool bEnabled)
{
    ShowObject(At(m_vActiveCanLearn, iIndex), bEnabled);
}

void JQ_AncientForceSkillCtrl::SetSkillUpgradeInfoEnabled(int iIndex, bool bEnabled)
{
    ShowObject(At(m_vSkillUpgradeInfo, iIndex), bEnabled);
}

void JQ_AncientForceSkillCtrl::SetInfoButtonEnabled(JQ_SkillInfoButtonType eType, bool bEnabled)
{
    ShowObject(GetInfoButton(eType), bEnabled);
}

void JQ_AncientForceSkillCtrl::SetSkillExplainObjEnabled(bool bEnabled)
{
    ShowObject(m_vSkillExplainObj, bEnabled);
}

// Set opposite to the explanation object by InitInfo and ResetActive, so that one of the two is
// shown.
void JQ_AncientForceSkillCtrl::SetItemListObjEnabled(bool bEnabled)
{
    ShowObject(m_vItemListObj, bEnabled);
}

// InitInfo does not touch this text; CheckActiveButton decides it while a force is locked.
void JQ_AncientForceSkillCtrl::SetNoneItemTextObjEnabled(bool bEnabled)
{
    ShowObject(m_vNoneItemTextObj, bEnabled);
}

void JQ_AncientForceSkillCtrl::SetActiveIconKEY(int iIndex, const std::string& strKEY)
{
    if (auto vIcon = At(m_vActiveIcon, iIndex)) {
        vIcon->SetSpriteName(strKEY);
    }
}

Ref<engine::Localize> JQ_AncientForceSkillCtrl::GetActiveTitleLocalize(int iIndex) const
{
    return At(m_vActiveTitleLocalize, iIndex);
}

Ref<engine::Label> JQ_AncientForceSkillCtrl::GetActiveLevelLabel(int iIndex) const
{
    return At(m_vActiveLevelLabel, iIndex);
}

// Takes a JQ_ActiveSkillType value as its position, current_skill or next_skill, so the list's
// order must match the enum.
Ref<engine::Label> JQ_AncientForceSkillCtrl::GetActiveColumnValueLabel(int iIndex) const
{
    return At(m_vActiveColumnValueLabel, iIndex);
}

Ref<engine::Label> JQ_AncientForceSkillCtrl::GetPassiveColumnValueLabel(int iIndex) const
{
    return At(m_vPassiveColumnValueLabel, iIndex);
}

// Rows are shared by both views: materials and then registered parts for an active, the required
// passives or forces for a passive.
Ref<engine::Label> JQ_AncientForceSkillCtrl::GetOpenConditionNameLabel(int iIndex) const
{
    return At(m_vSkillOpenConditionNameLabel, iIndex);
}

Ref<engine::Label> JQ_AncientForceSkillCtrl::GetOpenConditionValueLabel(int iIndex) const
{
    return At(m_vOpenConditionValueLabel, iIndex);
}

Ref<engine::Localize> JQ_AncientForceSkillCtrl::GetmSkillGoldTYPE() const
{
    return m_vSkillGoldTYPE;
}

Ref<engine::Label> JQ_AncientForceSkillCtrl::GetSkillGoldValueLabel() const
{
    return m_vSkillGoldValueLabel;
}

Ref<engine::Object> JQ_AncientForceSkillCtrl::GetSkillGoldICON() const
{
    return m_vSkillGoldICON;
}
