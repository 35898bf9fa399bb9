#pragma once

#include <array>
#include <cstdint>

#include "game/foundation/JQ_Components.h"

// The team gauge of a battlefield stage.
class JQ_BattleFieldTeamGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattleFieldTeamGaugeCtrl, JQ_SimpleComp)
public:
    // The percentage the gauge shows.
    float a_fPercent() const;
    // Index 0 blue, 1 red.
    const std::array<int, 2>& a_iTeamKillCount() const { return m_iTeamKillCount; }
    void a_iTeamKillCount(std::array<int, 2> iCount) { m_iTeamKillCount = iCount; }
    const std::array<int, 2>& a_iKillCount() const { return m_iKillCount; }
    void a_iKillCount(std::array<int, 2> iCount) { m_iKillCount = iCount; }
    // Reads the stage's battlefield data and draws the gauge again.
    void Init();
    // Counts a kill (true) or a death (false) for a team.
    void ResetTeamKillCount(std::uint8_t btTeam, bool bKill);

private:
    std::array<int, 2> m_iTeamKillCount{};
    std::array<int, 2> m_iKillCount{};
};
