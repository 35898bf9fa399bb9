// The skill calls with their skill rows and the ancient-force calls, over the scripted
// loopback server.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_Components.h"
#include "game/skills/JQ_AncientPartFlag.h"
#include "game/skills/JQ_AncientPassiveFlag.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

using solvane::testing::B64;
using solvane::testing::iFirstSkillID;
using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;
using solvane::testing::TextFields;

// SetUp seats this number in slot 0, so a reply row that carries another one, such as "12",
// belongs to a character the slot does not hold.
constexpr std::int64_t kCharNo = 11;

// A skill row of slot 0's character for the first skill, with the keys of its kind.
TextFields SkillRow(TextFields vMore, const std::string& strCharNo = std::to_string(kCharNo))
{
    TextFields vRow = {
        {"Slot Index", "0"}, {"CharNO", strCharNo}, {"SkillID", std::to_string(iFirstSkillID)}};
    // The extra fields go after the three fixed ones and do not replace a field with the same key.
    // A row that needs another "Slot Index" therefore has to be written out by hand, as the learn
    // test does.
    vRow.insert(vRow.end(), vMore.begin(), vMore.end());
    return vRow;
}

// Holds one account whose slot 0 has one character with one skill, and a server that lets the
// opening update call succeed. A test scripts the reply of its own call, runs it through the
// starter, then reads the outcome, the open boxes and the request log.
class SkillAncientCallsTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestCallStarter>();
        m_vAccount->a_lSerialNO(77);
        // A fatal assertion inside a helper leaves just the helper. The wrapper makes it end SetUp
        // too, so the skill rows are not loaded into an unseated slot.
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        ASSERT_TRUE(m_vAccount->LoadSKILLs(
            StoredRows({{{"Slot Index", "0"}, {"Skill ID", std::to_string(iFirstSkillID)}}})));
        m_vSkill = Char()->FindSKILL(iFirstSkillID).As<JQ_CharSkillBase>();
        ASSERT_TRUE(m_vSkill);
        // Two entries make 0 and 1 the valid stat indexes and 2 the first bad one. Both start at
        // 1, so the stat-up test can count raises from there.
        m_vSkill->a_iSkillLevel({1, 1});
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Asks the account again at each use, so a check after a call reads the record the slot holds
    // then.
    Shared<JQ_CharacterDB> Char() { return m_vAccount->GetCharDB(0); }
    Shared<engine::Callback> Done() { return ENGINE_CALLBACK(m_vStarter, JQ_TestCallStarter, Done); }

    // The starter's m_iOutcome reads -1 until the call ends, then 0 for failed or 1 for succeeded.
    // A call held by a box has not ended when this returns, so such tests press a button and wait
    // for the value to change.
    void Run(engine::Routine vCall) { RunCall(m_vStarter, std::move(vCall), m_vAccount); }

    // Walks the whole request log and keeps the last match, so after two equip calls it gives the
    // second one's target. The result is empty if the call was not sent.
    std::string LastTarget(const std::string& strCall) const
    {
        std::string strTarget;
        for (const auto& vRequest : m_vServer->Requests()) {
            if (solvane::testing::CallWord(vRequest.target) == strCall) {
                strTarget = vRequest.target;
            }
        }
        return strTarget;
    }

    // Looping tests expect exactly one box per case, so the boxes of one case must be gone before
    // the next begins. The extra frame lets the destruction take effect.
    void CloseBoxes()
    {
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallStarter> m_vStarter;
    Shared<JQ_CharSkillBase> m_vSkill;
};

// The two replies are used in order: the first run gets result 0 with "isEquip" 1, the second
// result 1 with "isEquip" 0.
TEST_F(SkillAncientCallsTest, AnEquipRowFillsOrEmptiesTheSkillsSlot)
{
    m_vServer->Answer(
        "jq_skill_equip",
        {Reply({{"table0", ResultRow(0)}, {"table1", StoredRows({SkillRow({{"isEquip", "1"}})})}}),
         Reply({{"table0", ResultRow(1)}, {"table1", StoredRows({SkillRow({{"isEquip", "0"}})})}})});
    Run(m_vAccount->DoAPI_SKILL_EQUIP(m_vSkill, true));
    // The box text is printed on failure, because a call that did not succeed has usually said why
    // in its box.
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    const auto strSent = LastTarget("jq_skill_equip");
    EXPECT_EQ(QueryValue(strSent, "lAccNo"), "77");
    EXPECT_EQ(QueryValue(strSent, "lCharNo"), "11");
    EXPECT_EQ(QueryValue(strSent, "iSkillID"), std::to_string(iFirstSkillID));
    EXPECT_EQ(QueryValue(strSent, "btEquip"), "1");
    EXPECT_EQ(QueryValue(strSent, "btGroupType"), "1");
    // This is the position among the character's skill slots. The "Slot Index" of the reply row is
    // something else: it picks the character.
    const auto iSlot = static_cast<std::size_t>(JQ_SkillSLOT::skill_TakeDown);
    EXPECT_EQ(Char()->a_vSkillSLOTs()[iSlot], m_vSkill);

    // A positive result is a success too.
    Run(m_vAccount->DoAPI_SKILL_EQUIP(m_vSkill, false));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    EXPECT_EQ(QueryValue(LastTarget("jq_skill_equip"), "btEquip"), "0");
    EXPECT_FALSE(Char()->a_vSkillSLOTs()[iSlot]);
}

