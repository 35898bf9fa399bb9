/*
 * Runs a popup that re-rolls a costume's three parts or stats, or shows a bought costume.
 * ResetCTRL stores the item, mode and close callback, then draws everything. In the re-roll modes
 * a button leads to a price question, its OK to DoModify or DoRollback, and these to an account
 * call. ModifyResponse stores the new ids in m_iNews and redraws. While m_iNews is empty, the new
 * columns stay hidden and the other roll-back button is shown. The old columns come from
 * m_vTemplateCostume, which also supplies the ids a roll-back sends.
 */
#include "game/costume/JQ_CostumeModifyCtrl.h"

#include <cstdint>
#include <utility>

#include <glm/vec4.hpp>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_CostumeModifyCtrl, FIELD(m_vViewByType), FIELD(m_vModifyTitle), FIELD(m_vCostumeName),
                FIELD(m_vEquipSlot), FIELD(m_vUpgrade), FIELD(m_vIcon), FIELD(m_vIconBG), FIELD(m_vElement),
                FIELD(m_vRarity), FIELD(m_vOldPartIcons), FIELD(m_vNewPartIcons), FIELD(m_vOldPartNames),
                FIELD(m_vNewPartNames), FIELD(m_vOldStatNames), FIELD(m_vNewStatNames),
                FIELD(m_vOldStatValues), FIELD(m_vNewStatValues), FIELD(m_vModifyBtnName), FIELD(m_vCost),
                FIELD(m_vButtons), FIELD(m_vPartQuestionMarks), FIELD(m_vStatQuestionMarks),
                FIELD(m_vPurchaseActionTrigger), FIELD(m_vPartActionTrigger), FIELD(m_vStatActionTrigger),
                FIELD(m_vPurchaseStatVALUEs), FIELD(m_vPurchaseStatNAMEs), FIELD(m_vPurchasePartICONs),
                FIELD(m_vPurchasePartNAMEs), METHOD(ModifyByType), METHOD(OnRollBack), METHOD(Close),
                METHOD(OnOK), METHOD(EndOfEffect), METHOD(DoModify), METHOD(DoRollback),
                METHOD(ModifyResponse))

namespace {

using Mode = JQ_CostumeModifyType;

// Stat values and prices share this format, so changing it alters both.
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
constexpr const char* kOkKEY = "text_key_ui_ok";
constexpr const char* kCancelKEY = "text_key_ui_cancel";

// Buttons by index.
constexpr int kButtonRollback = 0;
constexpr int kButtonModify = 1;
constexpr int kButtonOK = 2;
// Takes the place of kButtonRollback until a re-roll has been answered; ResetButtons shows one of
// the two, not both.
constexpr int kButtonNoRollback = 3;

// Also supplies the caption of the modify button. Modes without a title get an empty key.
const char* TitleKey(Mode eMode)
{
    switch (eMode) {
    case Mode::Part:
        return "text_key_ui_costume_part_change";
    case Mode::Stat:
        return "text_key_ui_costume_stat_change";
    case Mode::PurchaseResult:
        return "text_key_ui_item_result_text";
    default:
        return "";
    }
}

// Every mode other than Part gets the stat question, so callers must rule out the remaining modes
// first, as ModifyByType does.
const char* ConfirmKey(Mode eMode)
{
    return eMode == Mode::Part ? "text_key_ui_costume_chemi_modify_cost"
                               : "text_key_ui_costume_stat_modify_cost";
}

// A stat type the formula table knows; others are drawn blank.
bool IsStat(int iStat)
{
    return iStat >= 0 && iStat < static_cast<int>(JQ_StatType::Count);
}

// A received stat id: the type + 1, and 0 for anything at or below 0.
int StatOfWire(int iWire)
{
    // Wire id 5 becomes type 4; DoRollback adds the 1 again when it sends stat types back.
    return iWire > 0 ? iWire - 1 : 0;
}

// Null while there is no chart manager, so each caller checks the result before use.
Ref<JQ_AccountCtrl> AccountCtrl()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

void SetKey(const Ref<engine::Localize>& vKEY, const std::string& strKEY)
{
    if (vKEY) {
        vKEY->SetKey(strKEY);
    }
}

// An empty key leaves the label's text alone, so a blank row clears the text too.
void BlankKey(const Ref<engine::Localize>& vKEY)
{
    SetKey(vKEY, {});
    // The label is looked up on the same object that holds the Localize component.
    if (auto vLabel = vKEY ? vKEY->GetObject()->GetComponent<engine::Label>() : nullptr) {
        vLabel->SetText({});
    }
}

void SetSprite(const Ref<engine::Sprite>& vSprite, const std::string& strName)
{
    if (vSprite) {
        vSprite->SetSpriteName(strName);
    }
}

// Each reveal object is switched on and its effects start again from the beginning.
void StartTriggers(const std::vector<Ref<engine::Object>>& vTriggers)
{
    for (const auto& vTrigger : vTriggers) {
        if (!vTrigger) {
            continue;
        }
        vTrigger->SetActive(true);
        // After an earlier re-roll these tweens may already have run to their end, so each is
        // rewound before it plays. Tweens on child objects are included.
        for (auto& vTween : engine::Tween::OnOrBelow(vTrigger)) {
            if (vTween) {
                vTween->ResetToBeginning();
                vTween->PlayForward();
            }
        }
    }
}

// Rewinds without playing, and only the position tweens on the object itself, not those on its
// children.
void ResetPositionTweens(const Ref<engine::Object>& vObject)
{
    if (!vObject) {
        return;
    }
    for (auto& vTween : vObject->GetComponents<engine::TweenPosition>()) {
        vTween->ResetToBeginning();
    }
}

template <class T> Ref<engine::Object> ObjectOf(const Ref<T>& vWidget)
{
    return vWidget ? vWidget->GetObject() : nullptr;
}

} // namespace

