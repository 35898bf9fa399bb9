#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/Accounts.h"
#include "devserver/Charts.h"
#include "devserver/HttpServer.h"
#include "devserver/Patch.h"
#include "devserver/Reply.h"
#include "engine/core/Result.h"

namespace devserver {

// One world server of the server list; calls reach it under "/world<ID>/".
struct World {
    int id = 1;
    int statusCode = 1;
    int rate = 10;
};

// A call as its handler sees it: the query and the world it was sent to (0 for the
// address of the service status, which belongs to no world).
struct CallContext {
    const HttpRequest& request;
    std::string call;
    int world = 0;

    std::string Text(const std::string& name) const;
    std::optional<std::int64_t> Long(const std::string& name) const;
};

// The game's side of the stand-in: its accounts, content and clock, and one
// handler per call. Every handler runs under one lock.
class Rules {
public:
    using Handler = Reply (Rules::*)(const CallContext&);

    struct Setup {
        std::filesystem::path state;
        std::filesystem::path package;
        engine::ByteVector salt;
        // "http://127.0.0.1:PORT", the address the replies hand out.
        std::string baseAddress;
        int socketPort = 0;
    };

    engine::Status Load(Setup setup);

    // The handler of a call name; none for a name the server does not answer.
    static Handler Find(const std::string& call);
    // The calls that belong to no world.
    static bool IsWorldless(const std::string& call);
    Reply Run(Handler handler, const CallContext& context);

    // Test controls.
    engine::Result<std::int64_t> PrepareAccount(const engine::Json& description);
    void SetClock(std::int64_t ticks);
    engine::Status SetWorldCount(int count);
    bool HasWorld(int id);
    void AddPatchEntry(const std::string& remote, const std::string& local);
    void ClearPatchEntries();

    // A content file for the patch, none when the path is not one.
    const PatchFile* PatchFileAt(const std::string& path) const;

private:
    // Start-up calls.
    Reply ServiceStatus(const CallContext& context);
    Reply PatchList(const CallContext& context);
    Reply ServerList(const CallContext& context);
    Reply CheckAppVersion(const CallContext& context);
    Reply Login(const CallContext& context);
    Reply LoadNickname(const CallContext& context);
    Reply SaveNickname(const CallContext& context);
    Reply LoadAccount(const CallContext& context);
    Reply ChangeDevice(const CallContext& context);
    Reply LoadData(const CallContext& context);
    Reply BeginUpdate(const CallContext& context);

    // Loads that finish the login.
    Reply LoadGuild(const CallContext& context);
    Reply LoadShop(const CallContext& context);
    Reply LoadMail(const CallContext& context);
    Reply LoadCostumes(const CallContext& context);
    Reply LoadChatGroups(const CallContext& context);
    Reply LoadBuffs(const CallContext& context);

    std::int64_t NowTicks() const;
    // The account named by serialName in the call's world, with "TOKEN" checked when the call has one.
    Account* AccountOf(const CallContext& context, const std::string& serialName = "lAccNo");
    void SaveAccounts();

    std::mutex m_mutex;
    Setup m_setup;
    AccountStore m_accounts{std::filesystem::path()};
    Charts m_charts;
    PatchSet m_patch;
    std::vector<World> m_worlds{World{}};
    // Rows a test added to the patch list: remote and local path.
    std::vector<std::pair<std::string, std::string>> m_extraPatchRows;
    std::int64_t m_clockOffset = 0;
};

// The two-digit game database number of a world, as "TOKEN" carries it.
std::string GameDbToken(int world);

} // namespace devserver
