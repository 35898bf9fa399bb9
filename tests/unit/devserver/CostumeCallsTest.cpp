// The stand-in's costume calls over real HTTP, against a small set of packed charts:
// grade row G + 1 prices growth at 5 × (G + 1) stones a level, a part re-roll at
// 100 × (G + 1) odin, a stat re-roll at 150 × (G + 1), a rollback at 70 × (G + 1), and
// advancement at 3 halcons and 1000 gold scaled by the costume's rate.

#include <array>
#include <map>
#include <optional>
#include <set>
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

// Each test starts from a freshly written chart package, a server process on an emptied state
// folder and a prepared account. Calls go out through Call, which adds the token and the account's
// serial, and replies are read by table, row and key, with the outcome in table 0. What a call
// really changed is then checked by loading the account again through Costumes and Resource. Start
// can be called mid-test to relaunch the server on the same state folder, which shows what was
// stored. Prepare needs a running server and rebuilds the account.
std::string Result(const engine::Json& reply)
{
    return Field(reply, 0, 0, "Result");
}

// The account's resources and costumes: slot 0 owns 11 (a body, worn in set 0), 12 (a
// second body), 13 (a wing), 14 (a body at level 20) and 17 (level 3, grade 2); slot 1
// owns 15. Every costume is of grade 1 unless the fields say.
struct Holdings {
    // A test names just the fields it changes: {.odin = 299} keeps the 5000 gold, 100 stones and
    // 10 halcons.
    int gold = 5000;
    int odin = 2000;
    int stones = 100;
    int fireHalcons = 10;
    // Spliced into the JSON right after the last costume, so a non-empty value has to begin with a
    // comma.
    std::string moreCostumes;
};

class CostumeCallsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(engine::Settings::LoadFrom(engine::Settings::InstallFolder() / "deployment.json").Ok());
        m_root = engine::Settings::DataFolder() / "devserver-costumes";
        // Removes what an earlier test left, since the state folder lies below this one and a
        // server started on it would pick up the old account.
        ASSERT_TRUE(engine::RemoveAll(m_root).Ok());
        auto charts = engine::Json::Object();
        charts.Set("JQ_CLASS_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}}));
        // The rate of 1.15 is what turns a grade row's 1000 gold into the 1150 an advancement
        // costs. Sales do not use it: they pay the price row as it stands.
        auto costume = [](std::string id, std::string classCode, std::string part) {
            return Fields{{"iID", id},          {"iClass", classCode}, {"btEquipPartID", part},
                          {"btBornGrade", "1"}, {"iCoreLevel", "5"},   {"fSellRate", "1.15"}};
        };
        // 5010 and 5013 share part 0, so one has to come off when the other goes on; 5011 is part
        // 1 and can be worn beside either. 5020 belongs to class 2.
        charts.Set("JQ_COSTUME_CHART", Packed({costume("5010", "1", "0"), costume("5011", "1", "1"),
                                               costume("5013", "1", "0"), costume("5020", "2", "0")}));
        Sheet grades;
        // A costume of grade G reads row G + 1, so eight rows serve grades 0 to 7. Grade 7 is
        // therefore the last, and a costume there cannot advance.
        for (int id = 1; id <= 8; ++id) {
            grades.push_back({{"iID", std::to_string(id)},
                              {"iCostumeStone", std::to_string(5 * id)},
                              {"iGradeupCost", "1000"},
                              {"iGradeupItem", "3"},
                              {"iCostumePartChangeCost", std::to_string(100 * id)},
                              {"iCostumeStatChangeCost", std::to_string(150 * id)},
                              {"iRollbackCost", std::to_string(70 * id)}});
        }
        charts.Set("JQ_ITEM_GRADE_CHART", Packed(grades));
        // Both row numbers fit level × 100 + grade: a level 1, grade 1 costume sells by row 101
        // and a level 3, grade 2 one by row 302.
        charts.Set("JQ_COSTUME_PRICE_CHART",
                   Packed({{{"iID", "101"}, {"iPrice", "400"}}, {{"iID", "302"}, {"iPrice", "1200"}}}));
        // Rows 1 to 38 compute stats; the costume row allows three selections a set.
        Sheet formulas;
        for (int id = 1; id <= 38; ++id) {
            formulas.push_back({{"iID", std::to_string(id)}, {"iParamCount", "2"}});
        }
        formulas.push_back({{"iID", "140"},
                            {"iParamCount", "4"},
                            {"fParam0", "1"},
                            {"fParam1", "42"},
                            {"fParam2", "3"},
                            {"fParam3", "3"}});
        charts.Set("JQ_FORMULA_CHART", Packed(formulas));
        // The shop's costume tab (10 on the wire, one up): the breaker's body and the duelist's, a row
        // switched off and a costume in another tab.
        auto shopRow = [](std::string id, std::string tab, std::string costume, std::string enable) {
            // A price of type 1 is paid in odin, which is resource type 2 in the account's own
            // numbering.
            return Fields{{"ID", id},         {"TabIndex", tab},     {"CostumeID", costume},
                          {"PriceType", "1"}, {"PriceValue", "500"}, {"Enable", enable}};
        };
        charts.Set("SHOP_ROW",
                   Packed({shopRow("9001", "10", "5010", "1"), shopRow("9002", "10", "5020", "1"),
                           shopRow("9003", "10", "5011", "0"), shopRow("9004", "3", "5011", "1")}));
        m_package = m_root / "package";
        // All the sheets go into this one data file, each under its own name.
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_costume_chart.vorp", "jq_costume_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // The server has to be up before the account is prepared, because Prepare sends its
        // description over HTTP.
        Start();
        Prepare({});
    }

    void Start()
    {
        // Ends the old process before the new one starts on the same state folder. Assigning alone
        // would construct the new server first, and both would be running for a while.
        m_server.reset();
        m_server = std::make_unique<ServerProcess>(m_root / "state", m_package);
        ASSERT_GT(m_server->HttpPort(), 0) << m_server->ErrorOutput();
    }

    // Sends the same account id and device every time, which replaces the account instead of
    // adding to it: costumes bought or sold earlier in a test are undone and the balances are
    // those given here.
    void Prepare(const Holdings& holdings)
    {
        auto resource = [](int type, int count) {
            return R"({"Type": ")" + std::to_string(type) + R"(", "Count": ")" + std::to_string(count) +
                   R"(", "MaxTime": "2020-01-01 00:00:00"})";
        };
        // Key 2 under "tables" is the table type by which Resource later finds these rows. Their
        // types are 1 for gold, 2 for odin, 110 for stones and 101 for halcons.
        const std::string description = R"({"id": "dresser", "device": "device-c", "tables": {"2": [)" +
                                        resource(1, holdings.gold) + ", " + resource(2, holdings.odin) +
                                        ", " + resource(110, holdings.stones) + ", " +
                                        resource(101, holdings.fireHalcons) + R"(]},
              "characters": [{"slot": 0}, {"slot": 1}],
              "costumes": [
                {"Slot Index": 0, "Item ID": 5010, "GUID": 11, "Gear SET0": 1},
                {"Slot Index": 0, "Item ID": 5013, "GUID": 12},
                {"Slot Index": 0, "Item ID": 5011, "GUID": 13},
                {"Slot Index": 0, "Item ID": 5010, "GUID": 14, "Upgrade": 20},
                {"Slot Index": 1, "Item ID": 5020, "GUID": 15},
                {"Slot Index": 0, "Item ID": 5013, "GUID": 17, "Upgrade": 3, "Grade": 2})" +
                                        holdings.moreCostumes + "]}";
        const auto added = m_server->Get("/control/account", description);
        ASSERT_EQ(added.status, 200) << added.body;
        // Every later call names the account by this serial, so it is read again after each
        // preparation.
        m_serial = engine::Json::Parse(added.body).tree["serial"].Text();
    }

    // The query is taken by value because the token and the account serial are inserted in front
    // of the caller's own fields.
    engine::Json Call(const std::string& call, Query query) const
    {
        query.insert(query.begin(), {{"TOKEN", "01"}, {"lAccNo", m_serial}});
        return m_server->Call("world1", call, query);
    }

    // A serial of "0" stands for no costume, both for the one put on and for the one taken off.
    // Sets are numbered 0 to 2.
    engine::Json Equip(const std::string& set, const std::string& equip, const std::string& release,
                       const std::string& slot = "0") const
    {
        return Call("jq_costume_equip", {{"btGearSetID", set},
                                         {"btAllRelease", "0"},
                                         {"lEquipSerialNo", equip},
                                         {"lReleaseSerialNo", release},
                                         {"btSlotIndex", slot}});
    }

    // Type "0" switches a costume's stats for the set and type "1" its element. As in Equip, "0"
    // names no costume.
    engine::Json Select(const std::string& set, const std::string& select, const std::string& release,
                        const std::string& type) const
    {
        return Call("jq_costume_select", {{"btIndex", set},
                                          {"lSelectSerialNo", select},
                                          {"lReleaseSerialNo", release},
                                          {"btSelectType", type}});
    }

    // Type "0" draws new parts and type "1" new stats.
    engine::Json Modify(const std::string& guid, const std::string& type) const
    {
        return Call("jq_costume_modify", {{"lTargetID", guid}, {"btModifyType", type}});
    }

    // The caller sends the three values it wants back, and the call is refused unless they are the
    // ones kept for that costume and type. ids must hold at least three entries.
    engine::Json Rollback(const std::string& guid, const std::string& type,
                          const std::vector<std::string>& ids) const
    {
        return Call(
            "jq_costume_modify_rollback",
            {{"lTargetID", guid}, {"btModifyType", type}, {"ID1", ids[0]}, {"ID2", ids[1]}, {"ID3", ids[2]}});
    }

    engine::Json Sell(const std::vector<std::string>& guids) const
    {
        std::string data = "[";
        for (const auto& guid : guids) {
            // The text is just "[" before the first row, so the comma is left out there and added
            // before each later one: two GUIDs give [{...},{...}].
            data += std::string(data.size() > 1 ? "," : "") + R"({"v2":")" + m_serial + R"(","v3":")" + guid +
                    R"("})";
        }
        return Call("jq_costume_sell", {{"DATA", data + "]"}});
    }

    // The costume rows the costume load returns, by GUID.
    std::map<std::string, Fields> Costumes() const
    {
        const auto load = Call("jq_load_costume", {});
        std::map<std::string, Fields> costumes;
        for (const auto& row : load["table0"].Items()) {
            Fields plain;
            for (const auto& [key, value] : row.Members()) {
                // A value that is not base64 becomes a marker text, so a comparison fails visibly
                // on that field.
                plain[key] = engine::Base64DecodeText(value.Text()).value_or("<not base64>");
            }
            costumes[plain["GUID"]] = plain;
        }
        return costumes;
    }

    // The serial number of the character in slot, from the data load.
    std::string CharacterSerial(const std::string& slot) const
    {
        const auto data = Call("jq_load_data", {});
        // Tables come in pairs, a header at 2n and its rows at 2n + 1, so pair 1 is table2 and
        // table3. The walk ends at the first absent header; type 3 marks the characters.
        for (int pair = 0; data.Contains("table" + std::to_string(pair * 2)); ++pair) {
            if (Field(data, pair * 2, 0, "Table Type") != "3") {
                continue;
            }
            for (std::size_t row = 0; row < data["table" + std::to_string(pair * 2 + 1)].Count(); ++row) {
                if (Field(data, pair * 2 + 1, row, "Slot Index") == slot) {
                    return Field(data, pair * 2 + 1, row, "Serial No");
                }
            }
        }
        return "none";
    }

    // Walks the table pairs as CharacterSerial does, but for type 2, the resources. A type without
    // a row gives "none", which keeps it apart from a balance of "0".
    std::string Resource(const std::string& type) const
    {
        const auto data = Call("jq_load_data", {});
        for (int pair = 0; data.Contains("table" + std::to_string(pair * 2)); ++pair) {
            if (Field(data, pair * 2, 0, "Table Type") != "2") {
                continue;
            }
            for (std::size_t row = 0; row < data["table" + std::to_string(pair * 2 + 1)].Count(); ++row) {
                if (Field(data, pair * 2 + 1, row, "Type") == type) {
                    return Field(data, pair * 2 + 1, row, "Count");
                }
            }
        }
        return "none";
    }

    fs::path m_root;
    fs::path m_package;
    std::unique_ptr<ServerProcess> m_server;
    std::string m_serial;
};

