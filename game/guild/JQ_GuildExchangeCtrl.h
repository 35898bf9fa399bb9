#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// Exchanges last week's plunder points for mystery keys; the server decides the
// amounts, the panel shows the rate and what the points would buy.
class JQ_GuildExchangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildExchangeCtrl, JQ_SimpleComp)
public:
    static constexpr float m_fDefaultExchangePoint = 20.0f;
    static constexpr float m_fDefaultExchangeKey = 1.0f;

    void ResetInfo();
    void OnPointToKey();
    void OnResponseExchange();

    // How many exchanges lPoint allows at the rate fRate (the rate cut to a whole
    // number first); none for a rate below 1.
    static std::int64_t CountExchanges(std::int64_t lPoint, float fRate);

private:
    // [0] the usable button, [1] its disabled look.
    std::vector<Ref<engine::Object>> m_vExchangeButtons;
    Ref<engine::Label> m_vExpain;
    Ref<engine::Label> m_vExchangePoint;
    Ref<engine::Label> m_vExchangeKey;
    Ref<engine::Label> m_vPlunderPoint;
    Ref<engine::Label> m_vPointToKeyValue;
    Ref<engine::Label> m_vMysteryKEY;
};
