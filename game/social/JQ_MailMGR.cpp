#include "game/social/JQ_MailMGR.h"

#include "engine/core/Log.h"
#include "game/api/core/JQ_ResourceType.h"

ENGINE_DESCRIBE(JQ_MailMGR)

Ref<JQ_MailMGR> JQ_MailMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

bool JQ_MailMGR::a_bNewMail() const
{
    NotBuilt();
    return false;
}

const engine::OrderedMap<JQ_ResourceType, std::int64_t>& JQ_MailMGR::a_dicResultResources() const
{
    NotBuilt();
    static const engine::OrderedMap<JQ_ResourceType, std::int64_t> kNone;
    return kNone;
}
