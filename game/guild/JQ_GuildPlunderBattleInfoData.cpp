/*
 * Reads a battle list row: the base class takes the common guild fields, then the defending
 * guild's number is added.
 */
#include "game/guild/JQ_GuildPlunderBattleInfoData.h"

#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildPlunderBattleInfoData)

void JQ_GuildPlunderBattleInfoData::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    JQ_GuildPlunderGuildData::FromJSON(vDATA);
    m_iDefGuildNo = JQ_JSONCtrl::GetINT(vDATA, m_strDefGuildNoKEY, 0);
}
