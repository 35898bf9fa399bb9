/*
 * Builds a ranking record from the values of one ranking row; experience stays 0 and class stays
 * none until the setters fill them in later.
 */
#include "game/pvp/JQ_ArenaRankITEMINFO.h"

#include <utility>

ENGINE_DESCRIBE(JQ_ArenaRankITEMINFO)

JQ_ArenaRankITEMINFO::JQ_ArenaRankITEMINFO(int iRank, std::int64_t lAccNo, std::optional<std::string> strNick,
                                           std::int64_t lCharNo, std::uint8_t btGameDB, int iPoint, int iWin,
                                           int iLose)
    : m_strNickName(std::move(strNick)), m_btGameDB(btGameDB), m_iRank(iRank), m_iPoint(iPoint), m_iWin(iWin),
      m_iLose(iLose), m_lAccountNo(lAccNo), m_lCharNo(lCharNo)
{
}
