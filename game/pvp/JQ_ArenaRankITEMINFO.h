#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Record.h"
#include "game/data/charts/JQ_ClassType.h"

// One character of an arena ranking list. The ranking reply names it; its experience
// and class come later from the character-base call. A record is known by its account
// and character numbers.
class JQ_ArenaRankITEMINFO : public engine::Record {
    ENGINE_CLASS(JQ_ArenaRankITEMINFO, engine::Record)
public:
    JQ_ArenaRankITEMINFO() = default;
    JQ_ArenaRankITEMINFO(int iRank, std::int64_t lAccNo, std::optional<std::string> strNick,
                         std::int64_t lCharNo, std::uint8_t btGameDB, int iPoint, int iWin, int iLose);

    // Empty when the row named no nickname.
    std::string a_strNickName() const { return m_strNickName.value_or(std::string()); }
    bool a_bHasNickName() const { return m_strNickName.has_value(); }
    std::uint8_t a_btGameDB() const { return m_btGameDB; }
    int a_iRank() const { return m_iRank; }
    int a_iPoint() const { return m_iPoint; }
    int a_iWin() const { return m_iWin; }
    int a_iLose() const { return m_iLose; }
    std::int64_t a_lAccountNo() const { return m_lAccountNo; }
    std::int64_t a_lCharNo() const { return m_lCharNo; }
    std::int64_t a_lExp() const { return m_lExp; }
    void a_lExp(std::int64_t lExp) { m_lExp = lExp; }
    JQ_ClassType a_eClassType() const { return m_eClassType; }
    void a_eClassType(JQ_ClassType eClassType) { m_eClassType = eClassType; }

private:
    std::optional<std::string> m_strNickName;
    std::uint8_t m_btGameDB = 0;
    int m_iRank = 0;
    int m_iPoint = 0;
    int m_iWin = 0;
    int m_iLose = 0;
    std::int64_t m_lAccountNo = 0;
    std::int64_t m_lCharNo = 0;
    std::int64_t m_lExp = 0;
    JQ_ClassType m_eClassType = JQ_ClassType::none;
};
