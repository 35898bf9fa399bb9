#pragma once

#include "game/ui/JQ_UIBase.h"

enum class JQ_ShopTabType : std::int16_t;

// The shop screen.
class JQ_ShopUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_ShopUI, JQ_UIBase)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    void ResetTabType(JQ_ShopTabType eType);
};
