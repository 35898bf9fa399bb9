// The arena's rank lists: the league list first whatever was shown, the base data asked
// for one character after another and ended by hiding the window, the rows' medals and
// texts, the tabs, and the detail flag of the row that asked last.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/pvp/JQ_ArenaRankListItemCtrl.h"
#include "tests/unit/pvp/ArenaFixture.h"

namespace solvane::testing {
namespace {

using Kind = JQ_ArenaPrepareCtrl::JQ_RankTabKind;

class ArenaRankTest : public ArenaTest {
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        LoadCharts({});
        Open();
    }

    void Fill(std::vector<Shared<JQ_ArenaRankITEMINFO>> vLeague,
              std::vector<Shared<JQ_ArenaRankITEMINFO>> vAll)
    {
        m_vAccount->StartRoutine(m_vArena->SetRankList(std::move(vLeague), std::move(vAll), 125.0f));
        Frames(1);
    }

    std::string RowText(std::size_t iRow, const std::string& strChild) const
    {
        auto vRow = m_vArena->a_vRankingITEMs().at(iRow);
        return vRow->GetObject()->Find(strChild)->GetComponent<engine::Label>()->Text();
    }

    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> vNames;
        for (const auto& vRow : m_vArena->a_vRankingITEMs()) {
            vNames.push_back(vRow->nickname());
        }
        return vNames;
    }

    int BaseCalls() const
    {
        int iCount = 0;
        for (const auto& strName : m_vAccount->Names()) {
            iCount += strName == "charbase" ? 1 : 0;
        }
        return iCount;
    }
};

TEST_F(ArenaRankTest, TheLeagueListShowsFirstAndItsCharactersAreAskedForOneByOne)
{
    m_vArena->OnAllRankTab();
    Fill({Info(1, 5, 50, "Ann"), Info(4, 6, 60, "Bob")}, {Info(1, 7, 70, "Cid"), Info(2, 5, 50, "Ann")});
    EXPECT_EQ(m_vArena->a_eRankTabKind(), Kind::League)
        << "the league tab even after the overall one was chosen";
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_TRUE(Shown("T0"));
    EXPECT_FALSE(Shown("T1"));
    EXPECT_EQ(m_vArena->a_vRankingITEMs()[1]->GetObject()->Name(), "4") << "a row is named by its rank";
    EXPECT_EQ(RowText(1, "Nick"), "Bob");
    EXPECT_EQ(RowText(1, "Score"), "96 pts 7W 3L");
    EXPECT_EQ(RowText(1, "Level"), "Lv.1") << "no base data yet: the level of 0 experience";
    EXPECT_EQ(Text("Refresh"), "02:04") << "125 s, one frame later";

    // Rank 1 shows the medal, rank 4 the number.
    auto vFirst = m_vArena->a_vRankingITEMs()[0]->GetObject();
    EXPECT_TRUE(vFirst->Find("Medal")->IsActiveSelf());
    EXPECT_FALSE(vFirst->Find("Number")->IsActiveSelf());
    EXPECT_EQ(vFirst->Find("Medal")->GetComponent<engine::Sprite>()->SpriteName(), "rank_1");
    auto vFourth = m_vArena->a_vRankingITEMs()[1]->GetObject();
    EXPECT_FALSE(vFourth->Find("Medal")->IsActiveSelf());
    EXPECT_TRUE(vFourth->Find("Number")->IsActiveSelf());
    EXPECT_EQ(RowText(1, "Rank"), "4");

    // One call at a time, league list first; a character in both lists twice.
    EXPECT_EQ(BaseCalls(), 1);
    EXPECT_EQ(m_vAccount->m_vCalls[0].vArgs, (std::vector<std::int64_t>{1, 50}));
    for (int i = 1; i <= 4; ++i) {
        m_vAccount->m_iReleasedBaseCalls = i;
        Frames(3);
    }
    EXPECT_EQ(BaseCalls(), 4);
    EXPECT_EQ(m_vAccount->m_vCalls[2].vArgs[1], 70);

    // A reply for a character in both lists updates both; only the shown row redraws.
    // The level rows hold 100 and 300 more experience each: 450 is level 3.
    m_vArena->SetINFO(5, 50, 450, JQ_ClassType::blade);
    EXPECT_EQ(RowText(0, "Level"), "Lv.3");
    auto vAnn = m_vArena->a_vRankingITEMs()[0]->GetObject();
    EXPECT_TRUE(vAnn->Find("C3")->IsActiveSelf());
    EXPECT_FALSE(vAnn->Find("C1")->IsActiveSelf());
    EXPECT_EQ(m_vArena->a_vRanks(Kind::All)[1]->a_lExp(), 450);
    m_vArena->OnAllRankTab();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Cid", "Ann"}));
    EXPECT_TRUE(Shown("T1"));
    EXPECT_FALSE(Shown("T0"));
    EXPECT_EQ(RowText(1, "Level"), "Lv.3");
    // Choosing the shown tab again rebuilds nothing.
    auto vShown = m_vArena->a_vRankingITEMs()[0];
    m_vArena->OnAllRankTab();
    EXPECT_TRUE(m_vArena->a_vRankingITEMs()[0] == vShown);
}

