#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "devserver/Faults.h"
#include "devserver/HttpServer.h"
#include "devserver/PacketSequence.h"
#include "devserver/Rules.h"
#include "devserver/SocketServer.h"
#include "engine/core/Json.h"
#include "engine/core/Result.h"

namespace devserver {

struct ServerOptions {
    std::filesystem::path state;
    std::filesystem::path package;
    int httpPort = 0;
    int socketPort = 0;
    // A prepared account to add before the first call (the form of /control/account).
    std::filesystem::path account;
};

// The stand-in server: routes API calls to the rules, serves patch files and web
// pictures, runs the real-time socket port (SocketServer) and answers the test
// controls under "/control/".
//
// Addresses: "/function/<call>.html" (service status, patch list, server list,
// version check), "/world<ID>/<call>.html" (every call of that world),
// "/patch/<content root>/<path>" (a content file, gzipped), "/web/<name>" (a
// picture from the state folder's "web" folder), "/guide/<name>" (a guide page, faults
// under the target "guide/<name>").
//
// Controls, each answered {"ok"} or {"error"} (400):
//   fault?target=T&kind=delay|drop|refuse|garble|hold|lie|cut[&ms=N][&result=N][&times=N]
//       [&seed=N][&skip=N]   lie answers with a key dropped, a table emptied or a number
//       out of range, cut closes the connection part way through the answer, both where
//       the seed says; skip lets that many requests of T go by first
//       T is a call name, a content path, or "CS_LOGIN_REQ" for socket logins (refuse
//       answers with result N, garble sends a frame of an impossible length); times 0
//       hits until cleared (default 1)
//   patch-entry?remote=R&local=L  one more row in every patch list, as a server
//                              with a broken list would send (the file R need not exist)
//   clear                      every fault, added patch row and script off
//   clock?now=yyyy-MM-dd HH:mm:ss[&frozen=1]  the server clock from that moment on, or
//                              standing still there until the next clock control;
//                              frozen=1 alone stops it where it stands
//   war?state=nothing|territory|plunder|clock  the guild war's phase held there, or
//                              back to the clock's (territory Monday to Friday, plunder
//                              20:00 to 22:00 at the weekend, else none); the chat channel
//                              hears each change with the next request
//   battlefield?state=normal|ready|start|clock[&bosses=N]  the battlefield's status held
//                              there (a held start is a fresh opening), or back to the
//                              clock's (ready 10 minutes before each odd hour, open for
//                              its first 30 minutes); bosses sets every difficulty's bosses
//                              left; game rooms hear the change
//   seed?value=N (or n=N)      every draw of the rules follows N (else the clock); the
//                              generator's place is kept in the accounts file
//   worlds?count=N             the server list holds worlds 1 to N
//   account (body)             adds or replaces an account (a list: each in turn):
//                              {"world", "id", "type",
//                              "nickname", "device", "slot", "tables": {"2": [rows], ...},
//                              "costumes": [costume rows {"Slot Index", "Item ID", ...},
//                              each a new costume's row with the fields given: a new
//                              "GUID", the row's born "Grade", "Upgrade" 1, "Element" 0,
//                              "StatID1".."3" 1, 2, 3 (wire form), "PartID1".."3" 0, 1, 2,
//                              "Gear SET0".."2", "Selected1".."3", "Equip Element1".."3"
//                              and "Lock" 0], "costumeRerolls": {GUID: {"0" parts | "1"
//                              stats: [the three values a rollback restores]}},
//                              "characters": [{"slot", "category",
//                              "element", "level", "exp" (gained into the level), "cleared":
//                              [stage ids], "skills": [skill ids, learned and set in their
//                              slots, or skill rows {"Skill ID", "Learning", "IsEquip",
//                              "StatLevel0"...} with the fields given, learned unless
//                              they say], "ancient": [ancient-force rows {"SetGroupID",
//                              "Applying", "RegPart", "Resource0"..., "Liberate"} with the
//                              fields given, each on the slot's record of its group],
//                              "passive": the open ancient passives' flags, "items": [item
//                              rows, each a new item's row with the fields given, in place
//                              of every item of the slot], "arena": {"points", "win", "loss",
//                              "streak", "best", "broken" (a last loss that broke this
//                              streak, so that it may be kept)}}],
//                              "gameDb": the game database that holds it (default its world),
//                              "friends": [a serial, a nickname of the world, or {"account",
//                              "since", "heart" (dates: the friendship's start, default now,
//                              and the last point this account sent, default none)}], made on
//                              both sides, "requests": [the same, requests it sent that wait,
//                              {"account", "date"}], "mail": [mail rows {"Mail Type",
//                              "Resource ID", "Count", "Shop ID", "Title", "Message", "Mail Type
//                              Name", "Send AccountNo", "Send Nickname"} with the fields given,
//                              each a new "GUID", expiring "minutes" after the server clock
//                              (default 7 days)]}
//                              with plain values; a listed character is made as a
//                              creation makes it when its slot is empty; answers {"serial"}
//   guild (body)               adds a guild, or replaces the one of the same name (a
//                              list: each in turn):
//                              {"world", "name", "type", "symbol", "region", "recruitType",
//                              "recruitLevel", "description", "honor", "points" (skill points,
//                              default the chart's start), "team" (default the first Bronze
//                              team with fewer than 4 guilds), "targets": [a, b], "skills":
//                              [levels in kind order], "war": {the guild's war standing, the
//                              form of Rules.h}, "members": [an account (serial or nickname
//                              of the world) or {"account", "position", "honor", "war": {the
//                              member's war standing, "plunderPoints" last week's}, "signIn"
//                              (date of the last sign-in) or "days" (signed in that many
//                              days ago, default 0)}], "requests": [accounts asking to
//                              join], "invites": [accounts invited]}; the first owner listed
//                              (255), else the first member, owns it; a member of another
//                              guild moves without the re-join wait; answers {"guild"}
//   guilds                     the guilds file
//   calls                      [{"world", "call"}] of every call so far
//   script?call=C[&times=N] (body)  answers the next N calls of C (default 1, 0 until
//                              cleared) with the body, a plain reply {"result", "table0": [rows] ...}
//                              whose texts are sent as Base64; an empty body clears it
//   socket?state=up|down|silent  the socket port serves; is closed with every connection
//                              cut; or keeps its connections and answers nothing
//   socket-rooms               [{"type", "map", "group", "objects", "members": [{"user",
//                              "name", "team"}]}] of every room on the socket port
//   monspawn?map=M&group=G&spawn=S  one member of that game room spawns spawn group S
//   hits?state=hold|release    the echoes of HP changes wait until released, then reach
//                              their rooms in order
//   socket-drop?packet=P[&times=N]  the next N (1 unless said) game-room requests of
//                              packet P ("CS_SAVESTAGEITEM_REQ") are lost unanswered; the
//                              stage saves served show in the call list under their names
//   announce?text=T            a server announcement to everybody on the chat channel
//
// Serial-checked requests ("Packet-Save" 1) must carry the next "Packet-Seq" of their
// "Device-Id"; a resend of the last one is answered as the first time.
class DevServer {
public:
    explicit DevServer(ServerOptions options);
    ~DevServer();

