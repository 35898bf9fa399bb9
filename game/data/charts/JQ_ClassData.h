#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_UnitBaseData.h"

class JQ_GearItem;
class JQ_CharSkillData;
class JQ_ItemGroupData;

enum class JQ_ItemGradeType : std::uint8_t;

// One playable class: basic stats, default look, start equipment and skills. Its id is
// the JQ_ClassType.
class JQ_ClassData : public JQ_UnitBaseData {
public:
    static constexpr int m_iStartItemGroupCount = 3;

    JQ_ClassData();

    void Load(const engine::Json& vNode) override;
    float a_fLowHP() const override { return m_fLowHP; }

    // Makes the default gear of each visible part and links the skill rows; run once
    // per class row after all tables are in.
    virtual void ArrangeData();
    // One of the three start equipment groups, drawn with the shared generator; none
    // when that group row is missing.
    virtual Shared<JQ_ItemGroupData> PickStartItemGroupData();
    // Whether every bit of this class's code is set in iClassCode (a mask of classes).
    virtual bool CheckClassCode(int iClassCode) const;

    static Shared<JQ_ClassData> GetClassData(JQ_ClassType eClass);

    const std::array<Shared<JQ_GearItem>, 7>& a_vGEARs() const { return m_vGEARs; }
    const std::array<float, 9>& a_vSTATs() const { return m_vSTATs; }
    const std::array<int, 7>& a_vParts() const { return m_vParts; }
    const std::array<JQ_ItemGradeType, 10>& a_vStartGrades() const { return m_vStartGrades; }
    const std::array<int, 3>& a_vStartItemGroups() const { return m_vStartItemGroups; }
    // Empty when the class lists no skills.
    const std::vector<Shared<JQ_CharSkillData>>& a_vSKILLs() const { return m_vSKILLs; }
    const std::vector<int>& a_vSkillIDs() const { return m_vSkillIDs; }
    int a_iClassCode() const { return m_iClassCode; }

private:
    std::array<Shared<JQ_GearItem>, 7> m_vGEARs;
    std::array<float, 9> m_vSTATs{};
    std::array<int, 7> m_vParts{};
    std::array<JQ_ItemGradeType, 10> m_vStartGrades;
    std::array<int, 3> m_vStartItemGroups{};
    std::vector<Shared<JQ_CharSkillData>> m_vSKILLs;
    std::vector<int> m_vSkillIDs;
    float m_fLowHP = 0.0f;
    int m_iClassCode = 1;
};
