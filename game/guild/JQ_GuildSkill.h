#pragma once

#include <cstdint>

#include "engine/scene/Record.h"
#include "game/guild/JQ_GuildSkillKind.h"

namespace engine {
class Json;
}

// One skill of a guild.
class JQ_GuildSkill : public engine::Record {
    ENGINE_CLASS(JQ_GuildSkill, engine::Record)
public:
    static constexpr const char* m_strSkillKindKEY = "SkillID";
    static constexpr const char* m_strLevelKEY = "Level";
    static constexpr const char* m_strGuildNoKEY = "GuildID";

    virtual ~JQ_GuildSkill() = default;

    // An empty node changes nothing. A kind outside the byte range reads as 0, which
    // names no skill.
    virtual void FromJSON(const engine::Json& vDATA);
    // An automatic skill takes the guild grade of that honor as its level; a manual
    // one, or a kind the guild tables have no row for, keeps the level it has.
    void CalcSkillLevel(int iHonor);

    JQ_GuildSkillKind a_eSkillKind() const { return m_eSkillKind; }
    std::uint8_t a_btLevel() const { return m_btLevel; }
    void a_btLevel(std::uint8_t btValue) { m_btLevel = btValue; }
    int a_iGuildNo() const { return m_iGuildNo; }

private:
    JQ_GuildSkillKind m_eSkillKind{};
    std::uint8_t m_btLevel = 0;
    int m_iGuildNo = 0;
};
