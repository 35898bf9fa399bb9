#pragma once

#include "game/ui/JQ_UIBase.h"

enum class JQ_ShopTabType : std::int16_t;

// The shop screen.
class JQ_ShopUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_ShopUI, JQ_UIBase)
public:
    void ResetTabType(JQ_ShopTabType eType);
};
