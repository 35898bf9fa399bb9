#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class TouchCollider;
} // namespace engine

// The stat-up panel of a skill tab: a gold and an odin button with their prices, and a
// line saying what limits the raise. A copy acts on the same widgets.
struct JQ_StrengthenSTAT {
    ENGINE_STRUCT(JQ_StrengthenSTAT)
public:
    // Shows both buttons' looks and prices and the limit line for the selected stat.
    void SetUI(int iZiro, int iGold, int iNextNeedLevel, int iStatLevel, int iMaxLevel, int iCharLevel,
               bool bLearn);

    void a_CANGOLD(bool bCan);
    void a_CANODIN(bool bCan);
    void a_GOLD(int iGold);
    void a_ZIRO(int iZiro);
    void a_LIMIT(const std::string& strText);
    // Both buttons take touches, or neither.
    void a_Collider(bool bEnable);

    Ref<engine::Label> m_GOLD;
    Ref<engine::Label> m_ZIRO;
    Ref<engine::Label> m_LIMIT;
    Ref<engine::Object> m_ACTIVEGOLD;
    Ref<engine::Object> m_INACTIVEGOLD;
    Ref<engine::Object> m_ACTIVEODIN;
    Ref<engine::Object> m_INACTIVEODIN;
    Ref<engine::TouchCollider> m_ZiroCollider;
    Ref<engine::TouchCollider> m_GoldCollider;
};
