// The buff strip on a play scene: which buffs a stage shows, removal, expiry, the pause
// correction, clearing and the damage and gold answers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_BuffItemCtrl.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/support/UiTest.h"
#include "tests/unit/hud/PanelFixture.h"

// The account of these tests: the buff list calls are counted, not sent.
class JQ_BuffTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_BuffTestAccount, JQ_AccountCtrl)
public:
    // Counts a request for the buff list and ends. onFinish is never called and no list is
    // applied, so an expired icon stays as it is and the tests can see how often it asked.
    engine::Routine DoAPI_LOAD_BUFF(Shared<Callback> onFinish) override
    {
        ++m_iLoads;
        co_return;
    }
    int m_iLoads = 0;
};

ENGINE_DESCRIBE(JQ_BuffTestAccount)

namespace solvane::testing {
namespace {

constexpr int kMission = 10101;
constexpr int kSubjugate = 20101;
constexpr int kBattlefield = 30101;

// The strip's panel, scroll view and grid all sit under Scroll, which starts at x = 30. Icons
// become children of Scroll/Grid, where Shown looks for them. The clear test moves Scroll away to
// see it brought back.
constexpr const char* kStrip =
    R"({"name": "ui_buff_mgr", "components": [{"class": "JQ_BuffMgrCtrl", "fields": {
    "m_vBuffMgrPanel": "#Scroll", "m_vBuffMgrScrollView": "#Scroll", "m_vBuffMgrGrid": "#Scroll/Grid"}}],
    "children": [{"name": "Scroll", "position": [30, 0, 0], "components": [{"class": "Panel", "fields": {"m_clipping": 1}},
                 {"class": "ScrollView"}], "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})";

constexpr const char* kIcon =
    R"({"name": "ui_item_buff", "components": [{"class": "JQ_BuffItemCtrl", "fields": {
    "m_vBuffIcon": "#Icon"}}], "children": [{"name": "Icon", "components": [{"class": "Sprite"}]}]})";

constexpr const char* kDebuff =
    R"({"name": "popup_gold_debuff_display", "components": [{"class": "JQ_GoldDebuffCtrl"}]})";

