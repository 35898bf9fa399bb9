// Overhead gauges, speech bubbles and the two-way team gauge.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/hud/JQ_TwoWayGaugeCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace solvane::testing {
namespace {

// "Plate", "League" and "Boss" start inactive and the other children active. A check that "Guild"
// is hidden or "Plate" is shown therefore proves that the control changed it.
constexpr const char* kGauge =
    R"({"name": "gauge", "components": [{"class": "JQ_DynamicGaugeCtrl", "fields": {
    "m_vTeamSymbol": "#Mark", "m_vNameLabel": "#Name", "m_vNamePlate": "#Plate", "m_vGuildNameLabel": "#Guild",
    "m_vGuildSymbol": ["#Sym0", "#Sym1"], "m_vGuildMasterLeagueIcon": "#League", "m_vTBossSymbol": "#Boss"}}],
    "children": [{"name": "Mark", "components": [{"class": "Sprite"}]},
                 {"name": "Plate", "active": false, "components": [{"class": "Sprite"}]},
                 {"name": "Name", "components": [{"class": "Label"}]},
                 {"name": "Guild", "components": [{"class": "Label"}]},
                 {"name": "Sym0", "components": [{"class": "Sprite"}]},
                 {"name": "Sym1", "components": [{"class": "Sprite"}]},
                 {"name": "League", "active": false},
                 {"name": "Boss", "active": false, "components": [{"class": "Sprite"}]}]})";

// The order of the three font colours matters: the guild line is expected in the third one, (0, 0,
// 1, 1). "Chat" starts inactive and holds the label, so showing it shows the text too.
constexpr const char* kBubble = R"({"name": "bubble", "components": [{"class": "JQ_DynamicSpeechBubbleCtrl",
    "fields": {"m_vChatOBJ": "#Chat", "m_vChatLabel": "#Chat/Text",
    "m_vFontColors": [[1, 1, 1, 1], [0, 1, 0, 1], [0, 0, 1, 1]]}}],
    "children": [{"name": "Chat", "active": false, "children": [{"name": "Text", "components": [{"class": "Label"}]}]}]})";

// "Mine" and "Theirs" stand at -100 and 100, mirrored about the middle, so a change of places can
// be read from the sign of x alone.
constexpr const char* kTwoWay =
    R"({"name": "twoway", "components": [{"class": "JQ_TwoWayGaugeCtrl", "fields": {
    "m_vHPBar": "#Bar", "m_vHPPercent": ["#Mine", "#Theirs"], "m_vSymbol": ["#S0", "#S1"]}}],
    "children": [{"name": "Bar", "components": [{"class": "Sprite"}]},
                 {"name": "Mine", "position": [-100, 0, 0], "components": [{"class": "Label"}]},
                 {"name": "Theirs", "position": [100, 0, 0], "components": [{"class": "Label"}]},
                 {"name": "S0", "components": [{"class": "Sprite"}]},
                 {"name": "S1", "components": [{"class": "Sprite"}]}]})";

class OverheadWidgetTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({{"Prefabs/Test/gauge", kGauge},
                      {"Prefabs/Test/bubble", kBubble},
                      {"Prefabs/Test/twoway", kTwoWay}});
    }

    // Spawns the template and keeps its root in m_vRoot, which Shown and Text read afterwards, so
    // Make has to come first in a test. The result is null if nothing was spawned or the root
    // lacks the component.
    template <class T> Ref<T> Make(const std::string& strPath)
    {
        m_vRoot = Spawn(strPath);
        return m_vRoot ? m_vRoot->GetComponent<T>() : nullptr;
    }

    // Reads the object's own flag, not that of its parents.
    bool Shown(const std::string& strPath) const { return m_vRoot->Find(strPath)->IsActiveSelf(); }
    std::string Text(const std::string& strPath) const
    {
        return m_vRoot->Find(strPath)->GetComponent<engine::Label>()->Text();
    }

    Ref<engine::Object> m_vRoot;
};

TEST_F(OverheadWidgetTest, TeamColoursCoverTwoSidesAndIgnoreOtherBytes)
{
    auto vGauge = Make<JQ_DynamicGaugeCtrl>("Prefabs/Test/gauge");
    ASSERT_TRUE(vGauge);
    auto vName = m_vRoot->Find("Name")->GetComponent<engine::Label>();
    auto vMark = m_vRoot->Find("Mark")->GetComponent<engine::Sprite>();
    // Side bytes other than 0 and 1 come first, while label and mark still look as the template
    // left them, so any reaction to 2 or 255 would show.
    vGauge->ResetTeamColor(2);
    vGauge->ResetTeamColor(255);
    EXPECT_EQ(vName->Color(), glm::vec4(1.0f));
    EXPECT_EQ(vMark->SpriteName(), "");

    vGauge->ResetTeamColor(1);
    // The colour is given in bytes and divided down to the range 0 to 1, so 231 becomes about
    // 0.906. The numbers in the mark names run against the side bytes: side 1 gets mark 01 and
    // side 0 gets mark 02.
    EXPECT_EQ(vName->Color(), glm::vec4(231.0f, 0.0f, 43.0f, 255.0f) / 255.0f);
    EXPECT_EQ(vMark->SpriteName(), "battle_team_mark_01");
    EXPECT_EQ(vMark->Color(), vName->Color());
    vGauge->ResetTeamColor(0);
    EXPECT_EQ(vMark->SpriteName(), "battle_team_mark_02");
}

