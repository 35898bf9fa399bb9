// The stand-in's shop calls over real HTTP, against a small shop chart: draws of 1 and
// 10 class pieces for odin, a free draw every day, a gold bundle and a store bundle of
// upgrade stones, a fame row sold twice a day, a one-time package, the plus club, odin
// for real money and the two mystery-box rows.

#include <map>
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

namespace {

namespace fs = std::filesystem;
using Query = std::vector<std::pair<std::string, std::string>>;
using Fields = std::map<std::string, std::string>;
using Sheet = std::vector<Fields>;

// Runs purchases against a server process whose charts SetUp writes, and checks result codes,
// balances and granted goods. Prepare creates the buyer and stores its serial and character, which
// Call, Buy, StoreBuy and Draw put into their requests, so it must run before them and again
// whenever a test needs fresh balances or an empty bag. Start replaces the process but keeps the
// state folder, which is how tests check what survives a restart. Replies are numbered tables of
// rows, and a call's result code stands in the first row of table 0.
std::string Result(const engine::Json& reply)
{
    return Field(reply, 0, 0, "Result");
}

Fields ShopRow(std::string id, std::string tab, std::string goods, std::string count, std::string priceType,
               std::string price, Fields more = {})
{
    Fields row{{"ID", id},       {"TabIndex", tab},        {"GoodsType", goods},
               {"Count", count}, {"PriceType", priceType}, {"PriceValue", price},
               {"Enable", "1"}};
    // Extra fields are written over the defaults, so passing Enable as "0" turns off a row that
    // would otherwise be on sale.
    for (const auto& [key, value] : more) {
        row[key] = value;
    }
    return row;
}

class ShopCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-shop";
        // Accounts, purchases and clock settings of an earlier test live under this folder, so
        // each test starts by removing it.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}}));
        // The single inventory level gives a bag of 12 places: one draw of ten fits, a second does
        // not. Several tests count on this limit.
        charts.Set("JQ_INVENTORY_LEVEL_CHART", Packed({{{"iID", "1"}, {"iMAX", "12"}}}));
        // Ten regular pieces of class 1, one of class 2 and a set piece of class 1.
        Sheet items;
        for (int id = 1100; id < 1110; ++id) {
            items.push_back({{"iID", std::to_string(id)}, {"iClass", "1"}, {"btType", "0"}});
        }
        // These two pieces must never come out of a draw for class 1: one belongs to the other
        // class, the other is part of a set. They lie outside the range 1100 to 1109 that the draw
        // test accepts.
        items.push_back({{"iID", "1200"}, {"iClass", "2"}, {"btType", "0"}});
        items.push_back({{"iID", "1300"}, {"iClass", "1"}, {"btType", "0"}, {"iSetGroup", "5"}});
        charts.Set("JQ_ITEM_CHART", Packed(items));
        m_package = m_root / "package";
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_item_chart.vorp", "jq_item_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());

        auto shop = engine::Json::Object();
        // PriceType picks what is paid: 0 gold, 1 odin, 2 real money through the store call, 3
        // friendship points, 4 fame and 10 a mystery-box key. Rows with iUseClientGroup are the
        // elements of the bundle they name. They are sold although their Enable is "0", while
        // 3002, disabled and in no bundle, is refused.
        shop.Set(
            "SHOP_ROW",
            Packed({
                ShopRow("1001", "1", "0", "1", "1", "30", {{"GambleGroupID", "1"}}),
                ShopRow("1002", "1", "0", "10", "1", "270", {{"GambleGroupID", "1"}}),
                ShopRow("1003", "1", "0", "1", "1", "0", {{"GambleGroupID", "1"}, {"ResetTime", "1440"}}),
                ShopRow("2001", "2", "36", "10", "0", "5000"),
                ShopRow("2011", "2", "7", "10", "0", "5000", {{"iUseClientGroup", "2001"}, {"Enable", "0"}}),
                ShopRow("2002", "2", "36", "30", "2", "3300", {{"IAP SKU", "stone_bundle_30"}}),
                ShopRow("2022", "2", "8", "30", "2", "3300",
                        {{"iUseClientGroup", "2002"}, {"iBonusCount", "5"}, {"Enable", "0"}}),
                ShopRow("3001", "3", "1", "30", "4", "100", {{"DailyLimit", "2"}}),
                ShopRow("3002", "3", "1", "30", "4", "100", {{"Enable", "0"}}),
                ShopRow("4005", "4", "6", "50000", "1", "50"),
                ShopRow("4010", "4", "6", "50000", "2", "1200", {{"IAP SKU", "gold_for_cash"}}),
                ShopRow("6701", "6", "15", "300", "2", "5500",
                        {{"IAP SKU", "package_starter"}, {"iBonusCount", "300"}, {"OnlyOnece", "1"}}),
                ShopRow("6711", "6", "15", "100", "2", "9900", {{"IAP SKU", "package_plus_club"}}),
                ShopRow("7001", "7", "15", "100", "2", "1200", {{"IAP SKU", "odin_100"}}),
                ShopRow("8002", "9", "6", "5000", "3", "20"),
                ShopRow("9001", "10", "29", "1", "1", "300", {{"CostumeID", "5010"}}),
                ShopRow("301001", "201", "26", "1", "10", "1"),
                ShopRow("301002", "201", "26", "1", "1", "300"),
            }));
        // The draw group has a single grade row, so every piece drawn from it has grade 2 whatever
        // the random numbers are.
        shop.Set("SHOP_GAMBLE",
                 Packed({{{"iID", "1"}, {"iGambleGroupID", "1"}, {"btGrade", "2"}, {"fRate", "1"}}}));
        // The box always pays 5000 gold: one gear row has no chance, and the other, however
        // likely, names a group without grade rows, so it cannot give a piece.
        shop.Set(
            "MYSTERY_REWARD",
            Packed({{{"iID", "1"}, {"btType", "0"}, {"iValue", "1"}, {"iCount", "5000"}, {"fRate", "1"}},
                    {{"iID", "2"}, {"btType", "1"}, {"iCount", "1"}, {"iGambleGroupID", "1"}, {"fRate", "0"}},
                    {{"iID", "3"},
                     {"btType", "1"},
                     {"iCount", "1"},
                     {"iGambleGroupID", "9"},
                     {"fRate", "1000"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/server_shop_chart.vorp",
                                         "server_shop_chart.vorp", engine::Settings::DataFileSalt(), shop)
                        .Ok());
        Start();
        Prepare(1000, 0);
    }

    void Start()
    {
        // The old process has to go first. Assigning straight from make_unique would build the new
        // one while the old one still ran on the same state folder.
        m_server.reset();
        m_server = std::make_unique<ServerProcess>(m_root / "state", m_package);
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
    }

    // Creates the same account anew with the given odin and keys, and always 10000 gold and 500
    // fame. Its earlier balances and bag contents are gone afterwards. The results go into members
    // because ASSERT needs a function that returns void.
    void Prepare(int odin, int keys)
    {
        auto resource = [](int type, int count) {
            return R"({"Type": ")" + std::to_string(type) + R"(", "Count": ")" + std::to_string(count) +
                   R"(", "MaxTime": "2020-01-01 00:00:00"})";
        };
        const std::string description = R"({"id": "buyer", "device": "device-s", "tables": {"2": [)" +
                                        resource(1, 10000) + ", " + resource(2, odin) + ", " +
                                        resource(4, 500) + ", " + resource(501, keys) +
                                        R"(]}, "characters": [{"slot": 0}]})";
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        // The serial must be stored before the next request, since Call sends it as the account
        // number.
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
        const auto data = Call("jq_load_data", {});
        // Loaded tables come in pairs: an even one naming the type, then an odd one with the rows.
        // For pair 2 these are table4 and table5. Type 3 holds the characters, and the first
        // missing even table ends the loop.
        for (int pair = 0; data.Contains("table" + std::to_string(pair * 2)); ++pair) {
            if (Field(data, pair * 2, 0, "Table Type") == "3") {
                m_character = Field(data, pair * 2 + 1, 0, "Serial No");
            }
        }
        ASSERT_FALSE(m_character.empty());
    }

    engine::Json Call(const std::string& call, Query query) const
    {
        // The account number is sent under both names, so callers need not know which of the two a
        // call reads. The query is a copy, so the caller's list stays as it was.
        query.insert(query.begin(), {{"TOKEN", "01"}, {"lAccNo", m_serial}, {"lAccountNo", m_serial}});
        return m_server->Call("world1", call, query);
    }

    engine::Json Buy(const std::string& shopId) const
    {
        return Call("jq_shop_purchase", {{"strDeviceID", "device-s"},
                                         {"lCharNo", m_character},
                                         {"iClassCode", "1"},
                                         {"iShopID", shopId}});
    }

    // The receipt stands for the order: using the same text again repeats that order, and a new
    // text is a new purchase. The transaction id is made from it, "order-1" giving "tx-order-1".
    engine::Json StoreBuy(const std::string& shopId, const std::string& sku, const std::string& receipt) const
    {
        return Call("jq_shop_purchase_onestore", {{"strDeviceID", "device-s"},
                                                  {"lCharNo", m_character},
                                                  {"iClassCode", "1"},
                                                  {"iShopID", shopId},
                                                  {"iGroupID", "0"},
                                                  {"strSKU", sku},
                                                  {"strTXID", "tx-" + receipt},
                                                  {"strReceipt", receipt},
                                                  {"btPlatform", "2"}});
    }

    engine::Json Draw(const std::string& shopId) const
    {
        return Call("jq_mystery_reward", {{"lCharNo", m_character}, {"iShopID", shopId}});
    }

    // A resource's count in a reply's resource table.
    static std::string Count(const engine::Json& reply, int table, const std::string& type)
    {
        // Resource rows are found by type, not by position. An absent type gives "none", which
        // cannot be mistaken for a balance of 0.
        for (std::size_t row = 0; row < reply["table" + std::to_string(table)].Count(); ++row) {
            if (Field(reply, table, row, "Type") == type) {
                return Field(reply, table, row, "Count");
            }
        }
        return "none";
    }

    // A row of a table by its "ID".
    static Fields RowById(const engine::Json& reply, int table, const std::string& id)
    {
        // Cells arrive in base64 and are decoded before the ID is compared. Without a match the
        // map is empty, so asking it for a field gives an empty string and the test's comparison
        // fails.
        for (const auto& row : reply["table" + std::to_string(table)].Items()) {
            Fields plain;
            for (const auto& [key, value] : row.Members()) {
                plain[key] = engine::Base64DecodeText(value.Text()).value_or("<not base64>");
            }
            if (plain["ID"] == id) {
                return plain;
            }
        }
        return {};
    }

    std::vector<std::string> ItemIds(const engine::Json& reply) const
    {
        std::vector<std::string> ids;
        for (std::size_t row = 0; row < reply["table3"].Count(); ++row) {
            ids.push_back(Field(reply, 3, row, "Item ID"));
        }
        return ids;
    }

    fs::path m_root;
    fs::path m_package;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
    std::string m_character;
};

