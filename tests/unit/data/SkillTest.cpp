// Skill rows and character skills: cool-down and overforce at fixed steps of the game
// clock, the skill record and its forms, stat levels, series chains and blends.

#include <cmath>
#include <string>
#include <vector>

#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/model/JQ_ActiveSkill.h"
#include "game/data/model/JQ_CharSeriesSkill.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

std::vector<ChartRow> SkillRows()
{
    return {
        {{"iID", "1001"},
         {"btType", "1"},
         {"btGroupType", "1"},
         {"fReuseTime", "1"},
         {"fOverForceTime", "2"},
         {"fOverForceChargingRate", "3"},
         {"fOverForceFinalRate", "4"},
         {"iStatCount", "1"},
         {"btUseStat0", "1"},
         {"fStatRate0", "0.5"},
         {"fStat0", "10"},
         {"iCoreLevel", "10"},
         {"fCoreINC", "2.7"},
         {"fDirCosMIN", "0.5"},
         {"fDirCosMAX", "1"},
         {"IsLearning", "2"}},
        {{"iID", "1002"}, {"btType", "1"}, {"iNextID", "1003"}, {"IsLearning", "1"}},
        {{"iID", "1003"}, {"btType", "3"}, {"iNextID", "1004"}},
        {{"iID", "1004"}, {"btType", "3"}, {"iNextID", "1002"}},
        {{"iID", "1005"}, {"btType", "3"}},
        {{"iID", "1006"}, {"btType", "2"}},
        {{"iID", "1010"},
         {"btType", "1"},
         {"iNextID", "1010"},
         {"iBlendCount", "3"},
         {"iBlend0", "7"},
         {"iBlend1", "8"},
         {"iBlend2", "9"},
         {"fBlendRate1", "1.5"}},
        {{"iID", "1020"}, {"btType", "1"}, {"btGroupType", "10"}},
        {{"iID", "1030"},
         {"iStatCount", "2"},
         {"btUseStat0", "0"},
         {"btUseStat1", "1"},
         {"iCoreLevel", "4"},
         {"fCoreINC", "0.9"}},
        {{"iID", "1040"},
         {"iGrabCount", "1"},
         {"iBlendCount", "3"},
         {"iBlend0", "5"},
         {"iBlend1", "6"},
         {"iBlend2", "6"},
         {"btImmortal", "2"}},
        {{"iID", "10000000"}, {"btImmortal", "1"}},
        // Damaged counts: far more columns than the row has keys.
        {{"iID", "1050"},
         {"iBlendCount", "2000000000"},
         {"iStatCount", "2000000000"},
         {"iParamCount", "2000000000"}},
    };
}

std::vector<ChartRow> LevelRows()
{
    // Out of level order in the table; the arranged list is sorted.
    return {
        {{"iID", "1"}, {"iSkillID", "1001"}, {"iLevel", "3"}, {"iNeedLevel", "20"}, {"iGoldCost", "300"}},
        {{"iID", "2"}, {"iSkillID", "1001"}, {"iLevel", "1"}, {"iNeedLevel", "1"}, {"iGoldCost", "100"}},
        {{"iID", "3"}, {"iSkillID", "1001"}, {"iLevel", "2"}, {"iNeedLevel", "10"}, {"iGoldCost", "200"}},
    };
}

class SkillTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        std::vector<ChartRow> vCoreLevels;
        for (int k = 1; k <= 20; ++k) {
            vCoreLevels.push_back({{"iID", std::to_string(k)}, {"fLC", std::to_string(k)}});
        }
        WritePatched(
            "jq_class_chart",
            {{"JQ_FORMULA_CHART",
              {{{"iID", "1"}, {"iParamCount", "2"}, {"fParam0", "0"}, {"fParam1", "1"}, {"btBasicStat", "1"}},
               {{"iID", "127"}, {"iParamCount", "1"}, {"fParam0", "0.25"}}}},
             {"JQ_CORE_LEVEL_CHART", vCoreLevels}});
        WritePatched("jq_skill_chart",
                     {{"JQ_CHARSKILL_CHART", SkillRows()}, {"JQ_CHARSKILL_LEVEL_CHART", LevelRows()}});
        ASSERT_TRUE(LoadAll());
    }

    Shared<JQ_CharSkillData> Row(int iID)
    {
        return m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iID);
    }

    template <class T = JQ_CharSkillBase> Shared<T> Skill(int iID)
    {
        return JQ_CharSkillBase::CreateSkill<T>(Row(iID));
    }

    // One frame of the given length on a running game clock, then the skill's update.
    void Step(const Shared<JQ_CharSkillBase>& vSkill, float fSeconds)
    {
        Frames(1, fSeconds);
        vSkill->Update();
    }
};

