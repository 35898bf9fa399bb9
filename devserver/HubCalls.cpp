// The push-token registration. The hub's friend and champion loads are in
// SocialCalls.cpp and RankingCalls.cpp.

#include "devserver/Rules.h"

namespace devserver {

Reply Rules::RegisterPushToken(const CallContext& context)
{
    Account* account = AccountOf(context);
    const std::string token = context.Text("strToken");
    if (account == nullptr || token.empty()) {
        return std::move(Reply().ResultRow(-1));
    }
    if (account->pushToken != token) {
        account->pushToken = token;
        SaveAccounts();
    }
    return std::move(Reply().ResultRow(0));
}

} // namespace devserver
