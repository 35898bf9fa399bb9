/*
 * Fills a server entry from one JSON row, key by key, with a zero, empty or false fallback for
 * what the row lacks.
 */
#include "game/api/core/JQ_ServerItem.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ServerItem::FromJSON(const engine::Json& vDATA)
{
    // Every field is assigned, so reading a second row into the same object keeps nothing of the
    // first.
    m_iID = JQ_JSONCtrl::GetINT(vDATA, m_strIDKEY, 0);
    m_btType = JQ_JSONCtrl::GetBYTE(vDATA, m_strTypeKEY, 0);
    m_strNameKey = JQ_JSONCtrl::GetData(vDATA, m_strNameKEY).value_or("");
    m_strURL = JQ_JSONCtrl::GetData(vDATA, m_strURLKEY).value_or("");
    // Only exactly 1 counts as true; 0, 2 or a missing key gives false.
    m_bNew = JQ_JSONCtrl::GetBYTE(vDATA, m_strNewKEY, 0) == 1;
    m_bHasNick = JQ_JSONCtrl::GetBYTE(vDATA, m_strHasNickKEY, 0) == 1;
    m_strConditionKey = JQ_JSONCtrl::GetData(vDATA, m_strConditionKEY).value_or("");
    m_strConditionColor = JQ_JSONCtrl::GetData(vDATA, m_strConditionColorKEY).value_or("");
    m_iStatusCode = JQ_JSONCtrl::GetINT(vDATA, m_strStatusCodeKEY, 0);
    m_iMagnification = JQ_JSONCtrl::GetINT(vDATA, m_strMagnificationKEY, 0);
    m_iRate = JQ_JSONCtrl::GetINT(vDATA, m_strRateKEY, 0);
}
