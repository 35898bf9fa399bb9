#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/api/core/JQ_ResourceType.h"

namespace engine {
class Label;
class Localize;
class Object;
class Sprite;
} // namespace engine

class JQ_CostumeItem;
class JQ_OBJBase;

enum class JQ_ItemGradeType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// What the costume growth and result popups show alike: the costume header, the
// costume copy that previews another grade or level, and the mineral panel.

// The header elements of one popup; any may be missing from its template.
struct JQ_CostumeHeaderView {
    std::vector<Ref<engine::Sprite>> vEquipSlots;
    std::array<std::string, 3> strEquipSlotSpriteNames;
    Ref<engine::Label> vUpgrade;
    Ref<engine::Sprite> vIcon;
    Ref<engine::Sprite> vIconBG;
    Ref<engine::Sprite> vElement;
    Ref<engine::Localize> vRarity;
    Ref<engine::Object> vLockState;
};

// Gear-set mark sprites by set: 0, 1, 2.
inline constexpr std::array<const char*, 3> kCostumeEquipSlotSprites = {"icon_key_4", "icon_key_3",
                                                                        "icon_key"};

// Mineral name keys by JQ_MineralType.
inline constexpr std::array<const char*, 10> kCostumeMineralNameKeys = {
    "text_key_item_halcon_fire",          "text_key_item_halcon_ice",     "text_key_item_halcon_thunder",
    "text_key_item_halcon_posion",        "text_key_item_halcon_dark",    "text_key_ui_resource_magic",
    "text_key_ui_resource_ori",           "text_key_ui_resource_mithril", "text_key_ui_resource_thorium",
    "text_key_ui_resource_costume_stone",
};

// Draws the header of vCostume: gear-set marks, level, icon and its background colour,
// element, grade name (coloured on its label) and lock mark.
void ResetCostumeHeader(JQ_OBJBase& vOwner, const JQ_CostumeHeaderView& vView,
                        const JQ_CostumeItem& vCostume);

// The result popups' form: vName shows the costume's name in its grade's colour, then
// the header as above.
void ResetCostumeResultHeader(JQ_OBJBase& vOwner, const Ref<engine::Label>& vName,
                              const JQ_CostumeHeaderView& vView, const JQ_CostumeItem& vCostume);

// Rewrites vCopy as the costume of vFrom's row at that grade and level with vFrom's three
// stat types, stats recomputed. vCopy is made from vFrom's row when missing; it stays
// empty when vFrom has no row.
void WriteCostumeCopy(Shared<JQ_CostumeItem>& vCopy, const JQ_CostumeItem& vFrom, JQ_ItemGradeType eGrade,
                      int iUpgrade);

// The stat rows of a result popup: name, value before, value after, difference.
struct JQ_CostumeStatRows {
    std::vector<Ref<engine::Localize>> vNames;
    std::vector<Ref<engine::Label>> vBefore;
    std::vector<Ref<engine::Label>> vAfter;
    std::vector<Ref<engine::Label>> vIntervals;
};

// One row per stat type of vAfter; the difference is shown without a sign.
void ResetCostumeStatComparison(JQ_OBJBase& vOwner, JQ_CostumeItem& vBefore, JQ_CostumeItem& vAfter,
                                const JQ_CostumeStatRows& vRows);

// "[RRGGBBAA]grade name[-]".
std::string CostumeGradeText(JQ_ItemGradeType eGrade);

// One mineral row: the name through "text_key_ui_format_val", the held amount with
// separators. Missing labels are skipped.
void ResetMineralRow(JQ_OBJBase& vOwner, JQ_MineralType eType, const Ref<engine::Label>& vName,
                     const Ref<engine::Label>& vValue);

// Switches the touch input of the current screen's UI; the growth popups hold it off
// while their call and effect run.
void SetCurrentUIInput(bool bOn);
