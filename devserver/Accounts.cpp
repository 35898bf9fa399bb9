/*
 * Holds accounts and the records shared between them in memory, and keeps them as one JSON
 * document. FromJson reads both the saved file and hand-written descriptions, so missing parts
 * fall back to a default or an empty container. Load replaces the accounts, Save writes what Text
 * returns, and Prepare creates or overwrites a single account; changes reach the file only through
 * Save. Each account is allocated on its own, so the pointers and references handed out stay valid
 * while the list grows, but not across a Load.
 */
#include "devserver/Accounts.h"

#include "engine/core/NumberText.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

// Numbers are kept as text in the tree. Text that does not parse as one gives the fallback, so a
// caller that passes the field's present value leaves it as it was.
std::int64_t LongOf(const engine::Json& node, std::int64_t fallback)
{
    return engine::TryParseLong(node.Text()).value_or(fallback);
}

// Anything but an array becomes an empty one, so that the callers can go through it or add to it
// without checking.
engine::Json ArrayOf(const engine::Json& node)
{
    return node.IsArray() ? node : engine::Json::Array();
}

// Numbers and flags of a hand-written description read as text leaves already;
// nested rows keep their shape.
engine::Json TablesOf(const engine::Json& given)
{
    auto tables = engine::Json::Object();
    // The result has an array for each of the known table types and nothing else: a table under
    // another number is dropped, and one that is missing or not an array becomes empty.
    for (int tableType : kAccountTableTypes) {
        const auto& rows = given[std::to_string(tableType)];
        tables.Set(std::to_string(tableType), rows.IsArray() ? rows : engine::Json::Array());
    }
    return tables;
}

// The counterpart of FromJson. A new field needs a line in both, under the same key, or it is lost
// with the next save and load.
engine::Json ToJson(const Account& account)
{
    auto node = engine::Json::Object();
    node.Set("world", engine::ToText(account.world));
    node.Set("id", account.id);
    node.Set("type", engine::ToText(account.type));
    node.Set("serial", engine::ToText(account.serial));
    node.Set("nickname", account.nickname);
    node.Set("device", account.device);
    node.Set("slot", engine::ToText(account.slot));
    node.Set("created", engine::ToText(account.createdTicks));
    node.Set("apiVersion", engine::ToText(account.apiVersion));
    node.Set("fileVersion", engine::ToText(account.fileVersion));
    node.Set("tables", account.tables);
    node.Set("costumes", account.costumes);
    node.Set("costumeRerolls", account.costumeRerolls);
    node.Set("pushToken", account.pushToken);
    node.Set("buffs", account.buffs);
    node.Set("orders", account.orders);
    node.Set("shop", account.shop);
    node.Set("gameDb", engine::ToText(account.gameDb));
    node.Set("friends", account.friends);
    node.Set("requests", account.requests);
    node.Set("mail", account.mail);
    node.Set("collectedMail", account.collectedMail);
    node.Set("daily", account.daily);
    node.Set("lastCall", engine::ToText(account.lastCall));
    return node;
}

// Most numbers keep the account's present value when the node lacks them, but gameDb and lastCall
// go back to 0. Texts, tables and lists are replaced in any case, so a node without them empties
// them.
void FromJson(const engine::Json& node, Account& account)
{
    account.world = static_cast<int>(LongOf(node["world"], account.world));
    account.id = node["id"].Text();
    account.type = static_cast<int>(LongOf(node["type"], account.type));
    account.serial = LongOf(node["serial"], account.serial);
    account.nickname = node["nickname"].Text();
    account.device = node["device"].Text();
    account.slot = static_cast<int>(LongOf(node["slot"], account.slot));
    account.createdTicks = LongOf(node["created"], account.createdTicks);
    account.apiVersion = LongOf(node["apiVersion"], account.apiVersion);
    account.fileVersion = LongOf(node["fileVersion"], account.fileVersion);
    account.tables = TablesOf(node["tables"]);
    const auto& costumes = node["costumes"];
    account.costumes = costumes.IsArray() ? costumes : engine::Json::Array();
    const auto& rerolls = node["costumeRerolls"];
    account.costumeRerolls = rerolls.IsObject() ? rerolls : engine::Json::Object();
    account.pushToken = node["pushToken"].Text();
    account.buffs = node["buffs"].IsObject() ? node["buffs"] : engine::Json::Object();
    account.orders = node["orders"].IsObject() ? node["orders"] : engine::Json::Object();
    account.shop = node["shop"].IsObject() ? node["shop"] : engine::Json::Object();
    account.gameDb = static_cast<int>(LongOf(node["gameDb"], 0));
    account.friends = ArrayOf(node["friends"]);
    account.requests = ArrayOf(node["requests"]);
    account.mail = ArrayOf(node["mail"]);
    account.collectedMail = ArrayOf(node["collectedMail"]);
    account.daily = node["daily"].IsObject() ? node["daily"] : engine::Json::Object();
    account.lastCall = LongOf(node["lastCall"], 0);
}

} // namespace

