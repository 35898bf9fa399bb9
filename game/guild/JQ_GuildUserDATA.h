/*
 * Holds one listed player: FromJSON writes the identity fields, which have getters only, while
 * experience and class have setters for a later load.
 */
#pragma once

#include "engine/scene/Record.h"
#include <cstdint>
#include <string>

namespace engine {
class Json;
}

// The fixed underlying type makes the enum complete here, so it can be a member by value; the full
// definition must keep std::uint8_t.
enum class JQ_ClassType : std::uint8_t;

// A player in a guild's invitation or join-request list. Experience and class come
// afterwards from the information loads, matched by user number.
class JQ_GuildUserDATA : public engine::Record {
    ENGINE_CLASS(JQ_GuildUserDATA, engine::Record)
public:
    static constexpr const char* m_strUserNoKEY = "User ID";
    static constexpr const char* m_strUserNameKEY = "User Name";
    static constexpr const char* m_strGameDBKEY = "Game DB";
    static constexpr const char* m_strLoginTimeKEY = "Login Date";

    virtual ~JQ_GuildUserDATA() = default;

    virtual void FromJSON(const engine::Json& vDATA);

    std::int64_t a_lUserNo() const { return m_lUserNo; }
    const std::string& a_strUserName() const { return m_strUserName; }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    int a_iLoginTime() const { return m_iLoginTime; }
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lValue) { m_lExp = lValue; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eValue) { m_eClassType = eValue; }

private:
    std::int64_t m_lUserNo = 0;
    std::string m_strUserName;
    std::uint8_t m_btGameDB = 0;
    int m_iLoginTime = 0;
    std::int64_t m_lExp = 0;
    // Value 0 until the setter runs; the enumerators are not visible in this header, so none can
    // be named here.
    JQ_ClassType m_eClassType{};
};
