#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The passive tab's effect panel: a learned page with the current and next effect, and
// a not-learned page with the learn notice and its gold or odin price. A copy acts on
// the same widgets.
struct JQ_PassivePerformanceSet {
    ENGINE_STRUCT(JQ_PassivePerformanceSet)
public:
    // True shows the learned page, false the not-learned one.
    void a_SetLearning(bool bLearned);
    void a_CurrPerformance(const std::string& strText);
    void a_NextPerformance(const std::string& strText);
    void a_LearningNotice(const std::string& strText);
    void a_LearningGoldCost(const std::string& strText);
    void a_LearningZiroCost(const std::string& strText);
    // True shows the odin price, false the gold one.
    void a_UesCost(bool bUseZiro);

    Ref<engine::Object> m_PerformanceLearn;
    Ref<engine::Object> m_PerformanceNoLearn;
    Ref<engine::Label> m_PerformancesLearnCurr;
    Ref<engine::Label> m_PerformancesLearnNext;
    Ref<engine::Label> m_NotLearningExplan;
    Ref<engine::Object> m_NotLearningUseGold;
    Ref<engine::Label> m_NotLearninguseGoldCost;
    Ref<engine::Object> m_NotLearningUseZiro;
    Ref<engine::Label> m_NotLearninguseZiroCost;
};