// Part numbers 0 to 9 index both the icon table and the name keys, so the order here must match
// the numeric values of the applied parts: part 2 draws item_helmet_nobase.
JQ_CostumeModifyCtrl::JQ_CostumeModifyCtrl()
    : m_strEquipSlotSpriteNames{"icon_key_4", "icon_key_3", "icon_key"},
      m_strPartIconNames{"item_weapon_nobase",   "item_Armor_nobase",    "item_helmet_nobase",
                         "item_shoulder_nobase", "item_Cloak_nobase",    "item_Gloves_nobase",
                         "item_shose_nobase",    "item_necklace_nobase", "item_earing_nobase",
                         "item_ring_nobase"}
{
    for (int i = 0; i < m_iPART_COUNT; ++i) {
        const int iNumber = i + 1;
        // Name keys count from 1 with two digits: part 0 ends in 01, and part 9 ends in 10 without
        // the added zero.
        m_strPartName[static_cast<std::size_t>(i)] = std::string("text_key_ui_ranking_item_category_") +
                                                     (iNumber < 10 ? "0" : "") + std::to_string(iNumber);
    }
}

// ---- Filling ----

void JQ_CostumeModifyCtrl::ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                                     JQ_CostumeModifyType eTYPE, Shared<Callback> vCloseDelegate)
{
    // A host reopening the popup after a roll-back relies on input coming back here.
    SetUIInput(true);
    // Without an item or a character the popup keeps its previous content and callback; only the
    // input has been switched on.
    if (!vITEM || !vCharCTRL) {
        return;
    }
    m_vCharCTRL = vCharCTRL;
    m_eModifyType = eTYPE;
    m_vCloseDelegate = std::move(vCloseDelegate);
    m_vRealCostume = vITEM;
    // Has to come before ResetContents and ResetButtons, which both read it: ids left from an
    // earlier opening would be drawn as a fresh result for this costume.
    m_iNews.reset();
    SetKey(m_vModifyTitle, TitleKey(eTYPE));
    // A purchase has nothing to undo, so the real item is drawn. The re-roll modes draw from a
    // separate copy, which keeps the old values even if the real item changes.
    if (eTYPE == Mode::PurchaseResult) {
        ResetCostumeIconSet(m_vRealCostume);
    } else {
        MakeCopyCostumeDATA(m_vRealCostume);
        ResetCostumeIconSet(m_vTemplateCostume);
    }
    ResetView();
    ResetContents();
    ResetButtons();
}

