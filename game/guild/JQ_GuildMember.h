#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"
#include "game/guild/JQ_GuildMemberPositionType.h"

namespace engine {
class Json;
}

class JQ_GuildCharInfo;

enum class JQ_ClassType : std::uint8_t;

// A member of a guild; a record, so that a member list can travel in a callback.
class JQ_GuildMember : public engine::Record {
    ENGINE_CLASS(JQ_GuildMember, engine::Record)
public:
    static constexpr const char* m_strMemberIDKEY = "Member ID";
    static constexpr const char* m_strMemberNameKEY = "Name";
    static constexpr const char* m_strMemberPositionKEY = "Grade";
    static constexpr const char* m_strHonorKEY = "Honor";
    static constexpr const char* m_strGameDBKEY = "Game DB";
    static constexpr const char* m_strLoginTimeKEY = "Login Date";
    static constexpr const char* m_strJoinTimeKEY = "Join Date";

    ~JQ_GuildMember() override = default;

    // Reads a member row; the attached character snapshot stays. An empty node
    // changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    std::int64_t a_lMemberID() const { return m_lMemberID; }
    void a_lMemberID(std::int64_t lValue) { m_lMemberID = lValue; }
    const std::string& a_strMemberName() const { return m_strMemberName; }
    void a_strMemberName(std::string strValue) { m_strMemberName = std::move(strValue); }
    JQ_GuildMemberPositionType a_eMemberPosition() const { return m_eMemeberPosition; }
    void a_eMemberPosition(JQ_GuildMemberPositionType eValue) { m_eMemeberPosition = eValue; }
    int a_iHonor() const { return m_iHonor; }
    void a_iHonor(int iValue) { m_iHonor = iValue; }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    void a_btGameDB(std::uint8_t btValue) { m_btGameDB = btValue; }
    // Seconds since the member was last online; 0 is online now.
    int a_iLoginTime() const { return m_iLoginTime; }
    void a_iLoginTime(int iValue) { m_iLoginTime = iValue; }
    int a_iJoinTime() const { return m_iJoinTime; }
    void a_iJoinTime(int iValue) { m_iJoinTime = iValue; }
    void a_vCharInfo(engine::Shared<JQ_GuildCharInfo> vValue) { m_vCharInfo = std::move(vValue); }
    // From the attached snapshot; 0 and none without one.
    std::int64_t a_lExp() const;
    JQ_ClassType a_eClassID() const;

private:
    std::int64_t m_lMemberID = 0;
    std::string m_strMemberName;
    JQ_GuildMemberPositionType m_eMemeberPosition = JQ_GuildMemberPositionType::member;
    int m_iHonor = 0;
    std::uint8_t m_btGameDB = 0;
    int m_iLoginTime = 0;
    int m_iJoinTime = 0;
    engine::Shared<JQ_GuildCharInfo> m_vCharInfo;
};

// The character snapshot of a member, attached after the member list.
class JQ_GuildCharInfo {
public:
    static constexpr const char* m_strMemberIDKEY = "Member ID";
    static constexpr const char* m_strExpKEY = "Exp";
    static constexpr const char* m_strClassIDKEY = "Class ID";

    virtual ~JQ_GuildCharInfo() = default;

    // An empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    std::int64_t a_lMemberID() const { return m_lMemberID; }
    void a_lMemberID(std::int64_t lValue) { m_lMemberID = lValue; }
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lValue) { m_lExp = lValue; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eValue) { m_eClassType = eValue; }

private:
    std::int64_t m_lMemberID = 0;
    std::int64_t m_lExp = 0;
    JQ_ClassType m_eClassType{};
};