TEST_F(CostumeCallsTest, PreparedCostumesAreCompletedAsNewOnes)
{
    const auto costumes = Costumes();
    // The costume load covers the whole account, so 15 of slot 1 is counted too.
    ASSERT_EQ(costumes.size(), 6u);
    // 12 was described by slot, item and GUID alone, so everything else in its row was filled in
    // by the server.
    const auto& body = costumes.at("12");
    EXPECT_EQ(body.at("Grade"), "1") << "the row's born grade";
    EXPECT_EQ(body.at("Upgrade"), "1");
    // The fields are joined to check them at once: stats 1, 2 and 3 give "123". Parts count from 0
    // and give "012".
    EXPECT_EQ(body.at("StatID1") + body.at("StatID2") + body.at("StatID3"), "123");
    EXPECT_EQ(body.at("PartID1") + body.at("PartID2") + body.at("PartID3"), "012");
    EXPECT_EQ(body.at("Gear SET0") + body.at("Selected1") + body.at("Equip Element1") + body.at("Lock"),
              "0000");
    EXPECT_EQ(costumes.at("11").at("Gear SET0"), "1") << "given fields win";
}

TEST_F(CostumeCallsTest, EquipTakesOffThePartsOldCostumeAndListsTheReleasedFirst)
{
    // The second body goes on in set 0: the worn body comes off first.
    auto reply = Equip("0", "12", "0");
    ASSERT_EQ(Result(reply), "0");
    // The reply repeats the release the request named, here none, even though 11 had to come off;
    // that shows only in table 2.
    EXPECT_EQ(Field(reply, 1, 0, "Release GUID"), "0");
    ASSERT_EQ(reply["table2"].Count(), 2u);
    // Read "110" as GUID 11 with its set cell at 0, and "121" as GUID 12 with its cell at 1.
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + Field(reply, 2, 0, "Gear SET0"), "110");
    EXPECT_EQ(Field(reply, 2, 1, "GUID") + Field(reply, 2, 1, "Gear SET0"), "121");
    EXPECT_EQ(Field(reply, 2, 1, "Slot Index"), "0");

    // A wing is another part: nothing else comes off.
    reply = Equip("0", "13", "0");
    ASSERT_EQ(reply["table2"].Count(), 1u);

    // Swapping back names the released costume, listed first.
    reply = Equip("0", "11", "12");
    ASSERT_EQ(Result(reply), "0");
    EXPECT_EQ(Field(reply, 1, 0, "Release GUID"), "12");
    ASSERT_EQ(reply["table2"].Count(), 2u);
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + Field(reply, 2, 0, "Gear SET0"), "120");
    EXPECT_EQ(Field(reply, 2, 1, "GUID") + Field(reply, 2, 1, "Gear SET0"), "111");

    // Set 2 is a set of its own.
    ASSERT_EQ(Result(Equip("2", "12", "0")), "0");
    // The relaunch makes the checks below read what was stored, not what the old process had in
    // memory.
    Start();
    const auto costumes = Costumes();
    // "10" means worn in set 0 and not in set 2; 12 is the reverse, so putting it on in set 2 left
    // 11 alone in set 0.
    EXPECT_EQ(costumes.at("11").at("Gear SET0") + costumes.at("11").at("Gear SET2"), "10");
    EXPECT_EQ(costumes.at("12").at("Gear SET0") + costumes.at("12").at("Gear SET2"), "01");
    EXPECT_EQ(costumes.at("13").at("Gear SET0"), "1");
}

