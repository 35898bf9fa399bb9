// A stage's drop list with jackpot flags: each flagged entry opens the jackpot popup with
// its resource row and the amount gained; unflagged entries and refused gains open none.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/net/packets/CS_MONITEMDROP_ACK.h"
#include "tests/unit/stage/PlaySceneFixture.h"

// A play scene that notes the jackpot popups it is asked to open.
class JQ_JackPotPlayProbe : public JQ_PlaySceneProbe {
    ENGINE_CLASS(JQ_JackPotPlayProbe, JQ_PlaySceneProbe)
public:
    void AddJackPotUI(Shared<JQ_ResourceData> vResourceData, int iCount) override
    {
        m_vJackPots.emplace_back(vResourceData ? vResourceData->a_eType() : JQ_ResourceType::count, iCount);
    }
    std::vector<std::pair<JQ_ResourceType, int>> m_vJackPots;
};

ENGINE_DESCRIBE(JQ_JackPotPlayProbe)

namespace {

using solvane::testing::PlayStageRow;

constexpr int kSubjugate = 30100;

class JackPotDropTest : public solvane::testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        PlaySceneTest::SetUp();
        WritePatched("jq_item_chart",
                     {{"JQ_RESOURCE_ITEM_CHART",
                       {{{"iID", "1"}, {"iType", "101"}, {"strIconKey", "icon_stone_fire"}},
                        {{"iID", "2"}, {"iType", "106"}, {"strIconKey", "icon_magicstone"}}}}});
        LoadStages({PlayStageRow(kSubjugate, JQ_StageType::subjugate, {{"btUseNET", "1"}})});
        JQ_ResMGR::a_inst()->a_iCurrentStageID(kSubjugate);
        m_vProbe = engine::Object::Create("Play")->AddComponent<JQ_JackPotPlayProbe>();
        m_vProbe->MakeMaterialLog();
    }

    Ref<JQ_JackPotPlayProbe> m_vProbe;
};

TEST_F(JackPotDropTest, FlaggedDropsOpenTheJackpotWithTheirGain)
{
    auto vDrops = Shared<CS_MONITEMDROP_ACK>::Make();
    vDrops->lstType = {101, 106, 106, 101};
    vDrops->lstCount = {1, 1, 1, 1};
    vDrops->lstJackPot = {true, false, true, true};
    // The last one was not gained: it opens nothing.
    vDrops->lstGain = {3, 7, 2500000, 0};
    m_vProbe->OnCS_MONITEMDROP_ACK(vDrops);
    EXPECT_EQ(m_vProbe->m_vJackPots,
              (std::vector<std::pair<JQ_ResourceType, int>>{{JQ_ResourceType::fire_halcon, 3},
                                                            {JQ_ResourceType::magicstone, 2500000}}));
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::magicstone), 2500007);
}

} // namespace