TEST_F(ShopCallsTest, TheLoadSendsTheChartsRowsTheirDrawsAndTheTabs)
{
    const auto load = Call("jq_load_shop", {{"btPlatform", "2"}});
    ASSERT_EQ(Result(load), "0");
    // An element row is sent to the client even though it is disabled, with the link to its
    // bundle.
    EXPECT_EQ(RowById(load, 1, "2011")["iUseClientGroup"], "2001");
    EXPECT_EQ(RowById(load, 1, "9001")["CostumeID"], "5010");
    EXPECT_EQ(RowById(load, 1, "6701")["Enable"], "1");
    EXPECT_TRUE(load["table2"].Items().empty()) << "nothing bought yet";
    bool drawRow = false;
    for (std::size_t row = 0; row < load["table3"].Count(); ++row) {
        drawRow = drawRow ||
                  (Field(load, 3, row, "GambleGroupID") == "1" && Field(load, 3, row, "TabIndex") == "1");
    }
    EXPECT_TRUE(drawRow);
    // The tabs the chart sells in (none in tab 5 here), the jewel tab marked.
    ASSERT_EQ(load["table5"].Count(), 6u);
    // The sixth tab is 7 and active, the first is not, which joins to "7" + "1" + "0". The chart
    // also has rows in tabs 9, 10 and 201, but these add nothing to the six counted above.
    EXPECT_EQ(Field(load, 5, 5, "TabID") + Field(load, 5, 5, "Active") + Field(load, 5, 0, "Active"), "710");
}

