/*
 * Tests the user information view of the top bar: the callback list behind its close button and
 * the three user action buttons. The bar is spawned from a template string built in a loop, which
 * gives every menu object index a child with a predictable name. Each test changes the bar through
 * its methods or by switching a child directly. It then reads the active flags of the named
 * children or the notes that a recorder component collected from the callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Callback target whose Note receives the text bound into the callback, so several callbacks to
// the same method can be told apart.
class JQ_TestUserInfoRecorder : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestUserInfoRecorder, JQ_SimpleComp)
public:
    void Note(std::string strNote) { m_vNotes.push_back(std::move(strNote)); }
    std::vector<std::string> m_vNotes;
};

} // namespace

ENGINE_DESCRIBE(JQ_TestUserInfoRecorder, METHOD(Note))

namespace {

using JQ_MenuObjects = JQ_TopMenuCtrl::JQ_MenuObjects;

// A bar whose menu objects are children "M0" to "M35"; the information view's close
// button carries a click list, and there are three user-action buttons.
std::string BarTemplate()
{
    std::string strObjects;
    std::string strChildren;
    const int iClose = static_cast<int>(JQ_MenuObjects::UserInformationClose);
    for (int i = 0; i < static_cast<int>(JQ_MenuObjects::Count); ++i) {
        // The number is the object's index in m_vMenuObjects, so "M" plus an enum value finds the
        // object for that value.
        const std::string strName = "M" + std::to_string(i);
        // The separator goes before every entry except the first, because JSON allows no trailing
        // comma.
        strObjects += (i ? ", " : "") + ("\"#" + strName + "\"");
        const std::string strTrigger = i == iClose ? R"(, "components": [{"class": "ClickTrigger"}])" : "";
        strChildren += (i ? ", " : "") + (R"({"name": ")" + strName + "\"" + strTrigger + "}");
    }
    return R"({"name": "TopBar", "components": [{"class": "JQ_TopMenuCtrl", "fields": {"m_vMenuObjects": [)" +
           strObjects + R"(], "m_vUserAction": ["#Pve", "#Friend", "#Pvp"]}}], "children": [)" + strChildren +
           R"(, {"name": "Pve"}, {"name": "Friend"}, {"name": "Pvp"}]})";
}

class TopBarUserInfoTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({{"Prefabs/Test/top_bar", BarTemplate()}});
        auto vObject = Spawn("Prefabs/Test/top_bar");
        ASSERT_TRUE(vObject);
        m_vBar = vObject->GetComponent<JQ_TopMenuCtrl>();
        m_vRecorder = engine::Object::Create("Recorder")->AddComponent<JQ_TestUserInfoRecorder>();
    }

    // Reads the child's own active flag. The name must be one that the template holds, as the
    // result of Find is used at once.
    bool Shown(const std::string& strChild) const
    {
        return m_vBar->GetObject()->Find(strChild)->IsActiveSelf();
    }

    Ref<JQ_TopMenuCtrl> m_vBar;
    Ref<JQ_TestUserInfoRecorder> m_vRecorder;
};

TEST_F(TopBarUserInfoTest, TheCloseButtonRunsTheListItWasGivenOnlyWhileShown)
{
    const auto strClose = "M" + std::to_string(static_cast<int>(JQ_MenuObjects::UserInformationClose));
    m_vBar->SetCharacterDetialInfoClose(
        {ENGINE_CALLBACK(m_vRecorder, JQ_TestUserInfoRecorder, Note, "first")});
    m_vBar->SetCharacterDetialInfoClose({ENGINE_CALLBACK(m_vRecorder, JQ_TestUserInfoRecorder, Note, "a"),
                                         ENGINE_CALLBACK(m_vRecorder, JQ_TestUserInfoRecorder, Note, "b")});
    m_vBar->GetObject()->Find(strClose)->SetActive(false);
    // A list is set by now, yet the call runs none of it while the close button is inactive.
    m_vBar->CloseUserInfo();
    EXPECT_TRUE(m_vRecorder->m_vNotes.empty());

    m_vBar->GetObject()->Find(strClose)->SetActive(true);
    // The same call now runs both callbacks in list order. Had the earlier list survived, "first"
    // would appear in the notes too.
    m_vBar->CloseUserInfo();
    EXPECT_EQ(m_vRecorder->m_vNotes, (std::vector<std::string>{"a", "b"}))
        << "the list is replaced, not added to";
}

TEST_F(TopBarUserInfoTest, TheRealTimeDuelButtonGoesItsOwnWay)
{
    // False hides Pve and Friend but shows Pvp, so the flag does not simply switch all three
    // buttons together.
    m_vBar->SetUserAction(false);
    EXPECT_FALSE(Shown("Pve"));
    EXPECT_FALSE(Shown("Friend"));
    EXPECT_TRUE(Shown("Pvp"));

    // Asking to enable Pve leaves it hidden, while the next call, with DuelPvp, does take effect
    // on its button.
    m_vBar->UserInfoActionButtonEnable(true, JQ_DetailInfoUserActionType::DuelPve);
    EXPECT_FALSE(Shown("Pve")) << "only the friend and real-time duel buttons are switched";
    m_vBar->UserInfoActionButtonEnable(false, JQ_DetailInfoUserActionType::DuelPvp);
    EXPECT_FALSE(Shown("Pvp"));
    EXPECT_FALSE(m_vBar->GetRTDuelMessage()) << "no invitation is waiting";
}

TEST_F(TopBarUserInfoTest, TheUserActionsLeaveWithTheInformationView)
{
    m_vBar->a_eMenuType(JQ_MenuStyle::UserInfo);
    m_vBar->ResetMenuStyle();
    // Comes after the first redraw, so the second one shows whether a redraw in the same style
    // would hide the buttons again.
    m_vBar->SetUserAction(true);
    m_vBar->ResetMenuStyle();
    EXPECT_TRUE(Shown("Pve")) << "a redraw of the view keeps them";
    EXPECT_TRUE(Shown("Friend"));

    // Changing to another style hides both buttons at the next redraw, with no further call to
    // SetUserAction.
    m_vBar->a_eMenuType(JQ_MenuStyle::Lobby);
    m_vBar->ResetMenuStyle();
    EXPECT_FALSE(Shown("Pve"));
    EXPECT_FALSE(Shown("Friend"));
}

} // namespace
