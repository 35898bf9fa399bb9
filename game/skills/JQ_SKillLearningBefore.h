#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The learn panel of a skill not yet learned: the level it needs and its gold or odin
// price.
struct JQ_SKillLearningBefore {
    ENGINE_STRUCT(JQ_SKillLearningBefore)
public:
    // True shows the odin price, false the gold one.
    bool a_ZiroUseLearn() const;
    void a_ZiroUseLearn(bool bUseZiro);
    void a_LearnExplan(const std::string& strText);
    void a_GoldCost(const std::string& strText);
    void a_ZiroCost(const std::string& strText);

    Ref<engine::Label> m_LEARNNEEDLEVEL;
    Ref<engine::Object> m_GOLDLEARN;
    Ref<engine::Label> m_GOLDCOST;
    Ref<engine::Object> m_ODINLEARN;
    Ref<engine::Label> m_ODINCOST;
};