TEST_F(SkillAncientCallsTest, RefusalsEndTheCallFailedAndOnlyTheInstabilityBoxLosesStep)
{
    struct Case {
        int iResult;
        std::string strBox;
        bool bInStep;
    };
    for (const auto& vCase : std::vector<Case>{{-21, "text_key_ui_max_level_info", true},
                                               {-19, "text_key_ui_gold_shortage", true},
                                               {-18, "text_key_ui_ziro_shortage", true},
                                               {-7, "text_key_error_connect_instability", false}}) {
        // The -7 case leaves this flag false, so it is set again for each case and the cases do
        // not depend on their order.
        m_vAccount->a_bDBSync(true);
        m_vServer->Answer("jq_skill_learn", {Reply({{"table0", ResultRow(vCase.iResult)}})});
        Run(m_vAccount->DoAPI_SKILL_LEARN(m_vSkill, 0));
        // Fatal, because the first box is read and pressed right after.
        ASSERT_EQ(OpenBoxes().size(), 1u) << vCase.iResult;
        EXPECT_EQ(BoxText(), vCase.strBox);
        const auto vBox = OpenBoxes()[0];
        // The box for -18 offers two buttons and the other three offer one, so the press helper
        // has to match the result.
        if (vCase.iResult == -18) {
            PressTwo(vBox, 1);
        } else {
            PressOne(vBox);
        }
        ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; })) << vCase.iResult;
        EXPECT_EQ(m_vStarter->m_iOutcome, 0) << vCase.iResult;
        EXPECT_EQ(m_vAccount->a_bDBSync(), vCase.bInStep) << vCase.iResult;
        CloseBoxes();
    }
}

// The reply's rows decide the raises, not the request. Two rows for index 1 take {1, 1} to {1, 3}
// in one call. In the second reply index 0 gives {2, 3}, then index 2 fails, and the first raise
// is not undone.
TEST_F(SkillAncientCallsTest, StatUpRowsRaiseOneLevelEachAndABadIndexFailsItsRow)
{
    m_vServer->Answer(
        "jq_skill_statup",
        {Reply(
             {{"table0", ResultRow(0)},
              {"table1", StoredRows({{{"Type", "1"}, {"Count", "40"}}})},
              {"table2", StoredRows({SkillRow({{"iStat Index", "1"}}), SkillRow({{"iStat Index", "1"}})})}}),
         Reply({{"table0", ResultRow(0)},
                {"table2",
                 StoredRows({SkillRow({{"iStat Index", "0"}}), SkillRow({{"iStat Index", "2"}})})}})});
    Run(m_vAccount->DoAPI_SKILL_STATUP(m_vSkill, 1, 0, true));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    EXPECT_EQ(m_vSkill->a_iSkillLevel(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m_vAccount->a_lGold(), 40);
    const auto strSent = LastTarget("jq_skill_statup");
    EXPECT_EQ(QueryValue(strSent, "iStatIndex"), "1");
    EXPECT_EQ(QueryValue(strSent, "iCost"), "0") << "the tutorial's stat-up is free";

    // A stat the skill does not have: the rows before it stay, the retry box holds the road.
    Run(m_vAccount->DoAPI_SKILL_STATUP(m_vSkill, 0, 2, false));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    EXPECT_EQ(m_vSkill->a_iSkillLevel(), (std::vector<int>{2, 3}));
    EXPECT_EQ(QueryValue(LastTarget("jq_skill_statup"), "iCost"), "0")
        << "an unknown cost kind costs nothing";
}

// Result 0 is not enough here. The three rows fail in turn on "isLearn" 2, on character 12 where
// the slot holds 11, and on slot -1, and each ends in the retry box.
TEST_F(SkillAncientCallsTest, LearnRowsMustSayLearnedAndNameTheSlotsCharacter)
{
    for (const auto& vRow :
         std::vector<TextFields>{SkillRow({{"isLearn", "2"}}),
                                 SkillRow({{"isLearn", "1"}}, "12"),
                                 {{"Slot Index", "-1"}, {"CharNO", "11"}, {"isLearn", "1"}}}) {
        m_vServer->Answer("jq_skill_learn",
                          {Reply({{"table0", ResultRow(0)}, {"table2", StoredRows({vRow})}})});
        Run(m_vAccount->DoAPI_SKILL_LEARN(m_vSkill, 1));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), "text_key_error_connect");
        // Button 2 gives the call up, so the outcome becomes 0 without a second request.
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
        EXPECT_EQ(m_vStarter->m_iOutcome, 0);
        CloseBoxes();
    }
}

