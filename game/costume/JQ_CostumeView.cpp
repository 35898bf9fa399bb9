/*
 * Backs the costume card and the detail popup with shared drawing helpers and tap rules, written
 * as free functions that keep no state of their own. The drawing helpers turn a part, grade, stat
 * or set flag into a text key, colour or sprite name and write it to the widgets they are handed.
 * SetKey is the common path for localized text, so blanking works the same way for grades and
 * stats. The switch helpers change nothing themselves: they work out a pair of ids, select first
 * and release second, where 0 means no costume on that side.
 */
#include "game/costume/JQ_CostumeView.h"

#include <cstddef>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_EquipType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_OBJBase.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace CostumeView {

const std::array<std::string, 3> kEquipSlotSprites{"icon_key_4", "icon_key_3", "icon_key"};

const PartTable kPartNameKeys{
    "text_key_ui_ranking_item_category_01", "text_key_ui_ranking_item_category_02",
    "text_key_ui_ranking_item_category_03", "text_key_ui_ranking_item_category_04",
    "text_key_ui_ranking_item_category_05", "text_key_ui_ranking_item_category_06",
    "text_key_ui_ranking_item_category_07", "text_key_ui_ranking_item_category_08",
    "text_key_ui_ranking_item_category_09", "text_key_ui_ranking_item_category_10",
};

const PartTable kPartIconNames{
    "item_weapon_nobase", "item_Armor_nobase",  "item_helmet_nobase", "item_shoulder_nobase",
    "item_Cloak_nobase",  "item_Gloves_nobase", "item_shose_nobase",  "item_necklace_nobase",
    "item_earing_nobase", "item_ring_nobase",
};

Shared<JQ_CharacterDB> CharDB(const Ref<JQ_CharacterCtrl>& vCharCTRL)
{
    return vCharCTRL ? vCharCTRL->a_vCharacterDB() : nullptr;
}

// The enum is stored in an unsigned byte, so a set id cannot be negative and the upper bound is
// the only test needed.
bool IsGearSet(JQ_GearSetType eSet)
{
    return static_cast<int>(eSet) < static_cast<int>(JQ_GearSetType::count);
}

// Ids may come straight from a reply, so the bound is checked before indexing: part 9 gives the
// tenth entry, while 10 or 255 gives an empty string.
std::string PartEntry(const PartTable& vTable, JQ_EquipPart ePart)
{
    const auto iPart = static_cast<std::size_t>(ePart);
    return iPart < vTable.size() ? vTable[iPart] : std::string();
}

std::string NameKey(const JQ_CostumeItem& vCostume)
{
    const auto& vRow = vCostume.a_vCostumeItemData();
    return vRow ? vRow->a_strNameKey() : std::string();
}

// Maps byte channels to the 0 to 1 range, so 255 becomes 1.0 and 51 becomes 0.2. The conversion to
// a float vector comes before the division, which keeps the fractions.
glm::vec4 Color(glm::u8vec4 vColor)
{
    return glm::vec4(vColor) / 255.0f;
}

void SetKey(const Ref<engine::Localize>& vKEY, const std::string& strKEY)
{
    if (!vKEY) {
        return;
    }
    vKEY->SetKey(strKEY);
    // The text is cleared after the key is set, so the label ends up blank whatever setting an
    // empty key wrote to it. The label is looked up on the same object, and without one nothing is
    // cleared.
    if (strKEY.empty()) {
        if (auto vLabel = vKEY->GetObject()->GetComponent<engine::Label>()) {
            vLabel->SetText({});
        }
    }
}

void SetLabelColor(const Ref<engine::Localize>& vKEY, glm::vec4 vColor)
{
    if (!vKEY) {
        return;
    }
    if (auto vLabel = vKEY->GetObject()->GetComponent<engine::Label>()) {
        vLabel->SetColor(vColor);
    }
}

void SetGradeLabel(const Ref<engine::Localize>& vKEY, JQ_ItemGradeType eGrade)
{
    SetLabelColor(vKEY, Color(JQ_ResMGR::GetRatingColor(eGrade)));
    SetKey(vKEY, JQ_ResMGR::GetGradeName(eGrade));
}