class BuffStripTest : public PlaySceneTest {
protected:
    // Calls WorldTest::SetUp and not PlaySceneTest::SetUp, and builds the global object here, so
    // the account in the scene is the counting one. The templates are written before the world is
    // set up.
    void SetUp() override
    {
        UseFreshPackageFolder();
        WriteBuiltInTemplates({{"Prefabs/UI/Common/ui_buff_mgr", kStrip},
                               {"Prefabs/UI/Common/ui_item_buff", kIcon},
                               {"Prefabs/UI/Common/popup_gold_debuff_display", kDebuff}});
        WorldTest::SetUp();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vTestAccount = vGlobal->AddComponent<JQ_BuffTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        // One stage row for each type the tests open, then a row whose id is the AftereffectInfo
        // value plus 1. Its second parameter, 0.3, is what the gold penalty later reports as -0.3.
        LoadStages({PlayStageRow(kMission, JQ_StageType::mission),
                    PlayStageRow(kSubjugate, JQ_StageType::subjugate),
                    PlayStageRow(kBattlefield, JQ_StageType::battlefield)},
                   {},
                   {{{"iID", std::to_string(static_cast<int>(JQ_StatType::AftereffectInfo) + 1)},
                     {"iParamCount", "2"},
                     {"fParam0", "600"},
                     {"fParam1", "0.3"}}});
        // The damage buff's goods give 10 percent, the gold boost's 20.
        auto vRows = engine::Json::Array();
        // These two rows are the source of the 10 and 20 that GetUsingBuffValue returns. A buff
        // without a row here, such as RTRaidRewardBuff1, reports 0.
        for (const auto& [strID, strValue] : {std::pair{"400001", "10"}, std::pair{"6001", "20"}}) {
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strIDKEY, strID);
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strTabIndexKEY, "201");
            JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strBuffValueKEY, strValue);
            vRows.Add(std::move(vRow));
        }
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));
    }

    // Sets the current stage, gives the play panel its stage and then lets the buff manager make
    // its strip, in that order. The strip's place is a child of the play object, so destroying
    // that object takes the strip with it.
    void OpenStage(int iStageID)
    {
        JQ_ResMGR::a_inst()->a_iCurrentStageID(iStageID);
        auto vPlay = engine::Object::Create("Play")->AddComponent<JQ_PanelPlayProbe>();
        m_vPlay = vPlay;
        vPlay->SetStage(
            JQ_StageDB::CreateStageDB(m_vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID)));
        m_vBuffs = JQ_BuffMGR::a_inst();
        m_vBuffs->Init(engine::Object::Create("BuffPlace", vPlay->GetObject()));
        m_vStrip = m_vBuffs->a_vMGRCTRL();
        ASSERT_TRUE(m_vStrip);
    }

    // The server's buff list or change, applied as its reply applies it.
    void Apply(std::vector<JQ_BuffType> vTypes, JQ_BuffState eAction, std::vector<int> vSeconds)
    {
        m_vBuffs->StartRoutine(
            m_vBuffs->BuffMgr(std::move(vTypes), static_cast<int>(eAction), std::move(vSeconds)));
        // A started update may wait until the end of the frame, so one frame is run before the
        // icons are looked at.
        Frames(1);
    }

    // Reads the buffs back from the grid's children in their order, so a comparison checks the
    // order of the icons as well as which ones exist. Children without an icon component are
    // skipped.
    std::vector<JQ_BuffType> Shown() const
    {
        std::vector<JQ_BuffType> vTypes;
        auto vGrid = m_vStrip->GetObject()->Find("Scroll/Grid");
        for (const auto& vChild : vGrid->Children()) {
            if (auto vIcon = vChild->GetComponent<JQ_BuffItemCtrl>()) {
                vTypes.push_back(vIcon->a_eBuffType());
            }
        }
        return vTypes;
    }

    Ref<JQ_BuffTestAccount> m_vTestAccount;
    Ref<JQ_BuffMGR> m_vBuffs;
    Ref<JQ_BuffMgrCtrl> m_vStrip;
};

using enum JQ_BuffType;

TEST_F(BuffStripTest, EachStageTypeLetsItsOwnBuffsThrough)
{
    struct Case {
        int iStage;
        std::vector<JQ_BuffType> vShown;
    };
    // The same three buffs go to each stage. The subjugate gold shows only on the subjugate stage,
    // the raid reward also on the mission, and the damage buff on all three.
    for (const auto& vCase :
         {Case{kMission, {DamageUp, RTRaidRewardBuff2}},
          Case{kSubjugate, {SubjugateGoldUp, DamageUp, RTRaidRewardBuff2}}, Case{kBattlefield, {DamageUp}}}) {
        OpenStage(vCase.iStage);
        Apply({SubjugateGoldUp, DamageUp, RTRaidRewardBuff2}, JQ_BuffState::Entry, {120, 300, 60});
        EXPECT_EQ(Shown(), vCase.vShown) << vCase.iStage;
        // The play object and its strip must be gone before the next round opens its own, hence
        // the frame after the destroy.
        engine::Object::Destroy(m_vPlay->GetObject());
        Frames(1);
    }
}

TEST_F(BuffStripTest, AReleaseOrTooShortEntryRemovesAnIconButTheAncientForceStays)
{
    OpenStage(kSubjugate);
    // The ancient force comes in with 0 seconds and still gets an icon, while an entry of 0 for
    // another buff removes it, as the subjugate gold shows below.
    Apply({DamageUp, SubjugateGoldUp, AncientForce}, JQ_BuffState::Entry, {300, 120, 0});
    EXPECT_EQ(Shown(), (std::vector<JQ_BuffType>{DamageUp, SubjugateGoldUp, AncientForce}));
    Apply({DamageUp}, JQ_BuffState::Release, {0});
    Apply({SubjugateGoldUp}, JQ_BuffState::Entry, {0});
    Apply({AncientForce}, JQ_BuffState::Release, {0});
    EXPECT_EQ(Shown(), (std::vector<JQ_BuffType>{AncientForce}));
    Frames(3);
    EXPECT_EQ(m_vTestAccount->m_iLoads, 0) << "the ancient force never counts down";
}