TEST_F(SkillTest, CoolDownEndingExactlyOnZeroStartsTheOverforceCharge)
{
    ASSERT_TRUE(JQ_TimeMGR::a_inst());
    Frames(2);
    auto vSkill = Skill(1001);
    ASSERT_TRUE(vSkill);

    // A ready skill stays as it is.
    Step(vSkill, 0.5f);
    EXPECT_TRUE(vSkill->IsReady());
    EXPECT_EQ(vSkill->a_fOverforceCoolTime(), 0.0f);

    vSkill->Invoke();
    EXPECT_EQ(vSkill->a_fReuseTime(), 1.0f);
    Step(vSkill, 0.5f);
    EXPECT_FALSE(vSkill->IsReady());
    Step(vSkill, 0.5f);
    ASSERT_TRUE(vSkill->IsReady());
    EXPECT_EQ(vSkill->a_fReuseTime(), 0.0f);
    // The charge starts on the frame the cool-down ends, and that frame counts.
    ASSERT_EQ(vSkill->a_fOverforceCoolTime(), 1.5f);

    // Minimum 0.25 of the charge: the last rate (1 at first) at it, then towards the
    // charging rate 3, and the final rate 4 once charged.
    EXPECT_EQ(vSkill->GetOverforceRate(), 1.0f);
    const std::vector<std::pair<float, float>> vExpected = {
        {1.0f, 1.0f + 2.0f / 3.0f}, {0.5f, 1.0f + 4.0f / 3.0f}, {0.0f, 4.0f}};
    for (const auto& [fCoolTime, fRate] : vExpected) {
        Step(vSkill, 0.5f);
        EXPECT_EQ(vSkill->a_fOverforceCoolTime(), fCoolTime);
        EXPECT_NEAR(vSkill->GetOverforceRate(), fRate, 1e-5f) << fCoolTime;
    }
    Step(vSkill, 0.5f);
    EXPECT_EQ(vSkill->a_fOverforceCoolTime(), 0.0f);

    // Passing below 0 starts it as well; the tutorial holds the timers.
    vSkill->Invoke();
    Step(vSkill, 0.75f);
    Step(vSkill, 0.75f);
    EXPECT_EQ(vSkill->a_fReuseTime(), 0.0f);
    EXPECT_EQ(vSkill->a_fOverforceCoolTime(), 1.25f);
    vSkill->Invoke();
    vSkill->a_UseTutorial(true);
    Step(vSkill, 0.5f);
    EXPECT_EQ(vSkill->a_fReuseTime(), 1.0f);
    EXPECT_EQ(vSkill->ResetCoolTime(), 0.0f);
    EXPECT_TRUE(vSkill->IsReady());
    // A fresh charge is below the minimum: 1, not the last rate.
    vSkill->ResetOverforceCoolTime();
    EXPECT_EQ(vSkill->a_fOverforceCoolTime(), 2.0f);
    EXPECT_EQ(vSkill->GetOverforceRate(), 1.0f);
}

