/*
 * Describes one chart row that ties a league and a rank to its reward amounts, filled by Load and
 * read through getters.
 */
#pragma once

#include <cstdint>

#include "game/data/charts/JQ_ChartData.h"

// Declaring the enum with its underlying type is enough to store and return it here; code that
// names a league needs the full definition.
enum class JQ_GuildLeague : std::uint8_t;

// The plunder reward of one rank inside one league.
class JQ_GuildPlunderRewardData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_GuildLeague a_eLeague() const { return m_eLeague; }
    int a_iRank() const { return m_iRank; }
    int a_iTerriPoint() const { return m_iTerriPoint; }
    int a_iKeyPoint() const { return m_iKeyPoint; }
    int a_iStoneCount() const { return m_iStoneCount; }

private:
    JQ_GuildLeague m_eLeague{};
    int m_iRank = 0;
    int m_iTerriPoint = 0;
    int m_iKeyPoint = 0;
    int m_iStoneCount = 0;
};
