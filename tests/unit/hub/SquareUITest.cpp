// The town hub screen: the back key over missing and open windows, the invitation
// queue however a box closes, hiding the menus around an open mode window, a user
// information view that cannot be made, the compass hint, the touch area, and the mode
// buttons whose windows are missing.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/device/Input.h"
#include "engine/render/Bloom.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Tween.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/hub/JQ_NpcPrepareMenu.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_UserRaycastCtrl.h"
#include "game/social/JQ_FriendScreenCtrl.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "tests/unit/hub/PlayModeFixture.h"

// The hub of these tests: its first frame makes only the NPC popups (no character, no
// session, no server calls), and message boxes are noted and stand as empty objects.
class JQ_SquareTestUI : public JQ_SquareUI {
    ENGINE_CLASS(JQ_SquareTestUI, JQ_SquareUI)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // Only the text is kept. Keys and callbacks are dropped, so these tests cannot press a
        // button of a box, only close it.
        m_vMessages.push_back(strMSG);
        // Hung under the popup root, where the tests look for open prompts: after the back key has
        // closed one, Popups has no children.
        return engine::Object::Create("Box", m_vPopupUIs);
    }
    void UseInformationCtrl(Ref<JQ_UserInformationCtrl> vCtrl) { m_vUserInformationCtrl = std::move(vCtrl); }
    void UseTopMenu(Ref<JQ_TopMenuCtrl> vMenu) { m_vTopMenu = std::move(vMenu); }

    std::vector<std::string> m_vMessages;

protected:
    void OnStart() override
    {
        // Goes past JQ_SquareUI's own first-frame work to the base class; the NPC popups, which
        // the tests do need, are then made by hand.
        JQ_UIBaseMMO::OnStart();
        InitPopupMenus();
    }
};

ENGINE_DESCRIBE(JQ_SquareTestUI)

namespace solvane::testing {
namespace {

// Builds the JSON list for m_vSquareUIGroup, one entry per group type in enum order, since the
// position in the list decides which object a group gets.
std::string GroupList()
{
    // Only the objects these tests look at; the others stay null.
    std::vector<std::string> vGroup(static_cast<std::size_t>(JQ_SquareUI::JQ_SquareUIGroupType::count),
                                    "null");
    vGroup[static_cast<std::size_t>(JQ_SquareUI::JQ_SquareUIGroupType::compass_outline)] = "\"#Outline\"";
    vGroup[static_cast<std::size_t>(JQ_SquareUI::JQ_SquareUIGroupType::ui_group)] = "\"#Group\"";
    vGroup[static_cast<std::size_t>(JQ_SquareUI::JQ_SquareUIGroupType::morning)] = "\"#Morning\"";
    vGroup[static_cast<std::size_t>(JQ_SquareUI::JQ_SquareUIGroupType::night)] = "\"#Night\"";
    std::string strList;
    for (const auto& strEntry : vGroup) {
        strList += (strList.empty() ? "" : ", ") + strEntry;
    }
    return "[" + strList + "]";
}

class SquareUITest : public PlayModeTest {
protected:
    // The template starts with Layer0 and Morning on, Layer1 and Night off and both tweens
    // disabled, which gives the tests a known state to compare with. Arena and battlefield have no
    // template here: they show what a missing window does, with the raid as the working
    // counterpart.
    TemplateList Templates() const override
    {
        // Of the six mode windows only the raid one has a template.
        return {
            {"Prefabs/Test/hub", R"({"name": "hub", "components": [{"class": "JQ_SquareTestUI", "fields": {
                    "m_vRootUI": "#", "m_vPopupUIs": "#Popups", "m_vUserRaycastCtrl": "#Touch",
                    "m_vUserInfoLayer": ["#Layer0", "#Layer1"], "m_v3DCameraHandle": "#CameraRig",
                    "m_vSquareUIGroup": )" +
                                     GroupList() + R"(}}],
                  "children": [{"name": "Popups"}, {"name": "Layer0"}, {"name": "Layer1", "active": false},
                    {"name": "Touch", "components": [{"class": "JQ_UserRaycastCtrl"}]},
                    {"name": "Outline", "components": [{"class": "TweenAlpha", "enabled": false}]},
                    {"name": "Group", "components": [{"class": "TweenAlpha", "enabled": false,
                      "fields": {"m_from": 1, "m_to": 0.3}}]},
                    {"name": "Morning"}, {"name": "Night", "active": false},
                    {"name": "CameraRig", "children": [{"name": "Eye", "components": [{"class": "Bloom"}]}]},
                    {"name": "Calling"}, {"name": "Info", "components": [{"class": "JQ_UserInformationCtrl"}]}]})"},
            {"Prefabs/UI/NPCMenu/raid_prepare_popup",
             R"({"name": "raid", "components": [{"class": "JQ_RaidPrepareCtrl"}]})"},
            {"Prefabs/UI/Common/popup_friendscreen",
             R"({"name": "friends", "components": [{"class": "JQ_FriendScreenCtrl"}]})"}};
    }