// Reads the table as it is; Rows is the one to use for changes, since it makes sure there is an
// array.
const engine::Json& Account::TableOf(int tableType) const
{
    return tables[std::to_string(tableType)];
}

engine::Json& Account::Rows(int tableType)
{
    auto& rows = tables.Member(std::to_string(tableType));
    // Turns an entry that is not an array into an empty one in place, so that rows added by the
    // caller land in the account. The reference points into the account's tables and must not be
    // kept once those are replaced.
    if (!rows.IsArray()) {
        rows = engine::Json::Array();
    }
    return rows;
}

AccountStore::AccountStore(std::filesystem::path file) : m_file(std::move(file)) {}

engine::Status AccountStore::Load()
{
    // Cleared before anything is read: a file that cannot be read or parsed leaves the store
    // without accounts and returns a failure, while a file that does not exist is an empty store
    // and a success.
    m_accounts.clear();
    if (!engine::FileExists(m_file)) {
        return {};
    }
    auto bytes = engine::ReadFile(m_file);
    if (!bytes) {
        return engine::Failure(bytes.Error());
    }
    const auto& content = bytes.Value();
    auto parsed =
        engine::Json::Parse(std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
    if (!parsed.Ok()) {
        return engine::Failure(m_file.string() + ": " + parsed.error);
    }
    // A counter missing from the file keeps the value it has in memory.
    m_nextSerial = LongOf(parsed.tree["nextSerial"], m_nextSerial);
    m_nextCharacterSerial = LongOf(parsed.tree["nextCharacterSerial"], m_nextCharacterSerial);
    m_nextItemGuid = LongOf(parsed.tree["nextItemGuid"], m_nextItemGuid);
    m_nextMailGuid = LongOf(parsed.tree["nextMailGuid"], m_nextMailGuid);
    m_whispers = ArrayOf(parsed.tree["whispers"]);
    m_rankings = parsed.tree["rankings"].IsObject() ? parsed.tree["rankings"] : engine::Json::Object();
    m_arena = parsed.tree["arena"].IsObject() ? parsed.tree["arena"] : engine::Json::Object();
    m_battlefield =
        parsed.tree["battlefield"].IsObject() ? parsed.tree["battlefield"] : engine::Json::Object();
    m_resend = parsed.tree["resend"].IsObject() ? parsed.tree["resend"] : engine::Json::Object();
    // The seed is optional. Without a valid one in the file m_drawSeed stays as it is, and Text
    // writes the key only when a seed is set.
    if (const auto seed = engine::TryParseInt(parsed.tree["drawSeed"].Text())) {
        m_drawSeed = *seed;
    }
    for (const auto& node : parsed.tree["accounts"].Items()) {
        auto account = std::make_unique<Account>();
        FromJson(node, *account);
        // Keeps new serials clear of loaded ones even when the file's counter is missing or too
        // low: with a counter of 5 and an account of serial 8, the next serial is 9.
        m_nextSerial = std::max(m_nextSerial, account->serial + 1);
        m_accounts.push_back(std::move(account));
    }
    return {};
}

engine::Status AccountStore::Save() const
{
    return engine::WriteFileAtomic(m_file, Text());
}

std::string AccountStore::Text() const
{
    auto root = engine::Json::Object();
    root.Set("nextSerial", engine::ToText(m_nextSerial));
    root.Set("nextCharacterSerial", engine::ToText(m_nextCharacterSerial));
    root.Set("nextItemGuid", engine::ToText(m_nextItemGuid));
    root.Set("nextMailGuid", engine::ToText(m_nextMailGuid));
    root.Set("whispers", m_whispers);
    root.Set("rankings", m_rankings);
    root.Set("arena", m_arena);
    root.Set("battlefield", m_battlefield);
    if (m_drawSeed) {
        root.Set("drawSeed", engine::ToText(*m_drawSeed));
    }
    auto list = engine::Json::Array();
    for (const auto& account : m_accounts) {
        list.Add(ToJson(*account));
    }
    root.Set("accounts", std::move(list));
    // Written only when it has entries; Load makes an empty object of the missing key, so nothing
    // is lost.
    if (m_resend.Count() > 0) {
        root.Set("resend", m_resend);
    }
    return root.ToText(true);
}

// World, id and type together identify an account, so the same id may exist once per world and
// type. The store keeps ownership of the result, which is null when there is no match.
Account* AccountStore::Find(int world, const std::string& id, int type)
{
    for (auto& account : m_accounts) {
        if (account->world == world && account->id == id && account->type == type) {
            return account.get();
        }
    }
    return nullptr;
}

Account* AccountStore::FindSerial(std::int64_t serial)
{
    for (auto& account : m_accounts) {
        if (account->serial == serial) {
            return account.get();
        }
    }
    return nullptr;
}

// Gives the first match in the order the accounts were loaded or created.
Account* AccountStore::FindIf(const std::function<bool(const Account&)>& test)
{
    for (auto& account : m_accounts) {
        if (test(*account)) {
            return account.get();
        }
    }
    return nullptr;
}

// The vector is a copy of the present list, without accounts created later, but its pointers lead
// to the store's own accounts: changes made through them are changes to the store, even though
// this method is const.
std::vector<Account*> AccountStore::All() const
{
    std::vector<Account*> all;
    for (const auto& account : m_accounts) {
        all.push_back(account.get());
    }
    return all;
}

// Does not look for an account with the same world, id and type. Call Find first, as Prepare does,
// because Find returns the earlier of two equal ones and would never reach the second.
Account& AccountStore::Create(int world, const std::string& id, int type, std::int64_t nowTicks)
{
    auto account = std::make_unique<Account>();
    account->world = world;
    account->id = id;
    account->type = type;
    account->serial = m_nextSerial++;
    account->createdTicks = nowTicks;
    // An empty object gives one empty array for each known table type.
    account->tables = TablesOf(engine::Json::Object());
    m_accounts.push_back(std::move(account));
    return *m_accounts.back();
}

// The comparison is exact, including upper and lower case, and stays within one world.
// exceptSerial leaves out the account that asks, so it may keep its own name.
bool AccountStore::NicknameTaken(int world, const std::string& nickname, std::int64_t exceptSerial) const
{
    for (const auto& account : m_accounts) {
        if (account->world == world && account->serial != exceptSerial && account->nickname == nickname) {
            return true;
        }
    }
    return false;
}

engine::Result<std::int64_t> AccountStore::Prepare(const engine::Json& description, std::int64_t nowTicks)
{
    if (!description.IsObject() || description["id"].Text().empty()) {
        return engine::Failure("a prepared account needs at least an \"id\"");
    }
    // A description without these belongs to world 1 and type 0, and the account is looked up
    // under those values.
    const int world = static_cast<int>(LongOf(description["world"], 1));
    const int type = static_cast<int>(LongOf(description["type"], 0));
    Account* account = Find(world, description["id"].Text(), type);
    if (account == nullptr) {
        account = &Create(world, description["id"].Text(), type, nowTicks);
    }
    // Set aside because FromJson would take both from the description. They are put back
    // afterwards, so a description with serial 99 for an account of serial 7 leaves it at 7 and
    // returns 7.
    const std::int64_t serial = account->serial;
    const std::int64_t created = account->createdTicks;
    // Overwrites an existing account as well: texts and lists that the description leaves out end
    // up empty instead of keeping what was there.
    FromJson(description, *account);
    account->world = world;
    account->type = type;
    account->serial = serial;
    account->createdTicks = created;
    return serial;
}

} // namespace devserver