TEST_F(OverheadWidgetTest, ANameStandsOnItsOwnPlateAndANamelessUnitShowsNone)
{
    auto vGauge = Make<JQ_DynamicGaugeCtrl>("Prefabs/Test/gauge");
    ASSERT_TRUE(vGauge);
    // Setting the nickname does two things, writing the label and switching the plate, so the
    // empty name below takes the plate away again. SetNameLabel goes through another method but
    // must bring the plate back as well.
    vGauge->a_strNickname("Rover");
    EXPECT_EQ(Text("Name"), "Rover");
    EXPECT_TRUE(Shown("Plate"));
    vGauge->a_strNickname(std::string());
    EXPECT_FALSE(Shown("Plate"));
    vGauge->SetNameLabel("Guard");
    EXPECT_TRUE(Shown("Plate")) << "a scene unit's name";
}

TEST_F(OverheadWidgetTest, GuildDetailsNeedANameASymbolAndACharacter)
{
    auto vGauge = Make<JQ_DynamicGaugeCtrl>("Prefabs/Test/gauge");
    // A missing name hides the guild line even with a valid symbol number. The next call has a
    // name but the symbol -1, which counts as no symbol, whereas 0 further down is a valid one.
    vGauge->ResetGuildInfo("", 3, true);
    EXPECT_FALSE(Shown("Guild"));
    EXPECT_FALSE(Shown("Sym0"));
    vGauge->ResetGuildInfo("Wolves", -1, true);
    EXPECT_FALSE(vGauge->a_UseGuildSymbol());

    // This overload takes the league as well. The icon appears for Master and has to go away again
    // for Bronze, since the same gauge can be filled more than once.
    vGauge->ResetGuildInfo("Wolves", 0, JQ_GuildLeague::Master, true);
    EXPECT_TRUE(Shown("League"));
    EXPECT_TRUE(Shown("Sym1"));
    EXPECT_EQ(Text("Guild"), "<Wolves>");
    vGauge->ResetGuildInfo("Wolves", 0, JQ_GuildLeague::Bronze, true);
    EXPECT_FALSE(Shown("League"));

    // Each late frame the unit asks again; only characters show guild and side marks.
    vGauge->a_vActiveGuildInfo(true);
    vGauge->a_vActiveSymbol(true);
    EXPECT_FALSE(Shown("Guild"));
    EXPECT_FALSE(Shown("Mark"));
    // Asking with true is not enough: the same two calls hid both parts while the unit type was
    // unset and show them once it is Char. After that a_UseSymbol(false) still overrules the
    // request for the side mark.
    vGauge->a_eUnitType(JQ_UnitType::Char);
    vGauge->a_vActiveGuildInfo(true);
    vGauge->a_vActiveSymbol(true);
    EXPECT_TRUE(Shown("Guild"));
    EXPECT_TRUE(Shown("Mark"));
    vGauge->a_UseSymbol(false);
    vGauge->a_vActiveSymbol(true);
    EXPECT_FALSE(Shown("Mark"));
}

TEST_F(OverheadWidgetTest, TheBossMarkChangesOnlyOnSubjugationStages)
{
    auto vGauge = Make<JQ_DynamicGaugeCtrl>("Prefabs/Test/gauge");
    // No stage is loaded here, so the call with true has to leave the mark as the template has it,
    // inactive.
    vGauge->ResetTBossSymbol(true);
    EXPECT_FALSE(Shown("Boss")) << "no stage row";
}

