#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/guild/JQ_GuildType.h"

namespace engine {
class Json;
}

class JQ_GuildSkill;

// A guild as the server describes it: the player's own, or one of a list.
class JQ_Guild {
public:
    static constexpr int m_iTargetTerritoryCount = 2;
    // Teams 0 to 99 are the Bronze league; any other value is a Master guild.
    static constexpr int m_iBronzeLeagueTeamCount = 100;
    // A Bronze team stands where a guild number is expected as this minus its team.
    static constexpr int m_iTeamNumberBase = 2147483647;

    static constexpr const char* m_strGuildNameKEY = "Name";
    static constexpr const char* m_strGuildTypeKEY = "Type";
    static constexpr const char* m_strHonorKEY = "Honor";
    static constexpr const char* m_strSkillPointKEY = "SkillPoint";
    static constexpr const char* m_strSymbolKEY = "Symbol";
    static constexpr const char* m_strRecruitRegionKEY = "Region";
    static constexpr const char* m_strRecruitTypeKEY = "Recruit Type";
    static constexpr const char* m_strRecruitLevelKEY = "Recruit Level";
    static constexpr const char* m_strDescriptionKEY = "Description";
    static constexpr const char* m_strUpdateTimeKEY = "Update Time";
    static constexpr const char* m_strCreateTimeKEY = "Create Time";
    static constexpr const char* m_strTargetTerritoryKEY = "Terri";
    static constexpr const char* m_strPlunderRankKEY = "PlunderRank";
    static constexpr const char* m_strPlunderPointKEY = "GuildPlunderPoint";
    static constexpr const char* m_strTeamKEY = "Team";

    virtual ~JQ_Guild() = default;

    // Reads a guild row; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);
    // The two target territories from "Terri1" and "Terri2"; 0 is an empty slot.
    void ParseTargetTerritory(const engine::Json& vDATA);

    // Bronze below 100 (negative teams too), else Master.
    static JQ_GuildLeague GetLeague(int iTeam);
    // The number a Bronze team stands as; 0 for a Master guild.
    static int GetTeamNumber(int iTeam);
    // Undoes GetTeamNumber for teams 0 to 99; no range check.
    static int GetTeam(int iTeamNumber);

    JQ_GuildLeague a_eLeague() const { return GetLeague(m_iTeam); }
    // The number that names the player's own side in plunder notices and rank lists:
    // the team number in the Bronze league, else the guild number of the account.
    int a_iMyGuildOrTeamNumber() const;

    const std::string& a_strGuildName() const { return m_strGuildName; }
    JQ_GuildType a_eGuildType() const { return m_eGuildType; }
    int a_iHonor() const { return m_iHonor; }
    std::uint8_t a_btSkillPoint() const { return m_btSkillPoint; }
    void a_btSkillPoint(std::uint8_t btValue) { m_btSkillPoint = btValue; }
    int a_iSymbolID() const { return m_iSymbolID; }
    int a_iGuildRecruitRegion() const { return m_iGuildRecruitRegion; }
    void a_iGuildRecruitRegion(int iValue) { m_iGuildRecruitRegion = iValue; }
    JQ_GuildRecruitType a_eGuildRecruitType() const { return m_eGuildRecruitType; }
    void a_eGuildRecruitType(JQ_GuildRecruitType eValue) { m_eGuildRecruitType = eValue; }
    std::uint8_t a_btGuildRecruitLevel() const { return m_btGuildRecruitLevel; }
    void a_btGuildRecruitLevel(std::uint8_t btValue) { m_btGuildRecruitLevel = btValue; }
    const std::string& a_strDescription() const { return m_strDescription; }
    void a_strDescription(std::string strValue) { m_strDescription = std::move(strValue); }
    engine::DateTime a_dtUpdate() const { return m_dtUpdate; }
    engine::DateTime a_dtCreate() const { return m_dtCreate; }
    std::array<int, m_iTargetTerritoryCount>& a_iTargetTerritory() { return m_iTargetTerritory; }
    const std::array<int, m_iTargetTerritoryCount>& a_iTargetTerritory() const { return m_iTargetTerritory; }
    int a_iPlunderRank() const { return m_iPlunderRank; }
    void a_iPlunderRank(int iValue) { m_iPlunderRank = iValue; }
    int a_iPlunderPoint() const { return m_iPlunderPoint; }
    void a_iPlunderPoint(int iValue) { m_iPlunderPoint = iValue; }
    int a_iTeam() const { return m_iTeam; }
    void a_iTeam(int iValue) { m_iTeam = iValue; }
    // None when the guild load's skill table was empty.
    const std::optional<std::vector<engine::Shared<JQ_GuildSkill>>>& a_vSKILLs() const { return m_vSKILLs; }
    void a_vSKILLs(std::optional<std::vector<engine::Shared<JQ_GuildSkill>>> vValue)
    {
        m_vSKILLs = std::move(vValue);
    }

private:
    std::string m_strGuildName;
    JQ_GuildType m_eGuildType = JQ_GuildType::beginner;
    int m_iHonor = 0;
    std::uint8_t m_btSkillPoint = 0;
    int m_iSymbolID = 0;
    int m_iGuildRecruitRegion = 0;
    JQ_GuildRecruitType m_eGuildRecruitType = JQ_GuildRecruitType::freedom;
    std::uint8_t m_btGuildRecruitLevel = 0;
    std::string m_strDescription;
    engine::DateTime m_dtUpdate;
    engine::DateTime m_dtCreate;
    std::array<int, m_iTargetTerritoryCount> m_iTargetTerritory{};
    int m_iPlunderRank = 0;
    int m_iPlunderPoint = 0;
    int m_iTeam = 0;
    std::optional<std::vector<engine::Shared<JQ_GuildSkill>>> m_vSKILLs;
};
