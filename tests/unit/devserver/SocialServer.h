#pragma once

// The stand-in with a small set of packed charts for the social calls: levels of
// 100 EXP each, the gift row (steps of 1,000 gold, 10 odin a step, 100,000 a day),
// the gift's least level 10, two weapons and an armor (core levels 10, 20 and 5,
// one more per upgrade), and the statue's damage buff in the shop.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChartSheets.h"
#include "ServerProcess.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/Settings.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace social {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;
using Fields = std::map<std::string, std::string>;

using ::Packed;

// The decoded rows of one table of a reply.
inline std::vector<Fields> Rows(const engine::Json& reply, int table)
{
    std::vector<Fields> rows;
    for (const auto& row : reply["table" + std::to_string(table)].Items()) {
        Fields plain;
        for (const auto& [key, value] : row.Members()) {
            plain[key] = engine::Base64DecodeText(value.Text()).value_or("?");
        }
        rows.push_back(std::move(plain));
    }
    return rows;
}

inline std::string Result(const engine::Json& reply)
{
    return Field(reply, 0, 0, "Result");
}

// The reply's own "result": the transport and database outcome.
inline std::string TopResult(const engine::Json& reply)
{
    return engine::Base64DecodeText(reply["result"].Text()).value_or("");
}

class SocialServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::Settings::LoadFrom(DeploymentFile()).Ok());
        m_root = engine::Settings::DataFolder() /
                 ("devserver-social-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}));
        std::vector<Fields> levels;
        for (int id = 1; id <= 40; ++id) {
            levels.push_back({{"iID", std::to_string(id)}, {"lEXP", "100"}});
        }
        charts.Set("JQ_LEVEL_CHART", Packed(levels));
        charts.Set("JQ_FORMULA_CHART", Packed({{{"iID", "135"},
                                                {"iParamCount", "3"},
                                                {"fParam0", "1000"},
                                                {"fParam1", "10"},
                                                {"fParam2", "100000"}},
                                               {{"iID", "139"}, {"iParamCount", "1"}, {"fParam0", "10"}}}));
        charts.Set("JQ_ITEM_CHART", Packed({{{"iID", "100"}, {"btEquipPartID", "0"}, {"iCoreLevel", "10"}},
                                            {{"iID", "101"}, {"btEquipPartID", "0"}, {"iCoreLevel", "20"}},
                                            {{"iID", "200"}, {"btEquipPartID", "1"}, {"iCoreLevel", "5"}}}));
        charts.Set("JQ_ITEM_GRADE_CHART", Packed({{{"iID", "1"}, {"iCoreLevel", "0"}, {"fCoreINC", "1"}}}));
        m_package = m_root / "package";
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_social_chart.vorp", "jq_social_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        SetClock("2030-01-10 09:30:00");
    }

    // The deployment the server reads; the socket tests give one with their keys.
    virtual fs::path DeploymentFile() { return engine::Settings::InstallFolder() / "deployment.json"; }

    ServerProcess& Server()
    {
        if (!m_server) {
            m_server = std::make_unique<ServerProcess>(m_root / "state", m_package);
            EXPECT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
            if (!m_clock.empty()) {
                SetClock(m_clock);
            }
        }
        return *m_server;
    }

    void Restart()
    {
        m_server.reset();
        Server();
    }

    // "yyyy-MM-dd HH:mm:ss" on the server clock; kept over restarts.
    void SetClock(const std::string& now)
    {
        m_clock = now;
        if (m_server) {
            std::string escaped = now;
            escaped.replace(escaped.find(' '), 1, "%20");
            ASSERT_EQ(m_server->Get("/control/clock?now=" + escaped).status, 200);
        }
    }

    // An account of world 1 from a description's inner fields; its serial.
    std::string Prepare(const std::string& id, const std::string& nickname, const std::string& more = "")
    {
        const std::string description = R"({"id": ")" + id + R"(", "nickname": ")" + nickname + R"(")" +
                                        (more.empty() ? "" : ", " + more) + "}";
        const auto added = Server().Get("/control/account", description);
        EXPECT_EQ(added.status, 200) << added.body;
        return engine::Json::Parse(added.body).tree["serial"].Text();
    }

    engine::Json Call(const std::string& call, const Query& query)
    {
        return Server().Call("world1", call, query);
    }

    // The serial of the character in an account's slot (from its data load).
    std::string CharacterOf(const std::string& account, int slot = 0)
    {
        for (const auto& row : LoadedTable(Server(), account, 3)) {
            if (row.at("Slot Index") == std::to_string(slot)) {
                return row.at("Serial No");
            }
        }
        return "";
    }

    fs::path m_root;
    fs::path m_package;
    std::string m_clock;
    std::unique_ptr<ServerProcess> m_server;
};

} // namespace social