TEST_F(BuffStripTest, AnExpiredIconAsksForTheListOnce)
{
    OpenStage(kMission);
    Apply({DamageUp}, JQ_BuffState::Entry, {1});
    // 40 frames of 1/30 second are about 1.33 seconds, so the one-second buff runs out with
    // several updates to spare. The count must stay at 1 through those updates.
    Frames(40, 1.0f / 30.0f);
    EXPECT_EQ(m_vTestAccount->m_iLoads, 1);
    EXPECT_EQ(Shown(), (std::vector<JQ_BuffType>{DamageUp})) << "it waits for the reloaded list";
}

TEST_F(BuffStripTest, ThePauseCorrectionLeavesTheReloadToTheIconsNextUpdate)
{
    OpenStage(kMission);
    Apply({DamageUp}, JQ_BuffState::Entry, {1});
    auto vIcon = m_vStrip->GetUsingBuff(DamageUp);
    // With 0.01 seconds left, the correction brings the icon to its end: its picture is hidden at
    // once, but the list is asked for only when frames run again.
    vIcon->a_fRemainTime(0.01f);
    m_vBuffs->OnPauseTimeCorrection();
    EXPECT_FALSE(vIcon->GetObject()->Find("Icon")->IsActiveSelf());
    EXPECT_EQ(m_vTestAccount->m_iLoads, 0);
    Frames(2);
    EXPECT_EQ(m_vTestAccount->m_iLoads, 1);
}

TEST_F(BuffStripTest, TheDamageBuffCountsWhileItsIconExistsAndTheValueOnlyWithTimeLeft)
{
    OpenStage(kSubjugate);
    EXPECT_EQ(m_vBuffs->CalcDamageBuff(1234), 1234);
    Apply({DamageUp, SubjugateGoldUp, SubjugateGoldDown}, JQ_BuffState::Entry, {300, 100, 100});
    // 10 percent on top of 1234 is 1357.4, and the fraction is cut off.
    EXPECT_EQ(m_vBuffs->CalcDamageBuff(1234), 1357);
    EXPECT_FLOAT_EQ(m_vStrip->GetUsingBuffValue(DamageUp), 10.0f);
    EXPECT_FLOAT_EQ(m_vStrip->GetUsingBuffValue(SubjugateGoldUp), 20.0f);
    // The penalty comes from the chart parameter as a negative fraction, unlike the shop values
    // above, which are whole percents. Callers must not treat the two alike.
    EXPECT_FLOAT_EQ(m_vStrip->GetUsingBuffValue(SubjugateGoldDown), -0.3f);
    EXPECT_FLOAT_EQ(m_vStrip->GetUsingBuffValue(RTRaidRewardBuff1), 0.0f) << "no shop row, no value";

    // The time is set to 0 without running a frame, so the icon is still in the strip.
    // CalcDamageBuff and IsUseBuff go by the icon, GetUsingBuffValue by the time left.
    m_vStrip->GetUsingBuff(DamageUp)->a_fRemainTime(0.0f);
    EXPECT_EQ(m_vBuffs->CalcDamageBuff(1234), 1357);
    EXPECT_FLOAT_EQ(m_vStrip->GetUsingBuffValue(DamageUp), 0.0f);
    EXPECT_TRUE(m_vBuffs->IsUseBuff(DamageUp));
}

