/*
 * Shows the gear and costumes of a given character and marks where its main stats differ from
 * those of the player's own gear. ResetEquipStateCtrl stores the character and its record, and the
 * slot, line and costume fills read those two references, so they must be set first. Gear widgets
 * sit in lists indexed by equip part, while chemistry lines are numbered from 1. The arrows alone
 * also read the own account's record.
 */
#include "game/inventory/JQ_UserItemEquipStateCtrl.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_UserUpDownColorType.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_UserItemEquipStateCtrl, FIELD(m_vGameObjCtrl), FIELD(m_vCharInfoCtrl),
                FIELD(m_vEquipSLOTs), FIELD(m_vEquipSLOTState), FIELD(m_vEquipSLOTElement),
                FIELD(m_vThickSet), FIELD(m_vThinSet), FIELD(m_vEquipItem), FIELD(m_vUpArrowSprite),
                FIELD(m_vUpArrowColor), FIELD(m_vCostumeCTRL), METHOD(OnClickStatCompare))

namespace {

constexpr int kEquipPartCount = static_cast<int>(JQ_EquipPart::count);
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

glm::vec4 ToColor(glm::u8vec4 vColor)
{
    // Brings 0..255 channels into the 0..1 range the sprites take: 255 becomes 1.0 and 51 becomes
    // 0.2.
    return glm::vec4(vColor) / 255.0f;
}

void TintAndShow(const Ref<engine::Sprite>& vSprite, bool bShow, glm::vec4 vColor)
{
    if (!vSprite) {
        return;
    }
    // Visibility is set on the sprite's object, and the colour is touched only when it is shown.
    vSprite->GetObject()->SetActive(bShow);
    if (bShow) {
        vSprite->SetColor(vColor);
    }
}

// The player's own record, the yardstick for ResetArrow; null when there is no account.
Shared<JQ_CharacterDB> OwnCharacterDB()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

} // namespace

JQ_UserItemEquipStateCtrl::JQ_UserItemEquipStateCtrl()
    : m_vCostumeCTRL(static_cast<std::size_t>(JQ_CostumePart::count))
{
}

// A null character is accepted: the panel still opens, the gear slots, their arrows and the
// chemistry lines are hidden, and the costume slots are left alone.
void JQ_UserItemEquipStateCtrl::ResetEquipStateCtrl(Ref<JQ_CharacterCtrl> vCharCTRL)
{
    m_vUserCtrl = vCharCTRL;
    m_vUserDB = vCharCTRL ? vCharCTRL->a_vCharacterDB() : nullptr;
    Enable();
    ResetEquipSLOTs();
    ResetCostumeSLOT();
}

void JQ_UserItemEquipStateCtrl::Enable()
{
    // When a controller is attached it does the showing; otherwise the object is switched on
    // directly. Close follows the same choice.
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Enable();
    } else {
        GetObject()->SetActive(true);
    }
}

void JQ_UserItemEquipStateCtrl::Close()
{
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->Disable();
    } else {
        GetObject()->SetActive(false);
    }
    // The info panel that OnClickStatCompare opens is closed along with this one.
    if (m_vCharInfoCtrl) {
        m_vCharInfoCtrl->CloseInfoCtrl();
    }
}

