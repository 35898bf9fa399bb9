#pragma once

#include <cstdint>

#include "game/data/charts/JQ_ChartData.h"

// The rules of one battlefield stage; play reads them, the row only carries them.
class JQ_BattleFieldData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iStageID() const { return m_iStageID; }
    float a_fMaxBuff() const { return m_fMaxBuff; }
    std::uint8_t a_btMaxKill() const { return m_btMaxKill; }
    std::uint8_t a_btExpulsion() const { return m_btExpulsion; }
    // How long a player's unit may go without attacking.
    float a_fNoActionTime() const { return m_fNoActionTime; }
    std::uint8_t a_btDeath() const { return m_btDeath; }
    float a_fLimitTime() const { return m_fLimitTime; }
    float a_fRate() const { return m_fRate; }

private:
    int m_iStageID = 0;
    float m_fMaxBuff = 0.0f;
    std::uint8_t m_btMaxKill = 0;
    std::uint8_t m_btExpulsion = 0;
    float m_fNoActionTime = 0.0f;
    std::uint8_t m_btDeath = 0;
    float m_fLimitTime = 0.0f;
    float m_fRate = 0.0f;
};
