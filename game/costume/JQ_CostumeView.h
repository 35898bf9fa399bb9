#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CostumeItem;
class JQ_OBJBase;

enum class JQ_EquipPart : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

// What the costume card and the costume detail popup draw and send alike. Ids that come
// from a reply index ten-part and forty-stat tables: outside them a row shows blank.
namespace CostumeView {

using engine::Ref;
using engine::Shared;

using PartTable = std::array<std::string, 10>;

// Gear-set mark sprites by set 0, 1, 2.
extern const std::array<std::string, 3> kEquipSlotSprites;
// Part name keys and part icon sprites by JQ_EquipPart weapon 0 to ring 9.
extern const PartTable kPartNameKeys;
extern const PartTable kPartIconNames;

// The record of a character unit; none without either.
Shared<JQ_CharacterDB> CharDB(const Ref<JQ_CharacterCtrl>& vCharCTRL);
bool IsGearSet(JQ_GearSetType eSet);

// The table's entry for a part, or empty outside weapon 0 to ring 9.
std::string PartEntry(const PartTable& vTable, JQ_EquipPart ePart);
// The costume's name key; empty without a chart row.
std::string NameKey(const JQ_CostumeItem& vCostume);

glm::vec4 Color(glm::u8vec4 vColor);
// Sets the key of a localized label; an empty key blanks it instead.
void SetKey(const Ref<engine::Localize>& vKEY, const std::string& strKEY);
// The colour of the label under a localized label.
void SetLabelColor(const Ref<engine::Localize>& vKEY, glm::vec4 vColor);
// The grade's name, its label tinted with the grade colour.
void SetGradeLabel(const Ref<engine::Localize>& vKEY, JQ_ItemGradeType eGrade);
// Granted stat i: its name key and its value; blank for a stat id outside the table.
void ShowStat(JQ_OBJBase& vOwner, JQ_CostumeItem& vCostume, std::size_t iIndex,
              const Ref<engine::Localize>& vName, const Ref<engine::Label>& vValue);
// Mark i shows the sprite of the i-th set whose flag is on; the marks past their number
// are hidden.
void ShowSetMarks(const std::vector<Ref<engine::Sprite>>& vMarks, const std::array<bool, 3>& bFlags,
                  const std::array<std::string, 3>& strSprites);

// Select and release ids of an element-switch tap: the release id is the last costume of
// the character whose element switch is on in the set; a tap on that very costume
// switches it off.
std::pair<std::int64_t, std::int64_t> ElementSwitchIDs(const Shared<JQ_CharacterDB>& vCharDB,
                                                       const JQ_CostumeItem& vCostume, JQ_GearSetType eSet);
// A stat-switch tap turns the costume's own switch of the set over.
std::pair<std::int64_t, std::int64_t> StatSwitchIDs(const JQ_CostumeItem& vCostume, JQ_GearSetType eSet);
// Sell mode's rule: unlocked, not worn, and no switch on in any gear set.
bool IsSellable(const JQ_CostumeItem& vCostume, const Shared<JQ_CharacterDB>& vCharDB);

} // namespace CostumeView