// Builds a new item from the same chart row, takes over the base values, then writes the stat
// slots one by one. The result is null if there is no costume or the item can't be created, and
// users of the copy check for that.
Shared<JQ_CostumeItem> JQ_CostumeModifyCtrl::CopyCostume(const Shared<JQ_CostumeItem>& vCostume)
{
    if (!vCostume) {
        return nullptr;
    }
    auto vCopy = JQ_CostumeItem::CreateCostume(vCostume->a_vCostumeItemData());
    if (!vCopy) {
        return nullptr;
    }
    vCopy->CopyBase(*vCostume);
    // Stops at the smaller of the used-stat count and three: with two used stats, slots 0 and 1
    // are written and slot 2 is not touched here.
    for (int i = 0; i < vCostume->a_iUseSTATs() && i < m_iVALUE_COUNT; ++i) {
        const JQ_StatType eType = vCostume->a_vUseSTATs()[static_cast<std::size_t>(i)];
        vCopy->SetUseSTAT(i, eType);
        vCopy->UpdateSTAT(eType);
    }
    // Runs once, after all slots hold their types.
    vCopy->UpdateSTATs();
    return vCopy;
}

void JQ_CostumeModifyCtrl::MakeCopyCostumeDATA(const Shared<JQ_CostumeItem>& vCostume)
{
    m_vTemplateCostume = CopyCostume(vCostume);
}

void JQ_CostumeModifyCtrl::ResetCostumeIconSet(const Shared<JQ_CostumeItem>& vCostume)
{
    if (!vCostume) {
        return;
    }
    // The row may be null; name key and icon name then become empty strings.
    const auto& vRow = vCostume->a_vCostumeItemData();
    SetKey(m_vCostumeName, vRow ? vRow->a_strNameKey() : std::string());
    if (m_eModifyType == Mode::PurchaseResult) {
        SetActive(m_vEquipSlot, false);
    } else {
        SetActive(m_vEquipSlot, true);
        auto vCharDB = m_vCharCTRL ? m_vCharCTRL->a_vCharacterDB() : nullptr;
        // Asks about the real costume even when the icons are drawn from the copy, since the copy
        // is a separate object made for display.
        if (vCharDB && m_vEquipSlot && vCharDB->IsCostumeEquipped(m_vRealCostume, vCharDB->a_eGearSetID())) {
            const auto iSet = static_cast<std::size_t>(vCharDB->a_eGearSetID());
            // Only three gear sets have a sprite name; a higher set id leaves the current sprite
            // in place.
            if (iSet < m_strEquipSlotSpriteNames.size()) {
                m_vEquipSlot->SetSpriteName(m_strEquipSlotSpriteNames[iSet]);
            }
        }
    }
    ResetFormatKEY(m_vUpgrade, "text_key_ui_format_val", {vCostume->a_iUpgrade()});
    // Scales the rating colour from 0-255 channels to 0-1, so 51 becomes 0.2. The icon background
    // and the rarity label share the result.
    const glm::vec4 vColor = glm::vec4(JQ_ResMGR::GetRatingColor(vCostume->a_eGrade())) / 255.0f;
    if (m_vIconBG) {
        m_vIconBG->SetColor(vColor);
    }
    SetSprite(m_vIcon, vRow ? vRow->a_strIconSprite() : std::string());
    SetSprite(m_vElement, JQ_ResMGR::GetElementIconName(vCostume->a_eElementType()));
    SetKey(m_vRarity, JQ_ResMGR::GetGradeName(vCostume->a_eGrade()));
    if (auto vLabel = m_vRarity ? m_vRarity->GetObject()->GetComponent<engine::Label>() : nullptr) {
        vLabel->SetColor(vColor);
    }
}

void JQ_CostumeModifyCtrl::ResetView()
{
    // The position in the list is the mode's numeric value, so the views must be listed in the
    // enum's order. At most one ends up active.
    for (std::size_t i = 0; i < m_vViewByType.size(); ++i) {
        SetActive(m_vViewByType[i], static_cast<int>(i) == static_cast<int>(m_eModifyType));
    }
    // A bought costume is already known when the popup opens, so its reveal starts at once. The
    // part and stat reveals wait until there are new ids.
    if (m_eModifyType == Mode::PurchaseResult) {
        StartTriggers(m_vPurchaseActionTrigger);
    }
}

// Runs on opening, after a successful re-roll and after a refused one. It draws from stored state
// alone, so it can be repeated at any time.
void JQ_CostumeModifyCtrl::ResetContents()
{
    switch (m_eModifyType) {
    case Mode::Part:
        ResetPartINFOs();
        break;
    case Mode::Stat:
        ResetStatINFOs();
        break;
    case Mode::PurchaseResult:
        ResetPurchaseResultINFOs();
        break;
    default:
        break;
    }
}

