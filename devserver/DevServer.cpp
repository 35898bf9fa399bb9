/*
 * Answers game calls, content files, pictures, guide pages and test controls over HTTP, and links
 * the socket server to the same rules. A request passes from Handle to Route and on to one branch.
 * A game call is noted, takes its script and fault, and runs in the rules under the call lock,
 * with its answer kept for resends. ApplyFault acts before the work and Spoil after it, so both
 * files and calls can be made to fail. m_callMutex orders the calls and guards the packet
 * sequence, while m_mutex guards the stop flag, the fault generation and the call list. Start must
 * succeed before anything is served, and Stop wakes the waiting requests before it stops the two
 * servers.
 */
#include "devserver/DevServer.h"

#include <chrono>

#include "devserver/GuidePages.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

// The tree is turned into text here, so it may change or go away once this returns.
HttpResponse JsonAnswer(int status, const engine::Json& tree)
{
    return {status, "application/json", tree.ToText(), false};
}

HttpResponse ControlError(const std::string& error)
{
    auto tree = engine::Json::Object();
    tree.Set("error", error);
    return JsonAnswer(400, tree);
}

// A control body of one description, or a list of them.
std::vector<const engine::Json*> OneOrEach(const engine::Json& body)
{
    // The pointers lead into body, so the caller keeps the parsed tree alive while it walks them.
    // An empty list gives no items, and the account and guild controls then answer with number 0.
    if (!body.IsArray()) {
        return {&body};
    }
    std::vector<const engine::Json*> each;
    for (const auto& item : body.Items()) {
        each.push_back(&item);
    }
    return each;
}

HttpResponse ControlDone()
{
    auto tree = engine::Json::Object();
    tree.Set("ok", "1");
    return JsonAnswer(200, tree);
}

// A reply cut short: what a broken proxy or a half-written answer gives.
constexpr const char* kGarbled = "{\"result\":\"MA==\",\"table0\":[{\"Resu";

// A missing parameter and one that is not a number both give the fallback: with fallback 1,
// times=abc counts as 1, the same as no times at all.
int ParamInt(const HttpRequest& request, const std::string& name, int fallback)
{
    const auto* text = request.Param(name);
    return text ? engine::TryParseInt(*text).value_or(fallback) : fallback;
}

} // namespace

// The handler holds this, so the server must stay at one address for its whole life. It is only
// called once Start has started m_http.
DevServer::DevServer(ServerOptions options)
    : m_options(std::move(options)), m_http([this](const HttpRequest& request) { return Handle(request); })
{
}

// Stopping here matters because m_mutex and m_wake are declared after m_http and so are destroyed
// before it, while a request that still waits uses both.
DevServer::~DevServer()
{
    Stop();
}

