#pragma once

#include <array>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_StatType.h"

enum class JQ_ItemKind : std::uint8_t;

// One random option that items can get: the stat it adds to and its rate.
class JQ_ItemOptionData : public JQ_ChartData {
public:
    using GroupMap = engine::OrderedMap<int, std::vector<Shared<JQ_ItemOptionData>>>;
    // Per class, one map per item kind from option group id to its rows, in table order.
    using OptionBundle = engine::OrderedMap<JQ_ClassType, std::array<GroupMap, 10>>;

    void Load(const engine::Json& vNode) override;

    // Filled by the global chart manager after every load.
    static OptionBundle& a_dicOptionBundle();

    // 254 for a row without a stat column: it names no stat.
    JQ_StatType a_eStatType() const { return m_eStatTYPE; }
    float a_fRate() const { return m_fRate; }
    int a_iGroupID() const { return m_iGroupID; }
    int a_iClassCode() const { return m_iClassCode; }
    int a_iUseItemKindCode() const { return m_iUseItemKindCode; }
    // Whether items of that kind can get the option: bit eKind of the kind mask.
    bool CheckItemKind(JQ_ItemKind eKind) const;

private:
    JQ_StatType m_eStatTYPE = JQ_StatType::None;
    float m_fRate = 0.0f;
    int m_iGroupID = 0;
    int m_iClassCode = 0;
    int m_iUseItemKindCode = 0;
};