    void SetUp() override
    {
        // The base writes the templates and makes the account; LoadStages then adds the charts and
        // the character. Both come before the hub is spawned, so it finds them in place.
        PlayModeTest::SetUp();
        engine::Input::Install();
        LoadStages({});
        auto vObject = SpawnTemplate("Prefabs/Test/hub");
        ASSERT_TRUE(vObject);
        m_vHub = vObject->GetComponent<JQ_SquareTestUI>();
        ASSERT_TRUE(m_vHub);
        // The first frame runs OnStart, which makes the popups; until then there is no raid window
        // to open.
        Frames(1);
    }

    void PressBack()
    {
        // One frame with the key down and one with it up, so that the next call is a new press and
        // not the same key still held.
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    Ref<engine::Object> Child(const std::string& strName) const { return m_vHub->GetObject()->Find(strName); }
    bool TouchOn() const { return Child("Touch")->IsActiveSelf(); }
    int QuitPrompts() const
    {
        return static_cast<int>(std::count(m_vHub->m_vMessages.begin(), m_vHub->m_vMessages.end(),
                                           engine::Localization::Get("text_key_ui_quit_game")));
    }

    Ref<JQ_SquareTestUI> m_vHub;
};

TEST_F(SquareUITest, TheBackKeySkipsWindowsThatWereNeverMadeAndClosesWhatIsOpenBeforeAskingToQuit)
{
    // The arena slot stays empty while the raid slot is filled, so each back press below has to
    // get past missing windows.
    EXPECT_FALSE(m_vHub->GetPopupMenu(JQ_NpcPrepareMenu::Arena)) << "no arena template";
    ASSERT_TRUE(m_vHub->GetPopupMenu(JQ_NpcPrepareMenu::Raid));

    PressBack();
    EXPECT_EQ(QuitPrompts(), 1) << "with only the town open, back asks to quit";

    PressBack();
    EXPECT_TRUE(Child("Popups")->Children().empty()) << "a second press closes the prompt";
    // Forgets the first prompt, so that a count of 0 below means no new one was asked for.
    m_vHub->m_vMessages.clear();
    m_vHub->OpenFriendScreenButtonSet();
    ASSERT_TRUE(m_vHub->a_vFriendScreen());
    PressBack();
    EXPECT_FALSE(m_vHub->a_vFriendScreen()) << "the friend screen closes first";
    EXPECT_EQ(QuitPrompts(), 0);

    m_vHub->RaidPrepareBegin();
    EXPECT_FALSE(TouchOn()) << "a mode window takes the touch area off";
    PressBack();
    EXPECT_EQ(QuitPrompts(), 0) << "the open raid window takes the key";
    // Ending the mode gives the touch area back and hides the window; the window object itself is
    // kept.
    m_vHub->RaidPrepareEnd();
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(m_vHub->GetPopupMenu(JQ_NpcPrepareMenu::Raid)->IsActiveSelf());
}

TEST_F(SquareUITest, AModeWithoutItsWindowLeavesTheTopBarAndTheTouchAreaAsTheyWere)
{
    auto vMenu = engine::Object::Create("Menu", m_vHub->GetObject())->AddComponent<JQ_TopMenuCtrl>();
    vMenu->a_eMenuType(JQ_MenuStyle::Lobby);
    m_vHub->UseTopMenu(vMenu);
    m_vHub->ArenaPrepareBegin();
    m_vHub->BattlefieldPrepareBegin();
    EXPECT_EQ(vMenu->a_eMenuType(), JQ_MenuStyle::Lobby);
    EXPECT_TRUE(TouchOn());

    // The counter-check: menu and touch area do react to a mode that has a window, so the
    // unchanged values above do not come from a menu that was never connected.
    m_vHub->RaidPrepareBegin();
    EXPECT_EQ(vMenu->a_eMenuType(), JQ_MenuStyle::RaidDungeonPrepare) << "the raid window has a template";
    EXPECT_FALSE(TouchOn());
}

TEST_F(SquareUITest, TheNextInvitationShowsHoweverTheBoxInFrontCloses)
{
    enum class Close { Cancel, Accept, BackKey };
    for (const auto eClose : {Close::Cancel, Close::Accept, Close::BackKey}) {
        SCOPED_TRACE(static_cast<int>(eClose));
        auto& vQueue = m_vHub->a_vInviteMessage();
        vQueue.clear();
        std::vector<UIObject> vBoxes;
        for (int i = 0; i < 3; ++i) {
            auto vBox = engine::Object::Create("Invite" + std::to_string(i), m_vHub->a_vPopupUIs());
            vBox->SetActive(i == 0);
            vQueue.push_back(vBox);
            vBoxes.push_back(vBox);
        }
        for (int iFront = 0; iFront < 2; ++iFront) {
            // Cancel asks for the next box before the front one is gone, while the other two ways
            // leave the hub to notice the destroyed box. The queue must step once in either case:
            // after the first box 2 are left, not 1, and vBoxes[1] is in front.
            if (eClose == Close::Cancel) {
                m_vHub->ShowNextInviteMessage();
            }
            // Every answer closes the box; an accepted one is then refused or fails.
            engine::Object::Destroy(vBoxes[static_cast<std::size_t>(iFront)]);
            Frames(2);
            ASSERT_EQ(vQueue.size(), static_cast<std::size_t>(2 - iFront));
            EXPECT_EQ(vQueue.front(), vBoxes[static_cast<std::size_t>(iFront + 1)]);
            EXPECT_TRUE(vQueue.front()->IsActiveSelf());
        }
        engine::Object::Destroy(vBoxes[2]);
        Frames(2);
        EXPECT_TRUE(vQueue.empty());
    }
}

TEST_F(SquareUITest, HidingTheMenusHidesTheOpenModeWindowAndShowsItAgainAfterwards)
{
    auto vRaid = m_vHub->GetPopupMenu(JQ_NpcPrepareMenu::Raid);
    // Hiding with no window open must not record one, or showing the menus would open the raid
    // window unasked.
    m_vHub->HideMenu(true);
    m_vHub->HideMenu(false);
    EXPECT_FALSE(vRaid->IsActiveSelf()) << "no window was open, so none comes back";
    EXPECT_EQ(m_vHub->a_iCurrentHideIndex(), -1);

    m_vHub->RaidPrepareBegin();
    m_vHub->HideMenu(true);
    EXPECT_FALSE(vRaid->IsActiveSelf());
    EXPECT_FALSE(TouchOn());
    // While the menus are hidden, the index remembers which window to bring back; -1 means none.
    EXPECT_EQ(m_vHub->a_iCurrentHideIndex(), static_cast<int>(JQ_NpcPrepareMenu::Raid));
    m_vHub->HideMenu(false);
    EXPECT_TRUE(vRaid->IsActiveSelf());
    EXPECT_EQ(m_vHub->a_iCurrentHideIndex(), -1);
}

TEST_F(SquareUITest, AViewThatCannotBeMadeLeavesTheTownAsItWas)
{
    m_vHub->UseInformationCtrl(Child("Info")->GetComponent<JQ_UserInformationCtrl>());
    auto vCalling = Child("Calling");
    // A class without a chart row gives no display record.
    m_vHub->ShowUserInfo({}, {}, {}, {}, 0, "Rival", "", 0, JQ_GearSetType{}, JQ_ClassType::none,
                         JQ_MenuStyle::FriendInfoClose, true, vCalling);
    EXPECT_FALSE(m_vHub->a_bUserInfoFlag());
    EXPECT_TRUE(Child("Layer0")->IsActiveSelf());
    EXPECT_FALSE(Child("Layer1")->IsActiveSelf());
    EXPECT_TRUE(TouchOn());
    EXPECT_TRUE(vCalling->IsActiveSelf()) << "the list that asked comes back";

    // Begins the view directly, without a character to show. The flag going up proves that the
    // failed request did not leave the hub blocked.
    m_vHub->UserInfoBEGIN(nullptr);
    EXPECT_TRUE(m_vHub->a_bUserInfoFlag()) << "a later request is not refused";
    EXPECT_TRUE(Child("Layer1")->IsActiveSelf());
    m_vHub->UserInfoEnd();
    EXPECT_FALSE(m_vHub->a_bUserInfoFlag());
    EXPECT_TRUE(Child("Layer0")->IsActiveSelf());
}

TEST_F(SquareUITest, TheCompassBlinksWhileEntryKeysWaitToBeSpent)
{
    struct Case {
        JQ_ResourceType eType;
        std::int64_t lAmount;
        bool bBlinks;
    };
    // adv_point has to reach 4: 3 stays quiet, 4 blinks. One key of either other kind is enough.
    for (const auto& vCase :
         {Case{JQ_ResourceType::adv_point, 3, false}, Case{JQ_ResourceType::adv_point, 4, true},
          Case{JQ_ResourceType::arena_key, 1, true}, Case{JQ_ResourceType::Territory_key, 1, true}}) {
        SCOPED_TRACE(static_cast<int>(vCase.eType));
        auto vBlink = Child("Outline")->GetComponent<engine::Tween>();
        // The tween is switched off and all three amounts are set to 0 before each case, so that a
        // blink can come only from the one resource given here and not from the case before.
        vBlink->SetEnabled(false);
        for (const auto eType :
             {JQ_ResourceType::adv_point, JQ_ResourceType::arena_key, JQ_ResourceType::Territory_key}) {
            m_vAccount->SetResources(eType, 0);
        }
        m_vAccount->SetResources(vCase.eType, vCase.lAmount);
        m_vHub->CheckContentsMove();
        EXPECT_EQ(vBlink->IsEnabled(), vCase.bBlinks);
    }
}

// Moves the local clock into a time zone where the hour is about `iHour` now.
void SetLocalHour(int iHour)
{
    const int iUtcHour = engine::DateTime::UtcNow().Hour();
    // The double modulo brings a negative difference into 0 to 23: for hour 3 at 20 UTC, -17
    // becomes 7, and 20 + 7 is 3 on the next day.
    int iOffset = ((iHour - iUtcHour) % 24 + 24) % 24;
    // Offsets above 12 go the other way round: hour 22 at 5 UTC gives 17, which becomes -7. The
    // result stays within -11 to 12.
    if (iOffset > 12) {
        iOffset -= 24;
    }
    // Zone names count hours west of Greenwich as positive.
    const std::string strZone = "ZZZ" + std::to_string(-iOffset);
    setenv("TZ", strZone.c_str(), 1);
    // Makes the C library read the changed TZ, so that conversions to local time follow it from
    // here on.
    tzset();
}

TEST_F(SquareUITest, EachSwitchOfDayAndNightSetsTheBloomThresholdUnderTheCamera)
{
    auto vBloom = Child("CameraRig")->GetComponentInChildren<engine::Bloom>();
    ASSERT_TRUE(vBloom);
    const char* strZone = std::getenv("TZ");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv. Later
    // the pointer serves only to tell a set TZ from an unset one.
    const std::string strKept = strZone ? strZone : "";

    // Three in the night, noon, and night again; hours near a switch stay on its side.
    struct Case {
        int iHour;
        bool bNight;
        float fThreshold;
    };
    for (const Case& vCase : {Case{3, true, 0.3f}, Case{12, false, 0.6f}, Case{22, true, 0.3f}}) {
        SetLocalHour(vCase.iHour);
        Frames(1);
        EXPECT_EQ(Child("Night")->IsActiveSelf(), vCase.bNight) << vCase.iHour;
        EXPECT_EQ(Child("Morning")->IsActiveSelf(), !vCase.bNight) << vCase.iHour;
        EXPECT_FLOAT_EQ(vBloom->Threshold(), vCase.fThreshold) << vCase.iHour;

        // While the state matches the clock nothing is set again.
        vBloom->SetThreshold(0.45f);
        Frames(1);
        EXPECT_FLOAT_EQ(vBloom->Threshold(), 0.45f) << vCase.iHour;
    }

    // An unset TZ is removed again instead of being set to an empty text, which is a different
    // setting. The loop uses EXPECTs only, so a failed check still gets here and later tests keep
    // their zone.
    if (strZone) {
        setenv("TZ", strKept.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(SquareUITest, TheTouchAreaTracksItsDragAndSwitchesOffWithoutAStick)
{
    auto vTouch = m_vHub->a_vUserRaycastCtrl();
    vTouch->OnDragStart();
    EXPECT_TRUE(vTouch->a_isRightDrag());
    vTouch->OnPress();
    EXPECT_FALSE(vTouch->a_isRightDrag()) << "a bare press ends the drag";
    vTouch->OnDragStart();
    vTouch->OnDragEnd();
    EXPECT_FALSE(vTouch->a_isRightDrag());
    // Null takes the place of the stick; without one the touch area turns its own object off.
    vTouch->Initialize(nullptr, m_vHub);
    EXPECT_FALSE(TouchOn());
}

} // namespace
} // namespace solvane::testing
