#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Result.h"

namespace devserver {

// The account tables a data load returns, by their table-type number, in reply order.
inline constexpr int kAccountTableTypes[] = {2, 3, 4, 5, 6, 7, 8};

// One account of one world. Table rows are kept with plain texts.
struct Account {
    int world = 1;
    std::string id;
    int type = 0;
    std::int64_t serial = 0;
    std::string nickname;
    // The device that holds the account; empty until its first account load.
    std::string device;
    int slot = 3;
    std::int64_t createdTicks = 0;
    std::int64_t apiVersion = 1;
    std::int64_t fileVersion = 0;
    // Table-type number as text to an array of rows.
    engine::Json tables = engine::Json::Object();
    // Costume rows of every character, in the form the costume load returns.
    engine::Json costumes = engine::Json::Array();
    // By costume GUID as text and then by re-roll type ("0" parts, "1" stats): the three
    // values the last re-roll replaced, in wire form, until they are rolled back.
    engine::Json costumeRerolls = engine::Json::Object();
    // The last push token the device registered.
    std::string pushToken;
    // Buff number as text to the ticks at which the buff runs out.
    engine::Json buffs = engine::Json::Object();
    // Store order id to the reply that granted it, so that a resent receipt is
    // answered again without a second grant.
    engine::Json orders = engine::Json::Object();
    // By shop row id as text: what the account bought of it ("count" in all, "day" and
    // "dayCount" for the server day of the last buys, "enable" the ticks from which a
    // timed row sells again, "start" the ticks of the first buy).
    engine::Json shop = engine::Json::Object();
    // The game database that holds the account; 0 for its world's own.
    int gameDb = 0;
    // Friends: [{"account" serial, "since" ticks, "heart" ticks of the last friendship
    // point this account sent to it (0: never)}], the same pair on both sides.
    engine::Json friends = engine::Json::Array();
    // Friend requests this account sent that wait for an answer: [{"account", "date" ticks}].
    engine::Json requests = engine::Json::Array();
    // The mailbox, soonest expiry first: mail rows as the mail load sends them, each with
    // "expire" ticks beside its "Expire Time".
    engine::Json mail = engine::Json::Array();
    // GUIDs (as text) of the mails collected, so that a repeated collection pays nothing,
    // and the gifts returned ({"returned" GUID, "kind", "to", "count"}), so that a
    // repeated return sends nothing.
    engine::Json collectedMail = engine::Json::Array();
    // Counts of one server day: {"day", "goldSent", "goldReceived", "friendsDeleted"}.
    engine::Json daily = engine::Json::Object();
    // The ticks of its last call on the server clock; 0 before the first.
    std::int64_t lastCall = 0;

    // The game database number its "TOKEN" carries.
    int GameDb() const { return gameDb > 0 ? gameDb : world; }
    const engine::Json& TableOf(int tableType) const;
    engine::Json& Rows(int tableType);
};

// Every account, kept in one file of the state folder and written whole after each change.
class AccountStore {
public:
    explicit AccountStore(std::filesystem::path file);

    // A missing file is an empty store.
    engine::Status Load();
    engine::Status Save() const;
    // The file's content, as Save writes it.
    std::string Text() const;
    const std::filesystem::path& File() const { return m_file; }

    Account* Find(int world, const std::string& id, int type);
    Account* FindSerial(std::int64_t serial);
    // The first account for which test holds.
    Account* FindIf(const std::function<bool(const Account&)>& test);
    // Every account, in the order they were made.
    std::vector<Account*> All() const;
    Account& Create(int world, const std::string& id, int type, std::int64_t nowTicks);
    // Another account of the world already carries this nickname.
    bool NicknameTaken(int world, const std::string& nickname, std::int64_t exceptSerial) const;
    // Adds or replaces an account described in plain JSON (the account control of DevServer.h).
    engine::Result<std::int64_t> Prepare(const engine::Json& description, std::int64_t nowTicks);

    // Serial numbers of new characters and item GUIDs, unique over every account.
    std::int64_t NewCharacterSerial() { return m_nextCharacterSerial++; }
    std::int64_t NewItemGuid() { return m_nextItemGuid++; }
    // Mail GUIDs and whisper serials, unique over every account.
    std::int64_t NewMailGuid() { return m_nextMailGuid++; }

    // Whisper conversations, one per pair of accounts: [{"group", "a", "b" (a below
    // b), "messages": [{"SerialNo", "Text", "Date", "Sender" (1 for a, 2 for b)}],
    // "newA", "newB" (a side has unread lines), "clearedA", "clearedB" (the last
    // serial a side deleted; it sees only later lines)}].
    engine::Json& Whispers() { return m_whispers; }
    // The rankings as of the last full hour: {"hour" ticks, "characters": [...],
    // "items": [...], "reigns": [{"char", "account", "start", "end" (0: goes on)}]}.
    engine::Json& Rankings() { return m_rankings; }
    // The arena (Arena.h): records by character, the queue, the ranking as last worked
    // out and the week last paid.
    engine::Json& Arena() { return m_arena; }
    // The battlefield's opening and the bosses left in it: {"opening", "bosses": [3]}.
    engine::Json& Battlefield() { return m_battlefield; }

    // The seed the rules' draws go on from after a restart; none until one is kept.
    std::optional<std::int32_t> DrawSeed() const { return m_drawSeed; }
    void SetDrawSeed(std::int32_t seed) { m_drawSeed = seed; }
    // The answers kept for resends of serial-checked requests (PacketSequence.h), so
    // that a resend after a restart is not applied twice.
    const engine::Json& Resend() const { return m_resend; }
    void SetResend(engine::Json resend) { m_resend = std::move(resend); }

private:
    std::filesystem::path m_file;
    std::int64_t m_nextSerial = 1000001;
    std::int64_t m_nextCharacterSerial = 5000001;
    std::int64_t m_nextItemGuid = 90000001;
    std::int64_t m_nextMailGuid = 70000001;
    engine::Json m_whispers = engine::Json::Array();
    engine::Json m_rankings = engine::Json::Object();
    engine::Json m_arena = engine::Json::Object();
    engine::Json m_battlefield = engine::Json::Object();
    std::optional<std::int32_t> m_drawSeed;
    engine::Json m_resend = engine::Json::Object();
    std::vector<std::unique_ptr<Account>> m_accounts;
};

} // namespace devserver
