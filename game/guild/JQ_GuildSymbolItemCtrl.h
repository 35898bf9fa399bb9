#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Callback;
class Sprite;
} // namespace engine

class JQ_ChartData;
enum class JQ_GuildSymbolPartType : std::uint8_t;

// One selectable swatch of the guild symbol editor: a mark, a frame or a colour.
class JQ_GuildSymbolItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildSymbolItemCtrl, JQ_SimpleComp)
public:
    // vData is the symbol row of that part (a mark, frame or colour row). The callback's
    // first parameter is the row's position; the swatch fills the rest. With bSelect the
    // choice is reported at once, as if clicked.
    void ResetITEM(JQ_GuildSymbolPartType ePart, Shared<JQ_ChartData> vData, bool bSelect,
                   Shared<engine::Callback> vSelectDelegate);
    // Bound to the swatch's click.
    void OnClickITEM();

private:
    Shared<engine::Callback> m_vSelectDelegate;
    Ref<engine::Sprite> m_vSprite;
    Ref<engine::Sprite> m_vColor;
};
