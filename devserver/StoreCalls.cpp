// Store purchases forwarded with their receipt: a shop row bought in a platform store
// (granted by the shop's rules, ShopCalls.cpp) and a set package of the item collection. Each store order is
// granted once; the same receipt sent again (the client resends a pending purchase after a quit) gets the
// first answer again and nothing more.

#include <algorithm>
#include <iterator>
#include <map>

#include "devserver/Ledger.h"
#include "devserver/Refusals.h"
#include "devserver/Rules.h"
#include "engine/core/NumberText.h"

namespace devserver {
namespace {

constexpr int kItemTable = 4;
constexpr int kSlotCount = 3;
constexpr const char* kPackageChart = "JQ_CHEMI_PACKAGE";
// The shop tab of set packages, as the shop rows carry it (the tab number + 1).
constexpr int kPackageTabIndex = 202;
constexpr int kFirstPackageShopId = 301000;
constexpr int kCashPrice = 2;

} // namespace

std::vector<engine::Json> Rules::PackageShopRows() const
{
    // One row a grade on sale, priced by the first package of that grade.
    std::map<int, int> prices;
    for (const auto& row : m_charts.Sheet(kPackageChart).Items()) {
        prices.try_emplace(Charts::Int(row, "iGrade"), Charts::Int(row, "iPrice"));
    }
    std::vector<engine::Json> rows;
    for (const auto& [grade, price] : prices) {
        rows.push_back(Row({{"ID", engine::ToText(kFirstPackageShopId + grade)},
                            {"TabIndex", engine::ToText(kPackageTabIndex)},
                            {"IAP SKU", "set_package_grade_" + engine::ToText(grade)},
                            {"Name", "text_key_ui_chemi_set_package"},
                            {"Count", "1"},
                            {"PriceType", engine::ToText(kCashPrice)},
                            {"PriceValue", engine::ToText(price)},
                            {"Rank", engine::ToText(grade)},
                            {"Enable", "1"}}));
    }
    return rows;
}

std::optional<std::vector<engine::Json>> Rules::GrantSetPackage(const CallContext& context, Account& account,
                                                                const engine::Json& character)
{
    // The shop row names the grade; the group and the character's class the package.
    const std::int64_t shopId = context.Long("iShopID").value_or(0);
    std::optional<int> rank;
    for (const auto& row : PackageShopRows()) {
        if (LongOf(row, "ID") == shopId) {
            rank = IntOf(row, "Rank");
        }
    }
    const int group = static_cast<int>(context.Long("iSetGroup").value_or(0));
    const engine::Json* package = nullptr;
    for (const auto& row : m_charts.Sheet(kPackageChart).Items()) {
        if (package == nullptr && rank && Charts::Int(row, "iGroupID") == group &&
            Charts::Int(row, "iClass") == IntOf(character, "Class ID") &&
            Charts::Int(row, "iGrade") == *rank) {
            package = &row;
        }
    }
    if (package == nullptr) {
        return std::nullopt;
    }
    // The package rows of the group, by set, in equip-part order.
    std::map<int, std::vector<std::pair<int, int>>> sets;
    for (const auto& row : m_charts.Sheet("JQ_ITEM_CHART").Items()) {
        if (Charts::Int(row, "iSetGroup") == group && Charts::Int(row, "btBook") == 0 &&
            Charts::Int(row, "btType") == 0) {
            sets[Charts::Int(row, "btSetID")].emplace_back(Charts::Int(row, "btEquipPartID"),
                                                           Charts::Int(row, "iID"));
        }
    }
    int set = static_cast<int>(context.Long("btSetID").value_or(0));
    if (Charts::Int(*package, "btGameble") == 1 && !sets.empty()) {
        // A pick package draws the set it gives.
        set = std::next(sets.begin(), m_draws.Next(static_cast<int>(sets.size())))->first;
    }
    auto rows = sets[set];
    std::sort(rows.begin(), rows.end());
    const int slot = IntOf(character, "Slot Index", kSlotCount);
    std::vector<engine::Json> items;
    for (const auto& [part, itemId] : rows) {
        if (auto item = NewItemRow(itemId, slot, Charts::Int(*package, "iGrade"))) {
            account.Rows(kItemTable).Add(*item);
            items.push_back(std::move(*item));
        }
    }
    return items;
}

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
        if (account != nullptr && context.Text("TOKEN") != GameDbToken(account->GameDb())) {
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
        const auto items = GrantSetPackage(context, *account, *character);
        if (!items) {
            return std::move(Reply().ResultRow(-1));
        }
        reply.ResultRow(0);
        reply.Table(*items);
    } else {
        // The receipt must be of the row's product, or of the bundle or package group
        // the row is sold through.
        const auto row = CatalogueRow(static_cast<int>(context.Long("iShopID").value_or(0)));
        if (!row) {
            return std::move(Reply().ResultRow(Code(ShopPurchaseRefusal::Unknown)));
        }
        std::optional<engine::Json> priceRow = row;
        bool productOfRow = (*row)["IAP SKU"].Text() == context.Text("strSKU");
        for (const char* group : {"iUseClientGroup", "PackageGroupID"}) {
            const auto groupRow = CatalogueRow(IntOf(*row, group));
            if (groupRow && !productOfRow && (*groupRow)["IAP SKU"].Text() == context.Text("strSKU")) {
                productOfRow = true;
                priceRow = groupRow;
            }
        }
        if (context.Text("strSKU").empty() || !productOfRow) {
            return std::move(Reply().ResultRow(Code(StoreRefusal::WrongProduct)));
        }
        if (const auto refusal = ShopRowRefusal(*account, *character, *row, *priceRow, true)) {
            return std::move(Reply().ResultRow(*refusal));
        }
        reply = GrantShopRow(*account, *character, *row);
    }
    account->orders.Set(order, reply.Tree());
    SaveAccounts();
    return reply;
}

} // namespace devserver