TEST_F(ArenaRankTest, HidingTheWindowEndsTheSequenceAndClosingEmptiesTheLists)
{
    Fill({Info(1, 5, 50, "Ann"), Info(2, 6, 60, "Bob"), Info(3, 8, 80, "Dan")}, {});
    ASSERT_EQ(BaseCalls(), 1);
    m_vArena->OnClose();
    m_vAccount->m_iReleasedBaseCalls = 3;
    Frames(5);
    EXPECT_EQ(BaseCalls(), 1) << "no call after the window hid";
    EXPECT_TRUE(m_vArena->a_vRankingITEMs().empty());
    EXPECT_TRUE(m_vArena->a_vRanks(Kind::League).empty());
    EXPECT_EQ(m_vArena->a_eRankTabKind(), Kind::Count);
    auto vGrid = m_vRoot->Find("Area/List/Grid");
    EXPECT_TRUE(ChildNamesOf(vGrid).empty());
    EXPECT_FALSE(vGrid->GetComponent<engine::Grid>()->IsRepositionPending());
    EXPECT_EQ(m_vRoot->Find("Area/List")->LocalPosition(), glm::vec3(0.0f, -17.0f, 0.0f));
    // A reply already on its way finds nothing to change.
    m_vArena->SetINFO(5, 50, 350, JQ_ClassType::blade);
    EXPECT_TRUE(m_vArena->a_vRanks(Kind::League).empty());
}

TEST_F(ArenaRankTest, OnlyTheRowThatAskedLastWaitsForTheDetails)
{
    Fill({Info(1, 5, 50, "Ann"), Info(2, 6, 60, "Bob")}, {});
    auto vAnn = m_vArena->a_vRankingITEMs()[0];
    auto vBob = m_vArena->a_vRankingITEMs()[1];
    // The row is marked before its call goes out: an answer may come at once.
    bool bMarkedWhenAsked = false;
    m_vAccount->m_onPowerInfo = [&] { bMarkedWhenAsked = vAnn->isDetailShow(); };
    vAnn->OnClickDetailInfo();
    m_vAccount->m_onPowerInfo = nullptr;
    EXPECT_TRUE(bMarkedWhenAsked);
    Frames(1);
    EXPECT_TRUE(vAnn->isDetailShow());
    EXPECT_EQ(m_vAccount->Names().back(), "powerinfo");
    EXPECT_EQ(m_vAccount->m_vCalls.back().vArgs, (std::vector<std::int64_t>{1, 50}));
    // Ann's answer failed; Bob asks: only Bob's flag stands.
    vBob->OnClickDetailInfo();
    EXPECT_FALSE(vAnn->isDetailShow());
    EXPECT_TRUE(vBob->isDetailShow());
    // Outside the town the answer shows nothing and leaves the flag.
    m_vArena->ShowDetailInfo({}, {}, {}, {}, 0, JQ_GearSetType{}, JQ_ClassType::burster, "", 0);
    EXPECT_TRUE(vBob->isDetailShow());
}

TEST_F(ArenaRankTest, AnEmptyTabSaysSoAndAFilledOneDoesNot)
{
    EXPECT_FALSE(Shown("Empty")) << "nothing is said before the lists arrive";
    Fill({Info(1, 5, 50, "Ann")}, {});
    EXPECT_FALSE(Shown("Empty"));
    m_vAccount->m_iReleasedBaseCalls = 5;
    Frames(5);
    EXPECT_EQ(BaseCalls(), 1);
    m_vArena->OnAllRankTab();
    EXPECT_TRUE(m_vArena->a_vRankingITEMs().empty());
    EXPECT_TRUE(Shown("Empty"));
    m_vArena->OnLeagueRankTab();
    EXPECT_FALSE(Shown("Empty"));
}

TEST_F(ArenaRankTest, AnEmptyLeagueSaysSoOnOpening)
{
    Fill({}, {Info(1, 7, 70, "Cid")});
    EXPECT_EQ(m_vArena->a_eRankTabKind(), Kind::League);
    EXPECT_TRUE(Shown("Empty"));
}

} // namespace
} // namespace solvane::testing
