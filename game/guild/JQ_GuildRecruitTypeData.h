/*
 * Holds one recruit type row, filled by Load.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_GuildRecruitType : std::uint8_t;

// One recruit type a guild may choose.
class JQ_GuildRecruitTypeData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_GuildRecruitType a_eRecruitType() const { return m_eRecruitType; }
    const std::string& a_strTypeNameKEY() const { return m_strTypeNameKEY; }

private:
    // Until Load runs the type is 3, the enum's count value and so no real type. It is cast from a
    // number because the enum is only declared here.
    JQ_GuildRecruitType m_eRecruitType = static_cast<JQ_GuildRecruitType>(3);
    std::string m_strTypeNameKEY;
};
