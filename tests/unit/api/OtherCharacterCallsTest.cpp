/*
 * Tests the account calls that fetch another character's details, power information and the hall
 * of honor list from a scripted server. A test queues replies for an endpoint, runs the call as a
 * routine on the account, and then checks what the listener's callback received, which targets
 * were requested, and the account's step, fail flag and open boxes. Replies are consumed in the
 * order they were queued, so they have to be in place before the call runs. The row helpers build
 * replies whose IDs match the charts written in SetUp, and the expected values follow from both
 * together.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"
#include "game/social/JQ_HallOfHonorData.h"
#include "tests/unit/api/AccountRoadFixture.h"

// Keeps the callbacks' values as the screens would take them.
class JQ_TestCharacterListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestCharacterListener, JQ_SimpleComp)
public:
    // Costumes, class and guild name are not stored. Where a test cares about costumes or the
    // guild name it reads the callback's slots, because a plain vector or string can't tell an
    // absent value from an empty one.
    void Detail(std::vector<Shared<JQ_GearItem>> vGEARs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                std::int64_t lExp, std::uint8_t btClass, std::string strGuildName, int iGuildSymbol,
                JQ_GearSetType eGearSet)
    {
        ++m_iCalls;
        m_vGEARs = std::move(vGEARs);
        m_vSKILLs = std::move(vSKILLs);
        m_vANCIENTs = std::move(vANCIENTs);
        m_lExp = lExp;
        m_iGuildSymbol = iGuildSymbol;
        m_eGearSet = eGearSet;
    }
    // Takes no experience or class, so from the fifth parameter on its slots differ from Detail's:
    // the guild name is slot 4 here and slot 6 there. Costumes are slot 2 in both.
    void Honor(std::vector<Shared<JQ_GearItem>> vGEARs, std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
               std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs, std::vector<Shared<JQ_AncientForce>> vANCIENTs,
               std::string strGuildName, int iGuildSymbol, JQ_GearSetType eGearSet)
    {
        ++m_iCalls;
        m_vGEARs = std::move(vGEARs);
        m_vSKILLs = std::move(vSKILLs);
        m_vANCIENTs = std::move(vANCIENTs);
        m_iGuildSymbol = iGuildSymbol;
        m_eGearSet = eGearSet;
    }
    void HallList(Shared<JQ_HallOfHonorData> vMine, std::vector<Shared<JQ_HallOfHonorData>> vRows)
    {
        ++m_iCalls;
        m_vMine = std::move(vMine);
        m_vRows = std::move(vRows);
    }

    // Tells whether a callback ran at all. The other fields keep the values of the last call, so
    // after a failed call they may be stale and only this count is reliable; tests that loop set
    // it back to 0.
    int m_iCalls = 0;
    std::vector<Shared<JQ_GearItem>> m_vGEARs;
    std::vector<Shared<JQ_CharSkillBase>> m_vSKILLs;
    std::vector<Shared<JQ_AncientForce>> m_vANCIENTs;
    std::int64_t m_lExp = 0;
    int m_iGuildSymbol = 0;
    JQ_GearSetType m_eGearSet = JQ_GearSetType::set_0;
    Shared<JQ_HallOfHonorData> m_vMine;
    std::vector<Shared<JQ_HallOfHonorData>> m_vRows;
};

// The three methods listed here are the ones the tests bind through ENGINE_CALLBACK.
ENGINE_DESCRIBE(JQ_TestCharacterListener, METHOD(Detail), METHOD(Honor), METHOD(HallList))

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;

constexpr int iCapeID = 105;
// SetUp writes no item or skill row with this ID, so rows that carry it show how each call treats
// an entry it can't resolve.
constexpr int iUnknownID = 999;

// Leaves out a guild name on purpose; the friend test relies on that to see an empty slot.
std::string HeadRow()
{
    return Row({{"EXP", "5000"}, {"CLASS ID", "2"}, {"Guild Symbol", "12"}, {"Gear Set", "1"}});
}

// A weapon whose first two options share a stat, with its growth.
std::string GearRow()
{
    // By the option chart in SetUp, 901 and 903 both map to stat 2 and 902 maps to stat 3. Three
    // options therefore end up as two entries, and stat 2 has to keep the rate 0.5 of option 1,
    // not the 0.9 of option 2.
    return Row({{"ITEM ID", std::to_string(iWeaponID)},
                {"ITEM GRADE", "3"},
                {"ITEM LEVEL", "7"},
                {"Reinforce", "3"},
                {"Transcendence", "1"},
                {"OPTION 1", "901"},
                {"OPTION RATE 1", "0.5"},
                {"OPTION 2", "903"},
                {"OPTION RATE 2", "0.9"},
                {"OPTION 3", "902"},
                {"OPTION RATE 3", "0.25"}});
}

// Always sends three levels, 4, 2 and 9; how many survive depends on the stat count of the skill
// in the chart.
std::string SkillRow(int iID)
{
    return Row({{"SKILL ID", std::to_string(iID)},
                {"SKILL LEVEL 0", "4"},
                {"SKILL LEVEL 1", "2"},
                {"SKILL LEVEL 2", "9"}});
}

// Adds to the base fixture the charts that the row helpers refer to, a logged-in account with a
// seated character, and the listener. The update road's opening request is answered here once, so
// tests script only the endpoint they are about.
class OtherCharacterCallsTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        WriteChart("jq_item_chart",
                   {{"JQ_ITEM_CHART", {AccountRoadTest::WeaponRow()}},
                    {"JQ_ITEM_OPTION_CHART",
                     {{{"iID", "901"}, {"btStatID", "2"}},
                      {{"iID", "902"}, {"btStatID", "3"}},
                      {{"iID", "903"}, {"btStatID", "2"}}}},
                    {"JQ_COSTUME_CHART", {{{"iID", std::to_string(iCapeID)}, {"btEquipPartID", "1"}}}}});
        // The first skill has two stats, so it keeps two of a row's three levels.
        auto vTwoStats = Skill(iFirstSkillID);
        // Only the first skill gets stat fields. With iStatCount 2, the levels 4, 2, 9 of SkillRow
        // are cut to 4, 2.
        vTwoStats.insert(vTwoStats.end(), {{"iStatCount", "2"}, {"btUseStat0", "1"}, {"btUseStat1", "2"}});
        WriteChart("jq_skill_chart", {{"JQ_CHARSKILL_CHART", {vTwoStats, Skill(iSecondSkillID)}}});
        // Has to come after both charts are written, or the calls would resolve IDs against the
        // charts loaded before.
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        LogIn(m_vAccount, 42);
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        // Room in the bag, so the update road takes the calls.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestCharacterListener>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // The returned handle may still be running, namely when the call waits on a box; such tests
    // keep it and poll it after pressing a button.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vAccount, std::move(vRoutine)); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCharacterListener> m_vListener;
};

TEST_F(OtherCharacterCallsTest, AFriendsCharacterComesWholeWithTheFirstOptionOfEachStat)
{
    // A gear row naming no item keeps its slot empty; a skill without its row is left out.
    m_vServer->Answer("jq_frienddetailinfo",
                      {Tables({{HeadRow()},
                               {GearRow(), Row({{"ITEM ID", std::to_string(iUnknownID)}})},
                               {SkillRow(iFirstSkillID), SkillRow(iUnknownID)}})});
    // Kept in a variable so that its slots can still be inspected after the call has used it.
    auto vDetail = ENGINE_CALLBACK(m_vListener, JQ_TestCharacterListener, Detail);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_FRIENDDETAILINFO(88, 3, vDetail)).IsDone());

    // The second argument, 3, goes out as TOKEN and the first, 88, as lFriendNo.
    EXPECT_EQ(Targets("jq_frienddetailinfo")[0], "/function/jq_frienddetailinfo.html?TOKEN=3&lFriendNo=88");
    ASSERT_EQ(m_vListener->m_iCalls, 1);
    // Gear is positional: two rows give two slots, and the row with the unknown item leaves a null
    // in the second. Code that walks this list must check each entry.
    ASSERT_EQ(m_vListener->m_vGEARs.size(), 2u);
    EXPECT_FALSE(m_vListener->m_vGEARs[1]);
    const auto& vWeapon = m_vListener->m_vGEARs[0];
    ASSERT_TRUE(vWeapon);
    EXPECT_EQ(static_cast<int>(vWeapon->a_eGrade()), 3);
    EXPECT_EQ(vWeapon->a_iUpgrade(), 7);
    EXPECT_EQ(vWeapon->a_iReinforce(), 3);
    EXPECT_EQ(vWeapon->a_iTranscendence(), 1);
    ASSERT_EQ(vWeapon->a_dicItemOptions().size(), 2u);
    // This entry belongs to stat 2, so a rate of 0.9 here would mean that the later option had
    // overwritten the earlier one.
    const auto& vFirst = vWeapon->a_dicItemOptions().begin()->second;
    EXPECT_FLOAT_EQ(vFirst->a_fOptionRating(), 0.5f) << "the first option of the shared stat wins";

    // Skills are compacted, unlike gear: two rows came in and only the one with a chart row is
    // left.
    ASSERT_EQ(m_vListener->m_vSKILLs.size(), 1u);
    const auto& vSkill = m_vListener->m_vSKILLs[0];
    EXPECT_TRUE(vSkill->a_IsLearning());
    EXPECT_TRUE(vSkill->a_IsEquip());
    EXPECT_EQ(vSkill->a_iSkillLevel(), (std::vector<int>{4, 2}));

    // The reply ends after head, gear and skills, so slots 2 and 3, counted from 0 in Detail's
    // parameter order, have no table to be filled from.
    EXPECT_TRUE(vDetail->Slot(2).IsNone()) << "no costume table: no costume list";
    EXPECT_TRUE(vDetail->Slot(3).IsNone());
    EXPECT_TRUE(vDetail->Slot(6).IsNone()) << "no guild name: no text";
    EXPECT_EQ(m_vListener->m_lExp, 5000);
    EXPECT_EQ(m_vListener->m_iGuildSymbol, 12);
    EXPECT_EQ(m_vListener->m_eGearSet, JQ_GearSetType{1});
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(OtherCharacterCallsTest, AFailedFriendDetailOffersRetryAndRunsNoCallback)
{
    // The first reply fails the call and the second serves the retry. Its gear and skill tables
    // are empty, which this call accepts, while the honor call below refuses a reply without
    // skills.
    m_vServer->Answer("jq_frienddetailinfo", {ReplyBody(1, 0), Tables({{HeadRow()}, {}, {}})});
    auto vRun = Run(m_vAccount->DoAPI_FRIENDDETAILINFO(
        88, 3, ENGINE_CALLBACK(m_vListener, JQ_TestCharacterListener, Detail)));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(m_vListener->m_iCalls, 0);
    // Button 1 is the retry; until it is pressed the routine stays open and the callback has not
    // run.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(Targets("jq_frienddetailinfo").size(), 2u);
    EXPECT_EQ(m_vListener->m_iCalls, 1) << "the retried reply passes";
    EXPECT_TRUE(m_vListener->m_vGEARs.empty());
}

TEST_F(OtherCharacterCallsTest, AnHonoredCharacterNeedsItsSkillsAndNamesItsOwnDatabase)
{
    // No skill rows: the call fails quietly.
    m_vServer->Answer("jq_hall_of_honor_detailinfo",
                      {Tables({{HeadRow()}, {GearRow()}, {}}),
                       Tables({{HeadRow()},
                               {GearRow()},
                               {SkillRow(iUnknownID), SkillRow(iSecondSkillID)},
                               {Row({{"ITEM ID", std::to_string(iCapeID)}})},
                               {Row({{"SetGroupID", "4"}, {"Applying", "2"}, {"Liberate", "1"}}),
                                Row({{"SetGroupID", "5"}, {"Applying", "1"}, {"Liberate", "0"}})}})});
    // Both runs share this callback, so the count of 1 after the second run also proves that the
    // first one never invoked it.
    auto vHonor = ENGINE_CALLBACK(m_vListener, JQ_TestCharacterListener, Honor);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_HALL_OF_HONOR_DETAILINFO("12", 501, vHonor)).IsDone());
    // Failing quietly means that the fail flag is the only sign: no callback and no box. A caller
    // has to look at the flag.
    EXPECT_EQ(m_vListener->m_iCalls, 0);
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_TRUE(OpenBoxes().empty());

    // Takes the second queued reply. The flag set by the first run must be cleared again, or a
    // good call would look failed.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_HALL_OF_HONOR_DETAILINFO("12", 501, vHonor)).IsDone());
    EXPECT_EQ(Targets("jq_hall_of_honor_detailinfo")[1],
              "/function/jq_hall_of_honor_detailinfo.html?TOKEN=12&lCharNo=501");
    ASSERT_EQ(m_vListener->m_iCalls, 1);
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    ASSERT_EQ(m_vListener->m_vGEARs.size(), 1u);
    // GearRow does send a Reinforce of 3, as in the friend test, where it is read; this call
    // leaves the value at 0.
    EXPECT_EQ(m_vListener->m_vGEARs[0]->a_iReinforce(), 0) << "honor gear rows carry no growth";
    // The opposite of the friend call, which drops such a skill: here the first entry is null and
    // the second keeps its index.
    ASSERT_EQ(m_vListener->m_vSKILLs.size(), 2u) << "a skill without its row keeps its slot";
    EXPECT_FALSE(m_vListener->m_vSKILLs[0]);
    ASSERT_TRUE(m_vListener->m_vSKILLs[1]);
    EXPECT_TRUE(m_vListener->m_vSKILLs[1]->a_IsLearning());
    ASSERT_EQ(m_vListener->m_vANCIENTs.size(), 2u);
    // The first row has Applying 2 and Liberate 1, the second Applying 1, so the two flags are
    // shown to be read independently and 2 does not count as true.
    EXPECT_FALSE(m_vListener->m_vANCIENTs[0]->a_bApplying()) << "only 1 applies";
    EXPECT_TRUE(m_vListener->m_vANCIENTs[0]->a_bLiberate());
    EXPECT_TRUE(m_vListener->m_vANCIENTs[1]->a_bApplying());
    // The listener drops the costumes, so the list is taken from the callback's slot.
    auto vCostumes = vHonor->Slot(2).AsList();
    ASSERT_TRUE(vCostumes && vCostumes->size() == 1u);
    EXPECT_EQ(m_vListener->m_eGearSet, JQ_GearSetType{1});
}

TEST_F(OtherCharacterCallsTest, TheHallOfHonorReadsTheKeysOfItsCategory)
{
    // One row carries the standings of both categories under different keys, so reading the wrong
    // pair gives a wrong number and not a missing one.
    const std::string strMine =
        Row({{"My RankS", "4"}, {"SumSec", "1800"}, {"My RankC", "6"}, {"ConSec", "900"}});
    // The same double set of keys as the own row, though spelled differently: SumSecond and
    // ConSecond here against SumSec and ConSec there.
    const auto HonorRow = [](const std::string& strGameDB) {
        return Row({{"RankS", "1"},
                    {"SumSecond", "3600"},
                    {"RankC", "2"},
                    {"ConSecond", "600"},
                    {"AccNo", "7"},
                    {"CharNo", "70"},
                    {"NickName", "Cy"},
                    {"Class", "3"},
                    {"GameDB", strGameDB},
                    {"EXP", "100"}});
    };
    // Expected values for one category. For accumulate the own row must give rank 4 and 1800
    // seconds and the listed rows 1 and 3600; for duration the same reply must give 6 and 900,
    // then 2 and 600.
    struct Case {
        JQ_HallOfHonorCategoryType eType;
        int iMyRank;
        int iMySecond;
        int iRank;
        int iSecond;
    };
    for (const Case& vCase : {Case{JQ_HallOfHonorCategoryType::accumulate, 4, 1800, 1, 3600},
                              Case{JQ_HallOfHonorCategoryType::duration, 6, 900, 2, 600}}) {
        SCOPED_TRACE(static_cast<int>(vCase.eType));
        // The two rows differ only in GameDB: 12 fits a byte and is kept, while 300 is above 255
        // and falls back to 0.
        m_vServer->Answer("jq_load_hall_of_honor", {Tables({{strMine}, {HonorRow("12"), HonorRow("300")}})});
        m_vListener->m_iCalls = 0;
        ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_HALL_OF_HONOR(
                            vCase.eType, ENGINE_CALLBACK(m_vListener, JQ_TestCharacterListener, HallList)))
                        .IsDone());
        ASSERT_EQ(m_vListener->m_iCalls, 1);
        ASSERT_TRUE(m_vListener->m_vMine);
        EXPECT_EQ(m_vListener->m_vMine->a_iRanking(), vCase.iMyRank);
        EXPECT_EQ(m_vListener->m_vMine->a_iSecond(), vCase.iMySecond);
        ASSERT_EQ(m_vListener->m_vRows.size(), 2u);
        EXPECT_EQ(m_vListener->m_vRows[0]->a_iRanking(), vCase.iRank);
        EXPECT_EQ(m_vListener->m_vRows[0]->a_iSecond(), vCase.iSecond);
        EXPECT_EQ(m_vListener->m_vRows[0]->a_strNickName(), "Cy");
        EXPECT_EQ(m_vListener->m_vRows[0]->a_lCharNo(), 70);
        EXPECT_EQ(m_vListener->m_vRows[0]->a_strGameDB(), "12");
        EXPECT_EQ(m_vListener->m_vRows[1]->a_strGameDB(), "0") << "a database past a byte reads 0";
    }
    // Index 1 is the request of the second pass, duration, hence btType=1. The account and
    // character numbers are those seated in SetUp.
    EXPECT_EQ(Targets("jq_load_hall_of_honor")[1],
              "/function/jq_load_hall_of_honor.html?TOKEN=07&lAccNo=42&lCharNo=11&btType=1");

    // The own standing alone runs no callback.
    m_vServer->Answer("jq_load_hall_of_honor", {Tables({{strMine}})});
    // Cleared because the last pass of the loop left it at 1, which would hide whether this call
    // ran the callback.
    m_vListener->m_iCalls = 0;
    ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_HALL_OF_HONOR(
                        JQ_HallOfHonorCategoryType::accumulate,
                        ENGINE_CALLBACK(m_vListener, JQ_TestCharacterListener, HallList)))
                    .IsDone());
    EXPECT_EQ(m_vListener->m_iCalls, 0);
    // A missing list table counts as a failed call, even though the own standing arrived intact.
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
}

TEST_F(OtherCharacterCallsTest, AFailedPowerInformationBoxOnlyClosesOnceTheRoadHasEnded)
{
    // A reply without skill rows is refused inside the arena dispatcher, which then
    // ends the road: neither button may send or move anything afterwards.
    for (const int iButton : {1, 2}) {
        SCOPED_TRACE(iButton);
        m_vServer->Answer("jq_arena_load_charpowerinfo", {Tables({{HeadRow()}, {GearRow()}, {}})});
        // Requests add up over both passes, so the later check is for one more than this count.
        const auto iSent = Targets("jq_arena_load_charpowerinfo").size();
        auto vRun = Run(m_vAccount->DoAPI_ARENA_LOAD_CHARPOWERINFO("3", 61, nullptr));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        // The routine ends without a button being pressed, while the box stays on the screen. That
        // leaves a box whose buttons outlive the road they were made for.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        // Count serves as a marker: had the step been left at Completed, a button that wrote
        // Completed again would go unnoticed.
        m_vAccount->a_eSTEP(STEP::Count);
        PressTwo(OpenBoxes()[0], iButton);
        // Gives a late resend or step change a few frames to show up before the checks.
        Frames(5);
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Count) << "the button wrote no step";
        EXPECT_EQ(Targets("jq_arena_load_charpowerinfo").size(), iSent + 1) << "nothing was sent again";
    }
    EXPECT_EQ(Targets("jq_arena_load_charpowerinfo")[0],
              "/function/jq_arena_load_charpowerinfo.html?TOKEN=3&lCharNo=61");
}

TEST_F(OtherCharacterCallsTest, AFailedArenaReplyRetriesThroughTheUpdateBox)
{
    // The good reply has no gear but does have a skill row, which is what the dispatcher insists
    // on.
    m_vServer->Answer("jq_arena_load_charpowerinfo",
                      {ReplyBody(1, 0), Tables({{HeadRow()}, {}, {SkillRow(iFirstSkillID)}})});
    auto vRun = Run(m_vAccount->DoAPI_ARENA_LOAD_CHARPOWERINFO("3", 61, nullptr));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Here the road is still waiting while the box is open, in contrast to the refused reply
    // above, where it had already completed. That is why button 1 can send again in this case.
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    // One failed request plus one retry.
    EXPECT_EQ(Targets("jq_arena_load_charpowerinfo").size(), 2u);
    EXPECT_TRUE(OpenBoxes().empty()) << "a good reply off the hub shows nothing";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

} // namespace
