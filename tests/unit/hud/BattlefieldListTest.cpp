// The battlefield list's team lists, fed by the panel's join and leave notices.
#include <gtest/gtest.h>

#include "game/hud/JQ_NotifyType.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/units/JQ_RelationType.h"
#include "tests/unit/hud/PanelFixture.h"

namespace solvane::testing {
namespace {

class BattlefieldListTest : public PanelTest {
protected:
    std::vector<std::int64_t> Ids(const std::vector<Ref<JQ_CharacterCtrl>>& vList) const
    {
        std::vector<std::int64_t> lIds;
        for (const auto& vChar : vList) {
            lIds.push_back(vChar->a_lUnitID());
        }
        return lIds;
    }
};

TEST_F(BattlefieldListTest, JoinsSortPlayersByTeamAndOtherTeamsStayOut)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    auto vList = m_vPanel->a_vBattlefieldPlayerListCtrl();
    ASSERT_TRUE(vList);
    // Before the main character is known a join is not listed.
    auto vEarly = Char(200, 1);
    EXPECT_FALSE(vList->Notify(JQ_NotifyType::Join, 200));
    EXPECT_TRUE(vList->a_vTEAMRED().empty());

    EXPECT_FALSE(vList->Notify(JQ_NotifyType::Join, kMe));
    auto vRed = Char(201, 1);
    auto vBlue = Char(202, 0);
    auto vStray = Char(203, 5);
    for (std::int64_t lUnitID : {201, 202, 203, 201, 200}) {
        vList->Notify(JQ_NotifyType::Join, lUnitID);
    }
    // A second join of the same player moves it to the end, never twice.
    EXPECT_EQ(Ids(vList->a_vTEAMRED()), (std::vector<std::int64_t>{201, 200}));
    EXPECT_EQ(Ids(vList->a_vTEAMBLUE()), (std::vector<std::int64_t>{202}));
    EXPECT_EQ(vRed->a_eRelationType(), JQ_RelationType::enemy);
    EXPECT_EQ(vBlue->a_eRelationType(), JQ_RelationType::alliance);
    EXPECT_EQ(vStray->a_eRelationType(), JQ_RelationType::alliance);
    EXPECT_EQ(vList->GetMyTeamCount(), 1);

    vList->Notify(JQ_NotifyType::Quit, 201);
    vList->Notify(JQ_NotifyType::Quit, 203);
    EXPECT_EQ(Ids(vList->a_vTEAMRED()), (std::vector<std::int64_t>{200}));
    EXPECT_EQ(Ids(vList->a_vTEAMBLUE()), (std::vector<std::int64_t>{202}));
}

} // namespace
} // namespace solvane::testing
