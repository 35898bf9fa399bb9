/*
 * Checks three small interface components on object trees built from JSON templates: an edit box,
 * a sprite changer and a component that puts a widget's colour and position back. SetUp loads a
 * two-key text table and the templates before a test spawns one, because the templates name text
 * keys that the checks depend on. The edit box test follows typed input through the button state
 * to the callbacks, which a listener component writes down. The other two tests call the component
 * directly and compare what the sprite or the object then holds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchCollider.h"
#include "game/ui/JQ_ChangeSpriteCtrl.h"
#include "game/ui/JQ_EditBoxCtrl.h"
#include "game/ui/WidgetDefaultData.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Plays the caller of the edit box: both methods are bound as callbacks, and the order of the
// notes shows which of them ran first.
class JQ_TestEditAnswer : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestEditAnswer, JQ_SimpleComp)
public:
    // A null label is noted as "ok none", so a lost argument fails the comparison instead of
    // crashing the test.
    void OnOK(Ref<engine::Label> vLabel) { m_vNotes.push_back("ok " + (vLabel ? vLabel->Text() : "none")); }
    void OnClose() { m_vNotes.push_back("close"); }
    std::vector<std::string> m_vNotes;
};

} // namespace

ENGINE_DESCRIBE(JQ_TestEditAnswer, METHOD(OnOK), METHOD(OnClose))

namespace {

class SmallWidgetTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // text_key_missing is left out of this table on purpose of the sprite changer test, which
        // needs one key that has no entry.
        ASSERT_TRUE(engine::Localization::Load(
                        "KEY,English\ntext_key_test_sprite,icon_crown\ntext_key_test_hint,Your name\n")
                        .Ok());
        // The three entries of the changer each meet a different case: no text key at all, a key
        // that the table lacks, and a key that the table knows.
        UseTemplates({
            {"Prefabs/Test/editbox", R"({"name": "popup_editbox", "components": [{"class": "JQ_EditBoxCtrl",
                "fields": {"m_vMSG": "#Msg", "m_vButton": "#OK", "m_vInput": "#Input", "m_iInputMinimum": 3}}],
              "children": [{"name": "Msg", "components": [{"class": "Label"}]},
                {"name": "OK", "components": [{"class": "Sprite"}, {"class": "TouchCollider"},
                                             {"class": "ClickTrigger"}],
                 "children": [{"name": "Caption", "components": [{"class": "Label"}, {"class": "Localize"}]}]},
                {"name": "Input", "components": [{"class": "TextInput",
                    "fields": {"m_label": "#Input/Text", "m_defaultText": "text_key_test_hint"}}],
                 "children": [{"name": "Text", "components": [{"class": "Label"}]}]}]})"},
            {"Prefabs/Test/changer", R"({"name": "changer", "components": [{"class": "Sprite"},
                {"class": "JQ_ChangeSpriteCtrl", "fields": {"m_vSprite": "#", "m_eType": 1, "m_vSpriteProperty": [
                    {"m_strSpriteName": "icon_sword"},
                    {"m_strSpriteName": "icon_shield", "m_strSpriteNameKEY": "text_key_missing"},
                    {"m_strSpriteName": "icon_flask", "m_strSpriteNameKEY": "text_key_test_sprite"}]}}]})"},
            {"Prefabs/Test/faded", R"({"name": "faded", "position": [5, 6, 0],
                "components": [{"class": "Sprite", "fields": {"m_color": [1, 0.5, 0.25, 0.8]}},
                               {"class": "WidgetDefaultData"}]})"},
        });
        m_vAnswer = engine::Object::Create("Answer")->AddComponent<JQ_TestEditAnswer>();
    }

    Ref<JQ_TestEditAnswer> m_vAnswer;
};

TEST_F(SmallWidgetTest, TheEditBoxTakesOkOnlyPastTheMinimumAndHandsOverTheInput)
{
    auto vObject = Spawn("Prefabs/Test/editbox");
    // ASSERT leaves the test at once, so a failed spawn never reaches the dereferences below.
    ASSERT_TRUE(vObject);
    auto vBox = vObject->GetComponent<JQ_EditBoxCtrl>();
    auto vButton = vObject->Find("OK");
    auto vCollider = vButton->GetComponent<engine::TouchCollider>();
    auto vSprite = vButton->GetComponent<engine::Sprite>();
    EXPECT_FALSE(vCollider->IsEnabled()) << "empty at first";

    // The message goes in as plain words but the button caption as a text key, so the checks read
    // Text() of the one and Key() of the other.
    vBox->ResetEditBox("Your name?", "text_key_ui_ok", ENGINE_CALLBACK(m_vAnswer, JQ_TestEditAnswer, OnOK),
                       ENGINE_CALLBACK(m_vAnswer, JQ_TestEditAnswer, OnClose));
    EXPECT_EQ(vObject->Find("Msg")->GetComponent<engine::Label>()->Text(), "Your name?");
    EXPECT_EQ(vButton->Find("Caption")->GetComponent<engine::Localize>()->Key(), "text_key_ui_ok");

    // The empty input shows its hint in words, not its key.
    auto vInput = vObject->Find("Input")->GetComponent<engine::TextInput>();
    auto vInputLabel = vObject->Find("Input/Text")->GetComponent<engine::Label>();
    EXPECT_EQ(vInputLabel->Text(), "Your name");
    // "Ard" has 3 characters, which only equals m_iInputMinimum, so the button stays off at half
    // alpha. "Arde" has 4, and 4 > 3 turns it on at full alpha.
    vInput->SetValue("Ard");
    EXPECT_EQ(vInputLabel->Text(), "Ard");
    EXPECT_FALSE(vCollider->IsEnabled());
    EXPECT_FLOAT_EQ(vSprite->Alpha(), 0.5f);
    vInput->SetValue("Arde");
    EXPECT_TRUE(vCollider->IsEnabled());
    EXPECT_FLOAT_EQ(vSprite->Alpha(), 1.0f);

    // One click leaves two notes: OK hands over the input's label, and the close callback follows
    // it.
    vButton->GetComponent<engine::ClickTrigger>()->OnClick();
    EXPECT_EQ(m_vAnswer->m_vNotes, (std::vector<std::string>{"ok Arde", "close"}));
}

TEST_F(SmallWidgetTest, AutoIndexingAdvancesThenStaysOnTheLastEntry)
{
    auto vObject = Spawn("Prefabs/Test/changer");
    ASSERT_TRUE(vObject);
    auto vChanger = vObject->GetComponent<JQ_ChangeSpriteCtrl>();
    std::vector<std::string> vShown;
    // Five calls on three entries: calls 1 to 3 walk through them, and calls 4 and 5 stay on the
    // third instead of wrapping round to icon_sword. The third shows icon_crown, the table's word
    // for its key, in place of its own icon_flask.
    for (int i = 0; i < 5; ++i) {
        vChanger->DoChangeSprite();
        vShown.push_back(vObject->GetComponent<engine::Sprite>()->SpriteName());
    }
    // A key missing from the table keeps the entry's own name; a known one names it.
    EXPECT_EQ(vShown, (std::vector<std::string>{"icon_sword", "icon_shield", "icon_crown", "icon_crown",
                                                "icon_crown"}));
}

TEST_F(SmallWidgetTest, RestoringTheColourKeepsAFade)
{
    auto vObject = Spawn("Prefabs/Test/faded");
    ASSERT_TRUE(vObject);
    auto vSprite = vObject->GetComponent<engine::Sprite>();
    auto vDefaults = vObject->GetComponent<WidgetDefaultData>();
    // This colour differs from the template's in all four channels, so the checks can tell which
    // ones each call puts back.
    vSprite->SetColor({0.0f, 0.0f, 0.0f, 0.2f});
    vObject->SetLocalPosition({50.0f, 0.0f, 0.0f});

    // Red, green and blue return to the template's values while alpha stays at the current 0.2.
    vDefaults->RestoreColor();
    EXPECT_EQ(vSprite->Color(), glm::vec4(1.0f, 0.5f, 0.25f, 0.2f));
    // The full restore also brings back alpha 0.8 and the position.
    vDefaults->Restore();
    EXPECT_EQ(vSprite->Color(), glm::vec4(1.0f, 0.5f, 0.25f, 0.8f));
    EXPECT_EQ(vObject->LocalPosition(), glm::vec3(5.0f, 6.0f, 0.0f));
}

} // namespace
