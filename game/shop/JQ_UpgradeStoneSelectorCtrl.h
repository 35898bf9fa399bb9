#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

enum class JQ_ShopTabType : std::int16_t;

// Picks one upgrade stone of a bundle.
class JQ_UpgradeStoneSelectorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UpgradeStoneSelectorCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(int iShopID, JQ_ShopTabType eTabType);
    // The back key may close the selector.
    bool a_bBackButtonFlag() const;
};
