#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_BattleFieldData;

// The team gauge of a battlefield stage. Each team's kill balance moves the gold bonus
// its players get; the gauge shows both teams' kill totals and bonuses.
class JQ_BattleFieldTeamGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattleFieldTeamGaugeCtrl, JQ_SimpleComp)
public:
    // The bonus percent of the main character's team, unrounded.
    float a_fPercent() const { return m_fPercent; }
    // Index 0 blue, 1 red.
    const std::array<int, 2>& a_iTeamKillCount() const { return m_iTeamKillCount; }
    void a_iTeamKillCount(std::array<int, 2> iCount) { m_iTeamKillCount = iCount; }
    const std::array<int, 2>& a_iKillCount() const { return m_iKillCount; }
    void a_iKillCount(std::array<int, 2> iCount) { m_iKillCount = iCount; }
    const Shared<JQ_BattleFieldData>& a_vBattleData() const { return m_vBattleData; }
    // Reads the stage's battlefield data and draws the gauge again.
    void Init();
    // Counts a kill (true) or a death (false) for a team.
    void ResetTeamKillCount(std::uint8_t btTeam, bool bKill);
    void ResetTeamGauge();
    // None when out of range.
    Ref<engine::Label> GetLabel(std::size_t iIndex);

    // A team's bonus percent for its kill balance, and the gauge's fill for it.
    static float CalcPercent(float fMaxBuff, float fRate, int iBalance);
    static float CalcFill(float fMaxBuff, float fRate, int iBalance);
    // The percent as the label shows it: one decimal, ties to even.
    static std::string FormatPercent(float fPercent);

private:
    std::array<int, 2> m_iTeamKillCount{};
    std::array<int, 2> m_iKillCount{};
    float m_fPercent = 0.0f;
    Shared<JQ_BattleFieldData> m_vBattleData;
    // [0], [1] the kill totals of Blue and Red, [2], [3] their bonuses.
    std::vector<Ref<engine::Label>> m_vLabels;
    std::vector<Ref<engine::Sprite>> m_vTeamGaugeSprite;
};
