// Skills of animatable units in a networked stage: a choice is announced in a snapshot
// and starts on every client, the announcing one included, only when it comes back.

#include <gtest/gtest.h>

#include "game/net/JQ_UIBaseMMO.h"
#include "tests/unit/units/AnimatableFixture.h"

using namespace solvane::testing;
using Unit = JQ_AnimatableUnit;

namespace {

// A networked screen that needs no game room.
class JQ_UnitNetScreen : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_UnitNetScreen, JQ_UIBaseMMO)
public:
    bool a_bUseNET() override { return true; }
    void BeginNetworkWaitUI() override {}
    void CloseNetworkWaitUI() override {}
};

} // namespace

ENGINE_DESCRIBE(JQ_UnitNetScreen)

namespace {

class AnimatableUnitNetTest : public AnimatableTest {
protected:
    void SetUp() override
    {
        AnimatableTest::SetUp();
        m_vNetScreen = engine::Object::Create("NetScreen")->AddComponent<JQ_UnitNetScreen>();
        ASSERT_TRUE(JQ_UIBase::a_bCanUseNET());
    }

    // A unit whose network id is its table id, as the play scene numbers its units.
    Ref<JQ_TestAnimatable> NetUnit(const std::string& strName, JQ_RelationType eRelation, glm::vec3 vPOS,
                                   Shared<TestRecord> vRecord = nullptr)
    {
        auto vUnit = MakeUnit(strName, eRelation, vPOS, std::move(vRecord));
        vUnit->a_lUnitID(vUnit->a_iID());
        return vUnit;
    }

    Ref<JQ_UnitNetScreen> m_vNetScreen;
};

TEST_F(AnimatableUnitNetTest, AMonsterAnnouncesItsChoiceTwiceAndStartsItOnlyWhenItComesBack)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vCast = MakeSkill(900, Unit::m_iAnimSkill);
    vRecord->vAutos = {vCast};
    auto vMonster = NetUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord);
    auto vPlayer = NetUnit("Player", JQ_RelationType::alliance, glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(2);

    // The target's own snapshot goes first, then the announcement, then one without skill.
    ASSERT_EQ(vPlayer->vSent.size(), 1u);
    ASSERT_EQ(vMonster->vSent.size(), 2u);
    const auto vAnnounce = vMonster->vSent[0];
    EXPECT_EQ(vAnnounce->m_iSKILL, 900);
    EXPECT_EQ(vAnnounce->m_lTargetID, vPlayer->a_lUnitID());
    EXPECT_EQ(vAnnounce->m_btTargetTYPE, static_cast<std::uint8_t>(JQ_UnitType::None));
    EXPECT_EQ(vMonster->vSent[1]->m_iSKILL, 0);
    EXPECT_EQ(vMonster->a_iNextSKILL(), 0);
    EXPECT_FALSE(vMonster->a_vAISkill());

    // Nothing plays while the announcement is out.
    EXPECT_LT(FramesUntilState(vMonster, Unit::m_iAnimSkill, 1.5f), 0.0f);

    // The snapshot without skill changes nothing; the announcement starts the skill.
    vMonster->OnCC_UNIT_DATA(vMonster->vSent[1], false);
    EXPECT_FALSE(vMonster->a_vAISkill());
    vMonster->OnCC_UNIT_DATA(vAnnounce, false);
    EXPECT_TRUE(vMonster->a_vAISkill() == vCast);
    EXPECT_TRUE(vMonster->a_vTarget() == vPlayer);
    EXPECT_GT(FramesUntilState(vMonster, Unit::m_iAnimSkill, 1.5f), 0.0f);
    EXPECT_TRUE(vMonster->a_vActiveTarget() == vPlayer);
}

TEST_F(AnimatableUnitNetTest, AButtonPressWaitsForItsAnnouncementAndKeepsTheStickMeanwhile)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vBasic = MakeSkill(901, Unit::m_iAnimAttack);
    vBasic->bCanBreak = true;
    vBasic->eGroup = JQ_SkillGroup::Basic;
    vRecord->vSlots[0] = vBasic;
    auto vHero = NetUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    auto vStick = Shared<TestNetstick>::Make();
    vHero->ResetNetstick(vStick);
    Frames(1);

    // No enemy: the announcement carries the skill, a fresh seed and no target.
    EXPECT_FALSE(vHero->InvokeSkill(JQ_SkillSLOT::basic_attack));
    ASSERT_FALSE(vHero->vSent.empty());
    const auto vAnnounce = vHero->vSent[0];
    EXPECT_EQ(vAnnounce->m_iSKILL, 901);
    EXPECT_EQ(vAnnounce->m_lTargetID, 0);
    EXPECT_EQ(vHero->a_iNetSKILL(), 901);
    EXPECT_FALSE(vHero->CanUseNetstick(JQ_JoyCMD::None, 10));
    Frames(2);
    EXPECT_NE(vHero->a_iActiveAnimState(), Unit::m_iAnimAttack);

    // Back from the game room: the stick is free and the attack starts where it stands.
    vHero->OnCC_UNIT_DATA(vAnnounce, false);
    EXPECT_EQ(vHero->a_iNetSKILL(), 0);
    EXPECT_TRUE(vHero->a_vActiveSkill() == vBasic);
    Frames(1);
    EXPECT_EQ(vHero->a_iActiveAnimState(), Unit::m_iAnimAttack);
}

TEST_F(AnimatableUnitNetTest, ASnapshotNamingAnUnknownSkillOrTargetIsTakenSafely)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vCast = MakeSkill(902, Unit::m_iAnimSkill);
    vRecord->vAutos = {vCast};
    auto vMonster = NetUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord);
    Frames(1);
    auto vData = vMonster->GetCC_UNIT_DATA();
    vData->m_iSKILL = 12345;
    vMonster->OnCC_UNIT_DATA(vData, false);
    EXPECT_FALSE(vMonster->a_vAISkill());

    // A target the scene does not know: the skill starts without one.
    vData->m_iSKILL = 902;
    vData->m_lTargetID = 999999;
    vMonster->OnCC_UNIT_DATA(vData, false);
    EXPECT_FALSE(vMonster->a_vTarget());
    EXPECT_TRUE(vMonster->a_vActiveSkill() == vCast);
}

} // namespace