// The order matters: both ports are opened first because the rules need the port numbers, then the
// rules, the resend memory, the keys and the optional account are loaded, and only then do the two
// servers start. The first failure ends the start with a text that says what went wrong.
engine::Status DevServer::Start()
{
    if (auto made = engine::CreateDirectories(m_options.state); !made) {
        return made;
    }
    if (auto listening = m_http.Listen(m_options.httpPort); !listening) {
        return engine::Failure("http " + listening.Error());
    }
    if (auto listening = m_socket.Listen(m_options.socketPort); !listening) {
        return engine::Failure("socket " + listening.Error());
    }
    Rules::Setup setup;
    setup.state = m_options.state;
    setup.package = m_options.package;
    setup.salt = engine::Settings::DataFileSalt();
    // The ports are read back from the listeners, not from the options, so the address handed to
    // the rules is the one really in use.
    setup.baseAddress = "http://127.0.0.1:" + std::to_string(m_http.Port());
    setup.socketPort = m_socket.Port();
    if (auto loaded = m_rules.Load(std::move(setup)); !loaded) {
        return loaded;
    }
    // Brings back the resend memory that CommitCall stored with the last saving call, so a client
    // that resends across a restart still gets its first answer. It needs the rules loaded.
    m_sequence.FromJson(m_rules.Resend());
    auto keys = wire::ReadScrambleKeys(engine::Settings::Document());
    if (!keys) {
        return engine::Failure(engine::Settings::DeploymentPath().string() + ": " + keys.Error());
    }
    // An empty path means no account was asked for. The account is made before serving starts, so
    // the first call already finds it.
    if (!m_options.account.empty()) {
        auto bytes = engine::ReadFile(m_options.account);
        if (!bytes) {
            return engine::Failure(bytes.Error());
        }
        const auto& content = bytes.Value();
        auto parsed = engine::Json::Parse(
            std::string_view(reinterpret_cast<const char*>(content.data()), content.size()));
        if (!parsed.Ok()) {
            return engine::Failure(m_options.account.string() + ": " + parsed.error);
        }
        if (auto prepared = m_rules.PrepareAccount(parsed.tree); !prepared) {
            return engine::Failure(m_options.account.string() + ": " + prepared.Error());
        }
    }
    SocketServer::Setup socket;
    socket.keys = keys.Value();
    // These are the same switches the HTTP side uses, which is how the fault control also reaches
    // the socket port.
    socket.faults = &m_faults;
    socket.stageType = [this](int mapId) { return m_rules.StageType(mapId); };
    // Socket packets land in the same list as the HTTP calls, so the calls control shows both in
    // the order they were noted.
    socket.record = [this](int world, const std::string& packet) { Record(world, packet); };
    socket.chatPresence = [this](std::int64_t account, bool online) {
        m_rules.SetOnChatChannel(account, online);
    };
    socket.potionsLeft = [this](std::int64_t character, std::int64_t potions) {
        m_rules.KeepPotionsLeft(character, potions);
    };
    socket.keepStageItem = [this](std::int64_t character, const engine::Json& item) {
        return m_rules.KeepStageItem(character, item);
    };
    socket.keepWhisper = [this](std::int64_t sender, std::int64_t target, const std::string& text) {
        return m_rules.KeepWhisper(sender, target, text);
    };
    socket.viewWhisperRoom = [this](std::int64_t account, std::int64_t partner) {
        m_rules.ViewWhisperRoom(account, partner);
    };
    socket.deleteWhisperRoom = [this](std::int64_t account, std::int64_t partner) {
        m_rules.DeleteWhisperRoom(account, partner);
    };
    socket.routeGuildNotice = [this](std::int64_t sender, int action, std::int64_t target, int value) {
        return m_rules.RouteGuildNotice(sender, action, target, value);
    };
    // The war, battlefield and arena callbacks read phase, status and time from the rules, so the
    // clock, war and battlefield controls steer the socket side as well.
    socket.war.phase = [this] { return m_rules.CurrentWarPhase(); };
    socket.war.isGuildMember = [this](std::int64_t account, int guild) {
        return m_rules.IsGuildMember(account, guild);
    };
    socket.war.seatPlunder = [this](std::int64_t account, int mapId, int guildNo) {
        return m_rules.SeatPlunder(account, mapId, guildNo);
    };
    socket.war.creditPlunder = [this](const PlunderReport& report) { return m_rules.CreditPlunder(report); };
    socket.war.describeSide = [this](int side) { return m_rules.DescribePlunderSide(side); };
    socket.battlefield.report = [this] { return m_rules.BattlefieldNow(); };
    socket.battlefield.bossDown = [this](int stageId) { m_rules.BattlefieldBossDown(stageId); };
    socket.battlefield.now = [this] { return m_rules.ClockTicks(); };
    socket.arena.gameRoomPresence = [this](std::int64_t account, bool online) {
        m_rules.SetInGameRoom(account, online);
    };
    socket.arena.matchStands = [this](std::int64_t account, std::int64_t opponent, std::int32_t serial) {
        return m_rules.ArenaMatchStands(account, opponent, serial);
    };
    socket.arena.nowTicks = [this] { return m_rules.ClockTicks(); };
    // The socket side starts before HTTP because Handle and several controls call into it from the
    // first request on.
    m_socket.Start(std::move(socket));
    m_http.Start();
    return {};
}

