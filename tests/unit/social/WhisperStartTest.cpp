// Starting a conversation from the chat window's target popup: the nickname search and
// its refusals, the found player's row, the friend list drawn afresh on each delivery,
// and which room a target row's whisper button opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/social/JQ_FriendItemCtrl.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_WhisperRoom.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

namespace {

// Notes the find and the friend-list calls instead of sending them.
class JQ_WhisperTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_WhisperTestAccount, JQ_AccountCtrl)
public:
    // Keeps the nickname and drops onFinish, so no answer ever comes back by itself. A test plays
    // the server's answer by calling OnFindTargetResult on the window.
    engine::Routine DoAPI_FRIENDFIND(std::string strGameDB, std::string strNickName,
                                     Shared<Callback> onFinish) override
    {
        m_vFinds.push_back(strNickName);
        // The co_return makes this body a coroutine, which the engine::Routine return type needs
        // even though nothing is awaited.
        co_return;
    }
    engine::Routine DoAPI_LOAD_SENDGOLD_TARGETS(Shared<Callback> onFinish) override
    {
        // The callback is kept rather than run, so a test decides when the list arrives and can
        // deliver it more than once.
        m_vTargetLists.push_back(std::move(onFinish));
        co_return;
    }
    std::vector<std::string> m_vFinds;
    std::vector<Shared<Callback>> m_vTargetLists;
};

// A screen whose boxes are noted and stand as empty objects.
class JQ_WhisperTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_WhisperTestScreen, JQ_UIBase)
public:
    // Notes the text alone. The keys and delegates are dropped, so no button choice of a box ever
    // runs, and the caller still gets a real object under the popup root.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vMessages.push_back(strMSG);
        return engine::Object::Create("Box", m_vPopupUIs);
    }
    std::vector<std::string> m_vMessages;
};

} // namespace

ENGINE_DESCRIBE(JQ_WhisperTestAccount)
ENGINE_DESCRIBE(JQ_WhisperTestScreen)

namespace solvane::testing {
namespace {

// The texts are short and distinct, so the messages a test reads back tell which refusal was
// given.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_newid_msg,type a name\n"
                               "text_key_ui_cant_find_myname,not yourself\n";

// A value starting with # is a path to a child of this template. Popups must be wired, because
// MessageBox above creates its boxes under it.
constexpr const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_WhisperTestScreen",
  "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}, {"name": "Root"}]})";

// A path may end in a colon and a component class, as in #Invite/Grid:Grid. Invite() and Input()
// and Rows() look these objects up by the same names, so a rename here has to be made there too.
constexpr const char* kWindow = R"({"name": "popup_chat", "components": [{"class": "JQ_ChatCtrl", "fields": {
   "m_vPopupWhisperRoom": "#Rooms", "m_vPopupWhisperInvite": "#Invite", "m_vWhisperInviteGrid": "#Invite/Grid:Grid",
   "m_vWhisperInviteTargetInput": "#Invite/Input:TextInput"}}],
  "children": [{"name": "Rooms"}, {"name": "Invite", "children": [
    {"name": "Grid", "components": [{"class": "Grid"}]}, {"name": "Input", "components": [{"class": "TextInput"}]}]}]})";

// Whisper starts inactive, so a test that finds it active knows that filling the row switched it
// on.
constexpr const char* kRow =
    R"({"name": "ui_friend_item", "components": [{"class": "JQ_FriendItemCtrl", "fields": {
    "m_vCharacterFaceSprite": "", "m_vLevelLabel": "", "m_vNickNameLabel": "", "m_vLogOutTime": "",
    "m_vSendFriendShipDisableButton": "", "m_vSendFriendShipDisableLabel": "", "m_vSendGoldTargetButton": "",
    "m_vWhisperStartButton": "#Whisper"}}], "children": [{"name": "Whisper", "active": false}]})";

Shared<JQ_FriendRequestResponse> Player(std::int64_t lID, const std::string& strName)
{
    auto vPlayer = Shared<JQ_FriendRequestResponse>::Make();
    vPlayer->a_lUserID(lID);
    vPlayer->a_strUserName(strName);
    return vPlayer;
}

class WhisperStartTest : public UiTest {
protected:
    // The order matters: the text table and templates come first, then the account with its
    // nickname, then the screen, and last the chat window that the screen opens. A fatal assertion
    // here keeps the test body from running.
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        UseTemplates({{"Prefabs/Test/screen", kScreen},
                      {"Prefabs/UI/Common/popup_chat", kWindow},
                      {"Prefabs/UI/Common/ui_friend_item", kRow}});
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_WhisperTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // This is the player's own name, the one the search must refuse.
        m_vAccount->a_strNickName("Ann");
        m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_WhisperTestScreen>();
        Frames(1);
        m_vScreen->OpenChattingCTRL();
        Frames(1);
        m_vWindow = m_vScreen->a_vChattingCTRL();
        ASSERT_TRUE(m_vWindow);
        // The manager is reached through a_inst() and outlives a single test, so a room left by an
        // earlier one would change which room a whisper button opens.
        JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().clear();
        // The popup is shown by hand, which lets a test see that starting a whisper closes it.
        Invite()->SetActive(true);
    }

    Ref<engine::Object> Invite() const { return m_vWindow->GetObject()->Find("Invite"); }
    Ref<engine::TextInput> Input() const
    {
        return m_vWindow->GetObject()->Find("Invite/Input")->GetComponent<engine::TextInput>();
    }
    // The live target rows, in grid order.
    std::vector<Ref<JQ_FriendItemCtrl>> Rows() const
    {
        std::vector<Ref<JQ_FriendItemCtrl>> vRows;
        for (const auto& vChild : m_vWindow->GetObject()->Find("Invite/Grid")->Children()) {
            // Rows that a redraw has already destroyed may still be listed as children; counting
            // them would make a replaced list look like an appended one.
            if (vChild && !vChild->IsDestroyed()) {
                vRows.push_back(vChild->GetComponent<JQ_FriendItemCtrl>());
            }
        }
        return vRows;
    }

    Ref<JQ_WhisperTestAccount> m_vAccount;
    Ref<JQ_WhisperTestScreen> m_vScreen;
    Ref<JQ_ChatCtrl> m_vWindow;
};