void ShowStat(JQ_OBJBase& vOwner, JQ_CostumeItem& vCostume, std::size_t iIndex,
              const Ref<engine::Localize>& vName, const Ref<engine::Label>& vValue)
{
    const auto& eSTATs = vCostume.a_vUseSTATs();
    // The index is tested before the element is read, and the stat id before it reaches the name
    // lookup and GetSTAT. An unused row takes the same path as an unknown stat: name and value are
    // both blanked, so a reused row does not keep the previous costume's text.
    const bool bKnown = iIndex < eSTATs.size() && eSTATs[iIndex] < JQ_StatType::Count;
    if (!bKnown) {
        SetKey(vName, {});
        if (vValue) {
            vValue->SetText({});
        }
        return;
    }
    SetKey(vName, JQ_FormulaData::GetStatTypename(eSTATs[iIndex]));
    vOwner.ResetFormatKEY(vValue, "text_key_ui_format_wealth", {vCostume.GetSTAT(eSTATs[iIndex])});
}

void ShowSetMarks(const std::vector<Ref<engine::Sprite>>& vMarks, const std::array<bool, 3>& bFlags,
                  const std::array<std::string, 3>& strSprites)
{
    // Packs the sets that are on to the front. With flags off, on, on and three marks the list is
    // 1, 2: mark 0 gets sprite 1, mark 1 gets sprite 2, and mark 2 is hidden.
    std::vector<std::size_t> vSets;
    for (std::size_t i = 0; i < bFlags.size(); ++i) {
        if (bFlags[i]) {
            vSets.push_back(i);
        }
    }
    for (std::size_t i = 0; i < vMarks.size(); ++i) {
        const auto& vMark = vMarks[i];
        // A missing mark still uses up its position; the sets after it do not move along.
        if (!vMark) {
            continue;
        }
        vMark->GetObject()->SetActive(i < vSets.size());
        if (i < vSets.size()) {
            vMark->SetSpriteName(strSprites[vSets[i]]);
        }
    }
}

std::pair<std::int64_t, std::int64_t> ElementSwitchIDs(const Shared<JQ_CharacterDB>& vCharDB,
                                                       const JQ_CostumeItem& vCostume, JQ_GearSetType eSet)
{
    std::int64_t lRelease = 0;
    if (vCharDB) {
        for (const auto& vOther : vCharDB->a_vCOSTUMEITEMs()) {
            if (vOther && vOther->GetElementEquipState(eSet)) {
                lRelease = vOther->a_lGUID();
            }
        }
    }
    // With costume 7 switched on, tapping 9 gives {9, 7} and tapping 7 gives {0, 7}. With none
    // switched on, or without a character record, tapping 9 gives {9, 0}.
    const std::int64_t lSelect = vCostume.a_lGUID() != lRelease ? vCostume.a_lGUID() : 0;
    return {lSelect, lRelease};
}

// Unlike the element switch, this looks at no other costume: costume 7 gives {7, 0} while its
// switch is off and {0, 7} while it is on.
std::pair<std::int64_t, std::int64_t> StatSwitchIDs(const JQ_CostumeItem& vCostume, JQ_GearSetType eSet)
{
    if (vCostume.GetSelect(eSet)) {
        return {0, vCostume.a_lGUID()};
    }
    return {vCostume.a_lGUID(), 0};
}

bool IsSellable(const JQ_CostumeItem& vCostume, const Shared<JQ_CharacterDB>& vCharDB)
{
    if (vCostume.a_bLock() || vCostume.IsEquip(vCharDB) != JQ_EquipType::none) {
        return false;
    }
    // Both kinds of switch are tested in every gear set, not just the one in use, because a
    // costume that is not worn can still have a switch on.
    for (int i = 0; i < static_cast<int>(JQ_GearSetType::count); ++i) {
        const auto eSet = static_cast<JQ_GearSetType>(i);
        if (vCostume.GetSelect(eSet) || vCostume.GetElementEquipState(eSet)) {
            return false;
        }
    }
    return true;
}

} // namespace CostumeView
