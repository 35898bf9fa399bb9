// Store purchases forwarded with their receipt: a shop row bought in a platform store
// and a set package of the item collection. Each store order is granted once; the
// same receipt sent again (the client resends a pending purchase after a quit) gets
// the first answer again and nothing more.

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kSlotCount = 3;

} // namespace

Reply Rules::StorePurchase(const CallContext& context)
{
    const bool setPackage = context.call == "jq_chemi_package";
    const std::int64_t characterSerial = context.Long("lCharNo").value_or(0);
    Account* account = nullptr;
    if (setPackage) {
        // The set package names only the character.
        account = m_accounts.FindIf([&](const Account& candidate) {
            return candidate.world == context.world && HasCharacter(candidate, characterSerial);
        });
        if (account != nullptr && context.Text("TOKEN") != GameDbToken(account->world)) {
            account = nullptr;
        }
    } else {
        account = AccountOf(context, "lAccountNo");
    }
    if (account == nullptr) {
        return Reply(-1);
    }
    const engine::Json* character = CharacterBySerial(*account, characterSerial);
    // The client forwards the purchase token it took from the store's receipt; a token
    // names one store order.
    const std::string order = context.Text("strReceipt");
    if (character == nullptr) {
        return std::move(Reply().ResultRow(-1));
    }
    if (order.empty()) {
        return std::move(Reply().ResultRow(Code(StoreRefusal::NoReceipt)));
    }
    if (account->orders.Contains(order)) {
        return Reply::Again(account->orders[order]);
    }
    if (m_accounts.FindIf([&](const Account& other) { return other.orders.Contains(order); }) != nullptr) {
        return std::move(Reply().ResultRow(Code(StoreRefusal::OrderPaidElsewhere)));
    }

    Reply reply;
    if (setPackage) {
        // The package row of the set: the one the shop id names, else the set's first.
        const int group = static_cast<int>(context.Long("iSetGroup").value_or(0));
        const int set = static_cast<int>(context.Long("btSetID").value_or(0));
        const engine::Json* package = nullptr;
        for (const auto& row : m_charts.Sheet("JQ_CHEMI_PACKAGE").Items()) {
            if (Charts::Int(row, "iGroupID") == group &&
                (package == nullptr || Charts::Int(row, "iID") == context.Long("iShopID").value_or(0))) {
                package = &row;
            }
        }
        if (package == nullptr) {
            return std::move(Reply().ResultRow(-1));
        }
        const int slot = IntOf(*character, "Slot Index", kSlotCount);
        std::vector<engine::Json> items;
        for (const auto& row : m_charts.Sheet("JQ_ITEM_CHART").Items()) {
            if (Charts::Int(row, "iSetGroup") != group || Charts::Int(row, "btSetID") != set ||
                Charts::Int(row, "btType") != 0) {
                continue;
            }
            if (auto item = NewItemRow(Charts::Int(row, "iID"), slot, Charts::Int(*package, "iGrade"))) {
                account->Rows(kItemTable).Add(*item);
                items.push_back(std::move(*item));
            }
        }
        reply.ResultRow(0);
        reply.Table(items);
    } else {
        // The stand-in keeps no shop rows, so a shop-row purchase grants no goods; it
        // is still taken once, so that the client closes it.
        reply.ResultRow(0);
        reply.Table(ResourceRows(*account));
        reply.Table({});
        reply.Table({});
        reply.Table({Row({{"Levelup Mail", "0"}})});
    }
    account->orders.Set(order, reply.Tree());
    SaveAccounts();
    return reply;
}

} // namespace devserver
