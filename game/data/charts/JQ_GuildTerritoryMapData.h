/*
 * Joins two kinds of data in one territory object: chart columns, written only by Load, and live
 * values, written only through the setters. The two halves share no fields, so either can be
 * refreshed without disturbing the other. Callers can use the live half meaningfully only after
 * the setters have run.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

class JQ_GuildTerritoryOccupyDATA;

// One territory: its battle stages and income from the chart, and the live state of
// the player's guild there, written by the territory info reply.
class JQ_GuildTerritoryMapData : public JQ_ChartData {
    ENGINE_CLASS(JQ_GuildTerritoryMapData, JQ_ChartData)
public:
    void Load(const engine::Json& vNode) override;

    int a_iTerritoryStageID() const { return m_iTerritoryStageID; }
    int a_iPlunderStageID() const { return m_iPlunderStageID; }
    int a_iGoldMin() const { return m_iGoldMin; }
    int a_iGoldMax() const { return m_iGoldMax; }
    const std::string& a_strMapNameKEY() const { return m_strMapNameKEY; }
    int a_iPlunderTier() const { return m_iPlunderTier; }

    bool a_bEnable() const { return m_bEnable; }
    void a_bEnable(bool bEnable) { m_bEnable = bEnable; }
    std::int64_t a_lMyGuildTerritoryPoint() const { return m_lMyGuildTerritoryPoint; }
    void a_lMyGuildTerritoryPoint(std::int64_t lPoint) { m_lMyGuildTerritoryPoint = lPoint; }
    int a_iMyGuildPosition() const { return m_iMyGuildPosition; }
    void a_iMyGuildPosition(int iPosition) { m_iMyGuildPosition = iPosition; }
    // -1 until the territory info reply names the guild one rank above.
    std::int64_t a_lUpperTerritoryPoint() const { return m_lUpperTerritoryPoint; }
    void a_lUpperTerritoryPoint(std::int64_t lPoint) { m_lUpperTerritoryPoint = lPoint; }
    int a_iUpperPosition() const { return m_iUpperPosition; }
    void a_iUpperPosition(int iPosition) { m_iUpperPosition = iPosition; }
    // Returns a reference to the member, so take a copy if the occupy data must outlive the next
    // setter call.
    const Shared<JQ_GuildTerritoryOccupyDATA>& a_vOccupyDATA() const { return m_vOccupyDATA; }
    void a_vOccupyDATA(Shared<JQ_GuildTerritoryOccupyDATA> vOccupyDATA)
    {
        // The parameter is already the setter's own copy, so it is moved on. Passing an empty
        // pointer drops the data held so far.
        m_vOccupyDATA = std::move(vOccupyDATA);
    }

private:
    int m_iTerritoryStageID = 0;
    int m_iPlunderStageID = 0;
    int m_iGoldMin = 0;
    int m_iGoldMax = 0;
    std::string m_strMapNameKEY;
    int m_iPlunderTier = 0;
    // The live half begins here.
    bool m_bEnable = false;
    std::int64_t m_lMyGuildTerritoryPoint = 0;
    int m_iMyGuildPosition = 0;
    std::int64_t m_lUpperTerritoryPoint = -1;
    // Starts at -1, unlike m_iMyGuildPosition, which starts at 0, so the two positions do not
    // share one mark for unset.
    int m_iUpperPosition = -1;
    Shared<JQ_GuildTerritoryOccupyDATA> m_vOccupyDATA;
};
