#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"

// One reinforce level: its costs by kind, the rate shown, the grade it needs, the core
// levels it adds and how the level is written. Levels are found by their place in the
// list (the first row is level 1), never by the row's id.
class JQ_ReinforceData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Every row of the reinforce table in table order; filled once the global tables are in.
    static std::vector<Shared<JQ_ReinforceData>>& a_vDATA();
    // The row of reinforce level iReinforce; none at 0 or below and past the list.
    static Shared<JQ_ReinforceData> GetData(int iReinforce);

    // Gold of a normal reinforce to this level.
    int a_iGoldCost() const { return m_iGoldCost; }
    // P tickets of a premium or back reinforce; B and C tickets of a normal one.
    std::uint8_t a_btTicket_P() const { return m_btTicket_P; }
    std::uint8_t a_btTicket_B() const { return m_btTicket_B; }
    std::uint8_t a_btTicket_C() const { return m_btTicket_C; }
    // Success rate in percent.
    std::uint8_t a_btRate() const { return m_btRate; }
    // Least item grade plus transcendence for a normal reinforce.
    std::uint8_t a_btMinGrade() const { return m_btMinGrade; }
    // Message key when the grade is too low; empty when the row has none.
    const std::string& a_strErrorMSG() const { return m_strErrorMSG; }
    // 1: only the ticket-P kinds may reinforce to this level.
    std::uint8_t a_btPremium() const { return m_btPremium; }
    // Core levels an item at this level gains.
    std::uint8_t a_btLevelInc() const { return m_btLevelInc; }
    // Format keys of the level label ("{0}" the level), plain and rounded.
    const std::string& a_strReinforceFormatKey1() const { return m_strReinforceFormatKey1; }
    const std::string& a_strReinforceFormatKey2() const { return m_strReinforceFormatKey2; }
    // Colour class in the rate list; 0 plain.
    std::uint8_t a_btColorIndex() const { return m_btColorIndex; }

private:
    int m_iGoldCost = 0;
    std::uint8_t m_btTicket_P = 0;
    std::uint8_t m_btTicket_B = 0;
    std::uint8_t m_btTicket_C = 0;
    std::uint8_t m_btRate = 0;
    std::uint8_t m_btMinGrade = 0;
    std::string m_strErrorMSG;
    std::uint8_t m_btPremium = 0;
    std::uint8_t m_btLevelInc = 0;
    std::string m_strReinforceFormatKey1;
    std::string m_strReinforceFormatKey2;
    std::uint8_t m_btColorIndex = 0;
};
