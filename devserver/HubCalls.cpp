// The push-token registration and the loads of the hub. The stand-in keeps no
// friends or arena champion, so those answer empty in the form the client reads.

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

Reply Rules::PreloadFriends(const CallContext& context)
{
    if (AccountOf(context) == nullptr) {
        return Reply(-1);
    }
    // Requests received, recommended players, requests sent.
    return std::move(Reply().Table({}).Table({}).Table({}));
}

Reply Rules::LoadArenaChampion(const CallContext&)
{
    // No champion row: the hub's statue keeps its place empty.
    return std::move(Reply().Table({}));
}

} // namespace devserver
