// The stand-in server as the client meets it: the real program over loopback HTTP.

#include <chrono>
#include <cstdlib>
#include <future>
#include <regex>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;

// Runs the server program against a throwaway package and state folder, and checks its answers to
// the client's calls and to the control requests. SetUp rebuilds both folders before a test starts
// a server, because the server reads the package while starting and leaves accounts in the state
// folder. Tests then talk to it through Call, which gives a parsed reply, or Get, which gives the
// raw status and body. Call replies hold numbered tables, and Field picks a value by table, row
// and column name. A test that starts a second server on the same folders is checking what
// survives a restart.
class DevServerTest : public ::testing::Test {
protected:
    // The settings have to load first, since the data folder and the data file salt used below
    // come from them. Deleting the whole root drops the accounts and content versions of the
    // previous test, so serials and versions start over.
    void SetUp() override
    {
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver";
        m_package = m_root / "package";
        m_state = m_root / "state";
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        // These two files and the class chart below make up the whole package, which is why a
        // client of version 0 is offered three rows in the patch tests.
        WritePackageFile("AssetBundleConfig.vorp", "bundle map");
        WritePackageFile("Assets/base", "base bundle");
        auto chart = engine::Json::Object();
        auto rows = engine::Json::Array();
        auto row = engine::Json::Object();
        // Chart cells are stored as Base64 text, so the number 1 goes in encoded.
        row.Set("iID", engine::Base64Encode("1"));
        rows.Add(row);
        chart.Set("JQ_CLASS_CHART", rows);
        // The chart is saved through the engine's own data file writer with the deployment's salt,
        // so the server finds a chart it can read. A plain text file in this place stops it from
        // starting.
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_class_chart.vorp", "jq_class_chart.vorp",
                                         engine::Settings::DataFileSalt(), chart)
                        .Ok());
    }

    // An ASSERT needs a function that returns void. When it fails it leaves this helper with the
    // test marked as failed, and the caller carries on.
    void WritePackageFile(const std::string& path, const std::string& text)
    {
        ASSERT_TRUE(engine::WriteFileAtomic(m_package / path, std::string_view(text)).Ok());
    }

    // Starts a server on the fixture's folders; a port of 0 means it did not come up. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value. The caller
    // owns the process object, so a scope around the pointer limits how long that server lives.
    std::unique_ptr<ServerProcess> Start(std::vector<std::string> extra = {})
    {
        auto server = std::make_unique<ServerProcess>(m_state, m_package, std::move(extra));
        EXPECT_GT(server->HttpPort(), 0) << server->ListeningLine() << server->ErrorOutput();
        return server;
    }

    // Logs in a guest of world 1 and gives its serial.
    static std::string Login(const ServerProcess& server, const std::string& id,
                             const std::string& world = "world1")
    {
        // The serial comes back as text and goes straight into later calls as the account number.
        // Logging in again with the same id gives the same serial, also after a restart.
        const auto reply = server.Call(world, "jq_login",
                                       {{"strAccID", id}, {"btAccType", "0"}, {"strDeviceID", "android"}});
        return Field(reply, 0, 0, "Serial No");
    }

    fs::path m_root;
    fs::path m_package;
    fs::path m_state;
};

