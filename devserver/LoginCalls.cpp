// The loads that end the login after the account data: guild, mail, costumes and chat
// groups (the shop's load is in ShopCalls.cpp). The stand-in keeps no guilds, mail or
// chat rooms, so those come back empty in the shape the client reads.

#include "devserver/Rules.h"

namespace devserver {

Reply Rules::LoadGuild(const CallContext& context)
{
    if (AccountOf(context) == nullptr) {
        return Reply(-1);
    }
    // No personal row: the client then counts the player as guildless.
    return std::move(Reply().Table({}));
}

Reply Rules::LoadMail(const CallContext& context)
{
    if (AccountOf(context) == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().ResultRow(0).Table({}));
}

Reply Rules::LoadCostumes(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().Table(account->costumes.Items()));
}

Reply Rules::LoadChatGroups(const CallContext& context)
{
    if (AccountOf(context, "lAccountNo") == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().Table({}));
}

// No whisper is kept here: a room opens with no earlier messages.
Reply Rules::LoadChatMessages(const CallContext& context)
{
    if (AccountOf(context, "lAccountNo") == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().Table({}));
}

} // namespace devserver
