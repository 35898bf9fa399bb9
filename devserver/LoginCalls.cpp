// The loads that end the login after the account data: costumes (the guild's load is
// in GuildCalls.cpp, the shop's in ShopCalls.cpp, mail in MailCalls.cpp, chat groups in
// SocialCalls.cpp).

#include "devserver/Rules.h"

namespace devserver {

Reply Rules::LoadCostumes(const CallContext& context)
{
    const Account* account = AccountOf(context);
    if (account == nullptr) {
        return Reply(-1);
    }
    return std::move(Reply().Table(account->costumes.Items()));
}

} // namespace devserver
