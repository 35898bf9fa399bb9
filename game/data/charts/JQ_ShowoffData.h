#pragma once

#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"

// The template of one system announcement posted to chat when a player reaches a
// level, grade or reinforcement, or a guild or friend event happens.
class JQ_ShowoffData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Drops the whole type-by-kind table; the next Add makes it again.
    static void ClearShowOffData();
    // Appends the row to the list of its type and kind; a row of a type or kind with no
    // place in the table is dropped.
    static void Add(const Shared<JQ_ShowoffData>& vData);
    // The announcement row for an event; none when nothing matches or nothing was added.
    static Shared<JQ_ShowoffData> Find(SHOW_TYPE eType, SHOW_KIND eKind, int nValue);

    SHOW_TYPE a_eType() const { return m_eType; }
    SHOW_KIND a_eKind() const { return m_eKind; }
    int a_iValue() const { return m_iValue; }
    GROUP_TYPE a_eGroup() const { return m_eGroup; }
    const std::string& a_strTextKey() const { return m_strTextKEY; }
    // 1 also posts the announcement to the guild.
    std::uint8_t a_btNotifyToGuild() const { return m_btNotifyToGuild; }

private:
    SHOW_TYPE m_eType = SHOW_TYPE::None;
    SHOW_KIND m_eKind = SHOW_KIND::Level;
    int m_iValue = 0;
    GROUP_TYPE m_eGroup = GROUP_TYPE::GAME_ROOM;
    std::string m_strTextKEY;
    std::uint8_t m_btNotifyToGuild = 0;
};