TEST_F(CostumeCallsTest, EquipRefusesWhatTheSlotOrSetDoesNotHold)
{
    // 11 is worn in set 0 and nowhere else, 15 belongs to slot 1, and sets end at 2. Every refusal
    // gives the same -1.
    const struct {
        const char* what;
        std::string set, equip, release, slot;
    } cases[] = {
        {"a fourth set", "3", "12", "0", "0"},
        {"another slot's costume", "0", "15", "0", "0"},
        {"a costume of another slot for this one", "0", "12", "0", "1"},
        {"releasing a costume not worn in the set", "1", "12", "11", "0"},
        {"nothing named", "0", "0", "0", "0"},
        {"the same costume twice", "0", "11", "11", "0"},
        {"a GUID nobody owns", "0", "999", "0", "0"},
    };
    for (const auto& refused : cases) {
        EXPECT_EQ(Result(Equip(refused.set, refused.equip, refused.release, refused.slot)), "-1")
            << refused.what;
    }
    EXPECT_EQ(Costumes().at("11").at("Gear SET0"), "1") << "nothing changed";
}

TEST_F(CostumeCallsTest, StatSwitchesStopAtTheFormulasCountAndElementSwitchesReleaseTheLast)
{
    // Fills set 0 to its limit of three, so that the next selection meets it.
    for (const char* guid : {"11", "12", "13"}) {
        ASSERT_EQ(Result(Select("0", guid, "0", "0")), "0") << guid;
    }
    EXPECT_EQ(Result(Select("0", "14", "0", "0")), "-100") << "a fourth selection";
    EXPECT_EQ(Result(Select("1", "14", "0", "0")), "0") << "set 1 counts apart";

    // A swap frees its place first.
    auto reply = Select("0", "14", "11", "0");
    // The set is still full here. The swap passes because 11 is released before the limit is
    // checked; counted the other way round it would be a fourth selection and give -100.
    ASSERT_EQ(Result(reply), "0");
    EXPECT_EQ(Field(reply, 1, 0, "Select GUID") + Field(reply, 1, 0, "Release GUID"), "1411");
    EXPECT_EQ(Field(reply, 1, 0, "Select Type"), "0");
    ASSERT_EQ(reply["table2"].Count(), 2u);
    EXPECT_EQ(Field(reply, 2, 0, "Slot Index"), "0");
    // Selected1 belongs to set 0 and Selected2 to set 1, one up from the set number. "1411" is
    // thus GUID 14 switched on in both, the second from the call for set 1 above. Unlike an equip,
    // the reply lists the costume switched on first.
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + Field(reply, 2, 0, "Selected1") + Field(reply, 2, 0, "Selected2"),
              "1411");
    EXPECT_EQ(Field(reply, 2, 1, "GUID") + Field(reply, 2, 1, "Selected1"), "110");
    // The swap has already switched 11 off, and that has a code of its own, apart from the -1 for
    // bad requests.
    EXPECT_EQ(Result(Select("0", "0", "11", "0")), "-101") << "releasing a switch that is off";

    // One element costume a set: the next releases it, with the reply's own key.
    ASSERT_EQ(Result(Select("0", "11", "0", "1")), "0");
    reply = Select("0", "13", "0", "1");
    ASSERT_EQ(Result(reply), "0");
    ASSERT_EQ(reply["table2"].Count(), 2u);
    // The reply spells this key without a space, while the costume load writes "Equip Element1".
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + Field(reply, 2, 0, "EquipElement1"), "131");
    EXPECT_EQ(Field(reply, 2, 1, "GUID") + Field(reply, 2, 1, "EquipElement1"), "110");

    // In turn: a release from another slot, a GUID nobody owns, a type beyond 1, and a request
    // naming no costume.
    for (const auto& [select, release, type] : std::vector<std::array<const char*, 3>>{
             {"12", "15", "0"}, {"999", "0", "0"}, {"12", "0", "2"}, {"0", "0", "0"}}) {
        EXPECT_EQ(Result(Select("0", select, release, type)), "-1")
            << select << " " << release << " " << type;
    }
    EXPECT_EQ(Result(Select("3", "12", "0", "0")), "-1") << "a fourth set";
    const auto costumes = Costumes();
    EXPECT_EQ(costumes.at("11").at("Selected1") + costumes.at("11").at("Equip Element1"), "00");
    EXPECT_EQ(costumes.at("13").at("Selected1") + costumes.at("13").at("Equip Element1"), "11");
    EXPECT_EQ(costumes.at("14").at("Selected1") + costumes.at("14").at("Selected2"), "11");
}