TEST_F(WhisperStartTest, TheSearchRefusesAnEmptyOrOwnNameAndTheFoundPlayerBecomesTheOnlyRow)
{
    // The input has not been touched yet, so this first search runs with an empty name.
    m_vWindow->OnFindTarget();
    Input()->SetValue("Ann");
    m_vWindow->OnFindTarget();
    EXPECT_EQ(m_vScreen->m_vMessages, (std::vector<std::string>{"type a name", "not yourself"}));
    // Both refusals come before the request: two searches, two messages, no find call.
    EXPECT_TRUE(m_vAccount->m_vFinds.empty());

    Input()->SetValue("Bo");
    m_vWindow->OnFindTarget();
    EXPECT_EQ(m_vAccount->m_vFinds, std::vector<std::string>{"Bo"});
    // The answer below carries the id 55 but no name, so the name searched for has to be kept
    // until then for the row to show it.
    EXPECT_EQ(JQ_GameMGR::a_strFindTargetName(), "Bo");

    // Stands in for the answer that the test account never gives.
    m_vWindow->OnFindTargetResult(55, 0, JQ_ClassType::none, 0);
    Frames(1);
    auto vRows = Rows();
    ASSERT_EQ(vRows.size(), 1u);
    EXPECT_EQ(vRows[0]->a_strFriendName(), "Bo");
    EXPECT_EQ(vRows[0]->a_lFriendID(), 55);
    EXPECT_TRUE(vRows[0]->GetObject()->Find("Whisper")->IsActiveSelf());
    EXPECT_EQ(Input()->Value(), "") << "the input is cleared";

    // No room with this player yet: one is opened that the table does not hold.
    vRows[0]->OnWhisperStart();
    EXPECT_FALSE(Invite()->IsActiveSelf());
    auto vOpen = m_vWindow->a_vSelcetWhisperRoom();
    ASSERT_TRUE(vOpen);
    EXPECT_EQ(vOpen->a_lTargetNo(), 55);
    EXPECT_EQ(vOpen->a_strFinalNickName(), "Bo");
    // The new room is the selected one while the table stays empty, so code that walks the table
    // will not meet it yet.
    EXPECT_TRUE(JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().empty());
}

TEST_F(WhisperStartTest, TheFriendListIsDrawnAfreshOnEachDeliveryAndOpensAFriendsOwnRoom)
{
    // Friend 21 has a room before the list is asked for and friend 20 has none, so the button of
    // row 1 has an existing room to find.
    auto vRoom = Shared<JQ_WhisperRoom>::Make();
    vRoom->a_lTargetNo(21);
    vRoom->a_strFinalNickName("Cy");
    JQ_ChattingMGR::a_inst()->a_dicWHISPERROOMs().insert_or_assign(21, vRoom);

    m_vWindow->OnFindFriend();
    ASSERT_EQ(m_vAccount->m_vTargetLists.size(), 1u);
    // The single request's callback serves both deliveries, so it must stay usable after its first
    // Invoke.
    auto vDeliver = m_vAccount->m_vTargetLists[0];
    // One delivery per game database, each with the whole list so far.
    auto vList = Shared<engine::Value::List>::Make();
    vList->push_back(Player(20, "Bo"));
    vList->push_back(Player(21, "Cy"));
    for (int i = 0; i < 2; ++i) {
        // The list travels as the callback's argument 0.
        vDeliver->SetSlot(0, engine::Value(vList));
        vDeliver->Invoke();
        Frames(1);
    }
    auto vRows = Rows();
    // Two deliveries of two players would leave four rows if the second were appended; two rows
    // show that the first drawing was replaced.
    ASSERT_EQ(vRows.size(), 2u);
    // The row objects are named by their index, and the numbering starts again at 0 with the
    // second drawing.
    EXPECT_EQ(vRows[0]->GetObject()->Name(), "0");
    EXPECT_EQ(vRows[1]->GetObject()->Name(), "1");
    EXPECT_EQ(vRows[1]->a_strFriendName(), "Cy");

    vRows[1]->OnWhisperStart();
    // Compares with the very room put into the table, so a new room with the same number and name
    // would not pass.
    EXPECT_EQ(m_vWindow->a_vSelcetWhisperRoom(), vRoom) << "the room the table holds for the friend";
}

} // namespace
} // namespace solvane::testing
