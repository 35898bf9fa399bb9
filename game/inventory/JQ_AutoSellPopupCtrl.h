#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

enum class JQ_CallLocaleType : std::uint8_t;

// The auto-sell settings popup.
class JQ_AutoSellPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoSellPopupCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(JQ_CallLocaleType eCallLocaleType, Shared<Callback> vResponse);
};
