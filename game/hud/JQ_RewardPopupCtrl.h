#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_ShopData;

enum class JQ_BuffType : std::uint8_t;

// The small popup that explains one reward or buff.
class JQ_RewardPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RewardPopupCtrl, JQ_SimpleComp)
public:
    // Fills the popup for a buff; a remaining time above 0 counts down and closes it.
    void ResetBuffIconReward(JQ_BuffType eBuffType, Shared<JQ_ShopData> vDATA, float fTimeLeft);
};
