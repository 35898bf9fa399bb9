/*
 * Holds one row of position data: Load fills it from JSON, and the accessors then give read access
 * to the results.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_GuildMemberPositionType : std::uint8_t;
enum class JQ_AuthorityType : std::uint8_t;
enum class JQ_GuildAuthorityType : std::uint8_t;

// One guild position with what it may do.
class JQ_GuildPositionData : public JQ_ChartData {
public:
    // Sizes both m_eAuthority and the key list in Load. Raising it needs a new key there too, or
    // the added slot holds a null key.
    static constexpr std::size_t iAuthorityCount = 4;
    using AuthorityList = std::array<JQ_AuthorityType, iAuthorityCount>;

    void Load(const engine::Json& vNode) override;

    JQ_GuildMemberPositionType a_ePosition() const { return m_ePosition; }
    const std::string& a_strPositionNameKey() const { return m_strPositionNameKey; }
    // Indexed by JQ_GuildAuthorityType.
    const AuthorityList& a_eAuthority() const { return m_eAuthority; }

private:
    JQ_GuildMemberPositionType m_ePosition{};
    std::string m_strPositionNameKey;
    AuthorityList m_eAuthority{};
};