TEST_F(SkillTest, SkillRecordLevelsAndStats)
{
    // Series rows make no skill; item rows make item skills, which the plain form takes.
    EXPECT_FALSE(Skill(1005));
    EXPECT_TRUE(Skill<JQ_ItemSkill>(1006));
    EXPECT_TRUE(Skill(1006));
    EXPECT_TRUE(Skill<JQ_ActiveSkill>(1001));
    EXPECT_FALSE(Skill<JQ_ActiveSkill>(1030));

    auto vSkill = Skill(1001);
    ASSERT_TRUE(vSkill);
    // "IsLearning" counts only when 1.
    EXPECT_FALSE(vSkill->a_IsLearning());
    EXPECT_TRUE(Skill(1002)->a_IsLearning());
    EXPECT_EQ(vSkill->a_iSkillLevel(), std::vector<int>{1});

    auto vRecord = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRecord, "StatLevel0", "4");
    JQ_JSONCtrl::SetData(vRecord, "Learning", "2");
    vSkill->FromJSON(vRecord);
    EXPECT_FALSE(vSkill->a_IsLearning());
    // 10 + 2 x (4 - 1); the AP formula gives 10 x 0.5 x 16.
    EXPECT_EQ(vSkill->GetCoreLevel(JQ_StatType::AP), 16);
    EXPECT_EQ(vSkill->GetCoreLevel(JQ_StatType::HP), 0);
    vSkill->UpdateSTATs();
    EXPECT_EQ(vSkill->GetSTAT(JQ_StatType::AP), 80);
    EXPECT_EQ(vSkill->GetSTAT(JQ_StatType::DP), 0);

    const auto vAPI = vSkill->ToAPI();
    EXPECT_EQ(vAPI["v5"].Text(), "1001");
    EXPECT_EQ(vAPI["v6"].Text(), "0");
    EXPECT_EQ(vAPI["v8"].Text(), "4");
    EXPECT_EQ(vAPI["v9"].Text(), "0");
    EXPECT_EQ(vAPI["v10"].Text(), "0");
    EXPECT_FALSE(vAPI.Contains("v7"));
    const auto vJSON = vSkill->ToJSON();
    EXPECT_EQ(JQ_JSONCtrl::GetData(vJSON, "StatLevel0"), "4");
    EXPECT_EQ(JQ_JSONCtrl::GetData(vJSON, "Learning"), "0");

    auto vLearned = engine::Json::Object();
    JQ_JSONCtrl::SetData(vLearned, "Learning", "1");
    vSkill->FromJSON(vLearned);
    EXPECT_TRUE(vSkill->a_IsLearning());
    EXPECT_EQ(vSkill->a_iSkillLevel(), std::vector<int>{1});

    // A zero stat column is skipped; an increment below 1 never raises the core level.
    auto vSlow = Skill(1030);
    ASSERT_TRUE(vSlow);
    ASSERT_EQ(vSlow->a_iSkillLevel().size(), 1u);
    vSlow->a_iSkillLevel({5});
    EXPECT_EQ(vSlow->GetCoreLevel(JQ_StatType::AP), 4);
    EXPECT_EQ(vSlow->GetSkillLevel(1), 0);

    // Level rows sorted by level: 1, 10 and 20 needed.
    auto vData = Row(1001);
    EXPECT_EQ(vData->getMaximumSkillLevel(), 3);
    EXPECT_EQ(vData->getCostGold(2), 200);
    EXPECT_EQ(vData->getCostGold(4), 0);
    EXPECT_EQ(vData->getNeedCharLevel(0), 0);
    EXPECT_EQ(vData->CharLevelToSkillLevel(15), 3);
    EXPECT_EQ(vData->CharLevelToSkillLevel(5), 2);
    EXPECT_EQ(vData->CharLevelToSkillLevel(25), 3);
    EXPECT_EQ(Row(1002)->CharLevelToSkillLevel(25), 0);

    // An active ancient skill never reads as equipped in a common slot.
    auto vAncient = Skill(1020);
    vAncient->a_IsEquip(true);
    EXPECT_FALSE(vAncient->a_IsEquip());
    EXPECT_TRUE(vAncient->a_bAncient());
    vSkill->a_IsEquip(true);
    EXPECT_TRUE(vSkill->a_IsEquip());
}

