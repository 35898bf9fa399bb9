#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Value.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"

namespace engine {
class Json;
}

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;

// How a reply's character rows differ from the arena bot's.
struct JQ_CharacterRowForm {
    // Gear rows also carry "Reinforce" and "Transcendence".
    bool bGearGrowth = false;
    // Skills are marked learned, and also equipped where the reply lists worn ones.
    bool bSkillLearned = false;
    bool bSkillEquipped = false;
    // A skill row without a chart row is left out rather than kept as an empty slot.
    bool bSkipUnknownSkill = false;
};

// Another player's character as a reply describes it: the character row and the gear,
// skill, costume and ancient-force rows, turned into the records the player's own
// character uses. Rows naming no chart row leave their slot empty.
struct JQ_CharacterRows {
    static constexpr const char* m_strExpKEY = "EXP";
    static constexpr const char* m_strClassKEY = "CLASS ID";
    static constexpr const char* m_strGuildNameKEY = "Guild Name";
    static constexpr const char* m_strGuildSymbolKEY = "Guild Symbol";
    static constexpr const char* m_strGearSetKEY = "Gear Set";

    std::int64_t lExp = 0;
    JQ_ClassType eClass = JQ_ClassType::none;
    // None when the row has no guild name.
    std::optional<std::string> strGuildName;
    int iGuildSymbol = -1;
    JQ_GearSetType eGearSet = JQ_GearSetType::set_0;
    std::vector<engine::Shared<JQ_GearItem>> vGEARs;
    std::vector<engine::Shared<JQ_CharSkillBase>> vSKILLs;
    // None when their table is missing or empty.
    std::optional<std::vector<engine::Shared<JQ_CostumeItem>>> vCOSTUMEs;
    std::optional<std::vector<engine::Shared<JQ_AncientForce>>> vANCIENTs;

    // The character row's five values.
    void ReadHead(const engine::Json& vRow);
    // One slot per row of each table; a missing gear or skill table gives an empty list.
    void ReadGear(const engine::Json& vTable, const JQ_CharacterRowForm& vForm);
    void ReadSkills(const engine::Json& vTable, const JQ_CharacterRowForm& vForm);
    void ReadCostumes(const engine::Json& vTable);
    void ReadAncients(const engine::Json& vTable);

    // A gear item from one row; none when the id names no gear item.
    static engine::Shared<JQ_GearItem> MakeGear(const engine::Json& vRow, bool bGrowth);

    // The lists as callback values: a list with empty slots kept, or none.
    engine::Value GearValue() const;
    engine::Value SkillValue(bool bNoneWhenEmpty) const;
    engine::Value CostumeValue() const;
    engine::Value AncientValue() const;
};
