// The character screen's start: a select or create that does not come back, or a new
// character without an ancient-force row, leaves the screen usable (no wait window,
// the back key free); one that comes back leaves the wait window to the scene change.
#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "game/hub/JQ_CharacterUI.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

class CharacterSceneTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        return {
            {"Prefabs/Base/UI/Common/popup_wait", R"({"name": "popup_wait"})"},
            {"Prefabs/Test/character_screen", R"({"name": "Screen", "components": [{"class": "JQ_CharacterUI",
                    "fields": {"m_vPopupUIs": "#Popups", "m_vRootUI": "#", "m_vUICamera": null,
                               "m_vBackLoader": null, "m_vBlackSprite": null, "m_vTopMenu": null,
                               "m_vHideCamera": null, "m_vStageCTRL": null, "m_vAncientChangeBTN": null,
                               "m_vAncientChangeLock": null, "m_vCamera3D": null, "m_v3DCameraHandle": null,
                               "m_vGameUIs": null, "m_vRoot3D": null, "m_vFXs": null}}],
                  "children": [{"name": "Popups"}]})"}};
    }

    // The screen on the account's selected slot, past its first frame.
    void Open(std::uint8_t btSlot)
    {
        LoadStages({});
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(btSlot));
        auto vRoot = Make("Prefabs/Test/character_screen");
        ASSERT_TRUE(vRoot);
        m_vPopups = vRoot->Find("Popups");
        m_vUI = vRoot->GetComponent<JQ_CharacterUI>();
        ASSERT_TRUE(m_vUI);
        Frames(2);
    }

    void PressBack()
    {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    std::size_t WaitWindows() const { return m_vPopups ? m_vPopups->Children().size() : 0; }

    Ref<engine::Object> m_vPopups;
    Ref<JQ_CharacterUI> m_vUI;
};

TEST_F(CharacterSceneTest, ASelectThatFailsClosesTheWaitWindowAndFreesTheBackKey)
{
    Open(0);
    m_vAccount->m_bAnswerCharacterCalls = false;
    m_vUI->UpdateAccountAndLoadScene();
    Frames(2);
    ASSERT_EQ(m_vAccount->m_vCharacterCalls.size(), 1u) << "the existing character is selected";
    EXPECT_EQ(WaitWindows(), 0u);
    EXPECT_FALSE(m_vUI->a_bBackBtnCheck());
}

TEST_F(CharacterSceneTest, ANewCharacterWithoutAnAncientForceRowStopsWithTheScreenUsable)
{
    // Slot 1 holds no character, and no item group gives it an ancient force.
    Open(1);
    EXPECT_EQ(m_vUI->a_iGroupIdByCharacter(m_vUI->a_btSlotIndex()), 0);
    m_vUI->UpdateAccountAndLoadScene();
    Frames(2);
    EXPECT_TRUE(m_vAccount->m_vCharacterCalls.empty()) << "nothing is created";
    EXPECT_EQ(WaitWindows(), 0u);
    EXPECT_FALSE(m_vUI->a_bBackBtnCheck());
}

TEST_F(CharacterSceneTest, ASelectThatSucceedsKeepsTheBackKeyLockedForTheSceneChange)
{
    Open(0);
    m_vUI->UpdateAccountAndLoadScene();
    Frames(2);
    ASSERT_EQ(m_vAccount->m_vCharacterCalls.size(), 1u);
    EXPECT_EQ(WaitWindows(), 0u) << "the completion closes the wait window";
    EXPECT_TRUE(m_vUI->a_bBackBtnCheck()) << "the scene is being left";
}

TEST_F(CharacterSceneTest, ANewCharacterAlwaysGetsAnAncientForceItsClassCanWear)
{
    // One group for class 2 (code 2) and one for class 1: the one random draw mostly
    // misses, and the screen then picks among the groups that exist for the class.
    WritePatched("jq_item_chart",
                 {{"JQ_ITEM_GROUP_CHART",
                   {{{"iID", "501"}, {"btCategoryID", "2"}, {"iClass", "2"}, {"iElement", "3"}},
                    {{"iID", "502"}, {"btCategoryID", "1"}, {"iClass", "1"}, {"iElement", "0"}}}}});
    Open(1);
    EXPECT_EQ(m_vUI->a_iGroupIdByCharacter(m_vUI->a_btSlotIndex()), 501);
    m_vUI->UpdateAccountAndLoadScene();
    Frames(2);
    EXPECT_EQ(m_vAccount->m_vCharacterCalls.size(), 1u) << "the character is created with it";
}

TEST_F(CharacterSceneTest, TheBackKeyClosesAMessageBoxFirstThenStartsTheGameButNotTwice)
{
    engine::Input::Install();
    Open(0);
    auto vBox = engine::Object::Create("Box");
    vBox->AddComponent<JQ_MessageBoxCtrl>();
    vBox->SetParent(m_vPopups, false);
    PressBack();
    EXPECT_TRUE(m_vPopups->Children().empty()) << "the box is closed";
    EXPECT_TRUE(m_vAccount->m_vCharacterCalls.empty()) << "and nothing more";
    m_vAccount->m_bAnswerCharacterCalls = false;
    PressBack();
    EXPECT_EQ(m_vAccount->m_vCharacterCalls.size(), 1u) << "the back key starts the game";
    m_vUI->a_bBackBtnCheck(true);
    PressBack();
    EXPECT_EQ(m_vAccount->m_vCharacterCalls.size(), 1u) << "not while a start is under way";
}

} // namespace
} // namespace solvane::testing
