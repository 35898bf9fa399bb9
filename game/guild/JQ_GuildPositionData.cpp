/*
 * Turns one chart node into a position code, a name key and the authority values. Each field is
 * read with a fallback, so a missing key gives 0 or an empty string and the load goes on.
 */
#include "game/guild/JQ_GuildPositionData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GuildPositionData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_ePosition = static_cast<JQ_GuildMemberPositionType>(JQ_JSONCtrl::GetBYTE(vNode, "btPositionCode", 0));
    m_strPositionNameKey = JQ_JSONCtrl::Get(vNode, "strGuildMemberPositionKEY").value_or(std::string());
    // In the order of JQ_GuildAuthorityType.
    static constexpr const char* strAuthorityKEYs[iAuthorityCount] = {
        "btCanAcceptOrRefuse", "btCanPositionChange", "btCanMemberBan", "btCanGuildSetting"};
    for (std::size_t i = 0; i < iAuthorityCount; ++i) {
        m_eAuthority[i] = static_cast<JQ_AuthorityType>(JQ_JSONCtrl::GetBYTE(vNode, strAuthorityKEYs[i], 0));
    }
}