TEST_F(CostumeCallsTest, GrowthCostsTheGradesStonesForEachLevel)
{
    // Grade 1 reads grade row 2: 10 stones a level.
    auto reply = Call("jq_costume_grow", {{"iUpgrade", "3"}, {"lBaseSerialNo", "12"}});
    ASSERT_EQ(Result(reply), "0");
    EXPECT_EQ(Field(reply, 1, 0, "Type") + ":" + Field(reply, 1, 0, "Count"), "110:70");
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + ":" + Field(reply, 2, 0, "Upgrade"), "12:3")
        << "the levels gained";
    EXPECT_EQ(Costumes().at("12").at("Upgrade"), "4");

    // 12 now stands at level 4 with 70 stones left. 17 more levels would reach 21, past the limit
    // of 20, where 14 already is. 8 levels would fit but cost 80 stones, hence -30 and not -10.
    const struct {
        const char* levels;
        const char* guid;
        const char* result;
    } cases[] = {
        {"0", "12", "-10"}, {"17", "12", "-10"}, {"1", "14", "-10"}, {"8", "12", "-30"}, {"1", "999", "-1"}};
    for (const auto& refused : cases) {
        EXPECT_EQ(
            Result(Call("jq_costume_grow", {{"iUpgrade", refused.levels}, {"lBaseSerialNo", refused.guid}})),
            refused.result)
            << refused.levels << " levels of " << refused.guid;
    }
    EXPECT_EQ(Resource("110"), "70");
    EXPECT_EQ(Costumes().at("12").at("Upgrade"), "4");
    // 7 levels at 10 stones take all that is left, up to level 11.
    EXPECT_EQ(Result(Call("jq_costume_grow", {{"iUpgrade", "7"}, {"lBaseSerialNo", "12"}})), "0");
    EXPECT_EQ(Resource("110"), "0");
}