void JQ_UserItemEquipStateCtrl::ResetEquipSLOTs()
{
    for (int iPart = 0; iPart < kEquipPartCount; ++iPart) {
        const auto ePart = static_cast<JQ_EquipPart>(iPart);
        auto vGear = m_vUserDB ? m_vUserDB->GetGearItem(ePart) : nullptr;
        // Gear without item data is handled as an empty part, since its part, grade frame and cell
        // all depend on that data.
        if (vGear && vGear->a_vItemData()) {
            // The frames follow the gear's own part, which is the slot's part for worn gear.
            const auto eGearPart = vGear->a_vItemData()->a_eEquipPartID();
            TintAndShow(GetEquipSlotIcon(eGearPart), true,
                        ToColor(JQ_ResMGR::GetRatingColor(vGear->a_eGrade())));
            TintAndShow(GetEquipSlotElement(eGearPart), true,
                        ToColor(JQ_ResMGR::GetElementColor(vGear->GetElementType(true, m_vUserDB))));
            auto vCell = GetEquipItem(ePart);
            SetActive(vCell, true);
            if (auto vItemCtrl = vCell ? vCell->GetComponent<JQ_ItemCtrl>() : nullptr) {
                vItemCtrl->ResetInventoryITEM(vGear, JQ_InventoryIconType::small);
            }
        } else {
            // Dropping the reference makes the arrow call below hide the arrow for gear without
            // data, just as for an empty part.
            vGear = nullptr;
            SetActive(GetEquipSlotIcon(ePart), false);
            SetActive(GetEquipSlotElement(ePart), false);
            SetActive(GetEquipItem(ePart), false);
        }
        // Runs for empty parts as well, so an arrow left over from an earlier character does not
        // stay up.
        ResetArrow(vGear, ePart, vGear != nullptr);
    }

    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return;
    }
    // The line number is both the chart key and, less one, the index of the two sprites for that
    // line.
    for (int iLine = 1; iLine <= m_iChemistryLineCount; ++iLine) {
        auto vRow = vChartMGR->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, iLine);
        if (!vRow) {
            continue;
        }
        const auto ePartOne = static_cast<JQ_EquipPart>(vRow->a_iPartOne());
        const auto ePartTwo = static_cast<JQ_EquipPart>(vRow->a_iPartTwo());
        auto vThin = GetThinSet(iLine);
        // IsEnableObject also tints the line, so one call decides both colour and visibility. For
        // the same pair the thin condition is the stricter one: whenever the thin line shows, the
        // thick one does too.
        SetActive(vThin, IsEnableObject(vThin, ePartOne, ePartTwo, JQ_ChemistryLineThickType::thin));
        auto vThick = GetThickSet(iLine);
        SetActive(vThick, IsEnableObject(vThick, ePartOne, ePartTwo, JQ_ChemistryLineThickType::thick));
    }
}

// Two pieces link when their elements match, and the thin line also wants the same set group.
// Matching elements in set groups 3 and 5 thus light only the thick line. The sprite is tinted
// only on success, and a null sprite does not change the answer.
bool JQ_UserItemEquipStateCtrl::IsEnableObject(Ref<engine::Sprite> vLine, JQ_EquipPart ePart1,
                                               JQ_EquipPart ePart2, JQ_ChemistryLineThickType eLineType)
{
    if (!m_vUserDB) {
        return false;
    }
    auto vOne = m_vUserDB->GetGearItem(ePart1);
    auto vTwo = m_vUserDB->GetGearItem(ePart2);
    if (!vOne || !vTwo || !vOne->a_vItemData() || !vTwo->a_vItemData()) {
        return false;
    }
    const auto eElement = vOne->GetElementType(true, m_vUserDB);
    // Both elements are asked for with the same record, so they are compared on equal terms.
    if (eElement != vTwo->GetElementType(true, m_vUserDB)) {
        return false;
    }
    switch (eLineType) {
    case JQ_ChemistryLineThickType::thin:
        if (vOne->a_vItemData()->a_iSetGroup() != vTwo->a_vItemData()->a_iSetGroup()) {
            return false;
        }
        break;
    case JQ_ChemistryLineThickType::thick:
        break;
    default:
        return false;
    }
    if (vLine) {
        vLine->SetColor(ToColor(JQ_ResMGR::GetElementColor(eElement)));
    }
    return true;
}

void JQ_UserItemEquipStateCtrl::ResetArrow(Shared<JQ_GearItem> vTargetItem, JQ_EquipPart eType, bool bActive)
{
    auto vOwnDB = OwnCharacterDB();
    auto vArrow = GetArrow(eType);
    if (!vArrow) {
        return;
    }
    // Without gear to judge or an own record to judge it against, the arrow is hidden and not left
    // in its last state.
    if (!vTargetItem || !bActive || !vOwnDB) {
        vArrow->GetObject()->SetActive(false);
        return;
    }
    const int iTarget = vTargetItem->a_iPureMainSTAT();
    auto vOwnGear = vOwnDB->GetGearItem(eType);
    // An empty own part counts as 0, so a viewed piece with a positive main stat gets an up arrow
    // there.
    const int iOwn = vOwnGear ? vOwnGear->a_iPureMainSTAT() : 0;
    vArrow->GetObject()->SetActive(iTarget != iOwn);
    if (iTarget == iOwn) {
        return;
    }
    // Up means the viewed character's piece is the stronger one: 150 against an own 120 points up,
    // 90 against 120 points down.
    const bool bUp = iTarget > iOwn;
    vArrow->SetColor(GetColor(bUp ? JQ_UserUpDownColorType::up : JQ_UserUpDownColorType::down));
    // The half turn is written as raw components, as the layouts expect it.
    vArrow->GetObject()->SetLocalRotation(bUp ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f)
                                              : glm::quat(0.0f, 0.0f, 0.0f, 180.0f));
    // Rewound once colour and rotation are set, so that a reused arrow starts its animation from
    // the beginning.
    for (const auto& vTween : vArrow->GetObject()->GetComponents<engine::Tween>()) {
        vTween->ResetToBeginning();
    }
}

