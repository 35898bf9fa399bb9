/*
 * Turns one server row into a web asset or link record and checks file names before they are used
 * in a path. FromJSON reads the plain fields first, since the type just read decides whether the
 * label gets the account's serial number.
 */
#include "game/shop/JQ_WebDownData.h"

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_WebDownloadType.h"

namespace {

// Every "{0}" becomes the value; other braces are part of the address and stay.
std::string FillSerial(const std::string& strFormat, const std::string& strValue)
{
    // With "a{0}b{0}" and "7" the first pass appends "a7" and moves iFrom to 4, the second appends
    // "b7", giving "a7b7". The search runs over strFormat, so the inserted value is not scanned
    // again.
    static constexpr std::string_view kPlaceholder = "{0}";
    std::string strResult;
    std::size_t iFrom = 0;
    for (auto iAt = strFormat.find(kPlaceholder); iAt != std::string::npos;
         iAt = strFormat.find(kPlaceholder, iFrom)) {
        strResult.append(strFormat, iFrom, iAt - iFrom);
        strResult += strValue;
        iFrom = iAt + kPlaceholder.size();
    }
    strResult.append(strFormat, iFrom, std::string::npos);
    return strResult;
}

} // namespace

// The header only declares the enum without its enumerators, so the default is set here.
JQ_WebDownData::JQ_WebDownData() : m_eType(JQ_WebDownloadType::banner) {}

void JQ_WebDownData::FromJSON(const engine::Json& vRow)
{
    // An empty row leaves the fields as they were.
    if (vRow.IsEmpty()) {
        return;
    }
    m_iShopID = JQ_JSONCtrl::GetINT(vRow, m_strIDKEY, 0);
    m_strFileName = JQ_JSONCtrl::GetData(vRow, m_strFileNameKEY).value_or("");
    m_strSKU = JQ_JSONCtrl::GetData(vRow, m_strSKUKEY).value_or("");
    m_strURL = JQ_JSONCtrl::GetData(vRow, m_strURLKEY).value_or("");
    m_eType = JQ_WebDownloadType{JQ_JSONCtrl::GetBYTE(vRow, m_strTypeKEY, 0)};
    m_iVersion = JQ_JSONCtrl::GetINT(vRow, m_strVersionKEY, 0);
    m_iIndex = JQ_JSONCtrl::GetINT(vRow, m_strIndexKEY, 0);
    m_iLinkIndex = JQ_JSONCtrl::GetINT(vRow, m_strLinkKEY, 0);
    m_strLabelKey = JQ_JSONCtrl::GetData(vRow, m_strLabelKEY).value_or("");
    if (m_eType != JQ_WebDownloadType::vip_url && m_eType != JQ_WebDownloadType::normal_url) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Without an account the placeholder becomes "0".
    const std::int64_t lSerialNO = vAccount ? vAccount->a_lSerialNO() : 0;
    m_strLabelKey = FillSerial(m_strLabelKey, engine::ToText(lSerialNO));
}

bool JQ_WebDownData::IsPlainFileName(const std::string& strFileName)
{
    if (strFileName.empty() || strFileName == "." || strFileName == "..") {
        return false;
    }
    // A name such as "a..b" passes, because dots alone cannot leave the folder without a
    // separator.
    return strFileName.find_first_of("/\\") == std::string::npos;
}

ENGINE_DESCRIBE(JQ_WebDownData)