void DevServer::Stop()
{
    {
        // The flag is set under the lock so that a waiter cannot check it, miss the change and
        // then sleep through the notify. It is never set back, so any later delay or hold returns
        // at once. Waiters must be woken before m_http.Stop, since a held request would otherwise
        // have nothing left to release it.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // The controls that reach the socket side come over HTTP, so it goes first.
    m_http.Stop();
    m_socket.Stop();
}

HttpResponse DevServer::Handle(const HttpRequest& request)
{
    // Routing comes first so that a phase moved by this very request is told on the chat channel
    // before its answer goes back.
    HttpResponse response = Route(request);
    // A control or the clock may have moved the guild war on: the chat channel hears it.
    if (const auto phase = m_rules.TakeWarPhaseChange()) {
        m_socket.TellWarPhase(*phase);
    }
    return response;
}

// The fixed prefixes are tried first, and each substr length is the length of its prefix. What is
// left must look like folder and call: "/world3/Login.html" has its last slash at 7, which gives
// folder "world3" and, with the five letters of ".html" cut off, call "Login". A page straight
// under the root has its slash at 0 and gets the 404.
HttpResponse DevServer::Route(const HttpRequest& request)
{
    const std::string& path = request.path;
    if (path.starts_with("/control/")) {
        return Control(request, path.substr(9));
    }
    if (path.starts_with("/patch/")) {
        return ServePatchFile(path.substr(7));
    }
    if (path.starts_with("/web/")) {
        return ServeWebFile(path.substr(5));
    }
    if (path.starts_with("/guide/")) {
        return ServeGuidePage(path.substr(7));
    }
    const auto slash = path.rfind('/');
    const std::string leaf = path.substr(slash + 1);
    if (slash > 0 && leaf.ends_with(".html")) {
        return Call(request, path.substr(1, slash - 1), leaf.substr(0, leaf.size() - 5));
    }
    return {404, "text/plain", "nothing here", false};
}

// Checks the world, notes the call, then takes its script and its fault before any work is done.
// Delays and holds run in ApplyFault, before AnswerInSequence takes m_callMutex, so a held call
// does not block the others.
HttpResponse DevServer::Call(const HttpRequest& request, const std::string& folder, const std::string& call)
{
    int world = 0;
    if (folder.starts_with("world")) {
        // Text after "world" that is not a number becomes world -1 and goes through the same check
        // as a real number. Calls under "function" keep world 0.
        world = engine::TryParseInt(folder.substr(5)).value_or(-1);
        if (!m_rules.HasWorld(world)) {
            engine::Log::Warning("devserver", "call to a world that is not listed: " + request.path);
            return JsonAnswer(404, Reply(-1).Tree());
        }
    } else if (folder != "function") {
        return {404, "text/plain", "nothing here", false};
    }
    // Noted before the lookup, so unknown, dropped and resent calls appear in the list too; calls
    // to an unlisted world do not.
    Record(world, call);
    const auto handler = Rules::Find(call);
    // The script is taken ahead of the fault, so a request that is then dropped or garbled has
    // used up one of the script's turns.
    std::optional<engine::Json> scripted = m_rules.TakeScript(call);
    // A script can answer a call that has no handler. The answer below looks at the script first,
    // so a null handler never reaches Run.
    if (handler == nullptr && !scripted) {
        engine::Log::Warning("devserver", "unknown call " + call);
        return JsonAnswer(404, Reply(-1).Tree());
    }
    std::optional<Fault> fault = m_faults.Take(call);
    HttpResponse response;
    if (!ApplyFault(call, fault, response)) {
        // A dropped request never reached the game, so its resend is a fresh one.
        if (!response.drop) {
            // A garbled answer goes through the sequence like a real one: it is kept for its
            // packet number, and the rules never run the call.
            return AnswerInSequence(request, call, response);
        }
        return response;
    }
    // A refusal beats a script, and a script beats the handler. All three are chosen inside the
    // sequence, so a resend gets the same one again, while Spoil works outside it on a copy that
    // is not remembered.
    return Spoil(call, fault, AnswerInSequence(request, call, [&]() -> HttpResponse {
                     if (fault && fault->kind == FaultKind::Refuse) {
                         return JsonAnswer(200, Reply().ResultRow(fault->result).Tree());
                     }
                     if (scripted) {
                         return JsonAnswer(200, EncodeValues(*scripted));
                     }
                     return JsonAnswer(200, m_rules.Run(handler, CallContext{request, call, world}).Tree());
                 }));
}

HttpResponse DevServer::AnswerInSequence(const HttpRequest& request, const std::string& call,
                                         const std::function<HttpResponse()>& answer)
{
    // One call at a time from its answer to its write: what is written with a call's
    // resend memory holds that call's changes and none of a later one.
    const std::lock_guard calls(m_callMutex);
    const auto& headers = request.headers;
    const auto save = headers.find("packet-save");
    const auto device = headers.find("device-id");
    const auto number = headers.find("packet-seq");
    // Without all three headers, or with a save mark other than "1", the call still runs and
    // commits, but no resend memory is kept for it.
    if (save == headers.end() || save->second != "1" || device == headers.end() || number == headers.end()) {
        return AnswerAndCommit(answer, nullptr);
    }
    // A number that cannot be read counts as 0 and is judged like any other.
    const std::int64_t sequence = engine::TryParseLong(number->second).value_or(0);
    const auto check = m_sequence.Begin(device->second, sequence, call);
    switch (check.verdict) {
    case PacketSequence::Verdict::Resend:
        engine::Log::Trace("devserver", "resent " + call + " answered as before");
        // Returns before BeginCall, so a resend changes nothing in the rules and writes nothing.
        return check.answer;
    case PacketSequence::Verdict::OutOfOrder: {
        engine::Log::Warning("devserver", call + " out of sequence: " + number->second);
        HttpResponse refusal = JsonAnswer(200, Reply(-1).Tree());
        // The refusal is finished under the number it came with and committed like an answer,
        // though the call itself never runs.
        return AnswerAndCommit(
            [&] { return refusal; },
            [&](const HttpResponse& given) { m_sequence.Finish(device->second, sequence, given); });
    }
    case PacketSequence::Verdict::Fresh:
        break;
    }
    return AnswerAndCommit(
        answer, [&](const HttpResponse& given) { m_sequence.Finish(device->second, sequence, given); });
}

HttpResponse DevServer::AnswerAndCommit(const std::function<HttpResponse()>& answer,
                                        const std::function<void(const HttpResponse&)>& keep)
{
    // Every BeginCall needs its CommitCall, also when answer() throws; that is why the catch
    // commits without resend memory and then passes the exception on.
    m_rules.BeginCall();
    HttpResponse response;
    try {
        response = answer();
    } catch (...) {
        m_rules.CommitCall(std::nullopt);
        throw;
    }
    if (!keep) {
        m_rules.CommitCall(std::nullopt);
        return response;
    }
    // The answer must be remembered before ToJson is taken. The other way round, the written
    // memory would lack this call, and a resend after a restart would run it a second time.
    keep(response);
    m_rules.CommitCall(m_sequence.ToJson());
    return response;
}

HttpResponse DevServer::AnswerInSequence(const HttpRequest& request, const std::string& call,
                                         const HttpResponse& answer)
{
    return AnswerInSequence(request, call, [&] { return answer; });
}

// Only delay, hold, drop and garble act here. The other kinds return true because they need the
// finished answer: refuse is handled in Call and the rest in Spoil. Files never look at refuse, so
// a refused file is served normally.
bool DevServer::ApplyFault(const std::string& target, std::optional<Fault>& fault, HttpResponse& response)
{
    if (!fault) {
        return true;
    }
    switch (fault->kind) {
    case FaultKind::Delay:
        Sleep(fault->milliseconds);
        return true;
    case FaultKind::Hold:
        // After its release the request goes on to a normal answer; the hold only moves it in
        // time.
        HoldUntilFaultsChange();
        return true;
    case FaultKind::Drop:
        engine::Log::Trace("devserver", "dropped " + target);
        response.drop = true;
        return false;
    case FaultKind::Garble:
        response = {200, "application/json", kGarbled, false};
        return false;
    case FaultKind::Refuse:
    case FaultKind::Lie:
    case FaultKind::Cut:
    case FaultKind::Flood:
    case FaultKind::Drip:
    case FaultKind::Swell:
        return true;
    }
    return true;
}

// Lie and swell rewrite the body. Cut, flood and drip leave it whole and only set fields of the
// response that describe how it is to be sent.
HttpResponse DevServer::Spoil(const std::string& target, const std::optional<Fault>& fault,
                              HttpResponse response)
{
    // The game has done its work by now: a resend of a saving call gets the honest answer.
    if (fault && fault->kind == FaultKind::Lie) {
        engine::Log::Trace("devserver", "lied in the answer to " + target);
        response.body = TellLie(response.body, fault->seed);
    } else if (fault && fault->kind == FaultKind::Swell) {
        engine::Log::Trace("devserver", "swelled the answer to " + target);
        response.body = SwellTable(response.body, fault->seed, fault->rows);
    } else if (fault && fault->kind == FaultKind::Cut) {
        engine::Log::Trace("devserver", "cut the answer to " + target);
        response.cutSeed = fault->seed;
    } else if (fault && fault->kind == FaultKind::Flood) {
        engine::Log::Trace("devserver", "flooded the answer to " + target);
        response.flood = true;
    } else if (fault && fault->kind == FaultKind::Drip) {
        engine::Log::Trace("devserver", "dripped the answer to " + target);
        constexpr int kDripDefaultMs = 3000;
        // A missing, zero or negative ms gives the default pace, so ms=500 drips at 500 and no ms
        // at all at 3000.
        response.dripMilliseconds = fault->milliseconds > 0 ? fault->milliseconds : kDripDefaultMs;
    }
    return response;
}

HttpResponse DevServer::ServePatchFile(const std::string& rest)
{
    // The client puts its content root folder (one or more folders, or none), then the
    // path tail (empty here), before the file's path.
    std::string path = rest;
    // The full path is tried first, then one leading folder is dropped at a time until a file
    // matches. "root/a/b.bin" is tried as "root/a/b.bin", "a/b.bin" and "b.bin", so the longest
    // match wins.
    const PatchFile* file = m_rules.PatchFileAt(path);
    for (auto slash = rest.find('/'); file == nullptr && slash != std::string::npos;
         slash = rest.find('/', slash + 1)) {
        path = rest.substr(slash + 1);
        file = m_rules.PatchFileAt(path);
    }
    if (file == nullptr) {
        return {404, "text/plain", "no such content file", false};
    }
    // The fault target is the path that matched, without the content root. It is taken only after
    // a match, so a request for an unknown file does not use up a fault.
    std::optional<Fault> fault = m_faults.Take(path);
    HttpResponse response;
    if (!ApplyFault(path, fault, response)) {
        return response;
    }
    return Spoil(
        path, fault,
        {200, "application/octet-stream", std::string(file->gzipped.begin(), file->gzipped.end()), false});
}

// A name that JoinInside turns down gets the same 404 as a file that is not there.
HttpResponse DevServer::ServeWebFile(const std::string& name)
{
    auto path = engine::JoinInside(m_options.state / "web", name);
    if (!path || !engine::FileExists(path.Value())) {
        return {404, "text/plain", "no such picture", false};
    }
    std::optional<Fault> fault = m_faults.Take("web/" + name);
    HttpResponse response;
    if (!ApplyFault("web/" + name, fault, response)) {
        return response;
    }
    // Read after the fault has had its wait, so a picture replaced during a delay is served in its
    // new form, and one that can no longer be read gives a 500.
    auto bytes = engine::ReadFile(path.Value());
    if (!bytes) {
        return {500, "text/plain", bytes.Error(), false};
    }
    return Spoil(
        "web/" + name, fault,
        {200, "application/octet-stream", std::string(bytes.Value().begin(), bytes.Value().end()), false});
}

// The missing page is answered in HTML, unlike the plain text of the other 404s, and takes no
// fault.
HttpResponse DevServer::ServeGuidePage(const std::string& name)
{
    const auto html = GuidePageHtml(name);
    if (!html) {
        return {404, "text/html; charset=utf-8", "<html><body><p>No such page.</p></body></html>", false};
    }
    std::optional<Fault> fault = m_faults.Take("guide/" + name);
    HttpResponse response;
    if (!ApplyFault("guide/" + name, fault, response)) {
        return response;
    }
    return Spoil("guide/" + name, fault, {200, "text/html; charset=utf-8", *html, false});
}

// Each verb checks its parameters before it changes anything. Control requests are not noted in
// the call list and take no faults, so steering a test does not disturb what the test counts.
HttpResponse DevServer::Control(const HttpRequest& request, const std::string& verb)
{
    if (verb == "fault") {
        const auto* target = request.Param("target");
        const auto* kind = request.Param("kind");
        if (target == nullptr || target->empty() || kind == nullptr) {
            return ControlError("a fault needs target and kind");
        }
        auto parsed = ParseFaultKind(*kind);
        if (!parsed) {
            return ControlError(parsed.Error());
        }
        Fault fault;
        fault.kind = parsed.Value();
        fault.milliseconds = ParamInt(request, "ms", 0);
        fault.result = ParamInt(request, "result", -1);
        fault.times = ParamInt(request, "times", 1);
        fault.seed = ParamInt(request, "seed", 0);
        fault.skip = ParamInt(request, "skip", 0);
        fault.rows = ParamInt(request, "rows", 0);
        // The new fault is in place before the held requests go on. Any fault set releases all of
        // them, whatever their target; each has already taken its own fault and finishes under
        // that one.
        m_faults.Set(*target, fault);
        ReleaseHeld();
        return ControlDone();
    }
    if (verb == "clear") {
        m_faults.Clear();
        ReleaseHeld();
        m_rules.ClearPatchEntries();
        m_rules.ClearScripts();
        return ControlDone();
    }
    if (verb == "clock") {
        const auto* now = request.Param("now");
        const auto* frozen = request.Param("frozen");
        const bool stands = frozen != nullptr && *frozen == "1";
        // Stopping the clock where it stands is the one form that needs no date. In every other
        // case now must parse, so frozen=1 with a bad date is an error and leaves the clock alone.
        if (now == nullptr && stands) {
            m_rules.SetClock(m_rules.ClockTicks(), true);
            return ControlDone();
        }
        const auto parsed = now ? engine::DateTime::TryParse(*now) : std::nullopt;
        if (!parsed) {
            return ControlError("clock needs now=yyyy-MM-dd HH:mm:ss or frozen=1");
        }
        m_rules.SetClock(parsed->Ticks(), stands);
        return ControlDone();
    }
    if (verb == "war") {
        const auto* state = request.Param("state");
        // "clock" has to be caught before ParseWarPhase, because an empty phase means "follow the
        // clock" to ForceWarPhase but "unknown word" as a parse result.
        if (state != nullptr && *state == "clock") {
            m_rules.ForceWarPhase(std::nullopt);
            return ControlDone();
        }
        const auto phase = state != nullptr ? ParseWarPhase(*state) : std::nullopt;
        if (!phase) {
            return ControlError("war needs state=nothing|territory|plunder|clock");
        }
        m_rules.ForceWarPhase(phase);
        return ControlDone();
    }
    if (verb == "battlefield") {
        return BattlefieldControl(request);
    }
    if (verb == "kickvote") {
        const auto* name = request.Param("name");
        if (name == nullptr || name->empty()) {
            return ControlError("kickvote needs name=NICKNAME");
        }
        if (!m_socket.StartKickVote(*name)) {
            return ControlError("no battlefield room holds " + *name + " without a vote running");
        }
        return ControlDone();
    }
    if (verb == "seed") {
        // value wins when both names are given; if it is not a number the control fails, and n is
        // not tried instead.
        const auto* text = request.Param("value") != nullptr ? request.Param("value") : request.Param("n");
        const auto seed = text ? engine::TryParseInt(*text) : std::nullopt;
        if (!seed) {
            return ControlError("seed needs value=N");
        }
        m_rules.SetSeed(*seed);
        return ControlDone();
    }
    if (verb == "patch-entry") {
        const auto* remote = request.Param("remote");
        const auto* local = request.Param("local");
        if (remote == nullptr || local == nullptr) {
            return ControlError("a patch entry needs remote and local");
        }
        m_rules.AddPatchEntry(*remote, *local);
        return ControlDone();
    }
    if (verb == "worlds") {
        // A missing count arrives as 0, and SetWorldCount decides whether a number is acceptable.
        if (auto set = m_rules.SetWorldCount(ParamInt(request, "count", 0)); !set) {
            return ControlError(set.Error());
        }
        return ControlDone();
    }
    if (verb == "account") {
        auto parsed = engine::Json::Parse(request.body);
        if (!parsed.Ok()) {
            return ControlError("the account is not JSON: " + parsed.error);
        }
        // A list prepares each account in turn; the answer names the last one made.
        std::int64_t last = 0;
        // The loop stops at the first account that fails. The ones before it stay prepared, so an
        // error answer does not mean that nothing changed.
        for (const engine::Json* each : OneOrEach(parsed.tree)) {
            auto serial = m_rules.PrepareAccount(*each);
            if (!serial) {
                return ControlError(serial.Error());
            }
            last = serial.Value();
        }
        auto tree = engine::Json::Object();
        tree.Set("serial", engine::ToText(last));
        return JsonAnswer(200, tree);
    }
    if (verb == "guild") {
        auto parsed = engine::Json::Parse(request.body);
        if (!parsed.Ok()) {
            return ControlError("the guild is not JSON: " + parsed.error);
        }
        // A list prepares each guild in turn; the answer names the last one made.
        int last = 0;
        // As with accounts, guilds made before a failing one stay.
        for (const engine::Json* each : OneOrEach(parsed.tree)) {
            auto number = m_rules.PrepareGuild(*each);
            if (!number) {
                return ControlError(number.Error());
            }
            last = number.Value();
        }
        auto tree = engine::Json::Object();
        tree.Set("guild", engine::ToText(last));
        return JsonAnswer(200, tree);
    }
    if (verb == "guilds") {
        return JsonAnswer(200, m_rules.GuildsFile());
    }
    if (verb == "script") {
        const auto* call = request.Param("call");
        if (call == nullptr || call->empty()) {
            return ControlError("a script needs call");
        }
        engine::Json reply;
        // With no body the reply stays a default Json, which is what SetScript receives when a
        // script is to be cleared.
        if (!request.body.empty()) {
            auto parsed = engine::Json::Parse(request.body);
            if (!parsed.Ok() || !parsed.tree.IsObject()) {
                return ControlError("a scripted reply is a JSON object");
            }
            reply = std::move(parsed.tree);
        }
        m_rules.SetScript(*call, reply, ParamInt(request, "times", 1));
        return ControlDone();
    }
    if (verb == "socket-drop") {
        return DropSocketRequests(request);
    }
    if (verb == "socket" || verb == "socket-rooms" || verb == "monspawn" || verb == "announce" ||
        verb == "hits") {
        return SocketControl(request, verb);
    }
    if (verb == "calls") {
        // The lock is held until the answer's text is built, since other requests and the socket
        // side may add entries meanwhile.
        const std::lock_guard lock(m_mutex);
        return JsonAnswer(200, m_calls);
    }
    return ControlError("unknown control " + verb);
}

// The announcement is what remains after the other verbs, with no check of its own. A verb added
// to the list in Control therefore needs a branch here, or it would be taken for an announcement.
HttpResponse DevServer::SocketControl(const HttpRequest& request, const std::string& verb)
{
    if (verb == "socket") {
        const auto* state = request.Param("state");
        const std::string wanted = state ? *state : std::string();
        std::optional<SocketLine> line;
        if (wanted == "up") {
            line = SocketLine::Up;
        } else if (wanted == "down") {
            line = SocketLine::Down;
        } else if (wanted == "silent") {
            line = SocketLine::Silent;
        }
        if (!line) {
            return ControlError("socket needs state=up|down|silent");
        }
        if (auto set = m_socket.SetLine(*line); !set) {
            return ControlError(set.Error());
        }
        return ControlDone();
    }
    if (verb == "socket-rooms") {
        return JsonAnswer(200, m_socket.Describe());
    }
    if (verb == "hits") {
        return HoldHits(request);
    }
    if (verb == "monspawn") {
        const int spawn = ParamInt(request, "spawn", 0);
        if (!m_socket.SpawnMonsters(ParamInt(request, "map", 0), ParamInt(request, "group", 0), spawn)) {
            return ControlError("no such game room");
        }
        return ControlDone();
    }
    const auto* text = request.Param("text");
    if (text == nullptr || text->empty()) {
        return ControlError("an announcement needs text");
    }
    m_socket.Announce(*text);
    return ControlDone();
}

HttpResponse DevServer::BattlefieldControl(const HttpRequest& request)
{
    const auto* state = request.Param("state");
    const auto* bosses = request.Param("bosses");
    const auto status = state != nullptr ? ParseBattleStatus(*state) : std::nullopt;
    const auto count = bosses != nullptr ? engine::TryParseInt(*bosses) : std::nullopt;
    const bool clock = state != nullptr && *state == "clock";
    // Both parameters are checked before either is applied: state=ready with bosses=-1 is an error
    // and leaves the status as it was. bosses=0 is accepted.
    if ((state == nullptr && bosses == nullptr) || (state != nullptr && !status && !clock) ||
        (bosses != nullptr && (!count || *count < 0))) {
        return ControlError("battlefield needs state=normal|ready|start|clock and/or bosses=N");
    }
    if (state != nullptr) {
        // For state=clock the status is empty, which hands the battlefield back to the clock.
        m_rules.ForceBattlefield(status);
    }
    if (count) {
        m_rules.SetBattlefieldBosses(*count);
    }
    // The rooms tell the change on their next round.
    return ControlDone();
}

HttpResponse DevServer::HoldHits(const HttpRequest& request)
{
    const auto* state = request.Param("state");
    if (state == nullptr || (*state != "hold" && *state != "release")) {
        return ControlError("hits needs state=hold|release");
    }
    m_socket.HoldHits(*state == "hold");
    return ControlDone();
}

HttpResponse DevServer::DropSocketRequests(const HttpRequest& request)
{
    const auto* packet = request.Param("packet");
    // One message covers both cases, a missing packet and a packet or count that DropRequests
    // refuses.
    if (packet == nullptr || !m_socket.DropRequests(*packet, ParamInt(request, "times", 1))) {
        return ControlError("socket-drop needs a game-room request packet and times of 1 or more");
    }
    return ControlDone();
}

// The lock is given up while waiting. ReleaseHeld notifies the same condition, but the test looks
// only at m_stopping, so a change of faults does not shorten a delay.
void DevServer::Sleep(int milliseconds)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_stopping; });
}

void DevServer::HoldUntilFaultsChange()
{
    std::unique_lock lock(m_mutex);
    // The waiter compares against the count it saw on entry: one that came in at 4 leaves once
    // ReleaseHeld makes it 5. A count needs no reset and lets several waiters go with one change,
    // which a plain flag could not do as simply.
    const auto generation = m_faultGeneration;
    m_wake.wait(lock, [&] { return m_stopping || m_faultGeneration != generation; });
}

// The count must change before the notify, or a woken waiter would find the old number and go back
// to sleep.
void DevServer::ReleaseHeld()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_faultGeneration;
    }
    m_wake.notify_all();
}

// Called from HTTP requests and from the socket server's callback, hence the lock; the entry is
// built before taking it to keep the hold short. The list only grows, and the clear control leaves
// it as it is.
void DevServer::Record(int world, const std::string& call)
{
    auto entry = engine::Json::Object();
    entry.Set("world", engine::ToText(world));
    entry.Set("call", call);
    const std::lock_guard lock(m_mutex);
    m_calls.Add(std::move(entry));
}

} // namespace devserver
