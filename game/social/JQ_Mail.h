#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/social/JQ_MailType.h"

namespace engine {
class Json;
}

class JQ_ResourceData;
class JQ_ShopData;

using engine::Shared;

// One mail of the mailbox.
class JQ_Mail {
public:
    static constexpr const char* m_strGUIDKEY = "GUID";
    static constexpr const char* m_strSendAccountNoKEY = "Send AccountNo";
    static constexpr const char* m_strSendNicknameKEY = "Send Nickname";
    static constexpr const char* m_strMailTypeKEY = "Mail Type";
    static constexpr const char* m_strMailTypeNameKEY = "Mail Type Name";
    static constexpr const char* m_strTitleKEY = "Title";
    static constexpr const char* m_strMessageKEY = "Message";
    static constexpr const char* m_strExpireTimeKEY = "Expire Time";
    static constexpr const char* m_strResourceIDKEY = "Resource ID";
    static constexpr const char* m_strShopIDKEY = "Shop ID";
    static constexpr const char* m_strCountKEY = "Count";
    static constexpr const char* m_strMailCheckTimeKEY = "Mail Check Time";
    static constexpr const char* m_strItemReceiveTimeKEY = "Item Receive Time";
    // The sender's name of mail that the game itself sends.
    static constexpr const char* m_strGameMasterKEY = "text_key_ui_game_master";

    virtual ~JQ_Mail() = default;

    // Reads a mail row; a date that is missing or unreadable is the largest, so such
    // a mail never expires. An empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    // The resource row of the carried resource; none for type 0 or a type without one.
    Shared<JQ_ResourceData> GetResourceData() const;
    // The carried shop row; none when there is no such row.
    Shared<JQ_ShopData> GetShopData() const;

    std::int64_t a_lGUID() const { return m_lGUID; }
    // 0 for mail the game itself sends.
    std::int64_t a_lSendAccountNo() const { return m_lSendAccountNo; }
    const std::string& a_strSendNickname() const { return m_strSendNickname; }
    JQ_MailType a_eMailType() const { return m_eMailType; }
    // The caption: a text key or literal text that may hold {0} for the title.
    const std::string& a_strMailType() const { return m_strMailType; }
    const std::string& a_strTitle() const { return m_strTitle; }
    const std::string& a_strMessage() const { return m_strMessage; }
    engine::DateTime a_dtExpireTime() const { return m_dtExpireTime; }
    JQ_ResourceType a_eResourceType() const { return m_eResourceType; }
    int a_iShopID() const { return m_iShopID; }
    int a_iCount() const { return m_iCount; }
    engine::DateTime a_dtCheckTime() const { return m_dtCheckTime; }
    engine::DateTime a_dtReceiveTime() const { return m_dtReceiveTime; }

private:
    std::int64_t m_lGUID = 0;
    std::int64_t m_lSendAccountNo = 0;
    std::string m_strSendNickname;
    JQ_MailType m_eMailType = JQ_MailType::coupon;
    std::string m_strMailType;
    std::string m_strTitle;
    std::string m_strMessage;
    engine::DateTime m_dtExpireTime;
    JQ_ResourceType m_eResourceType = JQ_ResourceType::count;
    int m_iShopID = 0;
    int m_iCount = 0;
    engine::DateTime m_dtCheckTime;
    engine::DateTime m_dtReceiveTime;
};