// Takes a plain int so that -1, used when there is no template copy, and 255 for no part both fall
// outside the range and give an empty name.
std::string JQ_CostumeModifyCtrl::PartIconName(int iPart) const
{
    return iPart >= 0 && iPart < m_iPART_COUNT ? m_strPartIconNames[static_cast<std::size_t>(iPart)]
                                               : std::string();
}

std::string JQ_CostumeModifyCtrl::PartNameKey(int iPart) const
{
    return iPart >= 0 && iPart < m_iPART_COUNT ? m_strPartName[static_cast<std::size_t>(iPart)]
                                               : std::string();
}

void JQ_CostumeModifyCtrl::ResetPartINFOs()
{
    // With a result present, the new names are made fully transparent before the triggers start.
    // No method here raises the alpha again, so that is left to the reveal effects.
    if (m_iNews) {
        for (const auto& vName : m_vNewPartNames) {
            if (auto vLabel = vName ? vName->GetObject()->GetComponent<engine::Label>() : nullptr) {
                vLabel->SetAlpha(0.0f);
            }
        }
        for (const auto& vMark : m_vPartQuestionMarks) {
            SetActive(vMark, false);
        }
        StartTriggers(m_vPartActionTrigger);
    }
    // Without new ids all three new rows are hidden. With ids 2, 255 and 0, the first row shows
    // the helmet, the second is hidden and the third shows the weapon.
    for (int i = 0; i < m_iVALUE_COUNT; ++i) {
        // A part outside the ten (none is 255) gets neither icon nor name.
        const std::string strNewName = m_iNews ? PartNameKey((*m_iNews)[static_cast<std::size_t>(i)]) : "";
        auto vNewIcon = At(m_vNewPartIcons, i);
        const std::string strNewIcon = m_iNews ? PartIconName((*m_iNews)[static_cast<std::size_t>(i)]) : "";
        SetSprite(vNewIcon, strNewIcon);
        // Also brings back the icons that DoModify switched off before the call, whether it
        // succeeded or was refused.
        SetActive(vNewIcon, !strNewIcon.empty());
        auto vNewName = At(m_vNewPartNames, i);
        SetActive(vNewName, !strNewName.empty());
        SetKey(vNewName, strNewName);

        const int iOld =
            m_vTemplateCostume
                ? static_cast<int>(m_vTemplateCostume->a_eApplyParts()[static_cast<std::size_t>(i)])
                : -1;
        SetSprite(At(m_vOldPartIcons, i), PartIconName(iOld));
        SetActive(At(m_vOldPartIcons, i), !PartIconName(iOld).empty());
        auto vOldName = At(m_vOldPartNames, i);
        SetActive(vOldName, !PartNameKey(iOld).empty());
        SetKey(vOldName, PartNameKey(iOld));
    }
}

void JQ_CostumeModifyCtrl::ResetStatINFOs()
{
    if (!m_vTemplateCostume) {
        return;
    }
    // A scratch item with the template's base values works out what the new stats are worth.
    // Writing the new types into the template instead would destroy the old column and the ids for
    // a roll-back.
    auto vDisplay = JQ_CostumeItem::CreateCostume(m_vTemplateCostume->a_vCostumeItemData());
    if (vDisplay) {
        vDisplay->CopyBase(*m_vTemplateCostume);
    }
    std::array<int, m_iVALUE_COUNT> iNewStats{};
    if (m_iNews) {
        for (const auto& vMark : m_vStatQuestionMarks) {
            SetActive(vMark, false);
        }
        StartTriggers(m_vStatActionTrigger);
        for (int i = 0; i < m_iVALUE_COUNT; ++i) {
            // Wire ids 3, 7 and 1 become types 2, 6 and 0. The types are kept in iNewStats because
            // the loop below needs them once the scratch item is complete.
            const int iStat = StatOfWire((*m_iNews)[static_cast<std::size_t>(i)]);
            iNewStats[static_cast<std::size_t>(i)] = iStat;
            if (vDisplay && IsStat(iStat)) {
                vDisplay->SetUseSTAT(i, static_cast<JQ_StatType>(iStat));
                vDisplay->UpdateSTAT(static_cast<JQ_StatType>(iStat));
            }
        }
        // Values are read only after this update, when all three slots have been written.
        if (vDisplay) {
            vDisplay->UpdateSTATs();
        }
    }
    for (int i = 0; i < m_iVALUE_COUNT; ++i) {
        auto vNewName = At(m_vNewStatNames, i);
        auto vNewValue = At(m_vNewStatValues, i);
        const int iNew = iNewStats[static_cast<std::size_t>(i)];
        // iNewStats starts as zeros, and 0 is itself a valid type. Without the test on m_iNews, an
        // unanswered popup would show the first stat three times.
        const bool bShowNew = m_iNews && vDisplay && IsStat(iNew);
        SetActive(vNewName, bShowNew);
        SetActive(vNewValue, bShowNew);
        if (bShowNew) {
            const auto eType = static_cast<JQ_StatType>(iNew);
            SetKey(vNewName, JQ_FormulaData::GetStatTypename(eType));
            ResetFormatKEY(vNewValue, kWealthFormat, {vDisplay->GetSTAT(eType)});
        }

        // The old column reads types and values from the template copy, never from the scratch
        // item, so it stays put while the new column changes.
        const auto eOld = m_vTemplateCostume->a_vUseSTATs()[static_cast<std::size_t>(i)];
        auto vOldName = At(m_vOldStatNames, i);
        auto vOldValue = At(m_vOldStatValues, i);
        if (IsStat(static_cast<int>(eOld))) {
            SetKey(vOldName, JQ_FormulaData::GetStatTypename(eOld));
            ResetFormatKEY(vOldValue, kWealthFormat, {m_vTemplateCostume->GetSTAT(eOld)});
        } else {
            // An old row without a valid stat stays active with empty text, whereas a new row is
            // switched off.
            BlankKey(vOldName);
            if (vOldValue) {
                vOldValue->SetText({});
            }
        }
    }
}

