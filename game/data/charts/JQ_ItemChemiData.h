#pragma once

#include <array>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_EquipPart.h"

// One chemistry line between two equip parts.
class JQ_ItemChemiData : public JQ_ChartData {
public:
    using ChemiLists = std::array<std::vector<JQ_EquipPart>, 10>;

    void Load(const engine::Json& vNode) override;

    // For each equip part: the part itself, then the second part of every row whose
    // first part it is, in row-id order. Run after every load.
    static void ArrangeData();
    static const ChemiLists& GetChemiData() { return m_vChemiData; }
    // Empty for a part outside 0 to 9.
    static const std::vector<JQ_EquipPart>& GetChemiData(JQ_EquipPart ePart);
    // The highest row id ever loaded.
    static int a_iChemiCount() { return m_iChemiCount; }

    int a_iPartOne() const { return m_iPartOne; }
    int a_iPartTwo() const { return m_iPartTwo; }
    float a_fChemiRate() const { return m_fChemiRate; }

private:
    static inline int m_iChemiCount = 0;
    static inline ChemiLists m_vChemiData{};

    int m_iPartOne = 0;
    int m_iPartTwo = 0;
    float m_fChemiRate = 0.0f;
};
