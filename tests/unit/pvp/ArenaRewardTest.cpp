// The weekly reward popup: a league's ten lines with their icons, the picker's marks,
// the time left, and leagues whose rows are not ten.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "game/pvp/JQ_ArenaRewardCtrl.h"
#include "tests/unit/pvp/ArenaFixture.h"

namespace solvane::testing {
namespace {

// Draws the weekly reward popup from reward chart rows and checks its labels, icons and league
// marks through the names of its child objects. Each test loads the charts first. The popup test
// then creates the popup, sets the remaining time and resets it to a league, since the labels are
// read as that reset left them. The helpers share the popup root that Make stores, so Make has to
// run before any of them.
class ArenaRewardTest : public ArenaTest {
protected:
    // A failed EXPECT_TRUE does not stop the function, so a missing root is returned as null and
    // the calling test has to assert on the result.
    Ref<JQ_ArenaRewardCtrl> Make()
    {
        m_vPopupRoot = m_vScreen->AddDynamicUI(JQ_ArenaPrepareCtrl::m_strRewardPopupUI);
        EXPECT_TRUE(m_vPopupRoot);
        return m_vPopupRoot ? m_vPopupRoot->GetComponent<JQ_ArenaRewardCtrl>() : nullptr;
    }

    std::string Label(const std::string& strName) const
    {
        return m_vPopupRoot->Find(strName)->GetComponent<engine::Label>()->Text();
    }
    bool On(const std::string& strName) const { return m_vPopupRoot->Find(strName)->IsActiveSelf(); }

    Ref<engine::Object> m_vPopupRoot;
};

TEST_F(ArenaRewardTest, ALeagueShowsItsTenLinesByGradeAndThePickerMarksIt)
{
    auto vRewards = LeagueRewards(0, 0);
    auto vMaster = LeagueRewards(6, 100);
    vRewards.insert(vRewards.end(), vMaster.begin(), vMaster.end());
    // Nine rows for silver, eleven for gold: neither replaces the lines.
    for (int iGrade = 1; iGrade <= 9; ++iGrade) {
        vRewards.push_back({{"iID", std::to_string(200 + iGrade)},
                            {"btLeague", "1"},
                            {"btGrade", std::to_string(iGrade)},
                            {"iRewardGold", "1"},
                            {"btRewardType", "0"}});
    }
    for (int iGrade = 1; iGrade <= 11; ++iGrade) {
        vRewards.push_back({{"iID", std::to_string(300 + iGrade)},
                            {"btLeague", "2"},
                            {"btGrade", std::to_string(iGrade)},
                            {"iRewardGold", "1"},
                            {"btRewardType", "0"}});
    }
    LoadCharts(vRewards);
    auto vPopup = Make();
    ASSERT_TRUE(vPopup);
    // 172830 seconds are 2 days, 0 hours, 0 minutes and 30 seconds.
    vPopup->a_fRewardRemainTime(2 * 86400 + 30);
    vPopup->ResetWeeklyRewardCtrl(JQ_ArenaLeagueType::Bronze);
    EXPECT_EQ(Label("Title"), "Bronze");
    EXPECT_EQ(Label("Time"), "2d left") << "only the days part";
    // Marks are numbered by league value, Bronze 0 to Master 6; line objects count from 0, so
    // grade 10 is V9.
    EXPECT_TRUE(On("M0"));
    EXPECT_FALSE(On("M6"));
    // Line 1 is grade 1 (gold 1000), line 2 grade 2 (odin 20), line 10 grade 10 (odin 100).
    EXPECT_EQ(Label("N0"), "text_key_ui_gold");
    EXPECT_EQ(Label("V0"), "1,000");
    EXPECT_TRUE(On("G0"));
    EXPECT_FALSE(On("O0"));
    EXPECT_EQ(Label("N1"), "text_key_ui_ziro");
    EXPECT_EQ(Label("V1"), "20");
    EXPECT_FALSE(On("G1"));
    EXPECT_TRUE(On("O1"));
    EXPECT_EQ(Label("V9"), "100");

    vPopup->OnClickMaster();
    EXPECT_EQ(Label("Title"), "Master");
    EXPECT_TRUE(On("M6"));
    EXPECT_FALSE(On("M0"));
    // Bronze shows the same amount here, so the title, the mark and the selected league are what
    // prove the switch.
    EXPECT_EQ(Label("V0"), "1,000");
    EXPECT_EQ(vPopup->a_eCurrentSelectedLeague(), JQ_ArenaLeagueType::Master);

    for (const auto eLeague :
         {JQ_ArenaLeagueType::Silver, JQ_ArenaLeagueType::Gold, JQ_ArenaLeagueType::None}) {
        vPopup->ResetWeeklyRewardCtrl(eLeague);
        EXPECT_EQ(Label("V1"), "20") << static_cast<int>(eLeague);
        EXPECT_TRUE(On("O1")) << static_cast<int>(eLeague);
    }
    EXPECT_EQ(Label("Title"), "Gold") << "a league outside the seven keeps the title";
    // Gold's mark M2 must have gone out too, although its title stayed.
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(On("M" + std::to_string(i))) << i;
    }

    // The picker opens and closes with its button; choosing a league leaves it open.
    vPopup->OnTierChange();
    EXPECT_TRUE(On("Picker"));
    vPopup->OnClickBronze();
    EXPECT_TRUE(On("Picker"));
    vPopup->OnTierChange();
    EXPECT_FALSE(On("Picker"));
}

TEST_F(ArenaRewardTest, OutsideTheTownTheGaugeOpensNothing)
{
    // With Bronze's rows loaded, an empty request box cannot be put down to missing rewards.
    LoadCharts(LeagueRewards(0, 0));
    Open();
    // Outside the town nothing opens.
    m_vArena->OnWeeklyRewarLook();
    EXPECT_FALSE(m_vArena->a_vRequestMsgUI());
}

} // namespace
} // namespace solvane::testing
