#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/charts/JQ_ArenaRewardType.h"
#include "game/data/charts/JQ_ChartData.h"

// The weekly reward of one grade inside one arena league.
class JQ_1vs1ArenaRewardData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // League to its reward rows; rebuilt by every global load.
    static engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>>&
    a_dicArenaWeeklyRewarDATA();
    // Appends the row to its league's list.
    static void EntryDATA(const Shared<JQ_1vs1ArenaRewardData>& vData);
    // Orders every league's list by grade, lowest first.
    static void Sort();
    // A copy of the league's rows; empty when the league has none.
    static std::vector<Shared<JQ_1vs1ArenaRewardData>> GetDATA(JQ_ArenaLeagueType eLeague);

    JQ_ArenaLeagueType a_eLeagueType() const { return m_eArenaLeagueType; }
    std::uint8_t a_btGrade() const { return m_btGrade; }
    std::uint8_t a_btType() const { return m_btType; }
    int a_iValue() const { return m_iValue; }
    int a_iRewardGold() const { return m_iRewardGold; }
    int a_iRewardZiro() const { return m_iRewardZiro; }
    JQ_ArenaRewardType a_eRewardType() const { return m_eRewardType; }

private:
    JQ_ArenaLeagueType m_eArenaLeagueType = JQ_ArenaLeagueType::None;
    std::uint8_t m_btGrade = 0;
    std::uint8_t m_btType = 255;
    int m_iValue = 0;
    int m_iRewardGold = 0;
    int m_iRewardZiro = 0;
    JQ_ArenaRewardType m_eRewardType = JQ_ArenaRewardType::None;
};
