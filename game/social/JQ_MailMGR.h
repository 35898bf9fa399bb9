#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

namespace engine {
class Json;
}

class JQ_Mail;

enum class JQ_ResourceType : std::int32_t;

// The client's copy of the mailbox, one for the process, and the state of the one
// reward call that may run: the mails it receives and what the server gave back.
class JQ_MailMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_MailMGR, JQ_Manager)
public:
    static Ref<JQ_MailMGR> a_inst() { return m_vInstance.a_inst(); }

    // Replaces the mailbox with the reply's mail rows, soonest expiry first.
    virtual void LoadMailData(const engine::Json& vDATA);
    // Sets the new-mail flag from the list and refreshes the current screen's mark.
    void CheckHaveMail();
    bool ContainsMail(std::int64_t lGUID) const;
    // Removes the first mail with that GUID; an unknown GUID changes nothing.
    void DeleteMail(std::int64_t lGUID);
    // Drops the mails whose expiry is past on the server clock.
    void CheckMailExpire();
    // Builds the result box text of the last reward call and drops the mails it took.
    void ResetGetRewardApiResult();

    const std::vector<Shared<JQ_Mail>>& a_vMail() const { return m_vMail; }
    bool a_bNewMail() const { return m_bNewMail; }
    void a_bNewMail(bool bValue) { m_bNewMail = bValue; }
    // Whether the last load of the mail failed, so the mailbox shows what it had before.
    bool a_bLoadFailed() const { return m_bLoadFailed; }
    void a_bLoadFailed(bool bValue) { m_bLoadFailed = bValue; }
    const std::string& a_strResultMSG() const { return m_strResultMSG; }
    std::vector<std::int64_t>& a_lSelectedGUIDs() { return m_lSelectedGUIDs; }
    int a_iSelectID() const { return m_iSelectID; }
    void a_iSelectID(int iValue) { m_iSelectID = iValue; }
    engine::OrderedMap<JQ_ResourceType, std::int64_t>& a_dicResultResources() { return m_dicResultResources; }
    const engine::OrderedMap<JQ_ResourceType, std::int64_t>& a_dicResultResources() const
    {
        return m_dicResultResources;
    }
    std::vector<std::int64_t>& a_vResultMailGUID() { return m_vResultMailGUID; }
    std::vector<std::int64_t>& a_vResultItemGUID() { return m_vResultItemGUID; }

protected:
    void OnFrame() override;

private:
    static inline JQ_SingletonOBJ<JQ_MailMGR> m_vInstance;

    bool m_bNewMail = false;
    bool m_bLoadFailed = false;
    std::string m_strResultMSG;
    std::vector<std::int64_t> m_lSelectedGUIDs;
    int m_iSelectID = 0;
    engine::OrderedMap<JQ_ResourceType, std::int64_t> m_dicResultResources;
    std::vector<std::int64_t> m_vResultMailGUID;
    std::vector<std::int64_t> m_vResultItemGUID;
    std::vector<Shared<JQ_Mail>> m_vMail;
};