// Reads the real costume because ResetCTRL makes no copy in this mode; m_vTemplateCostume may
// still belong to an earlier opening.
void JQ_CostumeModifyCtrl::ResetPurchaseResultINFOs()
{
    if (!m_vRealCostume) {
        return;
    }
    for (int i = 0; i < m_iVALUE_COUNT; ++i) {
        const auto eStat = m_vRealCostume->a_vUseSTATs()[static_cast<std::size_t>(i)];
        auto vName = At(m_vPurchaseStatNAMEs, i);
        auto vValue = At(m_vPurchaseStatVALUEs, i);
        if (IsStat(static_cast<int>(eStat))) {
            SetKey(vName, JQ_FormulaData::GetStatTypename(eStat));
            ResetFormatKEY(vValue, kWealthFormat, {m_vRealCostume->GetSTAT(eStat)});
        } else {
            BlankKey(vName);
            if (vValue) {
                vValue->SetText({});
            }
        }
        const int iPart = static_cast<int>(m_vRealCostume->a_eApplyParts()[static_cast<std::size_t>(i)]);
        SetSprite(At(m_vPurchasePartICONs, i), PartIconName(iPart));
        SetActive(At(m_vPurchasePartICONs, i), !PartIconName(iPart).empty());
        // Setting an empty key would leave the previous costume's part name on screen, so the text
        // is cleared explicitly.
        if (PartNameKey(iPart).empty()) {
            BlankKey(At(m_vPurchasePartNAMEs, i));
        } else {
            SetKey(At(m_vPurchasePartNAMEs, i), PartNameKey(iPart));
        }
    }
}

void JQ_CostumeModifyCtrl::ResetButtons()
{
    // Everything goes off first, so a popup reopened in another mode keeps no button from the last
    // one. A mode that is none of the three ends with no buttons.
    for (const auto& vButton : m_vButtons) {
        SetActive(vButton, false);
    }
    if (m_eModifyType == Mode::PurchaseResult) {
        SetActive(At(m_vButtons, kButtonOK), true);
        return;
    }
    if (m_eModifyType != Mode::Part && m_eModifyType != Mode::Stat) {
        return;
    }
    SetActive(At(m_vButtons, kButtonModify), true);
    SetKey(m_vModifyBtnName, TitleKey(m_eModifyType));
    auto vRow = GradeRow();
    // Without a grade row the prices read 0, but ModifyByType and OnRollBack then return before
    // asking anything.
    const int iRollback = vRow ? vRow->a_iRollbackCost() : 0;
    const int iChange = vRow ? ChangeCost(*vRow) : 0;
    // Labels 0 and 2 both carry the roll-back price and label 1 the change price. This order is
    // not that of the buttons, where index 2 is OK.
    ResetFormatKEY(At(m_vCost, 0), kWealthFormat, {iRollback});
    ResetFormatKEY(At(m_vCost, 1), kWealthFormat, {iChange});
    ResetFormatKEY(At(m_vCost, 2), kWealthFormat, {iRollback});
    SetActive(At(m_vButtons, m_iNews ? kButtonRollback : kButtonNoRollback), true);
}

