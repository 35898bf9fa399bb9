// The stand-in charges keys by the server clock as the client counts them: one more for
// each charge period since the charge time, up to the limit, the charge time moving on
// by the periods counted; territory keys refill whole. A start spends what was charged.

#include "SocialServer.h"

namespace {

using namespace social;

constexpr const char* kRaidStage = "100103";
constexpr const char* kNormalArmourRow = "206102";

class LedgerChargeTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        charts.Set("JQ_STAGE_CHART", Packed({{{"iID", kRaidStage}, {"btType", "5"}, {"iMission", "2"}}}));
        // Raid and territory keys charge one an hour up to 3; support points never charge.
        charts.Set("JQ_RESOURCE_ITEM_CHART",
                   Packed({{{"iID", "302"}, {"iCountMAX", "100"}, {"iChargeTime", "0"}},
                           {{"iID", "305"}, {"iCountMAX", "3"}, {"iChargeTime", "60"}},
                           {{"iID", "307"}, {"iCountMAX", "3"}, {"iChargeTime", "60"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_charge_chart.vorp", "jq_charge_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
    }

    // An account holding count of one resource, charged last at maxTime.
    std::string Holder(const std::string& id, const std::string& type, const std::string& count,
                       const std::string& maxTime)
    {
        return Prepare(id, id,
                       R"("tables": {"2": [{"Type": ")" + type + R"(", "Count": ")" + count +
                           R"(", "MaxTime": ")" + maxTime + R"("}]}, "characters": [{"slot": 0}])");
    }

    // The count and the charge time of a resource, as the data load tells them.
    std::pair<std::string, std::string> Held(const std::string& account, const std::string& type)
    {
        for (const auto& row : LoadedTable(Server(), account, 2)) {
            if (row.at("Type") == type) {
                return {row.at("Count"), row.at("MaxTime")};
            }
        }
        return {"none", "none"};
    }

    std::string StartRaid(const std::string& account)
    {
        return Result(Call("jq_pve_stage_start", {{"TOKEN", "01"},
                                                  {"strDeviceID", "d"},
                                                  {"lAccNo", account},
                                                  {"lCharNo", CharacterOf(account)},
                                                  {"iStageID", kRaidStage},
                                                  {"btGoodsType", "0"},
                                                  {"iRate", kNormalArmourRow},
                                                  {"btTutorial", "0"}}));
    }
};

// The clock stands at 2030-01-10 09:30:00.
TEST_F(LedgerChargeTest, AKeyBelowItsLimitGainsOneForEachPeriodPassed)
{
    struct Case {
        const char* what;
        const char* type;
        const char* count;
        const char* maxTime;
        const char* heldCount;
        const char* heldTime;
    } const cases[] = {
        {"no period yet", "305", "1", "2030-01-10 09:00:00", "1", "2030-01-10 09:00:00"},
        {"one period", "305", "1", "2030-01-10 08:25:00", "2", "2030-01-10 09:25:00"},
        {"three periods", "305", "0", "2030-01-10 06:00:00", "3", "2030-01-10 09:00:00"},
        {"more than the limit takes", "305", "1", "2030-01-09 00:00:00", "3", "2030-01-09 02:00:00"},
        {"at the limit", "305", "3", "2020-01-01 00:00:00", "3", "2020-01-01 00:00:00"},
        {"above the limit", "305", "5", "2020-01-01 00:00:00", "5", "2020-01-01 00:00:00"},
        {"a charge time to come", "305", "0", "2099-01-01 00:00:00", "0", "2099-01-01 00:00:00"},
        {"territory keys refill whole", "307", "0", "2030-01-10 08:25:00", "3", "2030-01-10 09:25:00"},
        {"territory keys wait a period", "307", "1", "2030-01-10 09:00:00", "1", "2030-01-10 09:00:00"},
        {"no charge time in the chart", "302", "5", "2020-01-01 00:00:00", "5", "2020-01-01 00:00:00"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string account = Holder("holder" + std::to_string(n++), c.type, c.count, c.maxTime);
        EXPECT_EQ(Held(account, c.type), std::make_pair(std::string(c.heldCount), std::string(c.heldTime)))
            << c.what;
    }
    // Read again, nothing more is counted.
    const std::string again = Holder("again", "305", "1", "2030-01-10 08:25:00");
    Held(again, "305");
    EXPECT_EQ(Held(again, "305"), std::make_pair(std::string("2"), std::string("2030-01-10 09:25:00")));
    // Without a charge time the key counts from the smallest date.
    EXPECT_EQ(Held(Holder("timeless", "305", "0", ""), "305").first, "3");
}

TEST_F(LedgerChargeTest, AStartSpendsTheChargedKeyAndTheNextWaitsForItsPeriod)
{
    // The last key charged, spent: the charge time stays where the charge left it.
    const std::string last = Holder("last", "305", "0", "2030-01-10 08:25:00");
    EXPECT_EQ(StartRaid(last), "0");
    EXPECT_EQ(Held(last, "305"), std::make_pair(std::string("0"), std::string("2030-01-10 09:25:00")));
    EXPECT_EQ(StartRaid(last), "-30");
    SetClock("2030-01-10 10:25:00");
    EXPECT_EQ(StartRaid(last), "0");
    EXPECT_EQ(Held(last, "305").first, "0");

    // Charged up to the limit and spent: the charge starts again now.
    const std::string full = Holder("full", "305", "2", "2030-01-10 09:20:00");
    EXPECT_EQ(StartRaid(full), "0");
    const auto [count, maxTime] = Held(full, "305");
    EXPECT_EQ(count, "2");
    EXPECT_EQ(maxTime.rfind("2030-01-10 10:25", 0), 0u) << maxTime;
}

} // namespace
