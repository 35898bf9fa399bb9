/*
 * Looks up the merit for one cleared mission in the guild chart, giving 0 when there is no
 * account, no guild info or a guild number of 0.
 */
#include "game/guild/JQ_GuildMerit.h"

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMethodType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"

std::int64_t JQ_GuildMerit::MissionClear()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return 0;
    }
    const auto& vInfo = vAccount->a_vGuildPersonalInfo();
    if (!vInfo || vInfo->a_iGuildNo() == 0) {
        return 0;
    }
    const auto& dicMethod = JQ_GuildChartDataMgr::m_dicExpMethodDATA;
    // A chart without a mission row also yields 0.
    const auto vFound = dicMethod.find(JQ_GuildMethodType::mission);
    return vFound != dicMethod.end() ? vFound->second : 0;
}