TEST_F(CostumeCallsTest, AdvancementCostsHalconsAndTheGoldOfSinglePrecision)
{
    // 1000 × 1.15 is 1150 in single precision (1149 in double).
    const struct {
        int gold;
        int halcons;
        const char* result;
    } cases[] = {{1149, 3, "-40"}, {5000, 2, "-41"}, {1149, 2, "-41"}};
    for (const auto& refused : cases) {
        Prepare({.gold = refused.gold, .fireHalcons = refused.halcons});
        EXPECT_EQ(Result(Call("jq_costume_advance", {{"lBaseSerialNo", "14"}})), refused.result)
            << refused.gold << " gold, " << refused.halcons << " halcons";
    }
    // Exactly the price. The refused call for 12 must take nothing, or the advancement after it
    // could not be paid.
    Prepare({.gold = 1150, .fireHalcons = 3});
    EXPECT_EQ(Result(Call("jq_costume_advance", {{"lBaseSerialNo", "12"}})), "-1") << "below level 20";
    auto reply = Call("jq_costume_advance", {{"lBaseSerialNo", "14"}});
    ASSERT_EQ(Result(reply), "0");
    EXPECT_EQ(Resource("1") + ":" + Resource("101"), "0:0");
    // Advancing raises the grade from 1 to 2 and sets the level back from 20 to 1.
    EXPECT_EQ(Field(reply, 2, 0, "GUID") + ":" + Field(reply, 2, 0, "Grade") + ":" +
                  Field(reply, 2, 0, "Upgrade"),
              "14:2:1");
    EXPECT_EQ(Field(reply, 2, 0, "Slot Index"), "0");

    // 18 is at level 20 and the default holdings cover the price, so its grade is all that stands
    // in the way.
    Prepare(
        {.moreCostumes = R"(, {"Slot Index": 0, "Item ID": 5010, "GUID": 18, "Upgrade": 20, "Grade": 7})"});
    EXPECT_EQ(Result(Call("jq_costume_advance", {{"lBaseSerialNo", "18"}})), "-1") << "the last grade";
}

TEST_F(CostumeCallsTest, ARollbackRestoresWhatTheLastReRollReplacedOnce)
{
    // A fixed seed makes the draws repeatable, which the end of this test relies on.
    ASSERT_EQ(m_server->Get("/control/seed?n=7").status, 200);
    auto first = Modify("12", "1");
    ASSERT_EQ(Result(first), "0");
    std::vector<std::string> firstValues;
    std::set<int> distinct;
    for (int n = 0; n < 3; ++n) {
        // Replies number the three values from 0 and the costume load from 1, so "Old StatID0" is
        // the load's StatID1, which is 1 on a new costume.
        EXPECT_EQ(Field(first, 1, 0, "Old StatID" + std::to_string(n)), std::to_string(n + 1));
        firstValues.push_back(Field(first, 1, 0, "New StatID" + std::to_string(n)));
        const int stat = std::stoi(firstValues.back()) - 1;
        // Stat ids on the wire are one up from the formula index. Indexes 5, 8 and 21 to 33 are
        // never drawn, which leaves 23 of the 38.
        EXPECT_TRUE(stat >= 0 && stat < 38 && stat != 5 && stat != 8 && (stat < 21 || stat > 33)) << stat;
        distinct.insert(stat);
    }
    EXPECT_EQ(distinct.size(), 3u);
    EXPECT_EQ(Field(first, 1, 0, "ModifyType") + Field(first, 1, 0, "Slot Index"), "10");
    // Grade 1: 300 odin a stat re-roll.
    EXPECT_EQ(Field(first, 2, 0, "Type") + ":" + Field(first, 2, 0, "Count"), "2:1700");

    auto second = Modify("12", "1");
    ASSERT_EQ(Result(second), "0");
    // The second re-roll replaces the first one's values, so these are now what a rollback can
    // bring back.
    EXPECT_EQ(Field(second, 1, 0, "Old StatID0"), firstValues[0]);
    // The kept values have to outlive the process: the rollback below is answered by a new server.
    Start();
    EXPECT_EQ(Result(Rollback("12", "1", {"1", "2", "3"})), "-1") << "the first re-roll's values are gone";
    // The values are the right ones, but they were kept for the stats and the call asks for parts.
    EXPECT_EQ(Result(Rollback("12", "0", firstValues)), "-1") << "kept per type";
    auto rolledBack = Rollback("12", "1", firstValues);
    ASSERT_EQ(Result(rolledBack), "0");
    EXPECT_EQ(Field(rolledBack, 1, 0, "StatID0") + Field(rolledBack, 1, 0, "StatID1") +
                  Field(rolledBack, 1, 0, "StatID2"),
              firstValues[0] + firstValues[1] + firstValues[2]);
    // 2 × 300 for the re-rolls and 140 for the rollback.
    EXPECT_EQ(Resource("2"), "1260");
    EXPECT_EQ(Costumes().at("12").at("StatID1"), firstValues[0]);
    EXPECT_EQ(Result(Rollback("12", "1", firstValues)), "-1") << "forgotten once restored";

    // The same seed draws the same values again.
    Prepare({});
    // The account is new and the seed is set again, so the first re-roll meets the same state as
    // at the start of the test.
    ASSERT_EQ(m_server->Get("/control/seed?n=7").status, 200);
    EXPECT_EQ(Field(Modify("12", "1"), 1, 0, "New StatID2"), firstValues[2]);
}