TEST_F(SkillTest, SeriesChainsStopWhereTheyComeBackAndBlendsStepInOrder)
{
    auto vHead = Skill(1002);
    ASSERT_TRUE(vHead);
    ASSERT_TRUE(vHead->a_dicSERIES());
    EXPECT_EQ(vHead->a_dicSERIES()->Keys(), (std::vector<int>{1003, 1004}));
    auto vSecond = vHead->GetNextSKILL();
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(vSecond->a_iID(), 1003);
    EXPECT_EQ(vSecond->GetSkillType(), JQ_SkillType::series);
    EXPECT_EQ(vSecond->GetHostSkillID(), 1002);
    EXPECT_EQ(vSecond->GetReuseTime(), 0.0f);
    auto vThird = vSecond->GetNextSKILL();
    ASSERT_TRUE(vThird);
    EXPECT_EQ(vThird->a_iID(), 1004);
    EXPECT_FALSE(vThird->GetNextSKILL());

    // A skill that repeats itself steps through its blends and ends the combo.
    auto vCombo = Skill(1010);
    ASSERT_TRUE(vCombo);
    EXPECT_FALSE(vCombo->a_dicSERIES());
    std::vector<int> vBlends;
    for (auto vNext = Shared<JQ_SkillBase>(vCombo); vNext; vNext = vCombo->GetNextSKILL()) {
        EXPECT_EQ(vNext, Shared<JQ_SkillBase>(vCombo));
        vBlends.push_back(vCombo->GetBlend());
        if (vBlends.size() == 2) {
            EXPECT_EQ(vCombo->GetBlendRate(), 1.5f);
        }
    }
    EXPECT_EQ(vBlends, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(vCombo->GetBlend(), 7);

    // Blend 0 is never a grab; a blend id named twice keeps its first index.
    auto vGrab = Skill(1040);
    ASSERT_TRUE(vGrab->GetGrabBlends());
    EXPECT_EQ(vGrab->GetGrabBlends()->Keys(), std::vector<int>{6});
    EXPECT_EQ(vGrab->GetGrabBlends()->at(6), 1);
    EXPECT_FALSE(vGrab->a_bImmortal());
    EXPECT_FALSE(vHead->GetGrabBlends());

    // A row whose counts run past its keys loads at once and reads no more than it has.
    auto vDamaged = Row(1050);
    ASSERT_TRUE(vDamaged);
    EXPECT_LE(vDamaged->a_vBlends().size(), 4u);
    EXPECT_LE(vDamaged->a_fSTATRates().size(), 4u);
    EXPECT_LE(vDamaged->a_vParam().size(), 4u);
    EXPECT_TRUE(vDamaged->a_eUseSTATs().empty());
}

TEST_F(SkillTest, DirectionsCommonSkillsAndNeutralAnswers)
{
    auto vSkill = Skill(1001);
    ASSERT_TRUE(vSkill);
    const auto Dir = [](float fDegrees) {
        const float fRadians = fDegrees * 3.14159265f / 180.0f;
        return glm::vec3(std::sin(fRadians), 0.0f, std::cos(fRadians));
    };
    EXPECT_TRUE(vSkill->CheckDIR(Dir(0.0f), Dir(59.0f)));
    EXPECT_FALSE(vSkill->CheckDIR(Dir(0.0f), Dir(61.0f)));
    EXPECT_FALSE(vSkill->CanBreak());
    EXPECT_TRUE(vSkill->IsAdvSKILL());

    auto vMove = JQ_SkillBase::GetMoveSkill();
    ASSERT_TRUE(vMove);
    EXPECT_EQ(JQ_SkillBase::FindCommonSKILL(JQ_SkillBase::m_iMoveSkillID), vMove);
    EXPECT_TRUE(vMove->IsRunToSKILL());
    EXPECT_TRUE(vMove->CanBreak());
    EXPECT_TRUE(vMove->a_bImmortal());
    // No return row: none, and asked again later.
    EXPECT_FALSE(JQ_SkillBase::GetReturnSkill());
    EXPECT_FALSE(JQ_SkillBase::FindCommonSKILL(5));

    JQ_CharSkillBase vBare;
    EXPECT_EQ(vBare.a_iID(), 0);
    EXPECT_EQ(vBare.GetAnimState(), -1);
    EXPECT_EQ(vBare.GetTargetType(), JQ_RelationType::none);
    EXPECT_EQ(vBare.GetSkillGROUP(), JQ_SkillGroup::None);
    EXPECT_EQ(vBare.GetOverforceChargingTime(), 0.0f);
    EXPECT_EQ(vBare.GetOverforceRate(), 1.0f);
    EXPECT_TRUE(vBare.ToAPI().IsEmpty());
}

} // namespace
