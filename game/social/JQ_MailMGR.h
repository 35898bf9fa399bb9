#pragma once

#include <cstdint>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Managers.h"

enum class JQ_ResourceType : std::int32_t;

// The mailbox of the account.
class JQ_MailMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_MailMGR, JQ_Manager)
public:
    static Ref<JQ_MailMGR> a_inst();
    // Unread mail exists.
    bool a_bNewMail() const;
    // The resources the last mail receipt gave.
    const engine::OrderedMap<JQ_ResourceType, std::int64_t>& a_dicResultResources() const;
};