TEST_F(SkillAncientCallsTest, AnAncientRefusalTurnsInputOnShowsItsBoxAndSkipsTheCallback)
{
    m_vServer->Answer("jq_save_passive_ancient", {Reply({{"table0", ResultRow(-70)}})});
    // Input is switched off first, otherwise the later check that it is on would pass even if the
    // refusal did nothing.
    m_vScreen->OnDisableUICamera();
    Run(m_vAccount->DoAPI_SAVE_PASSIVE_ANCIENT(JQ_AncientPassiveFlag::deva, {1, 2, 3, 4, 5},
                                               JQ_InfluenceType::Deva, Done()));
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(m_vStarter->m_iDone, 0);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_TRUE(m_vAccount->a_bDBSync());
    EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled());
    EXPECT_EQ(BoxText(), "text_key_ui_ancient_category_skill_not_ready");
    const auto strSent = LastTarget("jq_save_passive_ancient");
    // The enum values travel as numbers, 4 for the passive and 3 for the category. "lSerialNo"
    // carries the character number 11 here, not the account's 77.
    EXPECT_EQ(QueryValue(strSent, "btAncientPassive"), "4");
    EXPECT_EQ(QueryValue(strSent, "iGroupID5"), "5");
    EXPECT_EQ(QueryValue(strSent, "btCategory"), "3");
    EXPECT_EQ(QueryValue(strSent, "lSerialNo"), "11");
}

TEST_F(SkillAncientCallsTest, AGrantedPassiveRunsTheCallbackAndALearnBoxOfTheEndedRoadOnlyCloses)
{
    // No "table0" counts as success; the empty learn rows open their retry box.
    m_vServer->Answer("jq_save_passive_ancient", {Reply({{"table1", StoredRows({{{"AncientPassive", "5"}}})},
                                                         {"table3", StoredRows({})}})});
    Run(m_vAccount->DoAPI_SAVE_PASSIVE_ANCIENT(JQ_AncientPassiveFlag::deva, {1, 2, 3, 4, 5},
                                               JQ_InfluenceType::Deva, Done()));
    ASSERT_TRUE(RunUntil([&] { return m_vStarter->m_iOutcome != -1; }));
    EXPECT_EQ(m_vStarter->m_iOutcome, 1);
    EXPECT_EQ(m_vStarter->m_iDone, 1);
    // The request asked for deva, which is sent as 4, and the reply says 5. Reading 5 back shows
    // that the stored value comes from the reply.
    EXPECT_EQ(static_cast<int>(Char()->a_eAncientPassive()), 5);
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // The count is taken before the retry button is pressed, and the frames after the press give a
    // repeated request time to show up.
    const auto iRequests = m_vServer->Requests().size();
    PressTwo(OpenBoxes()[0], 1);
    Frames(5);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_EQ(m_vServer->Requests().size(), iRequests) << "the granted call is not sent again";
}

// The other tests pass five group ids for a passive and three amounts for resources, so two of
// either is too short. The empty call log covers the three runs together and means that not even
// the opening update call went out.
TEST_F(SkillAncientCallsTest, AnAncientCallWithAShortArraySendsNothing)
{
    Run(m_vAccount->DoAPI_SAVE_ITEM_ANCIENT(1, JQ_AncientPartFlag::weapon, {1, 2, 3}, Done()));
    Run(m_vAccount->DoAPI_SAVE_RESOURCES_ANCIENT(1, {5, 6}, Done()));
    Run(m_vAccount->DoAPI_SAVE_PASSIVE_ANCIENT(JQ_AncientPassiveFlag::deva, {1, 2}, JQ_InfluenceType::Deva,
                                               Done()));
    EXPECT_EQ(m_vStarter->m_iOutcome, 0);
    EXPECT_EQ(m_vStarter->m_iDone, 0);
    EXPECT_TRUE(m_vServer->Calls().empty());
}

// The row in "table1" names serial 999 while the seated character is 11, and the call still
// succeeds. The gold amount comes from "table2" here, whereas the stat-up reply carries it in
// "table1".
TEST_F(SkillAncientCallsTest, PuttingResourcesSendsTheThreeAmountsAndWritesTheReply)
{
    m_vServer->Answer("jq_save_resource_ancient",
                      {Reply({{"table0", ResultRow(0)},
                              {"table1", StoredRows({{{"Serial No", "999"}, {"SetGroupID", "1"}}})},
                              {"table2", StoredRows({{{"Type", "1"}, {"Count", "7"}}})}})});
    Run(m_vAccount->DoAPI_SAVE_RESOURCES_ANCIENT(4, {10, 20, 30}, Done()));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    EXPECT_EQ(m_vStarter->m_iDone, 1);
    EXPECT_EQ(m_vAccount->a_lGold(), 7);
    const auto strSent = LastTarget("jq_save_resource_ancient");
    EXPECT_EQ(QueryValue(strSent, "iSetGroupID"), "4");
    EXPECT_EQ(QueryValue(strSent, "iResourceValue0"), "10");
    EXPECT_EQ(QueryValue(strSent, "iResourceValue2"), "30");
}

} // namespace
