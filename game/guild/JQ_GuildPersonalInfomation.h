#pragma once

#include "game/guild/JQ_GuildMemberPositionType.h"

namespace engine {
class Json;
}

// The player's own membership, held by the account and re-read by every guild load.
class JQ_GuildPersonalInfomation {
public:
    static constexpr const char* m_strMyGradeKEY = "My Grade";
    static constexpr const char* m_strGuildNOKEY = "GuildNo";
    static constexpr const char* m_strDeletedSecondKEY = "My DeletedSecond";
    static constexpr const char* m_strPlunderPointKEY = "MyPlunderPoint";
    static constexpr const char* m_strWeeklyRankKEY = "WeeklyRank";
    static constexpr const char* m_strBattlePointKEY = "BattlePoint";

    virtual ~JQ_GuildPersonalInfomation() = default;

    // Reads the personal row and works out the reinforce bonus of the weekly rank; an
    // empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    JQ_GuildMemberPositionType a_ePosition() const { return m_ePosition; }
    void a_ePosition(JQ_GuildMemberPositionType eValue) { m_ePosition = eValue; }
    // 0 or less: no guild.
    int a_iGuildNo() const { return m_iGuildNo; }
    int a_iDeletedSecond() const { return m_iDeletedSecond; }
    int a_iPlunderPoint() const { return m_iLastWeekPlunderPoint; }
    void a_iPlunderPoint(int iValue) { m_iLastWeekPlunderPoint = iValue; }
    int a_iLastWeekRanking() const { return m_iLastWeekRank; }
    // A percentage that the item growth screens add.
    float a_fBounsReinforceValue() const { return m_fBonusReinforceValue; }
    int a_iBattlePoint() const { return m_iBattlePoint; }

private:
    JQ_GuildMemberPositionType m_ePosition = JQ_GuildMemberPositionType::member;
    int m_iGuildNo = 0;
    int m_iDeletedSecond = 0;
    int m_iLastWeekPlunderPoint = 0;
    int m_iLastWeekRank = 0;
    float m_fBonusReinforceValue = 0.0f;
    int m_iBattlePoint = 0;
};
