// The arena calls on a hub subclass of the tests' own: the information call with its
// screen open or hidden, and which matching replies still find that screen.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_ArenaRewardGradeType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/api/AccountRoadFixture.h"

// A hub whose first frame makes only its NPC popups.
class JQ_ArenaTestHub : public JQ_SquareUI {
    ENGINE_CLASS(JQ_ArenaTestHub, JQ_SquareUI)
protected:
    void OnStart() override
    {
        // Calls JQ_UIBaseMMO's version directly and so leaves out whatever JQ_SquareUI::OnStart
        // does. InitPopupMenus is then needed here, because SetUp asks the hub for its arena
        // popup.
        JQ_UIBaseMMO::OnStart();
        InitPopupMenus();
    }
};

ENGINE_DESCRIBE(JQ_ArenaTestHub)

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;

std::string InfoReply()
{
    // Win, loss and the two further win counts are 7, 3, 2 and 4, all different, so the test can
    // tell the order in which they are stored. The two empty tables follow the one that holds the
    // record.
    return Tables({{Row({{"League", "2"},
                         {"Point", "340"},
                         {"Rank", "5"},
                         {"Win", "7"},
                         {"Loss", "3"},
                         {"Win CR", "2"},
                         {"Win MR", "4"},
                         {"Reward Grade", "1"},
                         {"Reward Second", "90"},
                         {"Rank Second", "120"}})},
                   {},
                   {}});
}

class ArenaInfoCallsTest : public AccountRoadTest {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraTemplates() const override
    {
        // The hub has the same Root and Popups children as the base fixture's screen, so OpenBoxes
        // also works once the hub is the current screen. These templates go into the bundle during
        // the base SetUp, before any member of this class is set.
        return {{"Prefabs/Test/arena_hub",
                 R"({"name": "Hub", "components": [{"class": "JQ_ArenaTestHub", "fields": {
                    "m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
                  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})"},
                {"Prefabs/UI/NPCMenu/arena_prepare_popup",
                 R"({"name": "arena", "components": [{"class": "JQ_ArenaPrepareCtrl"}]})"}};
    }

    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        LogIn(m_vAccount, 42);
        // An ASSERT inside a helper returns only from that helper; this wrapper stops SetUp as
        // well. The seated character is the one the tests read with GetCharDB(0).
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, 11));
        auto vObject = SpawnTemplate("Prefabs/Test/arena_hub");
        ASSERT_TRUE(vObject);
        m_vHub = vObject->GetComponent<JQ_SquareUI>();
        // Lets the hub's OnStart run, which creates the popups asked for below.
        Frames(2);
        // The base fixture spawned a screen of its own first. OpenBoxes looks at the current one,
        // so the hub must have taken its place.
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vHub);
        m_vPopup = m_vHub->GetPopupMenu(JQ_NpcPrepareMenu::Arena);
        ASSERT_TRUE(m_vPopup);
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_SquareUI> m_vHub;
    Ref<engine::Object> m_vPopup;
};

TEST_F(ArenaInfoCallsTest, TheRecordIsWrittenOnlyWhileTheArenaScreenIsOpen)
{
    // One answer is enough for both calls, since the last one in a queue stays. The two halves of
    // the test differ only in whether the popup is active.
    m_vServer->Answer("jq_1vs1arena_info", {InfoReply()});
    const auto vCHAR = m_vAccount->GetCharDB(0);
    auto vRun = RunOn(m_vAccount, m_vAccount->DoAPI_1VS1ARENA_INFO(42, 11, nullptr));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_TRUE(OpenBoxes().empty()) << "a reply for a closed screen is dropped";
    // The reply carried 340 points, so the 0 shows that the record was dropped and not merely
    // empty.
    EXPECT_EQ(vCHAR->a_iArenaPoint(), 0);
    EXPECT_EQ(vCHAR->a_eArenaleague(), JQ_ArenaLeagueType::None);

    m_vPopup->SetActive(true);
    Frames(1);
    vRun = RunOn(m_vAccount, m_vAccount->DoAPI_1VS1ARENA_INFO(42, 11, nullptr));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_TRUE(OpenBoxes().empty()) << BoxText();
    // League "2" in the reply reads as Gold, and reward grade "1" as Grade02 further down.
    EXPECT_EQ(vCHAR->a_eArenaleague(), JQ_ArenaLeagueType::Gold);
    EXPECT_EQ(vCHAR->a_iArenaPoint(), 340);
    EXPECT_EQ(vCHAR->a_iArenaRanking(), 5);
    // Stored as win, loss, Win CR, Win MR, which is not an order the reply's keys enforce.
    EXPECT_EQ(vCHAR->a_iArenaRecord(), (std::array<int, 4>{7, 3, 2, 4}));
    EXPECT_EQ(vCHAR->a_eArenaRewardGrade(), JQ_ArenaRewardGradeType::Grade02);
    EXPECT_FLOAT_EQ(vCHAR->a_fArenaRewardRemainTime(), 90.0f);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(ArenaInfoCallsTest, AnInformationReplyWithoutItsRowOffersARetryThatSendsNothing)
{
    m_vPopup->SetActive(true);
    // The outer result is 0 and table0 has no rows: the request itself succeeds and only the
    // handler finds its data missing.
    m_vServer->Answer("jq_1vs1arena_info", {Tables({{}})});
    auto vRun = RunOn(m_vAccount, m_vAccount->DoAPI_1VS1ARENA_INFO(42, 11, nullptr));
    // RunOn may return as soon as the box opens. This box does not hold the call, so the routine
    // ends without a button being pressed.
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed) << "the dispatcher ended the road";
    PressTwo(OpenBoxes()[0], 1);
    // Gives a resend the chance to happen before the count below shows there was none.
    Frames(3);
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(Targets("jq_1vs1arena_info").size(), 1u);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(ArenaInfoCallsTest, OnAKindOfHubTheFeeCheckFindsNoArenaScreenButTheCancelDoes)
{
    // The fee check knows the hub by its exact class, the cancel by its kind: on this
    // subclass a queued fee check starts no search, and a cancel still ends one.
    m_vPopup->SetActive(true);
    Frames(1);
    auto vArena = m_vPopup->GetComponent<JQ_ArenaPrepareCtrl>();
    ASSERT_TRUE(vArena);
    // Target No and Serial No are both 0, yet the row has to be there: a fee reply without table1
    // opens an error box instead.
    m_vServer->Answer("jq_1vs1arena_check_fee",
                      {Tables({{Row({{"Result", "0"}})}, {Row({{"Target No", "0"}, {"Serial No", "0"}})}})});
    auto vRun = RunOn(m_vAccount, m_vAccount->DoAPI_1VS1ARENA_CHECK_FEE(11, 1, 0, nullptr));
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(OpenBoxes().empty()) << BoxText();
    EXPECT_EQ(Targets("jq_1vs1arena_check_fee").size(), 1u);
    // On its own this could also mean that no opponent was named, so the cancel below shows that
    // the same popup can be reached on this hub.
    EXPECT_FALSE(vArena->IsSearching());

    // The search is started by hand, because the fee check above did not start one.
    vArena->RequestArenaMatch();
    m_vServer->Answer("jq_1vs1arena_cancel", {Tables({{Row({{"Result", "0"}})}})});
    vRun = RunOn(m_vAccount, m_vAccount->DoAPI_1VS1ARENA_CANCEL(nullptr));
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(OpenBoxes().empty()) << BoxText();
    EXPECT_FALSE(vArena->IsSearching());
}

} // namespace
