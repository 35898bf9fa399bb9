#pragma once

#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_GuildSkillType : std::uint8_t;

// One guild skill; the row id is its JQ_GuildSkillKind.
class JQ_GuildSkillData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_GuildSkillType a_eSkillType() const { return m_eSkillType; }
    // The name, localized when the row was read.
    const std::string& a_strNoun() const { return m_strNoun; }
    float a_fPerLevel() const { return m_fPerLevel; }
    int a_iNeedSkillPoint() const { return m_iNeedSkillPoint; }
    int a_iMaxlevel() const { return m_iMaxLevel; }

private:
    JQ_GuildSkillType m_eSkillType = static_cast<JQ_GuildSkillType>(2);
    std::string m_strNoun;
    float m_fPerLevel = 0.0f;
    int m_iNeedSkillPoint = 0;
    int m_iMaxLevel = 0;
};