TEST_F(CostumeCallsTest, PartReRollsDrawDistinctPartsAndRefuseWithoutOdin)
{
    // 17 is of grade 2, so it pays by another grade row than the grade 1 costumes do.
    auto reply = Modify("17", "0");
    ASSERT_EQ(Result(reply), "0");
    std::set<std::string> parts;
    for (int n = 0; n < 3; ++n) {
        const std::string part = Field(reply, 1, 0, "New PartID" + std::to_string(n));
        EXPECT_GE(std::stoi(part), 0);
        EXPECT_LE(std::stoi(part), 9);
        parts.insert(part);
        EXPECT_EQ(Field(reply, 1, 0, "New StatID" + std::to_string(n)), std::to_string(n + 1))
            << "stats stay";
    }
    EXPECT_EQ(parts.size(), 3u);
    // Grade 2 reads row 3: 300 odin a part re-roll, 210 a rollback.
    EXPECT_EQ(Resource("2"), "1700");

    // One odin below the price of 300. The calls with a third kind and an unknown GUID give -1
    // rather than -20, so those faults are reported ahead of the price.
    Prepare({.odin = 299});
    EXPECT_EQ(Result(Modify("17", "0")), "-20");
    EXPECT_EQ(Result(Modify("17", "2")), "-1") << "a third kind";
    EXPECT_EQ(Result(Modify("999", "0")), "-1");
    EXPECT_EQ(Resource("2"), "299");
    // Pays for the re-roll exactly and leaves nothing for the rollback. The ids sent are the parts
    // a new costume has, so the price is what refuses it.
    Prepare({.odin = 300});
    const auto paid = Modify("17", "0");
    ASSERT_EQ(Result(paid), "0");
    EXPECT_EQ(Result(Rollback("17", "0", {"0", "1", "2"})), "-20") << "the rollback's own price";
    // A refused rollback must leave the drawn part in place.
    EXPECT_EQ(Costumes().at("17").at("PartID1"), Field(paid, 1, 0, "New PartID0")) << "still re-rolled";
}

TEST_F(CostumeCallsTest, SalesPayThePriceRowOfEachSellableCostume)
{
    // Puts 15 and 13 into states that forbid a sale: 15 is locked, and 13 has its element switched
    // on in set 1 without being worn.
    ASSERT_EQ(Result(Call("jq_costume_lock", {{"lGUID", "15"}, {"btLock", "1"}})), "0");
    ASSERT_EQ(Result(Select("1", "13", "0", "1")), "0");
    auto reply = Sell({"11", "15", "13", "12", "17", "999"});
    // The reply holds one answer per GUID in the order sent, so a refused costume does not stop
    // those after it. Index 5 is the GUID nobody owns.
    const auto& parts = reply["DATA"];
    ASSERT_EQ(parts.Count(), 6u);
    // Worn, locked, switched: refused each; the rest sell for rows 101 and 302.
    for (std::size_t i : {0u, 1u, 2u, 5u}) {
        EXPECT_EQ(Field(parts[i], 0, 0, "Result"), "-1") << i;
    }
    EXPECT_EQ(Field(parts[3], 0, 0, "Result"), "0");
    // Each answer carries the balance after its own sale: 5000 + 400 = 5400, then 5400 + 1200 =
    // 6600.
    EXPECT_EQ(Field(parts[3], 1, 0, "Type") + ":" + Field(parts[3], 1, 0, "Count"), "1:5400");
    EXPECT_EQ(Field(parts[3], 2, 0, "Delete GUID"), "12");
    EXPECT_EQ(Field(parts[4], 1, 0, "Count"), "6600");
    EXPECT_EQ(Field(parts[4], 2, 0, "Delete GUID"), "17");
    EXPECT_EQ(Resource("1"), "6600");
    const auto costumes = Costumes();
    EXPECT_EQ(costumes.count("12") + costumes.count("17"), 0u);
    EXPECT_EQ(costumes.count("15"), 1u);

    auto unlocked = Call("jq_costume_lock", {{"lGUID", "15"}, {"btLock", "0"}});
    ASSERT_EQ(Result(unlocked), "0");
    // "1150" is slot 1, GUID 15 and lock 0.
    EXPECT_EQ(Field(unlocked, 1, 0, "Slot Index") + Field(unlocked, 1, 0, "GUID") +
                  Field(unlocked, 1, 0, "Lock"),
              "1150");
    // With the lock off the same costume sells, so the lock was what refused it before.
    EXPECT_EQ(Field(Sell({"15"})["DATA"][0], 0, 0, "Result"), "0");
    EXPECT_EQ(Result(Call("jq_costume_lock", {{"lGUID", "11"}, {"btLock", "2"}})), "-1");
    // When DATA cannot be read as rows there are no answers to list, and the reply is a single
    // base64 "result" at the top level.
    EXPECT_EQ(engine::Base64DecodeText(Call("jq_costume_sell", {{"DATA", "not rows"}})["result"].Text()),
              std::optional<std::string>("-1"));
}

