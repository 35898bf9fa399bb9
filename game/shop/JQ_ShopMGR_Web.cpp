/*
 * Sorts web-download records by kind into the lists behind the accessors and keeps a version
 * number for each kind. Both loaders read every row through ReadRecord and skip those whose file
 * name it refuses. They empty their lists first, so these mirror the last reply; the localization
 * record is the exception and stays until another one replaces it.
 */
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_WebDownData.h"

namespace {

// A record read from one row; none when its file name cannot be joined to the cache
// folder, so no reader ever writes or deletes outside it.
Shared<JQ_WebDownData> ReadRecord(const engine::Json& vRow)
{
    auto vData = Shared<JQ_WebDownData>::Make();
    vData->FromJSON(vRow);
    return JQ_WebDownData::IsPlainFileName(vData->a_strFileName()) ? vData : nullptr;
}

bool IsVIP()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    // Without a chart manager or an account the player counts as not VIP.
    return vAccount && vAccount->a_bVIP();
}

} // namespace

void JQ_ShopMGR::LoadBannerData(const engine::Json& vRows)
{
    m_vShopBannerData.clear();
    m_dicPackageImage.clear();
    if (!vRows.IsArray()) {
        return;
    }
    for (const auto& vRow : vRows.Items()) {
        auto vData = ReadRecord(vRow);
        if (!vData) {
            continue;
        }
        if (vData->a_eType() == JQ_WebDownloadType::banner) {
            // Banners keep the order of the reply. A package picture needs a product id, since
            // that is its key in the map; one without it is dropped.
            m_vShopBannerData.push_back(vData);
        } else if (vData->a_eType() == JQ_WebDownloadType::package && !vData->a_strSKU().empty()) {
            // Of two pictures for one product the first is kept.
            m_dicPackageImage.try_emplace(vData->a_strSKU(), vData);
        }
    }
}

void JQ_ShopMGR::LoadButtonImgData(const engine::Json& vRows)
{
    m_vButtonImage.clear();
    m_vTownPopup.clear();
    m_vTownPackage.clear();
    m_vVipURL.clear();
    m_vNormalURL.clear();
    if (!vRows.IsArray()) {
        return;
    }
    // Read once per load, so a change of VIP state shows in the link list only after the next
    // load.
    const bool bVIP = IsVIP();
    for (const auto& vRow : vRows.Items()) {
        auto vData = ReadRecord(vRow);
        if (!vData) {
            continue;
        }
        switch (vData->a_eType()) {
        case JQ_WebDownloadType::button_img:
            m_vButtonImage.push_back(vData);
            break;
        case JQ_WebDownloadType::town_popup:
            m_vTownPopup.push_back(vData);
            break;
        case JQ_WebDownloadType::town_package:
            m_vTownPackage.push_back(vData);
            break;
        case JQ_WebDownloadType::vip_url:
            if (bVIP) {
                m_vVipURL.push_back(vData);
            }
            break;
        case JQ_WebDownloadType::normal_url:
            m_vNormalURL.push_back(vData);
            break;
        case JQ_WebDownloadType::localization:
            // Of several localization records in one reply the last one stays.
            m_vLocalization = vData;
            break;
        default:
            break;
        }
    }
}

int JQ_ShopMGR::GetWebDownVER(JQ_WebDownloadType eType) const
{
    auto vFound = m_dicWebDownVer.find(eType);
    return vFound == m_dicWebDownVer.end() ? 0 : vFound->second;
}

void JQ_ShopMGR::SetWebDownVER(JQ_WebDownloadType eType, int iValue)
{
    // Overwrites an earlier version of the same kind; only the map in memory changes here.
    m_dicWebDownVer.insert_or_assign(eType, iValue);
}
