#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"

class JQ_CharSkillBase;
class JQ_GearItem;

enum class JQ_ItemGradeType : std::uint8_t;

// A ready-made raid companion of one class; the row id is the class. Its gear and
// skills are built once the global tables are in.
class JQ_RaidHelperData : public JQ_ChartData {
public:
    static constexpr int iPartCount = 10;

    JQ_RaidHelperData();

    // Reads the row and draws the helper's name among its class's names.
    void Load(const engine::Json& vNode) override;
    // Rebuilds the helper's skills from the char skill rows and its gear from the item
    // table, at the levels its experience allows.
    void UpdateINFO(const engine::OrderedMap<int, Shared<JQ_ChartData>>& dicCharSkill);

    // Copies; none when there are none.
    std::optional<std::vector<Shared<JQ_GearItem>>> a_vITEMs() const;
    std::optional<std::vector<Shared<JQ_CharSkillBase>>> a_vSKILLs() const;
    std::int64_t a_lExp() const { return m_lExp; }
    // The name key drawn when the row was read; empty for a class without names.
    const std::string& a_strNickNameKEY() const { return m_strNickNameKEY; }
    // Item chart id of each equip part, 0 for none.
    const std::vector<int>& a_iGEARIDs() const { return m_iGEARIDs; }
    const std::vector<JQ_ItemGradeType>& a_eGEARGRADEs() const { return m_eGEARGRADEs; }

private:
    std::int64_t m_lExp = 0;
    std::string m_strNickNameKEY;
    std::vector<Shared<JQ_GearItem>> m_vITEMs;
    std::vector<Shared<JQ_CharSkillBase>> m_vSKILLs;
    std::vector<int> m_iGEARIDs;
    std::vector<JQ_ItemGradeType> m_eGEARGRADEs;
    // The name keys of each class, indexed by class value.
    std::array<std::vector<std::string>, 4> m_strNameKEYs;
};