TEST_F(OverheadWidgetTest, ChatLinesTakeTheirGroupColourAndItemShowOffsInTheRoomAreSkipped)
{
    auto vBubble = Make<JQ_DynamicSpeechBubbleCtrl>("Prefabs/Test/bubble");
    ASSERT_TRUE(vBubble);
    vBubble->SetSpeeshBubble("for the guild", GROUP_TYPE::CHAT_GUILD, SHOW_TYPE::None);
    EXPECT_TRUE(Shown("Chat"));
    EXPECT_EQ(Text("Chat/Text"), "for the guild");
    EXPECT_EQ(m_vRoot->Find("Chat/Text")->GetComponent<engine::Label>()->Color(), glm::vec4(0, 0, 1, 1));

    // A skipped line leaves the bubble alone, so the guild text from before is still there. The
    // same item line on the channel does replace it, which shows that it takes both the room and
    // the item type to skip one.
    vBubble->SetSpeeshBubble("a sword", GROUP_TYPE::GAME_ROOM, SHOW_TYPE::Item);
    EXPECT_EQ(Text("Chat/Text"), "for the guild");
    vBubble->SetSpeeshBubble("a sword", GROUP_TYPE::CHAT_CHANNEL, SHOW_TYPE::Item);
    EXPECT_EQ(Text("Chat/Text"), "a sword");

    vBubble->SetSpeeshBubble("", GROUP_TYPE::GAME_ROOM, SHOW_TYPE::None);
    EXPECT_FALSE(Shown("Chat"));
    // SetSpeechNPC takes a text key, and a key without a text is shown as it stands. It also opens
    // the bubble again, so the last check starts from a visible one: the group COUNT closes it
    // although the text "x" is not empty.
    vBubble->SetSpeechNPC("text_key_missing_line");
    EXPECT_TRUE(Shown("Chat"));
    EXPECT_EQ(Text("Chat/Text"), "text_key_missing_line");
    vBubble->SetSpeeshBubble("x", GROUP_TYPE::COUNT, SHOW_TYPE::None);
    EXPECT_FALSE(Shown("Chat"));
}

TEST_F(OverheadWidgetTest, TheTwoWayGaugeShowsBothShares)
{
    auto vTwoWay = Make<JQ_TwoWayGaugeCtrl>("Prefabs/Test/twoway");
    ASSERT_TRUE(vTwoWay);
    // The value is the own share from 0 to 1 and the other side gets the rest: 0.25 gives 25 and
    // 75. A share of zero is written without a digit, so "%" alone is the expected text.
    vTwoWay->ResetHPPercent(0.25f);
    EXPECT_EQ(Text("Mine"), "25%");
    EXPECT_EQ(Text("Theirs"), "75%");
    vTwoWay->ResetHPPercent(0.0f);
    EXPECT_EQ(Text("Mine"), "%");
    EXPECT_EQ(Text("Theirs"), "100%");
    // Off the networked screens the value is shown as it is, and nothing turns.
    EXPECT_EQ(vTwoWay->CalcHP(300, 1000), 300);
    vTwoWay->ResetUIPosition();
    EXPECT_EQ(m_vRoot->Find("Mine")->LocalPosition(), glm::vec3(-100, 0, 0));
}

// The two-way gauge on a play scene whose main character stands on a side.
class TwoWayGaugeSideTest : public PlaySceneTest {
protected:
    // The template is written before ChartTest::SetUp, and the stage row must be loaded before
    // Open can use 10101. The gauge is spawned last, when the scene already stands.
    void SetUp() override
    {
        UseFreshPackageFolder();
        WriteBuiltInTemplates({{"Prefabs/Test/twoway", kTwoWay}});
        ChartTest::SetUp();
        LoadStages({PlayStageRow(10101, JQ_StageType::mission)});
        Open(10101);
        m_vRoot = SpawnTemplate("Prefabs/Test/twoway");
        m_vGauge = m_vRoot->GetComponent<JQ_TwoWayGaugeCtrl>();
    }

    glm::vec3 At(const std::string& strPath) const { return m_vRoot->Find(strPath)->LocalPosition(); }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_TwoWayGaugeCtrl> m_vGauge;
};

TEST_F(TwoWayGaugeSideTest, TheOwnSideTakesTheFirstPlaceAndTeamZeroCountsWhatTheOtherLacks)
{
    // On side 1 the two labels trade places and the bar is turned half round. The angle is
    // compared without its sign, since 180 and -180 are the same turn.
    auto vMain = MainChar(1);
    m_vGauge->ResetUIPosition();
    EXPECT_EQ(At("Theirs"), glm::vec3(-100, 0, 0));
    EXPECT_EQ(At("Mine"), glm::vec3(100, 0, 0));
    EXPECT_NEAR(std::abs(m_vRoot->Find("Bar")->LocalEulerAngles().z), 180.0f, 0.01f);
    EXPECT_EQ(m_vGauge->CalcHP(300, 1000), 300);

    vMain->a_vTeam(0);
    m_vGauge->ResetUIPosition();
    EXPECT_EQ(At("Mine"), glm::vec3(-100, 0, 0)) << "the places were taken once, from the template";
    // On side 0 the gauge counts what is missing from the full value: 1000 - 300 = 700. On side 1
    // the same call gave back 300.
    EXPECT_EQ(m_vGauge->CalcHP(300, 1000), 700);

    // A side byte outside the two sides changes nothing.
    vMain->a_vTeam(1);
    m_vGauge->ResetUIPosition();
    vMain->a_vTeam(7);
    m_vGauge->ResetUIPosition();
    EXPECT_EQ(At("Mine"), glm::vec3(100, 0, 0));
}

} // namespace
} // namespace solvane::testing