TEST_F(BuffStripTest, AClearKeepsTheAncientForceAndTakesTheGoldPenaltyDisplayAlong)
{
    OpenStage(kSubjugate);
    Apply({SubjugateGoldDown, AncientForce, DamageUp}, JQ_BuffState::Entry, {600, 0, 300});
    auto vDisplay = m_vStrip->GetUsingBuff(SubjugateGoldDown)->a_vGoldDebuffDisplayCTRL();
    ASSERT_TRUE(vDisplay);
    // Puts the strip somewhere other than its start, so that the reset done by the clear can be
    // seen.
    m_vStrip->GetObject()->Find("Scroll")->SetLocalPosition(glm::vec3(0, 80, 0));

    m_vBuffs->BuffMgrClear();
    Apply({SubjugateGoldDown}, JQ_BuffState::Entry, {500});
    // The ancient force was kept and so comes first. The penalty is a new icon behind it, and the
    // damage buff is gone because the new list does not name it.
    EXPECT_EQ(Shown(), (std::vector<JQ_BuffType>{AncientForce, SubjugateGoldDown}));
    EXPECT_FALSE(vDisplay) << "the old display went with its icon";
    EXPECT_NE(m_vStrip->GetObject()->Find("Scroll")->LocalPosition(), glm::vec3(0, 80, 0))
        << "back to the start";
    auto vNewDisplay = m_vStrip->GetUsingBuff(SubjugateGoldDown)->a_vGoldDebuffDisplayCTRL();
    EXPECT_TRUE(vNewDisplay) << "the reloaded penalty makes its own display";
    // Exactly one display in the whole world: the old one was destroyed and not left beside the
    // new one.
    EXPECT_EQ(engine::World::FindAll(JQ_GoldDebuffCtrl::StaticClass()).size(), 1u);
}

TEST_F(BuffStripTest, AnIconWithoutAPictureTakesItselfAway)
{
    OpenStage(kMission);
    // Goes to the strip directly, without the manager's BuffMgr routine. The icon removes itself,
    // and the frame lets that removal finish.
    m_vStrip->SetBUFF(BonusZiro, 100, static_cast<int>(JQ_BuffState::Entry));
    Frames(1);
    EXPECT_TRUE(Shown().empty());

    // So does one whose template has no picture to set.
    auto vBare = engine::Object::Create("Bare")->AddComponent<JQ_BuffItemCtrl>();
    vBare->ResetCTRL(BonusZiro, 100.0f);
    Frames(1);
    EXPECT_FALSE(vBare);
}

TEST_F(BuffStripTest, TwoUpdatesAfterAClearApplyAtTheEndOfThatFrameInOrder)
{
    OpenStage(kMission);
    Apply({DamageUp}, JQ_BuffState::Entry, {300});
    m_vBuffs->BuffMgrClear();
    // Both updates start in the same frame as the clear, so neither may show before that frame
    // ends. The second must not overtake or replace the first. DamageUp was shown before the clear
    // but now comes last, so its old place is not kept.
    m_vBuffs->StartRoutine(m_vBuffs->BuffMgr({RTRaidRewardBuff3}, 1, {50}));
    m_vBuffs->StartRoutine(m_vBuffs->BuffMgr({DamageUp}, 1, {40}));
    EXPECT_TRUE(Shown().empty());
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<JQ_BuffType>{RTRaidRewardBuff3, DamageUp}));
}

// No stage is opened here, so the manager has no strip. Damage passes through unchanged, no buff
// is in use, and the clear, the correction and an Init without a place must simply return.
TEST_F(BuffStripTest, WithoutAStripEveryAnswerIsNeutral)
{
    auto vBuffs = JQ_BuffMGR::a_inst();
    EXPECT_EQ(vBuffs->CalcDamageBuff(50), 50);
    EXPECT_FALSE(vBuffs->IsUseBuff(DamageUp));
    vBuffs->BuffMgrClear();
    vBuffs->OnPauseTimeCorrection();
    vBuffs->Init(nullptr);
    EXPECT_FALSE(vBuffs->a_vMGRCTRL());
}

} // namespace
} // namespace solvane::testing