    engine::Status Start();
    void Stop();
    int HttpPort() const { return m_http.Port(); }
    int SocketPort() const { return m_socket.Port(); }

private:
    HttpResponse Handle(const HttpRequest& request);
    HttpResponse Route(const HttpRequest& request);
    HttpResponse Call(const HttpRequest& request, const std::string& folder, const std::string& call);
    HttpResponse Control(const HttpRequest& request, const std::string& verb);
    HttpResponse SocketControl(const HttpRequest& request, const std::string& verb);
    HttpResponse HoldHits(const HttpRequest& request);
    HttpResponse BattlefieldControl(const HttpRequest& request);
    HttpResponse DropSocketRequests(const HttpRequest& request);
    HttpResponse ServePatchFile(const std::string& rest);
    HttpResponse ServeWebFile(const std::string& name);
    HttpResponse ServeGuidePage(const std::string& name);
    // Applies a delay, drop or garble switched on for target; false when the request
    // must not be answered normally (response then holds what to send).
    bool ApplyFault(const std::string& target, std::optional<Fault>& fault, HttpResponse& response);
    // The answer with the lie or the cut the fault asks for told in it.
    HttpResponse Spoil(const std::string& target, const std::optional<Fault>& fault, HttpResponse response);
    // Gives answer() to a call, with the packet sequence checked for serial-checked
    // requests: a resend gets the first answer again, an out-of-order number an error.
    HttpResponse AnswerInSequence(const HttpRequest& request, const std::string& call,
                                  const std::function<HttpResponse()>& answer);
    HttpResponse AnswerInSequence(const HttpRequest& request, const std::string& call,
                                  const HttpResponse& answer);
    // Runs answer() as one call of the rules and writes what it changed in one step,
    // with the resend memory after keep() when given.
    HttpResponse AnswerAndCommit(const std::function<HttpResponse()>& answer,
                                 const std::function<void(const HttpResponse&)>& keep);
    // Waits, waking early when the server stops.
    void Sleep(int milliseconds);
    // Waits until the faults are set or cleared again, or the server stops.
    void HoldUntilFaultsChange();
    // Lets every held answer go: the faults have changed.
    void ReleaseHeld();
    void Record(int world, const std::string& call);

    ServerOptions m_options;
    Rules m_rules;
    FaultSwitches m_faults;
    PacketSequence m_sequence;
    std::mutex m_callMutex;
    HttpServer m_http;
    SocketServer m_socket;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    // Counts the changes of the faults, so that a held answer knows when to go.
    std::uint64_t m_faultGeneration = 0;
    engine::Json m_calls = engine::Json::Array();
};

} // namespace devserver
