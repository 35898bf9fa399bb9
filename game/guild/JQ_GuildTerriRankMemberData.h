/*
 * Keeps one member's line of the territory ranking. The data arrives in two steps: FromJSON reads
 * the ranking values, then a_vCharInfo attaches the character snapshot. Experience and class come
 * from that snapshot alone, while the other getters return what the JSON gave.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ClassType.h"

class JQ_GuildCharInfo;

// Naming the underlying type here lets the enum be stored by value without its full definition.
// The definition has to use the same type or the build fails.
enum class JQ_GuildMemberPositionType : std::uint8_t;

using engine::Shared;

// One member in a guild's territory personal ranking, with the member's character
// snapshot attached after the reply is read.
class JQ_GuildTerriRankMemberData : public engine::Record {
    ENGINE_CLASS(JQ_GuildTerriRankMemberData, engine::Record)
public:
    // Several keys differ from the member they fill: "Grade" is the position, "Point" the
    // territory points. Spaces and capitals count too, as in "Game DB".
    static constexpr std::string_view m_strRankKEY = "Rank";
    static constexpr std::string_view m_strAccNokKEY = "AccNo";
    static constexpr std::string_view m_strNickNameKEY = "Name";
    static constexpr std::string_view m_strGameDBKEY = "Game DB";
    static constexpr std::string_view m_strTerriPointKEY = "Point";
    static constexpr std::string_view m_strLoginTimeKEY = "Login Date";
    static constexpr std::string_view m_strPositionKEY = "Grade";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strTerritoryCountKEY = "TerriCnt";
    static constexpr std::string_view m_strPlunderCountKEY = "PlunCnt";

    ~JQ_GuildTerriRankMemberData() override = default;

    virtual void FromJSON(const engine::Json& vDATA);

    int a_iRanking() const { return m_iRank; }
    std::int64_t a_lAccNo() const { return m_lAccNo; }
    const std::string& a_strNickName() const { return m_strNickName; }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    // The game DB byte in decimal.
    std::string a_strGameDB() const { return std::to_string(m_btGameDB); }
    int a_iTerriPoint() const { return m_iTerriPoint; }
    int a_iLoginTime() const { return m_iLoginTime; }
    int a_iHonor() const { return m_iHonor; }
    int a_iTerritoryCount() const { return m_iTerritoryCount; }
    int a_iPlunderCount() const { return m_iPlunderCount; }
    JQ_GuildMemberPositionType a_eMemberPosition() const { return m_ePosition; }
    // From the attached snapshot: 0 and none without one.
    std::int64_t a_lExp() const;
    JQ_ClassType a_eClassType() const;
    void a_vCharInfo(Shared<JQ_GuildCharInfo> vValue);

private:
    int m_iRank = 0;
    std::int64_t m_lAccNo = 0;
    std::string m_strNickName;
    // std::to_string widens this byte to an int, so 7 reads as the text "7" and not as a character
    // code.
    std::uint8_t m_btGameDB = 0;
    int m_iTerriPoint = 0;
    int m_iLoginTime = 0;
    int m_iHonor = 0;
    int m_iTerritoryCount = 0;
    int m_iPlunderCount = 0;
    JQ_GuildMemberPositionType m_ePosition{};
    // Null until attached. It is shared, so the record keeps the snapshot alive.
    Shared<JQ_GuildCharInfo> m_vCharInfo;
};