TEST_F(ShopCallsTest, PurchasesRefuseByRule)
{
    struct Case {
        const char* shopId;
        const char* result;
        const char* why;
    };
    const Case cases[] = {
        {"0", "-1", "no row"},
        {"5555", "-1", "unknown row"},
        {"3002", "-1", "a disabled row"},
        {"2001", "-1", "a bundle is bought by its element rows"},
        {"4010", "-1", "a cash row goes through the store"},
        {"9001", "-1", "costumes have their own call"},
        {"301001", "-1", "the mystery box has its own call"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Buy(c.shopId)), c.result) << c.why;
    }
    EXPECT_EQ(Result(Call("jq_shop_purchase", {{"lCharNo", "1"}, {"iShopID", "1001"}})), "-1")
        << "foreign character";

    // The bag has 12 places.
    ASSERT_EQ(Result(Buy("1002")), "0");
    // The first draw left 730 odin, enough for another 270, so the refusal comes from the bag and
    // not from the price.
    EXPECT_EQ(Result(Buy("1002")), "-1") << "twenty pieces do not fit in twelve places";
    Prepare(60, 0);
    EXPECT_EQ(Result(Buy("4005")), "0");
    EXPECT_EQ(Result(Buy("4005")), "-20") << "10 odin left for a price of 50";
    EXPECT_EQ(Result(Buy("1001")), "-20") << "nor 30";
    EXPECT_EQ(Result(Buy("8002")), "-20") << "a friend good is sold, for friendship points the account lacks";
}

