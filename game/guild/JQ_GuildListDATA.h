#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "game/guild/JQ_GuildListBase.h"
#include "game/guild/JQ_GuildListItemType.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/guild/JQ_GuildType.h"

// A guild of the recommendation, search, invitation and join-request lists.
class JQ_GuildListDATA : public JQ_GuildListBase {
    ENGINE_CLASS(JQ_GuildListDATA, JQ_GuildListBase)
public:
    static constexpr std::string_view m_strTypeKEY = "Type";
    static constexpr std::string_view m_strRegionKEY = "Region";
    static constexpr std::string_view m_strRecruitTypeKEY = "Recruit Type";
    static constexpr std::string_view m_strRecruitLevelKEY = "Recruit Level";
    static constexpr std::string_view m_strDescriptionKEY = "Description";
    static constexpr std::string_view m_strUpdateTimeKEY = "Update Time";
    static constexpr std::string_view m_strCreateTimeKEY = "Create Time";
    static constexpr std::string_view m_strTeamKEY = "Team";
    static constexpr std::string_view m_strMemberCountKEY = "Member Count";

    // The shared guild fields, then the list's own; missing numbers read as 0 and
    // missing dates as the latest date.
    void FromJSON(const engine::Json& vDATA) override;

    JQ_GuildType a_eGuildType() const { return m_eGuildType; }
    // A position in the recruit-region list of the guild tables.
    int a_iGuildRecruitRegion() const { return m_iGuildRecruitRegion; }
    JQ_GuildRecruitType a_eGuildRecruitType() const { return m_eGuildRecruitType; }
    // A position in the recruit-level list.
    std::uint8_t a_btGuildRecruitLevel() const { return m_btGuildRecruitLevel; }
    const std::string& a_strDescription() const { return m_strDescription; }
    engine::DateTime a_dtUpdate() const { return m_dtUpdate; }
    engine::DateTime a_dtCreate() const { return m_dtCreate; }
    int a_iTeam() const { return m_iTeam; }
    int a_iMemberCount() const { return m_iMemberCount; }
    // How the list shows the row; set by the call that read it, never from the row.
    JQ_GuildListItemType a_eGuildListItemType() const { return m_eGuildListItemType; }
    void a_eGuildListItemType(JQ_GuildListItemType eValue) { m_eGuildListItemType = eValue; }

private:
    JQ_GuildType m_eGuildType = JQ_GuildType::beginner;
    int m_iGuildRecruitRegion = 0;
    JQ_GuildRecruitType m_eGuildRecruitType = JQ_GuildRecruitType::freedom;
    std::uint8_t m_btGuildRecruitLevel = 0;
    std::string m_strDescription;
    engine::DateTime m_dtUpdate = engine::DateTime::MaxValue();
    engine::DateTime m_dtCreate = engine::DateTime::MaxValue();
    int m_iTeam = 0;
    int m_iMemberCount = 0;
    JQ_GuildListItemType m_eGuildListItemType = JQ_GuildListItemType::Basic;
};
