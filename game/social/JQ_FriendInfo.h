#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ClassType.h"

namespace engine {
class Json;
}

// A friend as the friend-list reply gives it; experience and class come afterwards
// from the character-list reply.
class JQ_FriendInfo : public engine::Record {
    ENGINE_CLASS(JQ_FriendInfo, engine::Record)
public:
    static constexpr const char* m_strFriendAccNoKEY = "Friend ID";
    static constexpr const char* m_strFriendNameKEY = "Friend Name";
    static constexpr const char* m_strFriendGameDBKEY = "Game DB";
    static constexpr const char* m_strFriendLastLoginTimeKEY = "Login Date";
    static constexpr const char* m_strFriendSendTimeKEY = "Heart Date";
    // Keys of the character-list row.
    static constexpr const char* m_strFirendExpKEY = "Exp";
    static constexpr const char* m_strFirendClassIDKEY = "Class ID";

    // Reads a friend-list row; experience and class stay. An empty node changes nothing.
    void FromJSON(const engine::Json& vDATA);
    // Takes experience and class when lAccNo is this friend's; false and no change else.
    bool TryTailDATA(std::int64_t lAccNo, std::int64_t lExp, JQ_ClassType eClassType);
    void Init(std::int64_t lFriendAccNo, std::int64_t lExp, std::string strFriendName, int iGameDB,
              JQ_ClassType eClassType, int iLastLoginTime, int iHeartSendTime);

    std::int64_t a_lFriendAccNo() const { return m_lFriendAccNo; }
    void a_lFriendAccNo(std::int64_t lValue) { m_lFriendAccNo = lValue; }
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lValue) { m_lExp = lValue; }
    const std::string& a_strFriendName() const { return m_strFriendName; }
    void a_strFriendName(std::string strValue) { m_strFriendName = std::move(strValue); }
    int a_iGameDB() const { return m_iGameDB; }
    void a_iGameDB(int iValue) { m_iGameDB = iValue; }
    // Seconds since the friend was last online; 0 is online now.
    int a_iLastLoginTime() const { return m_iLastLoginTime; }
    void a_iLastLoginTime(int iValue) { m_iLastLoginTime = iValue; }
    // Seconds since the player last sent this friend a friendship point.
    int a_iHeartSendTime() const { return m_iHeartSendTime; }
    void a_iHeartSendTime(int iValue) { m_iHeartSendTime = iValue; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eValue) { m_eClassType = eValue; }

private:
    std::int64_t m_lFriendAccNo = 0;
    std::int64_t m_lExp = 0;
    std::string m_strFriendName;
    int m_iGameDB = 0;
    int m_iLastLoginTime = 0;
    int m_iHeartSendTime = 0;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
};
