// The loads that end the login after the account data: guild and costumes (the shop's
// load is in ShopCalls.cpp, mail in MailCalls.cpp, chat groups in SocialCalls.cpp). The
// stand-in keeps no guilds, so that load comes back empty in the shape the client reads.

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

Reply Rules::LoadCostumes(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().Table(account->costumes.Items()));
}

} // namespace devserver
