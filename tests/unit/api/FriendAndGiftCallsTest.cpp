/*
 * Runs the friend, gift, guild ranking and item calls of one logged-in account against a scripted
 * server. A test first queues replies per page name with Answer, then starts a DoAPI routine
 * through Run, and afterwards compares the request targets, open boxes, account state and what the
 * listener received. Replies are used up in the order queued, so their order has to match the
 * order in which the requests go out. Most checks are about counts: a redirect, retry or callback
 * must happen exactly as often as expected.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_MailType.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/api/AccountRoadFixture.h"

// Keeps what the gift and ranking callbacks hand over.
class JQ_TestGiftListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestGiftListener, JQ_SimpleComp)
public:
    void Targets(std::vector<Shared<JQ_FriendRequestResponse>> vTargets)
    {
        // Counts calls as well as keeping the list, so a test can tell a callback that never came
        // from one that came with an empty list.
        ++m_iCalls;
        m_vTargets = std::move(vTargets);
    }
    void Sent() { ++m_iCalls; }
    void GuildRanks(std::vector<Shared<JQ_GuildRankingDATA>> vRanks, int iRank, int iHonor, int iMyHonor,
                    int iSecond, int iMembers)
    {
        ++m_iCalls;
        // Flattens the ranking callback into one vector in parameter order, with the list reduced
        // to its size, so a test can compare all six values at once.
        m_vNumbers = {static_cast<int>(vRanks.size()), iRank, iHonor, iMyHonor, iSecond, iMembers};
    }

    int m_iCalls = 0;
    std::vector<Shared<JQ_FriendRequestResponse>> m_vTargets;
    std::vector<int> m_vNumbers;
};

// A hub that notes the texts of its boxes instead of showing them.
class JQ_TestNoticeHub : public JQ_SquareUI {
    ENGINE_CLASS(JQ_TestNoticeHub, JQ_SquareUI)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // Only the text is kept. The buttons and delegates are dropped and no box object is made,
        // so a test using this hub reads m_vMessages and has nothing to press.
        m_vMessages.push_back(strMSG);
        return nullptr;
    }
    std::vector<std::string> m_vMessages;

protected:
    // Calls JQ_UIBaseMMO::OnStart directly and so skips the start code of JQ_SquareUI. The invite
    // test still depends on the hub being the current UI once it is added.
    void OnStart() override { JQ_UIBaseMMO::OnStart(); }
};

// These three methods are the ones the tests bind with ENGINE_CALLBACK.
ENGINE_DESCRIBE(JQ_TestGiftListener, METHOD(Targets), METHOD(Sent), METHOD(GuildRanks))
ENGINE_DESCRIBE(JQ_TestNoticeHub)

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;

// Builds the row of a search reply. Account number 0 plays the part of nobody found, and a
// database other than the one asked makes the caller ask again there.
std::string Found(int iAccountNo, int iGameDB)
{
    return Row({{"Account No", std::to_string(iAccountNo)},
                {"Game DB", std::to_string(iGameDB)},
                {"EXP", "900"},
                {"Class ID", "2"},
                {"Login Date", "0"}});
}

class FriendAndGiftCallsTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the login and the scripted server below are
        // used right after it.
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        LogIn(m_vAccount, 42);
        // A fatal failure inside a helper only leaves that helper, so this wrapper stops the
        // set-up before GetCharDB(0) is used without a seated character.
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        // Room in the bag, so the update road takes the calls.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestGiftListener>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vAccount, std::move(vRoutine)); }
    Shared<Callback> TargetsCallback() { return ENGINE_CALLBACK(m_vListener, JQ_TestGiftListener, Targets); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestGiftListener> m_vListener;
};

TEST_F(FriendAndGiftCallsTest, AFindAnsweredFromAnotherDatabaseIsAskedThereOnceBesideTheRoad)
{
    // Same text as the name passed to the call below; both requests are expected to carry it as
    // Bo+Bo.
    JQ_GameMGR::a_strFindTargetName("Bo Bo");
    // The repeat fails once, then names yet another database: no third round.
    m_vServer->Answer("jq_friendfind", {Tables({{Found(8, 3)}}), ReplyBody(1, 0), Tables({{Found(8, 5)}})});
    auto vRun = Run(m_vAccount->DoAPI_FRIENDFIND(m_vAccount->a_strGameDB(), "Bo Bo", nullptr));
    // The first search is answered at once, so this waits for the box of the repeat, whose reply
    // is the scripted failure.
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_TRUE(vRun.IsDone()) << "the first reply ended the road";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed) << "the repeat's box leaves the step alone";
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_error_connect"));
    // Choice 1 is the one that retries here: the third request below appears only after it.
    PressTwo(OpenBoxes()[0], 1);
    Frames(30);
    RunUntil([&] { return Targets("jq_friendfind").size() >= 3; });
    // Extra frames after the third request give an unwanted fourth, to database 5, time to show up
    // before the count is checked.
    Frames(30);

    const auto vTargets = Targets("jq_friendfind");
    ASSERT_EQ(vTargets.size(), 3u);
    EXPECT_EQ(vTargets[0], "/function/jq_friendfind.html?TOKEN=07&strName=Bo+Bo");
    EXPECT_EQ(vTargets[1], "/function/jq_friendfind.html?TOKEN=03&strName=Bo+Bo") << "padded, escaped";
    EXPECT_EQ(vTargets[2], vTargets[1]) << "retry resends only the repeat";
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);

    // Nobody found: the box, and nothing asked again.
    m_vServer->Answer("jq_friendfind", {Tables({{Found(0, 3)}})});
    // The row names database 3 as well, yet no repeat goes out: account number 0 decides the case
    // before the database matters.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_FRIENDFIND(m_vAccount->a_strGameDB(), "Zed", nullptr)).IsDone());
    Frames(10);
    EXPECT_EQ(Targets("jq_friendfind").size(), 4u);
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_not_found_friend"));
    // The box has to be closed here, as the last part of the test expects no open box.
    PressOne(OpenBoxes()[0]);

    // Found on the database asked: nothing more is sent.
    m_vServer->Answer("jq_friendfind", {Tables({{Found(8, 7)}})});
    // The account's database is sent as 07 and the reply says 7; the two must count as the same
    // database, or a repeat would follow.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_FRIENDFIND(m_vAccount->a_strGameDB(), "Cy", nullptr)).IsDone());
    Frames(10);
    EXPECT_EQ(Targets("jq_friendfind").size(), 5u);
    EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(FriendAndGiftCallsTest, ARequestAnsweredOnTheTownWithoutTheFriendScreenNamesItsResult)
{
    auto vHub = engine::Object::Create("Hub")->AddComponent<JQ_TestNoticeHub>();
    // The results are read from this hub, so the test stops here if it did not become the current
    // UI.
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), Ref<JQ_UIBase>(vHub));
    const auto Invite = [](int iResult) {
        return Tables({{Row({{"Result", std::to_string(iResult)}, {"btAction", "0"}, {"lTarget", "8"}})}});
    };
    struct Case {
        int iResult;
        const char* strKEY;
    };
    // A null key means that no message may appear: -101 is passed over in silence, while the other
    // four results each give exactly one text.
    for (const Case& vCase :
         {Case{0, "text_key_complete_invite_friend"}, Case{-100, "text_key_ui_already_send_friend"},
          Case{-101, nullptr}, Case{-102, "text_key_target_have_limit_friend"},
          Case{-103, "text_key_already_friend"}}) {
        SCOPED_TRACE(vCase.iResult);
        // Messages pile up in the hub, so without this the second case would also see the text of
        // the first.
        vHub->m_vMessages.clear();
        m_vServer->Answer("jq_friendinvite_game", {Invite(vCase.iResult)});
        ASSERT_TRUE(Run(m_vAccount->DoAPI_FRIENDINVITE_GAME(0, 8, nullptr)).IsDone());
        const std::vector<std::string> vExpected =
            vCase.strKEY ? std::vector<std::string>{engine::Localization::Get(vCase.strKEY)}
                         : std::vector<std::string>{};
        EXPECT_EQ(vHub->m_vMessages, vExpected);
    }
    EXPECT_EQ(Targets("jq_friendinvite_game")[0],
              "/function/jq_friendinvite_game.html?TOKEN=07&btAction=0&lAccountNo=42&lFriendNo=8");

    // A point reply without the friend screen changes nothing, not even the total.
    m_vAccount->SetResources(JQ_ResourceType::friendship, 4);
    m_vServer->Answer("jq_friend", {Tables({{Row({{"Result", "0"}, {"Heart Point", "9"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_FRIEND(0, 0, 8, 0, "", nullptr, nullptr)).IsDone());
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::friendship), 4);
    EXPECT_EQ(Targets("jq_friend")[0],
              "/function/jq_friend.html?TOKEN=07&btAction=0&btType=0&lAccountNo=42&lFriendNo=8&btFriendType=0"
              "&strFriendID=");
}

TEST_F(FriendAndGiftCallsTest, AGiftSearchRedirectHoldsTheRoadUntilItsReplyAndAsksEachDatabaseOnce)
{
    // Found on database 3: asked there while the road waits, then handed over.
    m_vServer->Answer("jq_load_sendgold_target_search", {Tables({{Found(8, 3)}}), Tables({{Found(8, 3)}})});
    auto vRun = Run(
        m_vAccount->DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(m_vAccount->a_strGameDB(), "Bo Bo", TargetsCallback()));
    // Unlike the friend search, this routine waits for the redirected reply itself, so being done
    // means both requests were answered.
    ASSERT_TRUE(vRun.IsDone());
    auto vTargets = Targets("jq_load_sendgold_target_search");
    ASSERT_EQ(vTargets.size(), 2u) << "the road did not send its search again";
    EXPECT_EQ(vTargets[0], "/function/jq_load_sendgold_target_search.html?TOKEN=07&strName=Bo+Bo");
    // The redirected search sends the database unpadded, as 3, where the friend search sends 03.
    EXPECT_EQ(vTargets[1], "/function/jq_load_sendgold_target_search.html?TOKEN=3&strName=Bo+Bo");
    ASSERT_EQ(m_vListener->m_iCalls, 1);
    ASSERT_EQ(m_vListener->m_vTargets.size(), 1u);
    EXPECT_EQ(m_vListener->m_vTargets[0]->a_lUserID(), 8);
    EXPECT_EQ(m_vListener->m_vTargets[0]->a_iGameDB(), 3);
    // The reply row has no name column, so the name must come from the search text.
    EXPECT_EQ(m_vListener->m_vTargets[0]->a_strUserName(), "Bo Bo");
    EXPECT_EQ(m_vListener->m_vTargets[0]->a_lExp(), 900);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);

    // The redirected database points back to the first: not found, and no third request.
    m_vServer->Answer("jq_load_sendgold_target_search", {Tables({{Found(8, 3)}}), Tables({{Found(8, 7)}})});
    vRun = Run(
        m_vAccount->DoAPI_LOAD_SENDGOLD_TARGET_SEARCH(m_vAccount->a_strGameDB(), "Bo", TargetsCallback()));
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    // Two requests from the first search plus two from this one. The listener likewise still
    // stands at the one call from before.
    EXPECT_EQ(Targets("jq_load_sendgold_target_search").size(), 4u);
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_not_found_friend"));
    EXPECT_EQ(m_vListener->m_iCalls, 1);
}

TEST_F(FriendAndGiftCallsTest, AFailedTargetLevelReplyHoldsOnlyItselfAndRetriesAlone)
{
    auto Target = [](int iID, int iGameDB) {
        return Row({{"Friend ID", std::to_string(iID)},
                    {"Friend Name", "P" + std::to_string(iID)},
                    {"Game DB", std::to_string(iGameDB)},
                    {"Login Date", "0"}});
    };
    auto Level = [](int iID, int iExp) {
        return Row({{"Friend No", std::to_string(iID)}, {"Exp", std::to_string(iExp)}, {"Class ID", "3"}});
    };
    // Targets 1 and 3 share database 3 and target 2 is on 5, so the levels need two requests, not
    // three. The info replies below are, in order, a failure for 3, the retry for 3, and the
    // answer for 5.
    m_vServer->Answer("jq_load_sendgold_targets", {Tables({{Target(1, 3), Target(2, 5), Target(3, 3)}})});
    m_vServer->Answer("jq_load_sendgold_target_info",
                      {ReplyBody(1, 0), Tables({{Level(1, 100), Level(3, 300)}}), Tables({{Level(2, 200)}})});
    auto vRun = Run(m_vAccount->DoAPI_LOAD_SENDGOLD_TARGETS(TargetsCallback()));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_TRUE(vRun.IsDone());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed) << "no shared step is written";
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    // No list is handed over before a level reply has arrived, even though the target list itself
    // is already loaded.
    EXPECT_EQ(m_vListener->m_iCalls, 0);

    PressTwo(OpenBoxes()[0], 1);
    // One call per answered database: the first after the retry for 3, the second after 5.
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_iCalls == 2; }));
    const auto vTargets = Targets("jq_load_sendgold_target_info");
    ASSERT_EQ(vTargets.size(), 3u);
    EXPECT_EQ(vTargets[0], "/function/jq_load_sendgold_target_info.html?TOKEN=3&lAccNo=42&btType=0");
    EXPECT_EQ(vTargets[1], vTargets[0]);
    EXPECT_EQ(vTargets[2], "/function/jq_load_sendgold_target_info.html?TOKEN=5&lAccNo=42&btType=0");
    // The last call carries the whole list in its original order. Target 2 keeps the middle place
    // although its level came last, so levels are matched by friend number, not by position.
    ASSERT_EQ(m_vListener->m_vTargets.size(), 3u);
    EXPECT_EQ(m_vListener->m_vTargets[0]->a_lExp(), 100);
    EXPECT_EQ(m_vListener->m_vTargets[1]->a_lExp(), 200);
    EXPECT_EQ(m_vListener->m_vTargets[2]->a_lExp(), 300);
    EXPECT_EQ(m_vListener->m_vTargets[2]->a_eClassType(), JQ_ClassType{3});
}

TEST_F(FriendAndGiftCallsTest, SendingGoldPaysOnlyOnSuccessAndNamesTheMinimumLevel)
{
    // The gold row of a successful reply carries the new total: 150000 less the 2000 sent gives
    // 148000.
    const std::string strGold = Row({{"Type", "1"}, {"Count", "148000"}, {"MaxTime", "2020-01-01 00:00:00"}});
    struct Case {
        const char* strName;
        std::string strReply;
        bool bSent;
        std::string strBox;
    };
    const std::vector<Case> vCases = {
        {"no Result is success", Tables({{Row({{"Other", "1"}})}, {strGold}}), true, "<no box>"},
        {"below the level", Tables({{Row({{"Result", "-10"}})}}), false,
         engine::Format(engine::Localization::Get("text_key_ui_send_gold_minimum_level"), 80)},
        {"short of gold", Tables({{Row({{"Result", "-2"}})}}), false, "<no box>"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Gold and call count are reset for each case, since the successful one leaves 148000 and
        // 1 behind.
        m_vAccount->SetResources(JQ_ResourceType::gold, 150000);
        m_vListener->m_iCalls = 0;
        m_vServer->Answer("jq_send_gold", {vCase.strReply});
        ASSERT_TRUE(
            Run(m_vAccount->DoAPI_SEND_GOLD(JQ_MailType::Exchange_FeeCollect, "gift", 8, "", "hi there", 1, 0,
                                            2000, 0, ENGINE_CALLBACK(m_vListener, JQ_TestGiftListener, Sent)))
                .IsDone());
        EXPECT_EQ(m_vListener->m_iCalls, vCase.bSent ? 1 : 0);
        EXPECT_EQ(m_vAccount->a_lGold(), vCase.bSent ? 148000 : 150000);
        EXPECT_EQ(BoxText(), vCase.strBox);
        // Closes the level box of the second case, which would otherwise still be open when the
        // third expects none. The frames after it let the closing take effect.
        for (const auto& vBox : OpenBoxes()) {
            PressOne(vBox);
        }
        Frames(2);
    }
    // Index 0 is the request of the first case. The empty title is still sent as a key without a
    // value.
    EXPECT_EQ(Targets("jq_send_gold")[0],
              "/function/jq_send_gold.html?TOKEN=07&lSendAccNo=42&btMailType=100&strMailType=gift"
              "&lReceiveAccNo=8&strTitle=&strMessage=hi+there&iResourceID=1&iShopID=0&iCount=2000&lMailNo=0");
}

TEST_F(FriendAndGiftCallsTest, TheGuildRankingHandsItsSixValuesOnlyWithTheOwnRow)
{
    // The first table of a reply lists the ranks and the second holds the own row. The first reply
    // has only the own row, the second only a rank.
    m_vServer->Answer("jq_guild_load_rank", {Tables({{},
                                                     {Row({{"Guild Rank", "0"},
                                                           {"Guild Honor", "0"},
                                                           {"My Honor", "0"},
                                                           {"iSecond", "1200"},
                                                           {"Member Count", "0"}})}}),
                                             Tables({{Row({{"Guild No", "4"}, {"Rank", "1"}})}, {}})});
    auto vRanks = ENGINE_CALLBACK(m_vListener, JQ_TestGiftListener, GuildRanks);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_RANK(0, vRanks)).IsDone());
    ASSERT_EQ(m_vListener->m_iCalls, 1);
    // An empty list with an own row still reaches the listener. Only iSecond is not zero, so 1200
    // in the fifth place also shows that the order is right.
    EXPECT_EQ(m_vListener->m_vNumbers, (std::vector<int>{0, 0, 0, 0, 1200, 0}));
    EXPECT_EQ(Targets("jq_guild_load_rank")[0],
              "/function/jq_guild_load_rank.html?TOKEN=07&lAccNo=42&iPage=0");

    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_RANK(1, vRanks)).IsDone());
    EXPECT_EQ(m_vListener->m_iCalls, 1) << "no own row: no callback";
}

TEST_F(FriendAndGiftCallsTest, AnItemOfAnotherDatabaseIsAskedThereAndAMissingOneSaysSo)
{
    // The single empty table means the item was not found.
    m_vServer->Answer("jq_iteminfo", {Tables({{}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_INFO("7", 901)).IsDone());
    // The database text goes out as given: "7" is sent as 7, without padding.
    EXPECT_EQ(Targets("jq_iteminfo")[0], "/function/jq_iteminfo.html?TOKEN=7&lItemNo=901");
    EXPECT_EQ(BoxText(), engine::Localization::Get("text_key_ui_rank_item_cant_get_info"));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

} // namespace
