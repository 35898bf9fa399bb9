// The ranking frame: its header and rows from an answer, and the paging, which moves
// only with the answer of the page asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildRankInnerFrame.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "tests/unit/guild/GuildListFixture.h"

namespace solvane::testing {
namespace {

// The panel, the scroll view and the second label are null on purpose: the frame has to work
// without them. Page starts at "1", the text expected while no answer has moved the page.
constexpr const char* kFrame =
    R"({"name": "frame_guild_rank", "components": [{"class": "JQ_GuildRankInnerFrame",
  "fields": {"m_vPanel": null, "m_vScrollView": null, "m_vGrid": "#Grid:Grid", "m_vSymbol": [],
    "m_vLabels": ["#Name:Label", null, "#GuildHonor:Label", "#MyHonor:Label", "#Refresh:Label", "#Page:Label"]}}],
  "children": [{"name": "Grid", "components": [{"class": "Grid"}]},
    {"name": "Name", "components": [{"class": "Label"}]}, {"name": "GuildHonor", "components": [{"class": "Label"}]},
    {"name": "MyHonor", "components": [{"class": "Label"}]}, {"name": "Refresh", "components": [{"class": "Label"}]},
    {"name": "Page", "components": [{"class": "Label", "fields": {"m_text": "1"}}]}]})";

// Opening the frame or pressing a paging button records a "rank" load on the account. Answer()
// then hands rows straight to the frame, and a test can leave it out to stand for a load that
// failed.
class GuildRankFrameTest : public GuildListScreenTest {
protected:
    Templates ScreenTemplates() const override { return {{"Prefabs/Test/frame_guild_rank", kFrame}}; }

    void SetUp() override
    {
        GuildListScreenTest::SetUp();
        auto vGuild = Shared<JQ_Guild>::Make();
        m_vAccount->a_vGuild(vGuild);
        m_vView = engine::Object::Create("View")->AddComponent<JQ_GuildBaseViewJoinOk>();
        m_vFrame = Spawn("Prefabs/Test/frame_guild_rank")->GetComponent<JQ_GuildRankInnerFrame>();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null frame.
        ASSERT_TRUE(m_vFrame);
    }

    // Builds consecutive ranks: Page(21, 20) gives 21 to 40, the second page of twenty. A count of
    // 0 gives an empty page.
    static std::vector<Shared<JQ_GuildRankingDATA>> Page(int iFirstRank, int iCount)
    {
        std::vector<Shared<JQ_GuildRankingDATA>> vRows;
        for (int i = 0; i < iCount; ++i) {
            auto vRow = Shared<JQ_GuildRankingDATA>::Make();
            vRow->a_iRank(iFirstRank + i);
            vRow->a_strGuildName("Guild " + std::to_string(iFirstRank + i));
            vRows.push_back(vRow);
        }
        return vRows;
    }

    // Answers the last page load as the server would.
    void Answer(int iFirstRank, int iCount, int iSecond = 0)
    {
        // An answer makes sense only after a load, so a frame that never asked fails here and gets
        // no rows.
        const auto vCalls = m_vAccount->Calls("rank");
        ASSERT_FALSE(vCalls.empty());
        m_vFrame->OnGuildRankingResponse(Page(iFirstRank, iCount), 1, 500, 40, iSecond, 3);
    }

    Ref<engine::Object> Grid() const { return m_vFrame->GetObject()->Find("Grid"); }

    Ref<JQ_GuildBaseViewJoinOk> m_vView;
    Ref<JQ_GuildRankInnerFrame> m_vFrame;
};

TEST_F(GuildRankFrameTest, AnAnswerFillsTheHeaderAndOneRowAGuild)
{
    m_vFrame->ResetInnerFrame(m_vView);
    // A day, an hour, a minute and a second: the day is dropped.
    Answer(1, 4, 90061);
    const auto vRoot = m_vFrame->GetObject();
    // 90061 seconds are 86400 + 3600 + 60 + 1; without the day, 3661 remain and read as 1h1m1s.
    EXPECT_EQ(Text(vRoot, "Refresh"), "1h1m1s");
    EXPECT_EQ(Text(vRoot, "GuildHonor"), "500");
    EXPECT_EQ(Text(vRoot, "MyHonor"), "40");
    // Rows are named by index from 0 while ranks start at 1, so child "2" is rank 3 and child "3"
    // is rank 4.
    EXPECT_EQ(ChildNames(Grid()), (std::vector<std::string>{"0", "1", "2", "3"}));
    auto vThird = Grid()->Find("2");
    auto vFourth = Grid()->Find("3");
    // Rank 3 is the last one shown with a sprite; rank 4 falls back to its number as text.
    EXPECT_TRUE(Shown(vThird, "Top3Above"));
    EXPECT_EQ(vThird->Find("Top3Above")->GetComponent<engine::Sprite>()->SpriteName(), "rank_3");
    EXPECT_FALSE(Shown(vFourth, "Top3Above"));
    EXPECT_EQ(Text(vFourth, "Top3Below"), "4");
}

TEST_F(GuildRankFrameTest, ThePageMovesWithItsAnswerAndNotBefore)
{
    // Opening the frame makes the first load. The press on the previous button that follows must
    // only show a message, which is why the count is still one after the answer.
    m_vFrame->ResetInnerFrame(m_vView);
    m_vFrame->DoPrevPage();
    EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"first page"});
    Answer(1, 20);
    ASSERT_EQ(m_vAccount->Calls("rank").size(), 1u);

    m_vFrame->DoNextPage();
    ASSERT_EQ(m_vAccount->Calls("rank").size(), 2u);
    // Pages count from 0 in the request, so the second page is asked for as 1, while the label
    // shows the page plus one.
    EXPECT_EQ(m_vAccount->Calls("rank")[1].vValues, std::vector<std::int64_t>{1});
    EXPECT_EQ(m_vFrame->a_iCurrentPage(), 0) << "no answer yet";
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Page"), "1");

    // The load failed: the next press asks for the same page again, not the one after.
    m_vFrame->DoNextPage();
    EXPECT_EQ(m_vAccount->Calls("rank")[2].vValues, std::vector<std::int64_t>{1});
    // A full last page: the page after it comes back empty, and the list ends there.
    Answer(21, 20);
    EXPECT_EQ(m_vFrame->a_iCurrentPage(), 1);
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Page"), "2");
    m_vFrame->DoNextPage();
    Answer(41, 0);
    EXPECT_EQ(Text(m_vFrame->GetObject(), "Page"), "3");
    EXPECT_TRUE(ChildNames(Grid()).empty());
    m_vFrame->DoNextPage();
    EXPECT_EQ(m_vScreen->m_vMessages.back(), "last page");
    // The four loads are the opening one, page 1 asked for twice, and page 2. The press after the
    // empty page must add none.
    EXPECT_EQ(m_vAccount->Calls("rank").size(), 4u);
}

} // namespace
} // namespace solvane::testing
