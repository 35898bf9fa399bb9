/*
 * Checks the helpers that damage a server reply on purpose: bending its content, swelling a table,
 * cutting it short and choosing which request is hit. The content tests feed one small
 * Base64-valued reply to the helpers and parse what comes back, so a damaged reply must still be
 * valid JSON. Seeds stand in for chance, which makes every result repeatable. Input that offers
 * nothing to damage has to come back unchanged.
 */
#include <gtest/gtest.h>

#include <set>

#include "devserver/Faults.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace devserver {
namespace {

std::string SampleReply()
{
    auto text = [](std::string_view plain) { return "\"" + engine::Base64Encode(plain) + "\""; };
    return "{\"result\":" + text("0") + ",\"table0\":[{\"Result\":" + text("0") +
           ",\"Gold\":" + text("1200") + ",\"Name\":" + text("Wanderer") +
           "}],\"table1\":[{\"Slot\":" + text("1") + "}]}";
}

TEST(FaultsTest, EverySeedTellsOneLieOfItsKind)
{
    const std::string honest = SampleReply();
    std::set<std::string> told;
    for (int seed = 0; seed < 30; ++seed) {
        const std::string lie = TellLie(honest, seed);
        EXPECT_NE(lie, honest) << "seed " << seed;
        const auto tree = engine::Json::Parse(lie);
        ASSERT_TRUE(tree.Ok()) << lie;
        told.insert(lie);
    }
    // Keys dropped, tables emptied and numbers bent in several places.
    EXPECT_GT(told.size(), 5U);
    // The same seed must give the same lie, or a failure seen once could not be replayed.
    EXPECT_EQ(TellLie(honest, 7), TellLie(honest, 7));
}

TEST(FaultsTest, AReplyWithNothingToLieAboutStaysAsItWas)
{
    EXPECT_EQ(TellLie("{}", 3), "{}");
    EXPECT_EQ(TellLie("not json", 3), "not json");
}

TEST(FaultsTest, ASwellGrowsTheNamedTableByItsOwnRowsAndLeavesTheRest)
{
    const auto parsed = engine::Json::Parse(SwellTable(SampleReply(), 1, 5000));
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.tree["table1"].Count(), 5000U);
    EXPECT_EQ(parsed.tree["table1"][4999].ToText(), parsed.tree["table1"][0].ToText());
    EXPECT_EQ(parsed.tree["table0"].Count(), 1U);
    // No rows to repeat, or no such table: the reply as it was.
    EXPECT_EQ(SwellTable(SampleReply(), 2, 5000), SampleReply());
    EXPECT_EQ(SwellTable("not json", 1, 5000), "not json");
}

TEST(FaultsTest, ACutSendsSomeButNeverAll)
{
    for (int seed = 0; seed < 50; ++seed) {
        const auto cut = CutPoint(100, seed);
        EXPECT_GE(cut, 1U);
        EXPECT_LT(cut, 100U);
    }
    // One byte cannot be split, so the lower bound of 1 wins over sending less than everything.
    EXPECT_EQ(CutPoint(1, 4), 1U);
}

TEST(FaultsTest, SkippedRequestsGoByBeforeTheFaultHits)
{
    FaultSwitches faults;
    // With skip 2 and times 1 the four calls give no, no, yes, no.
    faults.Set("jq_login", Fault{.kind = FaultKind::Lie, .times = 1, .skip = 2});
    EXPECT_FALSE(faults.Take("jq_login"));
    EXPECT_FALSE(faults.Take("jq_login"));
    EXPECT_TRUE(faults.Take("jq_login"));
    EXPECT_FALSE(faults.Take("jq_login"));
}

} // namespace
} // namespace devserver