TEST_F(CostumeCallsTest, APurchasePaysTheRowsOdinForANewCostumeOfTheClass)
{
    const std::string character = CharacterSerial("0");
    auto buy = [&](const std::string& shopId, const std::string& classCode = "1") {
        return Call("jq_costume_purchase",
                    {{"lCharNo", character}, {"iClassCode", classCode}, {"iShopID", shopId}});
    };
    ASSERT_EQ(m_server->Get("/control/seed?n=3").status, 200);
    auto reply = buy("9001");
    ASSERT_EQ(Result(reply), "0");
    // The row's price of 500 leaves 1500 of the 2000 odin.
    EXPECT_EQ(Field(reply, 1, 0, "Type") + ":" + Field(reply, 1, 0, "Count"), "2:1500");
    ASSERT_EQ(reply["table2"].Count(), 1u);
    // Joins the seven drawn values into one text for comparing two purchases. The reply is
    // captured by reference, so after the second purchase the same lambda reads the new one.
    auto drawn = [&reply] {
        std::string values = Field(reply, 2, 0, "Element");
        for (const char* key : {"StatID1", "StatID2", "StatID3", "PartID1", "PartID2", "PartID3"}) {
            values += "," + Field(reply, 2, 0, key);
        }
        return values;
    };
    const std::string first = drawn();
    EXPECT_EQ(Field(reply, 2, 0, "Slot Index") + ":" + Field(reply, 2, 0, "Item ID"), "0:5010");
    EXPECT_EQ(Field(reply, 2, 0, "Grade") + ":" + Field(reply, 2, 0, "Upgrade"), "1:1");
    EXPECT_LT(std::stoi(Field(reply, 2, 0, "Element")), 5);
    std::set<std::string> stats;
    std::set<std::string> parts;
    for (const char* digit : {"1", "2", "3"}) {
        const int stat = std::stoi(Field(reply, 2, 0, std::string("StatID") + digit)) - 1;
        EXPECT_TRUE(stat >= 0 && stat < 38 && stat != 5 && stat != 8 && (stat < 21 || stat > 33)) << stat;
        stats.insert(std::to_string(stat));
        parts.insert(Field(reply, 2, 0, std::string("PartID") + digit));
        // A bought costume is worn in none of the three sets, whose keys count from 0, one below
        // the digit.
        EXPECT_EQ(Field(reply, 2, 0, std::string("Gear SET") + std::to_string(std::stoi(digit) - 1)), "0");
    }
    // Three stats and three parts reach six in total only if neither trio has a repeat.
    EXPECT_EQ(stats.size() + parts.size(), 6u) << "distinct stats and parts";
    const std::string guid = Field(reply, 2, 0, "GUID");
    EXPECT_EQ(Costumes().at(guid).at("Item ID"), "5010");

    // The same seed draws the same costume, under a new GUID.
    ASSERT_EQ(m_server->Get("/control/seed?n=3").status, 200);
    reply = buy("9001");
    ASSERT_EQ(Result(reply), "0");
    EXPECT_EQ(drawn(), first);
    EXPECT_NE(Field(reply, 2, 0, "GUID"), guid);

    // Two purchases have left 1000 odin, enough for any of these rows, so the price is not what
    // refuses them. Naming class 2 for row 9002 does not help, because the character sent is still
    // the one in slot 0.
    const struct {
        const char* what;
        std::string shopId, classCode, result;
    } cases[] = {
        {"another class's row", "9002", "1", "-20"},
        {"another class's row named by its own class", "9002", "2", "-20"},
        {"a row switched off", "9003", "1", "-20"},
        {"a row of another tab", "9004", "1", "-20"},
        {"an unknown row", "77", "1", "-20"},
    };
    for (const auto& refused : cases) {
        EXPECT_EQ(Result(buy(refused.shopId, refused.classCode)), refused.result) << refused.what;
    }
    EXPECT_EQ(
        Result(Call("jq_costume_purchase", {{"lCharNo", "1"}, {"iClassCode", "1"}, {"iShopID", "9001"}})),
        "-1")
        << "an unknown character";
    // One odin short has its own code, -50. The character's serial is asked for again because the
    // account has just been rebuilt.
    Prepare({.odin = 499});
    EXPECT_EQ(Result(Call("jq_costume_purchase",
                          {{"lCharNo", CharacterSerial("0")}, {"iClassCode", "1"}, {"iShopID", "9001"}})),
              "-50");
    EXPECT_EQ(Resource("2"), "499");
    // The six prepared costumes: the rebuild dropped the two bought before it, and the refused
    // purchase added none.
    EXPECT_EQ(Costumes().size(), 6u);
}

} // namespace