TEST_F(ShopCallsTest, ATenDrawPaysItsPriceAndBringsTenClassPieces)
{
    const auto reply = Buy("1002");
    ASSERT_EQ(Result(reply), "0");
    // 1000 odin less the price of 270.
    EXPECT_EQ(Count(reply, 1, "2"), "730");
    const auto ids = ItemIds(reply);
    ASSERT_EQ(ids.size(), 10u);
    for (std::size_t row = 0; row < ids.size(); ++row) {
        // Comparing as text works because all the ids have four digits.
        EXPECT_TRUE(ids[row] >= "1100" && ids[row] <= "1109") << ids[row] << " is a regular class-1 piece";
        EXPECT_EQ(Field(reply, 3, row, "Grade"), "2");
        EXPECT_NE(Field(reply, 3, row, "GUID"), "0");
    }
    EXPECT_EQ(Field(reply, 4, 0, "Levelup Mail"), "0");
}

TEST_F(ShopCallsTest, TimedAndDailyRowsWaitForTheirTimeOrTheNextDay)
{
    ASSERT_EQ(m_server->Get("/control/clock?now=2030-05-06%2010:00:00").status, 200);
    const auto free = Buy("1003");
    ASSERT_EQ(Result(free), "0");
    EXPECT_EQ(Count(free, 1, "2"), "1000") << "the free draw costs nothing";
    // ResetTime counts minutes: 1440 make one day, so the row opens again at the same time
    // tomorrow.
    EXPECT_EQ(RowById(free, 2, "1003")["EnableTime"], "2030-05-07 10:00:00");
    EXPECT_EQ(Result(Buy("1003")), "-20");

    // Fame: 500 held, 100 a buy, twice a day.
    EXPECT_EQ(Result(Buy("3001")), "0");
    const auto second = Buy("3001");
    ASSERT_EQ(Result(second), "0");
    // Two purchases take 200 of the 500 fame, and their 2 x 30 goods are counted as resource 301.
    EXPECT_EQ(Count(second, 1, "4") + "/" + Count(second, 1, "301"), "300/60");
    EXPECT_EQ(RowById(second, 2, "3001")["DailyBuyCount"], "2");
    EXPECT_EQ(Result(Buy("3001")), "-20") << "the day's limit";
    // This moment is one second past the free draw's EnableTime and also on a new date, so it
    // lifts both the timed and the daily limit.
    ASSERT_EQ(m_server->Get("/control/clock?now=2030-05-07%2010:00:01").status, 200);
    EXPECT_EQ(Result(Buy("3001")), "0") << "a new server day";
    EXPECT_EQ(Result(Buy("1003")), "0") << "the free draw is back";
}

TEST_F(ShopCallsTest, ABundlesElementRowIsPricedByItsBundle)
{
    const auto reply = Buy("2011");
    ASSERT_EQ(Result(reply), "0");
    // The gold falls from 10000 to 5000, and the ten stones are counted as resource 101.
    EXPECT_EQ(Count(reply, 1, "1") + "/" + Count(reply, 1, "101"), "5000/10");
}