TEST_F(DevServerTest, PrintsItsPortsAndListensOnBoth)
{
    auto server = Start();
    // The whole line has to match, so extra text before or after the two port numbers fails the
    // test.
    EXPECT_TRUE(std::regex_match(server->ListeningLine(), std::regex("listening http=[0-9]+ socket=[0-9]+")))
        << server->ListeningLine();
    EXPECT_NE(server->HttpPort(), server->SocketPort());

    // A plain TCP connection is enough to show that the second port listens; nothing is sent over
    // it.
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Address and port have to be in network byte order, hence htonl and htons.
    address.sin_port = htons(static_cast<std::uint16_t>(server->SocketPort()));
    EXPECT_EQ(::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(descriptor);
    // An orderly stop gives 0, in contrast to the 1 of a server that failed to start.
    EXPECT_EQ(server->Stop(), 0);
}

TEST_F(DevServerTest, DoesNotStartOnChartsItCannotRead)
{
    // The file sits in the package's chart folder under a chart name but holds plain text, so
    // reading it as a data file fails.
    WritePackageFile("Charts/jq_item_chart.vorp", "not a data file");
    // Built directly because Start expects a port above 0, and here the port has to stay 0.
    ServerProcess server(m_state, m_package);
    EXPECT_EQ(server.HttpPort(), 0);
    // The error has to name the file, so that whoever prepared the package can tell which chart is
    // broken.
    EXPECT_NE(server.ErrorOutput().find("jq_item_chart.vorp"), std::string::npos) << server.ErrorOutput();
    EXPECT_EQ(server.Stop(), 1);
}

TEST_F(DevServerTest, AnswersTheStartUpCallsOfANewGuest)
{
    auto server = Start();
    // The port differs from run to run, so the addresses expected in the replies are built from
    // the one the server reported.
    const std::string base = "http://127.0.0.1:" + std::to_string(server->HttpPort());

    auto status = server->Call("function", "jq_service_status", {{"iTrialNO", "11"}});
    EXPECT_EQ(Field(status, 0, 0, "Result"), "2");
    EXPECT_EQ(Field(status, 0, 0, "URL"), base + "/function/");

    // A client at version 0 holds nothing yet and is offered the full package, with the files of a
    // fresh state folder at version 1.
    auto patch = server->Call("function", "jq_get_patch_list",
                              {{"iVersion", "0"}, {"iMainVersion", "1"}, {"iSubVersion", "0"}});
    EXPECT_EQ(Field(patch, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(patch, 0, 0, "ibundleVersion"), "1");
    EXPECT_EQ(Field(patch, 0, 0, "URL"), base + "/patch/");
    // An ASSERT, because the rows read next have to exist. Row 1 is Assets/base, between the
    // bundle map and the class chart.
    ASSERT_EQ(patch["table1"].Count(), 3u);
    EXPECT_EQ(Field(patch, 1, 1, "strRemotePath"), "Assets/base");
    EXPECT_EQ(Field(patch, 1, 1, "strLocalPath"), "Assets/base");
    EXPECT_EQ(Field(patch, 1, 1, "iVersion"), "1");
    // The client puts its content root folder before the path.
    auto file = server->Get("/patch/root/Assets/base");
    ASSERT_EQ(file.status, 200);
    // Package files travel gzip-compressed, so the body has to be unpacked before it can be
    // compared with the text SetUp wrote.
    auto unpacked = engine::GzipDecompress(
        engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(file.body.data()), file.body.size()));
    ASSERT_TRUE(unpacked.Ok());
    EXPECT_EQ(std::string(unpacked.Value().begin(), unpacked.Value().end()), "base bundle");
    // A path that climbs out of the package is answered like a missing file, although the state
    // folder lies right beside it.
    EXPECT_EQ(server->Get("/patch/root/../state/accounts.json").status, 404);
    // The folder in front of the content path may be nested or empty; both forms give the same
    // bytes as the plain one.
    EXPECT_EQ(server->Get("/patch/deep/root/Assets/base").body, file.body);
    EXPECT_EQ(server->Get("/patch//Assets/base").body, file.body);
    auto current = server->Call("function", "jq_get_patch_list",
                                {{"iVersion", "1"}, {"iMainVersion", "1"}, {"iSubVersion", "0"}});
    // A client already at the current version gets an empty table1 rather than a reply without
    // one.
    EXPECT_EQ(current["table1"].Count(), 0u);

    auto list = server->Call("function", "jq_server_list", {{"strAccID", "guest-1"}, {"btAccType", "0"}});
    EXPECT_EQ(Field(list, 0, 0, "Result"), "0");
    ASSERT_EQ(list["table1"].Count(), 1u);
    EXPECT_EQ(Field(list, 1, 0, "ID"), "1");
    EXPECT_EQ(Field(list, 1, 0, "URL"), base + "/world1/");
    EXPECT_EQ(Field(list, 1, 0, "HasNick"), "0");
    // stoi throws on text that is not a number, so a missing column fails the test here as well.
    EXPECT_GE(std::stoi(Field(list, 1, 0, "StatusCode")), 1);
    EXPECT_GT(std::stoi(Field(list, 1, 0, "Rate")), 0);

    auto version = server->Call("world1", "jq_check_app_version",
                                {{"iTrialNO", "11"}, {"iMainVersion", "1"}, {"iSubVersion", "0"}});
    EXPECT_EQ(Field(version, 0, 0, "Result"), "2");

    auto login = server->Call("world1", "jq_login",
                              {{"strAccID", "guest-1"}, {"btAccType", "0"}, {"strDeviceID", "android"}});
    EXPECT_EQ(Field(login, 0, 0, "Game DB"), "1");
    const std::string serial = Field(login, 0, 0, "Serial No");
    EXPECT_GT(std::stoll(serial), 0);
    EXPECT_TRUE(engine::DateTime::TryParse(Field(login, 0, 0, "Now")).has_value());
    EXPECT_EQ(Field(login, 0, 0, "Game IP"), "127.0.0.1");
    // The login hands the client the address of the second listener: the socket port, not the HTTP
    // port this call came in on.
    EXPECT_EQ(Field(login, 0, 0, "Port"), std::to_string(server->SocketPort()));
    EXPECT_EQ(Field(login, 0, 0, "PassDays"), "0");
    EXPECT_EQ(Field(login, 0, 0, "VIP"), "0");

    // Before a nickname is saved the load must not report success. The exact code is left open.
    EXPECT_NE(Field(server->Call("world1", "jq_load_nick", {{"lAccNo", serial}}), 0, 0, "Result"), "0");
    // Refused names come first and the accepted one last, all on the same account, so "Hero" is
    // what the later load finds. One character is too few, and the Korean one shows that
    // characters count and not its three UTF-8 bytes. Thirteen letters are too many, and a space
    // or an ampersand is refused too.
    const std::vector<std::pair<std::string, std::string>> names = {
        {"", "-4"},          {"H", "-4"},  {"한", "-4"}, {"two words", "-4"}, {"abcdefghijklm", "-4"},
        {"Hero & Co", "-4"}, {"Hero", "0"}};
    for (const auto& [name, result] : names) {
        auto saved = server->Call("world1", "jq_save_nick", {{"lAccNo", serial}, {"strNickName", name}});
        EXPECT_EQ(Field(saved, 0, 0, "Result"), result) << name;
    }
    // A second account is needed to show that a nickname already taken gives -3, apart from the -4
    // of a malformed one. A serial that no account has gives -1.
    const std::string other = Login(*server, "guest-2");
    EXPECT_EQ(Field(server->Call("world1", "jq_save_nick", {{"lAccNo", other}, {"strNickName", "Hero"}}), 0,
                    0, "Result"),
              "-3");
    EXPECT_EQ(Field(server->Call("world1", "jq_save_nick", {{"lAccNo", "999"}, {"strNickName", "Nobody"}}), 0,
                    0, "Result"),
              "-1");
    auto nick = server->Call("world1", "jq_load_nick", {{"lAccNo", serial}});
    EXPECT_EQ(Field(nick, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(nick, 0, 0, "Nick Name"), "Hero");

    const Query account = {{"TOKEN", "01"}, {"strDeviceID", "device-a"}, {"lAccNo", serial}};
    auto loaded = server->Call("world1", "jq_load_acc", account);
    // The login above named its device "android", yet the account now reports the device of this
    // load. The update calls further down are measured against that device.
    EXPECT_EQ(Field(loaded, 0, 0, "Device ID"), "device-a");
    EXPECT_EQ(Field(loaded, 0, 0, "Slot Index"), "3");
    EXPECT_FALSE(Field(loaded, 0, 0, "API Version").empty());
    EXPECT_FALSE(Field(loaded, 0, 0, "File Version").empty());
    // Another world's database number does not reach the account.
    auto foreign = server->Call("world1", "jq_load_acc",
                                {{"TOKEN", "02"}, {"strDeviceID", "device-a"}, {"lAccNo", serial}});
    // The reply has its own "result" member in Base64, separate from the "Result" column inside
    // table 0. A refused call sets it to -1 and sends no tables, so it has to be read directly and
    // not through Field.
    EXPECT_EQ(engine::Base64DecodeText(foreign["result"].Text()).value_or(""), "-1");
    EXPECT_FALSE(foreign.Contains("table0"));

    auto data = server->Call("world1", "jq_load_data", {{"TOKEN", "01"}, {"lAccNo", serial}});
    // Fourteen tables and one further member. The tables come in pairs: pair p has its header in
    // table 2p, with type p + 2, and its rows in table 2p + 1. Type 3 is pair 1, so its header is
    // table 2 and its rows are table 3.
    ASSERT_EQ(data.Count(), 15u);
    for (int pair = 0; pair < 7; ++pair) {
        EXPECT_EQ(Field(data, pair * 2, 0, "Table Type"), std::to_string(pair + 2));
        EXPECT_TRUE(data["table" + std::to_string(pair * 2 + 1)].IsArray());
    }

    // Only the device changes between the calls, so a different result can come only from the
    // account's device or from the takeover in between.
    auto update = [&](const std::string& device) {
        return server->Call("world1", "jq_begin_update",
                            {{"TOKEN", "01"},
                             {"strDeviceID", device},
                             {"lAccNo", serial},
                             {"lVerFILE", "638000000000000000"},
                             {"btUpdateType", "0"}});
    };
    auto begun = update("device-a");
    EXPECT_EQ(Field(begun, 0, 0, "Result"), "0");
    // The file version the client sent comes back unchanged.
    EXPECT_EQ(Field(begun, 1, 0, "File Version"), "638000000000000000");
    EXPECT_FALSE(Field(begun, 1, 0, "API Version").empty());
    // -2 tells a device that the account is held by another one.
    EXPECT_EQ(Field(update("device-b"), 0, 0, "Result"), "-2");
    // The other device takes the account over; the first one is then refused.
    auto moved = server->Call("world1", "jq_chg_device",
                              {{"TOKEN", "01"}, {"strDeviceID", "device-b"}, {"lAccNo", serial}});
    EXPECT_EQ(Field(moved, 0, 0, "Result"), "0");
    EXPECT_EQ(Field(update("device-b"), 0, 0, "Result"), "0");
    EXPECT_EQ(Field(update("device-a"), 0, 0, "Result"), "-2");

    // The same request as before the nickname was saved; HasNick has gone from 0 to 1.
    auto again = server->Call("function", "jq_server_list", {{"strAccID", "guest-1"}, {"btAccType", "0"}});
    EXPECT_EQ(Field(again, 1, 0, "HasNick"), "1");
}

TEST_F(DevServerTest, FinishesTheLoginWithEmptyGuildShopMailChatAndBuffs)
{
    auto server = Start();
    const std::string serial = Login(*server, "guest-1");
    const Query account = {{"TOKEN", "01"}, {"lAccNo", serial}};
    // Reads the reply's own result. A missing or undecodable one becomes empty text, which matches
    // neither "0" nor "-1" and so fails the comparison.
    auto result = [](const engine::Json& reply) {
        return engine::Base64DecodeText(reply["result"].Text()).value_or("");
    };

    auto guild = server->Call("world1", "jq_guild_load", account);
    EXPECT_EQ(result(guild), "0");
    // A player without a guild: the personal row with no guild number, and no guild row.
    EXPECT_EQ(Field(guild, 0, 0, "GuildNo"), "0");
    EXPECT_FALSE(guild.Contains("table1"));

    auto shop =
        server->Call("world1", "jq_load_shop", {{"TOKEN", "01"}, {"lAccNo", serial}, {"btPlatform", "2"}});
    EXPECT_EQ(result(shop), "0");
    EXPECT_EQ(Field(shop, 0, 0, "Result"), "0");
    // All five tables have to be there even when empty, so the client can tell an empty list from
    // a missing one.
    for (int table = 1; table <= 5; ++table) {
        ASSERT_TRUE(shop["table" + std::to_string(table)].IsArray()) << table;
    }
    // The shop rows are the day dungeon's and the tower's rewards, with their draws and
    // the day dungeon's entry costs, the price of lifting the gold penalty, the name of
    // a mission's gear reward and the damage boost, the arena's six entry rows and the
    // raids' twenty; no account state or tabs.
    EXPECT_EQ(shop["table1"].Count(), 54u);
    // Row 0 and row 15 are checked as samples of the row order: the tab changes from 101 to 104
    // between them.
    EXPECT_EQ(Field(shop, 1, 0, "TabIndex"), "101");
    EXPECT_EQ(Field(shop, 1, 15, "TabIndex"), "104");
    EXPECT_EQ(shop["table2"].Count(), 0u);
    EXPECT_EQ(shop["table3"].Count(), 15u);
    EXPECT_EQ(shop["table4"].Count(), 15u);
    EXPECT_EQ(shop["table5"].Count(), 0u);

    auto mail = server->Call("world1", "jq_load_mail", account);
    EXPECT_EQ(result(mail), "0");
    EXPECT_EQ(Field(mail, 0, 0, "Result"), "0");
    ASSERT_TRUE(mail["table1"].IsArray());
    EXPECT_EQ(mail["table1"].Count(), 0u);

    auto costumes = server->Call("world1", "jq_load_costume", account);
    EXPECT_EQ(result(costumes), "0");
    ASSERT_TRUE(costumes["table0"].IsArray());
    EXPECT_EQ(costumes["table0"].Count(), 0u);

    // The chat load names the account "lAccountNo".
    auto chat = server->Call("world1", "jq_load_chat_group", {{"TOKEN", "01"}, {"lAccountNo", serial}});
    EXPECT_EQ(result(chat), "0");
    ASSERT_TRUE(chat["table0"].IsArray());
    EXPECT_EQ(chat["table0"].Count(), 0u);
    // With the number under the usual name "lAccNo" the chat load finds no account and is refused.
    EXPECT_EQ(result(server->Call("world1", "jq_load_chat_group", account)), "-1");

    auto buffs = server->Call("world1", "jq_load_buff", {{"TOKEN", "01"}, {"lAccountNo", serial}});
    EXPECT_EQ(result(buffs), "0");
    ASSERT_TRUE(buffs["table0"].IsArray());
    EXPECT_EQ(buffs["table0"].Count(), 0u);

    // A serial the world does not hold, or another world's token, gets no tables.
    const std::vector<Query> strangers = {{{"TOKEN", "01"}, {"lAccNo", "999"}, {"lAccountNo", "999"}},
                                          {{"TOKEN", "02"}, {"lAccNo", serial}, {"lAccountNo", serial}}};
    for (const auto& stranger : strangers) {
        for (const auto* call : {"jq_guild_load", "jq_load_shop", "jq_load_mail", "jq_load_costume",
                                 "jq_load_chat_group", "jq_load_buff"}) {
            auto refused = server->Call("world1", call, stranger);
            EXPECT_EQ(result(refused), "-1") << call;
            EXPECT_FALSE(refused.Contains("table0")) << call;
        }
    }
}

TEST_F(DevServerTest, LoadsThePreparedCostumesOfAnAccountAfterARestart)
{
    const fs::path prepared = m_root / "prepared.json";
    // The rows give just some of the columns, and the second leaves out more than the first. The
    // raw string keeps its line breaks, which JSON treats as plain space.
    ASSERT_TRUE(engine::WriteFileAtomic(prepared, std::string_view(R"({"id": "dresser", "nickname": "Dress",
        "costumes": [{"Slot Index": 0, "Item ID": 5001, "GUID": 77, "Gear SET1": 1, "Selected2": 1},
                     {"Slot Index": 1, "Item ID": 5002, "GUID": 78}]})"))
                    .Ok());
    // Declared outside the block so that the serial of the first run can be compared after that
    // server is gone.
    std::string serial;
    {
        // Only the first run is given the prepared file. The second starts without it, so the
        // costumes it returns have to come from the state folder.
        auto server = Start({"--account", prepared.string()});
        serial = Login(*server, "dresser");
        EXPECT_EQ(server->Stop(), 0);
    }
    auto server = Start();
    // If the serial differed, the costume load below would ask for another account, so the test
    // stops here.
    ASSERT_EQ(Login(*server, "dresser"), serial);
    auto costumes = server->Call("world1", "jq_load_costume", {{"TOKEN", "01"}, {"lAccNo", serial}});
    ASSERT_EQ(costumes["table0"].Count(), 2u);
    EXPECT_EQ(Field(costumes, 0, 0, "Slot Index"), "0");
    EXPECT_EQ(Field(costumes, 0, 0, "Item ID"), "5001");
    EXPECT_EQ(Field(costumes, 0, 0, "GUID"), "77");
    EXPECT_EQ(Field(costumes, 0, 0, "Gear SET1"), "1");
    EXPECT_EQ(Field(costumes, 0, 0, "Selected2"), "1");
    EXPECT_EQ(Field(costumes, 0, 1, "Slot Index"), "1");
    EXPECT_EQ(Field(costumes, 0, 1, "GUID"), "78");
}

TEST_F(DevServerTest, RefusesUnknownCallsAndCallsOutsideAWorld)
{
    auto server = Start();
    auto unknown = server->Get("/function/jq_no_such_call.html");
    EXPECT_EQ(unknown.status, 404);
    // Even the 404 carries a JSON body in the usual form, so a client that parses it finds a
    // result of -1.
    auto reply = engine::Json::Parse(unknown.body).tree;
    EXPECT_EQ(engine::Base64DecodeText(reply["result"].Text()).value_or(""), "-1");
    EXPECT_NE(server->ErrorOutput().find("unknown call jq_no_such_call"), std::string::npos)
        << server->ErrorOutput();

    // The call itself exists, but the login belongs to a world. Under "function" it gets the
    // refusal without tables.
    auto outside = server->Call("function", "jq_login",
                                {{"strAccID", "guest-1"}, {"btAccType", "0"}, {"strDeviceID", "android"}});
    EXPECT_EQ(engine::Base64DecodeText(outside["result"].Text()).value_or(""), "-1");
    EXPECT_FALSE(outside.Contains("table0"));
    // The server starts with one world, so world2 is an unknown path until the worlds control
    // raises the count.
    EXPECT_EQ(server->Get("/world2/jq_login.html?strAccID=a&btAccType=0").status, 404);

    // Whole tables travel in one query.
    const std::string longQuery =
        "/function/jq_service_status.html?iTrialNO=11&DATA=" + std::string(300 * 1024, 'x');
    auto answer = server->Get(longQuery);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(Field(engine::Json::Parse(answer.body).tree, 0, 0, "Result"), "2");
}

TEST_F(DevServerTest, AnswersRequestsOneAfterAnotherOnOneConnection)
{
    auto server = Start();
    const int descriptor = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(server->HttpPort()));
    ASSERT_EQ(::connect(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // This request has no Connection header, and HTTP/1.1 then keeps the connection open for the
    // next one. The second asks for it to be closed.
    const std::string one = "GET /function/jq_service_status.html?iTrialNO=11 HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string last = "GET /function/jq_check_app_version.html HTTP/1.1\r\nConnection: close\r\n\r\n";
    const std::string both = one + last;
    // Both requests go out before anything is read, so the server has to keep the bytes after the
    // first request and answer them next.
    ASSERT_EQ(::send(descriptor, both.data(), both.size(), 0), static_cast<ssize_t>(both.size()));
    std::string data;
    char buffer[4096];
    ssize_t count;
    // recv gives 0 once the server closes the connection, which ends the loop. Without the close
    // asked for in the last request, the loop would go on waiting for data.
    while ((count = ::recv(descriptor, buffer, sizeof buffer, 0)) > 0) {
        data.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    EXPECT_EQ(data.find("HTTP/1.1 200"), 0u);
    // Searching from position 1 skips the first answer's status line, so a match has to be the
    // second answer.
    EXPECT_NE(data.find("HTTP/1.1 200", 1), std::string::npos) << data;
    EXPECT_NE(data.find("Connection: close"), std::string::npos);
}

TEST_F(DevServerTest, KeepsAccountsAndContentVersionsAcrossARestart)
{
    std::string serial;
    {
        auto server = Start();
        serial = Login(*server, "keeper");
        server->Call("world1", "jq_save_nick", {{"lAccNo", serial}, {"strNickName", "Keeper"}});
        EXPECT_EQ(server->Stop(), 0);
    }
    // The file changes between the two runs. The second server has to notice that it differs from
    // what the state folder remembers and give it a new version.
    WritePackageFile("Assets/base", "base bundle, repacked");
    auto server = Start();
    EXPECT_EQ(Login(*server, "keeper"), serial);
    // A new account after the restart must not be given a serial that is already in use.
    EXPECT_NE(Login(*server, "newcomer"), serial);
    EXPECT_EQ(Field(server->Call("world1", "jq_load_nick", {{"lAccNo", serial}}), 0, 0, "Nick Name"),
              "Keeper");

    // Only the repacked file is newer than what a client of version 1 holds.
    auto patch = server->Call("function", "jq_get_patch_list",
                              {{"iVersion", "1"}, {"iMainVersion", "1"}, {"iSubVersion", "0"}});
    // The package moves from version 1 to 2, and the changed file carries the new number. The two
    // untouched files stay at 1, so a client of version 1 is not offered them.
    EXPECT_EQ(Field(patch, 0, 0, "ibundleVersion"), "2");
    ASSERT_EQ(patch["table1"].Count(), 1u);
    EXPECT_EQ(Field(patch, 1, 0, "strRemotePath"), "Assets/base");
    EXPECT_EQ(Field(patch, 1, 0, "iVersion"), "2");
}

TEST_F(DevServerTest, FaultSwitchesHitTheNamedCallTheAskedNumberOfTimes)
{
    auto server = Start();
    const Query status = {{"iTrialNO", "11"}};
    // Gives only the HTTP status: 200 when the control took the fault, 400 when it refused the
    // request.
    auto ask = [&](const std::string& query) { return server->Get("/control/fault?" + query).status; };

    // With times=2 the first two answers carry the asked result 1, and the third is back to the
    // normal 2.
    ASSERT_EQ(ask("target=jq_service_status&kind=refuse&result=1&times=2"), 200);
    EXPECT_EQ(Field(server->Call("function", "jq_service_status", status), 0, 0, "Result"), "1");
    EXPECT_EQ(Field(server->Call("function", "jq_service_status", status), 0, 0, "Result"), "1");
    EXPECT_EQ(Field(server->Call("function", "jq_service_status", status), 0, 0, "Result"), "2");

    ASSERT_EQ(ask("target=jq_service_status&kind=drop"), 200);
    // Status 0 stands for no HTTP answer at all, since the server dropped the connection.
    EXPECT_EQ(server->Get("/function/jq_service_status.html?iTrialNO=11").status, 0);

    ASSERT_EQ(ask("target=jq_service_status&kind=garble"), 200);
    auto garbled = server->Get("/function/jq_service_status.html?iTrialNO=11");
    EXPECT_EQ(garbled.status, 200);
    // A garbled answer still arrives with status 200, so the damage shows only when the body is
    // parsed.
    EXPECT_FALSE(engine::Json::Parse(garbled.body).Ok());

    // The file is written while the server runs and is served at once, so the web folder needs no
    // restart.
    ASSERT_TRUE(engine::WriteFileAtomic(m_state / "web/banner.png", std::string_view("picture")).Ok());
    EXPECT_EQ(server->Get("/web/banner.png").body, "picture");
    // accounts.json lies one level above the web folder, and the path leading there is answered as
    // not found.
    EXPECT_EQ(server->Get("/web/../accounts.json").status, 404);
    ASSERT_EQ(ask("target=web/banner.png&kind=drop"), 200);
    EXPECT_EQ(server->Get("/web/banner.png").status, 0);

    // A fault can name a path as well as a call. For package files it is the content path, without
    // the root folder the client puts in front.
    ASSERT_EQ(ask("target=Assets/base&kind=delay&ms=600"), 200);
    // The steady clock does not jump when the system time is set, so the measured delay holds.
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(server->Get("/patch/root/Assets/base").status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(600));

    // A held answer goes out once the faults change, and not before.
    ASSERT_EQ(ask("target=Assets/base&kind=hold"), 200);
    // launch::async puts the request on its own thread. It has to, because the answer is released
    // only by the control request this thread sends further down.
    auto held = std::async(std::launch::async, [&] { return server->Get("/patch/root/Assets/base").status; });
    EXPECT_EQ(held.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // This fault names a different file; setting it is enough to let the held answer go.
    ASSERT_EQ(ask("target=Assets/other&kind=drop"), 200);
    EXPECT_EQ(held.get(), 200);

    // A fault for every request until cleared; a refused login changes nothing.
    ASSERT_EQ(ask("target=jq_login&kind=refuse&result=-5&times=0"), 200);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Field(server->Call("world1", "jq_login", {{"strAccID", "g"}, {"btAccType", "0"}}), 0, 0,
                        "Result"),
                  "-5");
    }
    ASSERT_EQ(server->Get("/control/clear").status, 200);
    EXPECT_EQ(Field(server->Call("world1", "jq_service_status", status), 0, 0, "Result"), "2");
    // This is the first serial of a fresh state folder, which shows that the three refused logins
    // created no account.
    EXPECT_EQ(Login(*server, "g"), "1000001");

    // A broken list: a row whose local path leaves the data folder, listed until cleared.
    ASSERT_EQ(server->Get("/control/patch-entry?remote=Assets/base&local=../outside").status, 200);
    // A client of version 1 is up to date and would get an empty list, so the single row below has
    // to be the planted one.
    const Query patchQuery = {{"iVersion", "1"}, {"iMainVersion", "1"}, {"iSubVersion", "0"}};
    auto broken = server->Call("function", "jq_get_patch_list", patchQuery);
    ASSERT_EQ(broken["table1"].Count(), 1u);
    EXPECT_EQ(Field(broken, 1, 0, "strLocalPath"), "../outside");
    ASSERT_EQ(server->Get("/control/clear").status, 200);
    EXPECT_EQ(server->Call("function", "jq_get_patch_list", patchQuery)["table1"].Count(), 0u);

    // An unknown kind and a missing target are both refused.
    EXPECT_EQ(ask("target=jq_login&kind=explode"), 400);
    EXPECT_EQ(ask("kind=drop"), 400);
}

TEST_F(DevServerTest, ClockWorldsAndPreparedAccountsAreSetByTheTest)
{
    const fs::path prepared = m_root / "prepared.json";
    // The tables are keyed by table type. Type 3 comes back as table 3 of the data load, and type
    // 5 as table 7, by the pairing 2 * (type - 2) + 1.
    ASSERT_TRUE(
        engine::WriteFileAtomic(prepared, std::string_view(R"({"id": "veteran", "nickname": "Vet", "slot": 0,
        "device": "device-v", "tables": {"3": [{"Slot Index": 0, "Class ID": 1, "EXP": 5000}],
        "5": [{"Slot Index": 0, "Stage ID": 10100, "Perfect": 1}]}})"))
            .Ok());
    auto server = Start({"--account", prepared.string()});

    ASSERT_EQ(server->Get("/control/clock?now=2030-01-02%2003:04:05").status, 200);
    auto login = server->Call("world1", "jq_login", {{"strAccID", "veteran"}, {"btAccType", "0"}});
    // The first 16 characters end at the minute. The clock runs on after being set, so the seconds
    // may already have moved.
    EXPECT_EQ(Field(login, 0, 0, "Now").substr(0, 16), "2030-01-02 03:04");
    const std::string serial = Field(login, 0, 0, "Serial No");
    EXPECT_EQ(Field(server->Call("world1", "jq_load_nick", {{"lAccNo", serial}}), 0, 0, "Nick Name"), "Vet");
    auto account = server->Call("world1", "jq_load_acc",
                                {{"TOKEN", "01"}, {"strDeviceID", "device-x"}, {"lAccNo", serial}});
    EXPECT_EQ(Field(account, 0, 0, "Slot Index"), "0");
    // The prepared device stays although this load names another one.
    EXPECT_EQ(Field(account, 0, 0, "Device ID"), "device-v");
    auto data = server->Call("world1", "jq_load_data", {{"TOKEN", "01"}, {"lAccNo", serial}});
    EXPECT_EQ(Field(data, 3, 0, "Class ID"), "1");
    EXPECT_EQ(Field(data, 3, 0, "EXP"), "5000");
    EXPECT_EQ(Field(data, 7, 0, "Stage ID"), "10100");

    // The control takes the same form in a request body.
    auto added = server->Get("/control/account", R"({"id": "second", "world": 2, "nickname": "Two"})");
    EXPECT_EQ(added.status, 200);
    EXPECT_EQ(server->Get("/control/account", "{not json").status, 400);
    ASSERT_EQ(server->Get("/control/worlds?count=2").status, 200);
    auto list = server->Call("function", "jq_server_list", {{"strAccID", "second"}, {"btAccType", "0"}});
    ASSERT_EQ(list["table1"].Count(), 2u);
    // A nickname counts only in its own world: row 0 is world 1, without one, and row 1 is world
    // 2.
    EXPECT_EQ(Field(list, 1, 0, "HasNick"), "0");
    EXPECT_EQ(Field(list, 1, 1, "HasNick"), "1");
    auto second = server->Call("world2", "jq_login", {{"strAccID", "second"}, {"btAccType", "0"}});
    EXPECT_EQ(Field(second, 0, 0, "Game DB"), "2");

    // The log lists calls from oldest to newest, so the last entry is the world 2 login just made.
    // Reading the log does not add an entry behind it.
    auto calls = engine::Json::Parse(server->Get("/control/calls").body).tree;
    ASSERT_GE(calls.Count(), 2u);
    EXPECT_EQ(calls[calls.Count() - 1]["world"].Text(), "2");
    EXPECT_EQ(calls[calls.Count() - 1]["call"].Text(), "jq_login");
    EXPECT_EQ(server->Get("/control/clock?now=yesterday").status, 400);
}

TEST_F(DevServerTest, AFrozenClockStandsStillUntilTheNextClockControl)
{
    auto server = Start({});
    // Each use logs in again to read the server's clock. Nineteen characters reach to the second,
    // and in this layout comparing texts also compares times.
    auto now = [&server] {
        auto login = server->Call("world1", "jq_login", {{"strAccID", "clocked"}, {"btAccType", "0"}});
        return Field(login, 0, 0, "Now").substr(0, 19);
    };
    ASSERT_EQ(server->Get("/control/clock?now=2030-01-02%2003:04:05&frozen=1").status, 200);
    // Longer than a full second, so a clock that was still running would show a different text.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(now(), "2030-01-02 03:04:05");

    // A clock control without frozen runs on from its moment.
    ASSERT_EQ(server->Get("/control/clock?now=2030-01-02%2003:04:05").status, 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const std::string running = now();
    EXPECT_GT(running, "2030-01-02 03:04:05");

    // Frozen alone stops it where it stands.
    ASSERT_EQ(server->Get("/control/clock?frozen=1").status, 200);
    const std::string stopped = now();
    // Equal is allowed, because the clock may be stopped within the same second as the last
    // reading.
    EXPECT_GE(stopped, running);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(now(), stopped);
    // With neither a time nor the frozen switch there is nothing to set, and the request is
    // refused.
    EXPECT_EQ(server->Get("/control/clock").status, 400);
}

TEST_F(DevServerTest, PreparesListsOfAccountsAndGuildsInTurn)
{
    auto server = Start({});
    // The accounts have to exist before the guilds, whose members are given by nickname.
    auto accounts = server->Get("/control/account", R"([{"id": "a1", "nickname": "Ash"},
        {"id": "a2", "nickname": "Bay"}])");
    ASSERT_EQ(accounts.status, 200);
    auto guilds = server->Get("/control/guild", R"([{"name": "Elm Gate", "honor": 30, "members": ["Ash"]},
        {"name": "Oak Hall", "honor": 20, "members": ["Bay"]}])");
    ASSERT_EQ(guilds.status, 200);
    auto file = engine::Json::Parse(server->Get("/control/guilds").body).tree;
    ASSERT_EQ(file["guilds"].Count(), 2u);
    EXPECT_EQ(file["guilds"][0]["name"].Text(), "Elm Gate");
    EXPECT_EQ(file["guilds"][1]["name"].Text(), "Oak Hall");
    // The answer to a list names one guild, the last one made: here Oak Hall at index 1.
    EXPECT_EQ(engine::Json::Parse(guilds.body).tree["guild"].Text(), file["guilds"][1]["no"].Text());
    // A list item the rules refuse is named like a single one.
    EXPECT_EQ(server->Get("/control/guild", R"([{"name": "Pine Row", "members": ["Nobody"]}])").status, 400);
}

} // namespace