// ---- Re-roll and roll-back ----

Shared<JQ_ItemGradeData> JQ_CostumeModifyCtrl::GradeRow() const
{
    return m_vTemplateCostume ? JQ_ItemGradeData::GetItemGradeData(m_vTemplateCostume->a_eGrade()) : nullptr;
}

// Any mode but Part gets the stat price, so the mode must be checked before calling, as
// ResetButtons and ModifyByType do.
int JQ_CostumeModifyCtrl::ChangeCost(const JQ_ItemGradeData& vRow) const
{
    return m_eModifyType == Mode::Part ? vRow.a_iCostumePartChangeCost() : vRow.a_iCostumeStatChangeCost();
}

void JQ_CostumeModifyCtrl::AskPrice(int iPrice, const std::string& strText, Shared<Callback> vOK)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vAccount = AccountCtrl();
    if (!vCurrent || !vAccount) {
        return;
    }
    // Holding exactly the price is enough: with a price of 500, 500 leads to the question and 499
    // to the shortage box. In the shortage case vOK is dropped and OK opens the shop instead.
    if (vAccount->GetResources(JQ_ResourceType::ziro) < iPrice) {
        vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                             {kOkKEY, kCancelKEY},
                             {{ENGINE_CALLBACK(JQ_UIBase::a_vCurrentUI(), JQ_UIBase, OpenShopZiro)}, {}},
                             false);
        return;
    }
    vCurrent->MessageBox(JQ_MBType::TwoButton, strText, {kOkKEY, kCancelKEY}, {{std::move(vOK)}, {}}, false);
}

// Nothing is changed here; the work waits for the box's OK, which runs DoModify. The price is only
// for the balance check and the text, and is not passed on with the call.
void JQ_CostumeModifyCtrl::ModifyByType()
{
    if (m_eModifyType != Mode::Part && m_eModifyType != Mode::Stat) {
        return;
    }
    auto vRow = GradeRow();
    if (!vRow) {
        return;
    }
    const int iPrice = ChangeCost(*vRow);
    AskPrice(iPrice, engine::Format(engine::Localization::Get(ConfirmKey(m_eModifyType)), {iPrice}),
             ENGINE_CALLBACK(SelfAs<JQ_CostumeModifyCtrl>(), JQ_CostumeModifyCtrl, DoModify));
}

// Same path as ModifyByType, but the price is the grade's roll-back cost, which is the same for
// parts and stats.
void JQ_CostumeModifyCtrl::OnRollBack()
{
    if (m_eModifyType != Mode::Part && m_eModifyType != Mode::Stat) {
        return;
    }
    auto vRow = GradeRow();
    if (!vRow) {
        return;
    }
    const int iPrice = vRow->a_iRollbackCost();
    AskPrice(iPrice,
             engine::Format(engine::Localization::Get("text_key_ui_costume_modify_rollback_cost"), {iPrice}),
             ENGINE_CALLBACK(SelfAs<JQ_CostumeModifyCtrl>(), JQ_CostumeModifyCtrl, DoRollback));
}

void JQ_CostumeModifyCtrl::DoModify()
{
    auto vAccount = AccountCtrl();
    // Checked again because the box's OK arrives later, when the popup's state may differ from
    // when the question was asked.
    if (!m_vRealCostume || !vAccount || (m_eModifyType != Mode::Part && m_eModifyType != Mode::Stat)) {
        return;
    }
    // Prepares the new column for another reveal: part icons are hidden, while stat names and
    // values go back to the start of their position tweens.
    if (m_eModifyType == Mode::Part) {
        for (const auto& vIcon : m_vNewPartIcons) {
            SetActive(vIcon, false);
        }
    } else {
        for (const auto& vName : m_vNewStatNames) {
            ResetPositionTweens(ObjectOf(vName));
        }
        for (const auto& vValue : m_vNewStatValues) {
            ResetPositionTweens(ObjectOf(vValue));
        }
    }
    // The values before this re-roll are kept aside: only a success makes them the ones
    // a roll-back restores, so a refused re-roll leaves the last one undoable.
    m_vBeforeCopy = CopyCostume(m_vRealCostume);
    StartRoutine(RunModify());
}

