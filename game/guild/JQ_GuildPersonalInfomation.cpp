/*
 * Fills the player's membership data from a server row and derives the reinforce bonus from it.
 */
#include "game/guild/JQ_GuildPersonalInfomation.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"

void JQ_GuildPersonalInfomation::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_ePosition = static_cast<JQ_GuildMemberPositionType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strMyGradeKEY, 0));
    m_iGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strGuildNOKEY, 0);
    m_iDeletedSecond = JQ_JSONCtrl::GetINT(vDATA, m_strDeletedSecondKEY, 0);
    m_iLastWeekPlunderPoint = JQ_JSONCtrl::GetINT(vDATA, m_strPlunderPointKEY, 0);
    m_iLastWeekRank = JQ_JSONCtrl::GetINT(vDATA, m_strWeeklyRankKEY, 0);
    // Must follow the read of m_iLastWeekRank, which the lookup uses. The bonus is not in the row,
    // so it has to be worked out again whenever the rank is read.
    m_fBonusReinforceValue = JQ_GuildChartDataMgr::GetBounsReinforceValue(m_iLastWeekRank);
    m_iBattlePoint = JQ_JSONCtrl::GetINT(vDATA, m_strBattlePointKEY, 0);
}
