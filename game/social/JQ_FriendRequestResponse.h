#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ClassType.h"

namespace engine {
class Json;
}

// A player row of the friend and gift lists: a friend row with a raid date.
class JQ_FriendRequestResponse : public engine::Record {
    ENGINE_CLASS(JQ_FriendRequestResponse, engine::Record)
public:
    static constexpr const char* m_strFriendIDKEY = "Friend ID";
    static constexpr const char* m_strFriendNameKEY = "Friend Name";
    static constexpr const char* m_strGameDBKEY = "Game DB";
    static constexpr const char* m_strLoginDateKEY = "Login Date";
    static constexpr const char* m_strHeartDateKEY = "Heart Date";
    static constexpr const char* m_strRaidDate = "Raid Date";

    // Reads a player row; experience and class stay. An empty node changes nothing.
    void FromJSON(const engine::Json& vDATA);
    // Takes experience and class when lUserNo is this player's; false and no change else.
    bool CanUpdateTailInfo(std::int64_t lUserNo, std::int64_t lExp, JQ_ClassType eClassType);

    std::int64_t a_lUserID() const { return m_lUserID; }
    void a_lUserID(std::int64_t lValue) { m_lUserID = lValue; }
    const std::string& a_strUserName() const { return m_strName; }
    void a_strUserName(std::string strValue) { m_strName = std::move(strValue); }
    int a_iGameDB() const { return m_iGameDB; }
    void a_iGameDB(int iValue) { m_iGameDB = iValue; }
    int a_iLoginDate() const { return m_iLoginDate; }
    void a_iLoginDate(int iValue) { m_iLoginDate = iValue; }
    int a_iHeartDate() const { return m_iHeartDate; }
    void a_iHeartDate(int iValue) { m_iHeartDate = iValue; }
    int a_iRaidDate() const { return m_iRaidDate; }
    void a_iRaidDate(int iValue) { m_iRaidDate = iValue; }
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lValue) { m_lExp = lValue; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eValue) { m_eClassType = eValue; }

private:
    std::int64_t m_lUserID = 0;
    std::string m_strName;
    int m_iGameDB = 0;
    int m_iLoginDate = 0;
    int m_iHeartDate = 0;
    int m_iRaidDate = 0;
    std::int64_t m_lExp = 0;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
};
