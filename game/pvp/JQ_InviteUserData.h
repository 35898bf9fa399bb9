/*
 * Holds what identifies and describes one invitable player, as public fields with zero or empty
 * defaults.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Record.h"

// The fixed underlying type lets the record hold the enum by value without its full definition.
enum class JQ_ClassType : std::uint8_t;

// One player who may be invited into a real-time raid room.
class JQ_InviteUserData : public engine::Record {
    ENGINE_CLASS(JQ_InviteUserData, engine::Record)
public:
    JQ_InviteUserData() = default;
    JQ_InviteUserData(JQ_ClassType eClassType, int iLevel, std::int64_t lUserID, std::string strNickName,
                      std::uint8_t btGameDB);

    JQ_ClassType m_eClassType{};
    std::int64_t m_lUserID = 0;
    std::string m_strNickName;
    std::uint8_t m_btGameDB = 0;
    int m_iLevel = 0;
};