TEST_F(ShopCallsTest, StorePurchasesGrantOnceByTheRowsProduct)
{
    EXPECT_EQ(Result(StoreBuy("7001", "odin_550", "order-1")), "-203") << "another product";
    EXPECT_EQ(Result(StoreBuy("7001", "", "order-1")), "-203");
    EXPECT_EQ(Result(StoreBuy("4005", "odin_100", "order-1")), "-203") << "a row without a product";

    // The refused attempts above used this same receipt, and it still buys: a refusal does not use
    // up the order.
    const auto package = StoreBuy("6701", "package_starter", "order-1");
    ASSERT_EQ(Result(package), "0");
    // 1000 odin plus the row's 300 and its bonus of 300.
    EXPECT_EQ(Count(package, 1, "2"), "1600");
    // A repeated order is answered with the balance and grants nothing more. The row's one-time
    // rule stops only a new order, as the next check shows.
    EXPECT_EQ(Count(StoreBuy("6701", "package_starter", "order-1"), 1, "2"), "1600")
        << "the same order again";
    EXPECT_EQ(Result(StoreBuy("6701", "package_starter", "order-2")), "-20") << "a one-time row";
    EXPECT_EQ(RowById(Call("jq_load_shop", {}), 1, "6701")["Enable"], "0");

    // The plus club adds a tenth to odin of the jewel tab.
    EXPECT_EQ(Count(StoreBuy("7001", "odin_100", "order-3"), 1, "2"), "1700");
    ASSERT_EQ(Result(StoreBuy("6711", "package_plus_club", "order-4")), "0");
    // The club row itself brought 100, making 1800. The jewel row then gives 100 and a tenth more:
    // 1800 + 110 = 1910.
    EXPECT_EQ(Count(StoreBuy("7001", "odin_100", "order-5"), 1, "2"), "1910");

    // A pick of the store bundle is bought with the bundle's product and gives its element.
    const auto pick = StoreBuy("2022", "stone_bundle_30", "order-6");
    ASSERT_EQ(Result(pick), "0");
    EXPECT_EQ(Count(pick, 1, "102"), "35");
}

TEST_F(ShopCallsTest, TheMysteryBoxPaysInKeysOrOdinAndShowsThreeFakes)
{
    EXPECT_EQ(Result(Draw("301001")), "-12") << "no key";
    Prepare(299, 0);
    EXPECT_EQ(Result(Draw("301002")), "-11") << "odin short by one";
    EXPECT_EQ(Result(Draw("1001")), "-1") << "not a box row";

    Prepare(1000, 2);
    const auto reply = Draw("301001");
    ASSERT_EQ(Result(reply), "0");
    ASSERT_EQ(reply["table1"].Count(), 4u);
    std::string fakes;
    for (std::size_t row = 0; row < 4; ++row) {
        fakes += Field(reply, 1, row, "Fake");
    }
    // Three fakes come first and the real prize is last.
    EXPECT_EQ(fakes, "1110");
    for (std::size_t row = 0; row < 3; ++row) {
        EXPECT_EQ(Field(reply, 1, row, "Type") + ":" + Field(reply, 1, row, "ID"), "0:1") << "fake " << row;
    }
    EXPECT_EQ(Field(reply, 1, 3, "ID") + "x" + Field(reply, 1, 3, "Count"), "1x5000");
    // One of the two keys is spent, 5000 gold joins the 10000, and the odin stays untouched
    // because this row is paid by key.
    EXPECT_EQ(Count(reply, 2, "501") + "/" + Count(reply, 2, "1") + "/" + Count(reply, 2, "2"),
              "1/15000/1000");

    // A full bag draws nothing and keeps the key.
    ASSERT_EQ(Result(Buy("1002")), "0");
    ASSERT_EQ(Result(Buy("1001")), "0");
    ASSERT_EQ(Result(Buy("1001")), "0");
    const auto full = Draw("301001");
    EXPECT_EQ(Result(full), "-1");
    Prepare(1000, 1);
    EXPECT_EQ(Result(Draw("301001")), "0") << "the prepared account's bag is empty again";
}

TEST_F(ShopCallsTest, TheSeedAndItsPlaceSurviveARestart)
{
    ASSERT_EQ(m_server->Get("/control/seed?value=5").status, 200);
    // Each ten-piece draw needs an emptied bag. Preparing the account does not set the random
    // sequence back, so the second draw continues where the first one stopped and differs from it.
    Prepare(1000, 0);
    const auto first = ItemIds(Buy("1002"));
    Prepare(1000, 0);
    const auto second = ItemIds(Buy("1002"));
    EXPECT_NE(first, second);

    // The same seed again, with a restart between the two draws.
    ASSERT_EQ(m_server->Get("/control/seed?value=5").status, 200);
    Prepare(1000, 0);
    EXPECT_EQ(ItemIds(Buy("1002")), first);
    Prepare(1000, 0);
    // Restarting after the first draw shows that the place in the sequence is stored, not just the
    // seed: with the seed alone, this draw would repeat the first one. The account prepared just
    // before has to survive as well.
    Start();
    EXPECT_EQ(ItemIds(Buy("1002")), second);
    EXPECT_EQ(Result(Buy("1003")), "0");
    Start();
    // The bag holds 11 pieces and has room for one more, so only the waiting time can refuse this
    // draw.
    EXPECT_EQ(Result(Buy("1003")), "-20") << "the free draw's time is kept";
}

} // namespace
