/*
 * Fills a mail from one JSON row and finds the chart rows behind what it carries. FromJSON reads
 * each value under its key with a fallback, so a row with gaps still gives a usable mail. The two
 * getters store nothing: they search again at each call, by the resource type and shop ID that
 * FromJSON left.
 */
#include "game/social/JQ_Mail.h"

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_ShopMGR.h"

void JQ_Mail::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_lGUID = JQ_JSONCtrl::GetLONG(vDATA, m_strGUIDKEY, 0);
    m_lSendAccountNo = JQ_JSONCtrl::GetLONG(vDATA, m_strSendAccountNoKEY, 0);
    // Mail of the game itself names the game master, whatever the row says.
    if (m_lSendAccountNo == 0) {
        m_strSendNickname = engine::Localization::Get(m_strGameMasterKEY);
    } else {
        m_strSendNickname = JQ_JSONCtrl::GetData(vDATA, m_strSendNicknameKEY).value_or("");
    }
    m_eMailType = static_cast<JQ_MailType>(JQ_JSONCtrl::GetBYTE(vDATA, m_strMailTypeKEY, 0));
    m_strMailType = JQ_JSONCtrl::GetData(vDATA, m_strMailTypeNameKEY).value_or("");
    m_strTitle = JQ_JSONCtrl::GetData(vDATA, m_strTitleKEY).value_or("");
    m_strMessage = JQ_JSONCtrl::GetData(vDATA, m_strMessageKEY).value_or("");
    m_dtExpireTime = JQ_JSONCtrl::GetDateTime(vDATA, m_strExpireTimeKEY, true);
    // A row without a resource ID gives type 0 here, not the count value the member starts with.
    m_eResourceType = static_cast<JQ_ResourceType>(JQ_JSONCtrl::GetINT(vDATA, m_strResourceIDKEY, 0));
    m_iShopID = JQ_JSONCtrl::GetINT(vDATA, m_strShopIDKEY, 0);
    m_iCount = JQ_JSONCtrl::GetINT(vDATA, m_strCountKEY, 0);
    m_dtCheckTime = JQ_JSONCtrl::GetDateTime(vDATA, m_strMailCheckTimeKEY, true);
    m_dtReceiveTime = JQ_JSONCtrl::GetDateTime(vDATA, m_strItemReceiveTimeKEY, true);
}

Shared<JQ_ResourceData> JQ_Mail::GetResourceData() const
{
    if (m_eResourceType == JQ_ResourceType::item) {
        return nullptr;
    }
    return JQ_ResourceData::GetData(m_eResourceType);
}

Shared<JQ_ShopData> JQ_Mail::GetShopData() const
{
    // The manager may not exist; callers get null then, just as for an unknown shop ID.
    auto vShopMGR = JQ_ShopMGR::a_inst();
    return vShopMGR ? vShopMGR->GetShopData(m_iShopID) : nullptr;
}