void JQ_UserItemEquipStateCtrl::ResetCostumeSLOT()
{
    // The slots are reset with the character itself as well as its costume, so the record alone is
    // not enough.
    if (!m_vUserCtrl) {
        return;
    }
    for (int iPart = 0; iPart < static_cast<int>(JQ_CostumePart::count); ++iPart) {
        auto vSlot = At(m_vCostumeCTRL, iPart);
        if (!vSlot) {
            continue;
        }
        // An absent costume is still passed on as null, so each existing slot is reset for the new
        // character and none is skipped.
        auto vCostume = m_vUserDB ? m_vUserDB->GetCostumeItem(static_cast<JQ_CostumePart>(iPart)) : nullptr;
        vSlot->ResetITEM(m_vUserCtrl, vCostume, nullptr);
    }
}

void JQ_UserItemEquipStateCtrl::OnClickStatCompare()
{
    if (!m_vCharInfoCtrl) {
        return;
    }
    // The costume setting goes in before the info is filled, and the arrows come last, measured
    // against the record of the viewed character.
    m_vCharInfoCtrl->ShowCostumeSTAT(true);
    m_vCharInfoCtrl->GetObject()->SetActive(true);
    m_vCharInfoCtrl->ResetCharacterInfo();
    m_vCharInfoCtrl->ResetCompareInfoArrow(m_vUserDB);
}

JQ_EquipPart JQ_UserItemEquipStateCtrl::GetPartsIndex(Ref<engine::Object> vGO)
{
    for (int iPart = 0; iPart < kEquipPartCount; ++iPart) {
        auto vSlot = GetEquipSlot(static_cast<JQ_EquipPart>(iPart));
        // The null check matters when vGO is null: without it, the first part lacking a slot would
        // be taken as a match.
        if (vSlot && vSlot == vGO) {
            return static_cast<JQ_EquipPart>(iPart);
        }
    }
    // The count value stands for an object that is none of the slots, so callers must test for it
    // before using it as a part.
    return JQ_EquipPart::count;
}

Ref<engine::Object> JQ_UserItemEquipStateCtrl::GetEquipItem(JQ_EquipPart ePart)
{
    return At(m_vEquipItem, ePart);
}

Ref<engine::Object> JQ_UserItemEquipStateCtrl::GetEquipSlot(JQ_EquipPart ePart)
{
    return At(m_vEquipSLOTs, ePart);
}

Ref<engine::Sprite> JQ_UserItemEquipStateCtrl::GetEquipSlotIcon(JQ_EquipPart ePart)
{
    return At(m_vEquipSLOTState, ePart);
}

Ref<engine::Sprite> JQ_UserItemEquipStateCtrl::GetEquipSlotElement(JQ_EquipPart ePart)
{
    return At(m_vEquipSLOTElement, ePart);
}

Ref<engine::Sprite> JQ_UserItemEquipStateCtrl::GetThinSet(int iLine)
{
    return At(m_vThinSet, iLine - 1);
}

Ref<engine::Sprite> JQ_UserItemEquipStateCtrl::GetThickSet(int iLine)
{
    return At(m_vThickSet, iLine - 1);
}

Ref<engine::Sprite> JQ_UserItemEquipStateCtrl::GetArrow(JQ_EquipPart ePart)
{
    return At(m_vUpArrowSprite, ePart);
}

glm::vec4 JQ_UserItemEquipStateCtrl::GetColor(JQ_UserUpDownColorType eType)
{
    const auto iType = static_cast<std::size_t>(eType);
    // A type with no colour in the list falls back to white, which keeps the read inside the
    // vector.
    return iType < m_vUpArrowColor.size() ? m_vUpArrowColor[iType] : kWhite;
}
