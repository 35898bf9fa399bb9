/*
 * Declares a result row that keeps the territory it shows and the widgets it fills.
 */
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_GuildTerritoryMapData;

// One territory of the war result window and its holder.
class JQ_TerritoryResultItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TerritoryResultItemCtrl, JQ_SimpleComp)
public:
    // The values index m_vSymbol: Mark takes entry 0 and Frame entry 1.
    enum class JQ_PlunderResultSymbolType : std::uint8_t { Mark = 0, Frame = 1, Count = 2 };

    void ResetItem(Shared<JQ_GuildTerritoryMapData> vDATA);

    const Shared<JQ_GuildTerritoryMapData>& a_vDATA() const { return m_vDATA; }

private:
    Shared<JQ_GuildTerritoryMapData> m_vDATA;
    Ref<engine::Localize> m_vStageName;
    std::vector<Ref<engine::Sprite>> m_vSymbol;
    Ref<engine::Label> m_vOccupyGuildName;
    // Grey, applied to the name label when the territory shown has no holder.
    glm::vec4 m_vGuildNameColor{0.6f, 0.6f, 0.6f, 1.0f};
};