engine::Routine JQ_CostumeModifyCtrl::RunModify()
{
    auto vAccount = AccountCtrl();
    if (!vAccount) {
        co_return;
    }
    // Cleared before the call, because a true left by an earlier success would make a refusal look
    // answered and skip the redraw below.
    m_bModifyAnswered = false;
    // Within this class, input comes back through EndOfEffect or through the next ResetCTRL.
    SetUIInput(false);
    // The mode's numeric value goes out as the kind of re-roll, so renumbering the enum would
    // change the request.
    co_await vAccount->DoAPI_COSTUME_MODIFY(
        m_vRealCostume->a_lGUID(), static_cast<std::uint8_t>(m_eModifyType),
        ENGINE_CALLBACK(SelfAs<JQ_CostumeModifyCtrl>(), JQ_CostumeModifyCtrl, ModifyResponse));
    // Relies on ModifyResponse having run by the time the awaited call finishes.
    if (!m_bModifyAnswered) {
        // Refused: the hidden icons and rewound names come back as they were.
        ResetContents();
    }
}

void JQ_CostumeModifyCtrl::ModifyResponse(std::vector<int> iNew)
{
    // Always three ids: a reply of 4 and 6 is stored as 4, 6, 0, and ids past the third are
    // ignored.
    NewIDs vIDs{};
    for (std::size_t i = 0; i < vIDs.size() && i < iNew.size(); ++i) {
        vIDs[i] = iNew[i];
    }
    m_iNews = vIDs;
    m_bModifyAnswered = true;
    // If the template held roll A and the real costume roll B before this call, the template now
    // becomes B, so a roll-back undoes just the latest re-roll. The move also empties
    // m_vBeforeCopy for the next one.
    if (m_vBeforeCopy) {
        m_vTemplateCostume = std::move(m_vBeforeCopy);
    }
    // Both redraws come after the new ids and the template are in place: the contents then start
    // the reveal, and the buttons switch to kButtonRollback.
    ResetContents();
    ResetButtons();
}

void JQ_CostumeModifyCtrl::DoRollback()
{
    auto vAccount = AccountCtrl();
    if (!m_vRealCostume || !m_vTemplateCostume || !vAccount ||
        (m_eModifyType != Mode::Part && m_eModifyType != Mode::Stat)) {
        return;
    }
    std::vector<int> iIDs;
    // Sends back the template's old ids in the form the re-roll reply uses: stat types 2, 6 and 0
    // go out as 3, 7 and 1, while part numbers go out unchanged.
    for (std::size_t i = 0; i < m_iVALUE_COUNT; ++i) {
        iIDs.push_back(m_eModifyType == Mode::Stat
                           ? static_cast<int>(m_vTemplateCostume->a_vUseSTATs()[i]) + 1
                           : static_cast<int>(m_vTemplateCostume->a_eApplyParts()[i]));
    }
    SetUIInput(false);
    // The reply goes to the current UI rather than to this popup, so m_iNews and the template stay
    // as they are here until ResetCTRL is called again.
    StartRoutine(vAccount->DoAPI_COSTUME_MODIFY_ROLLBACK(
        m_vRealCostume->a_lGUID(), static_cast<std::uint8_t>(m_eModifyType), std::move(iIDs),
        ENGINE_CALLBACK(JQ_UIBase::a_vCurrentUI(), JQ_UIBase, CostumeModifyRollbackResponse)));
}

// ---- Closing and input ----

void JQ_CostumeModifyCtrl::Close()
{
    // Only runs the callback given to ResetCTRL; the popup does not hide itself, so that is up to
    // its host. OnOK does the same.
    ExecDelegate(m_vCloseDelegate);
}

void JQ_CostumeModifyCtrl::OnOK()
{
    ExecDelegate(m_vCloseDelegate);
}

// Ends the input block that RunModify set before its call. If the reveal effects never reached
// this method, input would stay off until the popup is reset.
void JQ_CostumeModifyCtrl::EndOfEffect()
{
    SetUIInput(true);
}

// Switches the camera that feeds input to the whole current UI, so the block reaches beyond this
// popup's own buttons. Does nothing when there is no current UI or it has no such camera.
void JQ_CostumeModifyCtrl::SetUIInput(bool bEnable)
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock(); vCurrent && vCurrent->a_vUICamera()) {
        vCurrent->a_vUICamera()->SetEnabled(bEnable);
    }
}
