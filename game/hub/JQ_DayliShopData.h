#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Json.h"

// One entry cost of the day dungeon: the odin surcharge of one magnification at one
// difficulty, as the shop data reply lists them.
class JQ_DayliShopData {
public:
    static constexpr std::string_view m_strDifficultyKEY = "Difficulty";
    static constexpr std::string_view m_strRateKEY = "Rate";
    static constexpr std::string_view m_strPriceKEY = "Price";

    virtual ~JQ_DayliShopData() = default;

    // Reads the three keys, each 0 when missing or unreadable; a none node changes nothing.
    virtual void FromJSON(const engine::Json& vNode);

    // A JQ_Difficulty value.
    std::uint8_t a_btDifficulty() const { return m_btDifficulty; }
    int a_iRate() const { return m_iRate; }
    int a_iPrice() const { return m_iPrice; }

private:
    std::uint8_t m_btDifficulty = 0;
    int m_iRate = 0;
    int m_iPrice = 0;
};
