/*
 * Fills a notice from the server's JSON, with 0 or empty text for absent fields, then turns
 * escaped line breaks in title and body into real ones.
 */
#include "game/guild/JQ_GuildNotice.h"

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_GuildNotice)

namespace {

// The server writes a line break as a backslash followed by "n".
void RestoreLineBreaks(std::string& strText)
{
    std::string strOut;
    strOut.reserve(strText.size());
    for (std::size_t i = 0; i < strText.size(); ++i) {
        // The bounds test keeps a lone backslash at the end as it is; other pairs such as a
        // backslash and "t" also stay unchanged.
        if (strText[i] == '\\' && i + 1 < strText.size() && strText[i + 1] == 'n') {
            strOut += '\n';
            ++i;
        } else {
            strOut += strText[i];
        }
    }
    strText = std::move(strOut);
}

} // namespace

void JQ_GuildNotice::FromJSON(const engine::Json& vDATA)
{
    // An empty object leaves the earlier values in place instead of resetting them to the
    // defaults.
    if (vDATA.IsEmpty()) {
        return;
    }
    m_iSeqNo = JQ_JSONCtrl::GetINT(vDATA, m_strSeqNoKEY, 0);
    m_lAccNo = JQ_JSONCtrl::GetLONG(vDATA, m_strAccNoKEY, 0);
    m_strWriterName = JQ_JSONCtrl::GetData(vDATA, m_strWriterNameKEY).value_or("");
    m_eType = static_cast<JQ_GuildNoticeType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strTypeKEY, 0));
    m_strTitle = JQ_JSONCtrl::GetData(vDATA, m_strTitleKEY).value_or("");
    m_strBody = JQ_JSONCtrl::GetData(vDATA, m_strBodyKEY).value_or("");
    m_iWriteSecond = JQ_JSONCtrl::GetINT(vDATA, m_strWriteSecondKEY, 0);
    RestoreLineBreaks(m_strTitle);
    RestoreLineBreaks(m_strBody);
}
