// The ranking window and its rows, and the guild member rank row: the countdown's
// hours, minutes and seconds, the page arrows' boxes, the guild rows' parts and join
// control and the found guild's popup, the own row's tap, the join reply's box without
// the chat channel, and a member row's rank, points and counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/social/JQ_PersonalRankItemCtrl.h"
#include "game/social/JQ_TotalRankingCtrl.h"
#include "game/social/JQ_TotalRankingItemCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"

namespace {

// An account without characters, so the window asks the server for nothing.
class JQ_RankingTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_RankingTestAccount, JQ_AccountCtrl)
public:
    // Both lookups give null, by slot and for the current character, so whichever one the window
    // uses it finds no character to ask about.
    engine::Shared<JQ_CharacterDB> GetCharacterDB(std::uint8_t btSlotIndex) override { return nullptr; }
    engine::Shared<JQ_CharacterDB> GetCharacterDB() override { return nullptr; }
};

// A screen that notes its boxes.
class JQ_RankingTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_RankingTestScreen, JQ_UIBase)
public:
    // Keeps the text alone; buttons and type are ignored because these tests check which box came
    // up, not what it does. The box is created under the popup root of the screen.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vMessages.push_back(strMSG);
        return engine::Object::Create("Box", m_vPopupUIs);
    }
    std::vector<std::string> m_vMessages;
};

} // namespace

// The descriptions stand outside the unnamed namespace, at global scope, where they can still name
// the classes because both are in the same source file.
ENGINE_DESCRIBE(JQ_RankingTestAccount)
ENGINE_DESCRIBE(JQ_RankingTestScreen)

namespace solvane::testing {
namespace {

// The first line names the columns, and each further line is a key and its English text. Tests
// compare against these short texts, so changing one here changes what they must expect:
// "text_key_format_score" turns 30 into "30 pts".
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_format_ranking,#{0}\n"
                               "text_key_ui_ranking_refresh_time_format2,{0}h{1}m{2}s\n"
                               "text_key_ui_rank_first_page,first page\n"
                               "text_key_ui_rank_last_page,last page\n"
                               "text_key_ui_filter_my_nickname,yourself\n"
                               "text_key_ui_recruit_type_03,invite only\n"
                               "text_key_ui_guild_join_now,join\n"
                               "text_key_ui_enter_guild_success,joined\n"
                               "text_key_ui_send_guild_enter_msg,asked\n"
                               "text_key_format_score,{0} pts\n"
                               "text_key_format_times,{0}x\n";

// Builds the template text of one child with a single component. Part("Over", "Sprite", false)
// gives an object named "Over" that starts inactive and carries a Sprite. Names and classes are
// pasted in unescaped, so they must not contain quotes.
std::string Part(const std::string& strName, const std::string& strClass, bool bActive = true)
{
    return R"({"name": ")" + strName + R"(", "active": )" + (bActive ? "true" : "false") +
           R"(, "components": [{"class": ")" + strClass + R"("}]})";
}

// A row with the guild parts the row touches; mark_title stays unbound as in the layout.
const std::string kRow =
    R"({"name": "ui_item_total_ranking", "components": [{"class": "JQ_TotalRankingItemCtrl", "fields": {
    "m_vBasicLabels": ["#Under:Label", "#Level:Label", "#Nickname:Label"],
    "m_vRankShowType": ["#Over", "#Under"], "m_vGuildHideObj": ["#Basic"],
    "m_vGuildRankObj": ["#Enter", "#EnterLabel", "#Gauge", "#Percent", null, "#Grade", "#Mark", "#Frame",
                        "#Honor", "#Name", "#Join", "#NotJoin", "#RankSet", "#MyHonor", "#Members"]}}],
  "children": [)" +
    Part("Over", "Sprite", false) + "," + Part("Under", "Label") + "," + Part("Level", "Label") + "," +
    Part("Nickname", "Label") + "," + Part("Basic", "Sprite") + "," +
    R"({"name": "Enter", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}]},)" +
    Part("EnterLabel", "Label") + "," + Part("Gauge", "Sprite") + "," + Part("Percent", "Label") + "," +
    Part("Grade", "Label") + "," + Part("Mark", "Sprite") + "," + Part("Frame", "Sprite") + "," +
    Part("Honor", "Label") + "," + Part("Name", "Label") + "," + Part("Join", "Sprite") + "," +
    Part("NotJoin", "Sprite") + "," + Part("RankSet", "Sprite") + "," + Part("MyHonor", "Label") + "," +
    Part("Members", "Label") + "]}";

// The grid starts without rows, the timer without text and the empty note hidden, so whatever the
// tests later see there was put there by the window or by FillGrid.
constexpr const char* kWindow =
    R"({"name": "popup_total_ranking", "components": [{"class": "JQ_TotalRankingCtrl", "fields": {
    "m_vPageChangeButtons": ["#Prev", "#Next"], "m_vRankingGrid": "#Grid:Grid",
    "m_vRankingRefreshTimerLabel": "#Timer:Label", "m_vEmptyNote": "#Empty"}}],
  "children": [{"name": "Prev"}, {"name": "Next"}, {"name": "Grid", "components": [{"class": "Grid"}]},
    {"name": "Timer", "components": [{"class": "Label"}]}, {"name": "Empty", "active": false}]})";

// The name label starts as "before". A row that leaves an unset name alone still shows that word,
// while one that wrote an empty name over it would show nothing.
constexpr const char* kMemberRow =
    R"({"name": "ui_item_personal_rank", "components": [{"class": "JQ_PersonalRankItemCtrl", "fields": {
    "m_vRankTop3Icon": "#Top:Sprite", "m_vRankLessThan3Label": "#Rank:Label", "m_vNickName": "#Name:Label",
    "m_vBattlePoint": "#Points:Label", "m_vTerritoryCount": "#Terri:Label", "m_vPlunderCount": "#Plunder:Label"}}],
  "children": [{"name": "Top", "components": [{"class": "Sprite"}]}, {"name": "Rank", "components": [{"class": "Label"}]},
    {"name": "Name", "components": [{"class": "Label", "fields": {"m_text": "before"}}]},
    {"name": "Points", "components": [{"class": "Label"}]}, {"name": "Terri", "components": [{"class": "Label"}]},
    {"name": "Plunder", "components": [{"class": "Label"}]}]})";

// A bare "#" binds m_vRootUI to the screen's own object. Boxes and popups go under "Popups", which
// the popup test later checks as the parent.
constexpr const char* kScreen = R"({"name": "screen", "components": [{"class": "JQ_RankingTestScreen",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// Sets up one screen, an account and the chart manager for every test, then lets the tests call
// the reply handlers of window and rows directly with made-up data. No reply arrives by itself, so
// each change on screen follows from a call in the test.
class RankingWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        // Registered before the first Spawn. The ranking window and the guild popup are never
        // spawned by the tests themselves; the screen opens them, so their paths here must match
        // the ones the game code asks for.
        UseTemplates(
            {{"Prefabs/Test/screen", kScreen},
             {"Prefabs/UI/Common/ui_item_total_ranking", kRow},
             {"Prefabs/UI/Common/ui_item_personal_rank", kMemberRow},
             {"Prefabs/UI/Common/popup_total_ranking", kWindow},
             {"Prefabs/UI/Common/popup_guild_info",
              R"({"name": "popup_guild_info", "components": [{"class": "JQ_GuildInfoPopupCtrl"}]})"}});
        // The account and the charts exist before the screen is spawned, so code that looks them
        // up while the screen starts can find them.
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_RankingTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vAccount->a_strNickName("Ann");
        m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_RankingTestScreen>();
        // The screen needs a frame to start before it becomes the current one. The assertion holds
        // the setup to that, since boxes opened by rows and window are expected in this screen's
        // list.
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
    }

    // Opens the window the way the game does, through the screen. The check is not fatal because
    // fatal assertions need a void function; callers therefore test the returned reference before
    // using it.
    Ref<JQ_TotalRankingCtrl> OpenWindow()
    {
        m_vScreen->OpenTotalRanking();
        auto vWindow = m_vScreen->a_vTotalRankingCTRL();
        EXPECT_TRUE(vWindow);
        return vWindow;
    }

    // Each call spawns a new row that belongs to no window or grid, so rows in one test do not
    // share state.
    Ref<JQ_TotalRankingItemCtrl> Row()
    {
        return Spawn("Prefabs/UI/Common/ui_item_total_ranking")->GetComponent<JQ_TotalRankingItemCtrl>();
    }

    // Sets just rank and name. Every guild is "Owls" unless the test renames it, which matters
    // where the name decides whether a row is the player's own guild.
    static Shared<JQ_GuildRankingDATA> Guild(int iRank)
    {
        auto vGuild = Shared<JQ_GuildRankingDATA>::Make();
        vGuild->a_iRank(iRank);
        vGuild->a_strGuildName("Owls");
        return vGuild;
    }

    // Reads the child's own active flag, so a hidden parent does not count. The child must exist
    // under that name, since the result of Find is used unchecked; the same goes for Text below
    // and its label.
    static bool Shown(const Ref<JQ_TotalRankingItemCtrl>& vRow, const std::string& strChild)
    {
        return vRow->GetObject()->Find(strChild)->IsActiveSelf();
    }

    static std::string Text(const Ref<engine::Object>& vRoot, const std::string& strChild)
    {
        return vRoot->Find(strChild)->GetComponent<engine::Label>()->Text();
    }

    // Fills the window's grid with n bare rows, as a shown page.
    static void FillGrid(const Ref<JQ_TotalRankingCtrl>& vWindow, int n)
    {
        // Adds to the rows already there instead of replacing them: a call with 19 and then one
        // with 1 leaves 20. Names start again at "Row0" each time, so rows can share a name; what
        // counts is their number.
        auto vGrid = vWindow->GetObject()->Find("Grid");
        for (int i = 0; i < n; ++i) {
            engine::Object::Create("Row" + std::to_string(i), vGrid);
        }
    }

    Ref<JQ_RankingTestAccount> m_vAccount;
    Ref<JQ_RankingTestScreen> m_vScreen;
};

TEST_F(RankingWindowTest, TheCountdownShowsHoursMinutesAndSecondsWithoutDays)
{
    auto vWindow = OpenWindow();
    ASSERT_TRUE(vWindow);
    // With time stopped, a frame redraws the label without taking anything off the countdown.
    // Otherwise the frame below would already eat into the value, and 90061 could show as 1h1m0s.
    engine::Time::SetScale(0.0f);
    struct Case {
        float fSeconds;
        std::string strShown;
    };
    // 90061 seconds is 25 hours, 1 minute and 1 second; the whole day is left out, so 1h1m1s is
    // shown. 59.5 shows as 59 because the fraction is cut, not rounded up to a minute.
    for (const auto& [fSeconds, strShown] :
         std::vector<Case>{{90061.0f, "1h1m1s"}, {0.0f, "0h0m0s"}, {59.5f, "0h0m59s"}}) {
        vWindow->RankCharacterResult(tagRANKINGINFO{.m_iRanking = 3}, fSeconds, {});
        Frames(1);
        EXPECT_EQ(Text(vWindow->GetObject(), "Timer"), strShown) << fSeconds;
    }
    // Time has to run again for the last check, and the scale is global, so it must not stay at
    // zero for later tests.
    engine::Time::SetScale(1.0f);
    // A hundredth of a second runs out within two frames. The remaining time must then be exactly
    // zero, not a small negative number.
    vWindow->RankCharacterResult(tagRANKINGINFO{.m_iRanking = 3}, 0.01f, {});
    Frames(2);
    EXPECT_EQ(vWindow->a_fRankingRefreshTime(), 0.0f);
}

TEST_F(RankingWindowTest, TheCountdownWaitsForAReplyAndAnEmptyPageSaysSo)
{
    auto vWindow = OpenWindow();
    ASSERT_TRUE(vWindow);
    auto vEmpty = vWindow->GetObject()->Find("Empty");
    // Two frames pass without a reply, enough for the window to have drawn a countdown if it meant
    // to. Both label and empty note must be untouched.
    Frames(2);
    // Before any reply the window knows no refresh time: no "0h0m0s".
    EXPECT_EQ(Text(vWindow->GetObject(), "Timer"), "");
    EXPECT_FALSE(vEmpty->IsActiveSelf());

    // A reply with no guilds is still a reply: the note appears and the timer gets a text. The
    // frame lets the label be written; its exact value is not checked because time is running
    // here.
    vWindow->ResetGuildRankInfo({}, 0, 0, 0, 60, 0);
    Frames(1);
    EXPECT_TRUE(vEmpty->IsActiveSelf());
    EXPECT_NE(Text(vWindow->GetObject(), "Timer"), "");

    // One guild in the list is enough to hide the note again, and a character reply without rows
    // brings it back, so both kinds of reply decide it afresh. The note changes in the call
    // itself, with no frame between.
    vWindow->ResetGuildRankInfo({Guild(4)}, 0, 0, 0, 60, 0);
    EXPECT_FALSE(vEmpty->IsActiveSelf());
    vWindow->RankCharacterResult(tagRANKINGINFO{.m_iRanking = 3}, 60.0f, {});
    EXPECT_TRUE(vEmpty->IsActiveSelf());
}

TEST_F(RankingWindowTest, ThePageArrowsStopAtBothEndsWithTheirBoxes)
{
    auto vWindow = OpenWindow();
    ASSERT_TRUE(vWindow);
    auto vPrev = vWindow->GetObject()->Find("Prev");
    auto vNext = vWindow->GetObject()->Find("Next");

    // The window opens on page 0, so going back is refused with a box and the page number stays as
    // it was.
    vWindow->OnChangePage(vPrev);
    EXPECT_EQ(vWindow->a_iCurrentPage(), 0);
    ASSERT_EQ(m_vScreen->m_vMessages.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vMessages[0], "first page");

    // Nineteen rows are one short of a full page. A short page means nothing follows, so going
    // forward is refused with the other box.
    FillGrid(vWindow, 19);
    vWindow->OnChangePage(vNext);
    EXPECT_EQ(vWindow->a_iCurrentPage(), 0);
    ASSERT_EQ(m_vScreen->m_vMessages.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vMessages[1], "last page");

    // A full page moves on before the reply; the previous arrow comes back.
    FillGrid(vWindow, 1);
    // Now there are 20 rows and the page is full, so a next page may exist. The number goes to 1
    // at once, although the account has no character and no reply comes.
    vWindow->OnChangePage(vNext);
    EXPECT_EQ(vWindow->a_iCurrentPage(), 1);
    vWindow->OnChangePage(vPrev);
    EXPECT_EQ(vWindow->a_iCurrentPage(), 0);
    // Still the two boxes from before: neither of the last two page changes opened one.
    EXPECT_EQ(m_vScreen->m_vMessages.size(), 2u);
}

TEST_F(RankingWindowTest, RanksShowTheTopThreeAsSpritesAndOthersAsText)
{
    struct Case {
        int iRank;
        bool bSprite;
        std::string strShown;
    };
    // Rank 0 stands for no rank and shows dashes, trailing space included. 3 is the last rank with
    // a sprite, named after its number, and 4 the first shown as text, put through the "#{0}"
    // format.
    for (const auto& [iRank, bSprite, strShown] :
         std::vector<Case>{{0, false, "#-- "}, {3, true, "rank_3"}, {4, false, "#4"}}) {
        auto vRow = Row();
        vRow->ResetGuildRankInfo(Guild(iRank), false, 0);
        // Exactly one of the two displays may be active, so a row never shows a sprite and a
        // number together.
        EXPECT_EQ(Shown(vRow, "Over"), bSprite) << iRank;
        EXPECT_EQ(Shown(vRow, "Under"), !bSprite) << iRank;
        if (bSprite) {
            EXPECT_EQ(vRow->GetObject()->Find("Over")->GetComponent<engine::Sprite>()->SpriteName(),
                      strShown);
        } else {
            EXPECT_EQ(Text(vRow->GetObject(), "Under"), strShown);
        }
    }
}

TEST_F(RankingWindowTest, TheOwnGuildRowOfAPlayerWithoutGuildShowsOnlyNotJoined)
{
    auto vRow = Row();
    // True marks the row as the player's own, and 120 is passed as the player's honor. The account
    // has no guild, so the row shows neither that honor nor the name "Owls" it was given.
    vRow->ResetGuildRankInfo(Guild(0), true, 120);
    EXPECT_FALSE(Shown(vRow, "Join"));
    EXPECT_TRUE(Shown(vRow, "NotJoin"));
    EXPECT_FALSE(Shown(vRow, "RankSet"));
    EXPECT_FALSE(Shown(vRow, "Basic"));
    EXPECT_EQ(Text(vRow->GetObject(), "Name"), "");
    EXPECT_EQ(Text(vRow->GetObject(), "MyHonor"), "");
}

TEST_F(RankingWindowTest, AnOtherGuildRowShowsItsNameAndAnOpenJoinControl)
{
    auto vRow = Row();
    // The same account without a guild, but a row from the list: here the guild's name is shown
    // and the join control takes touches, because the player is free to join.
    vRow->ResetGuildRankInfo(Guild(5), false, 0);
    EXPECT_TRUE(Shown(vRow, "Join"));
    EXPECT_EQ(Text(vRow->GetObject(), "Name"), "Owls");
    EXPECT_EQ(Text(vRow->GetObject(), "EnterLabel"), "join");
    EXPECT_TRUE(vRow->GetObject()->Find("Enter")->GetComponent<engine::TouchCollider>()->IsEnabled());
}

TEST_F(RankingWindowTest, NoJoinControlStandsOnThePlayersOwnGuild)
{
    auto vGuild = engine::Shared<JQ_Guild>::Make();
    auto vReply = engine::Json::Object();
    // FromJSON takes the name Base64-encoded, as replies carry it. The decoded "Owls" equals the
    // name Guild gives its rows, and that match is what makes a guild the player's own.
    vReply.Set(JQ_Guild::m_strGuildNameKEY, engine::Json(engine::Base64Encode(std::string_view("Owls"))));
    vGuild->FromJSON(vReply);
    // Has to be set before the rows are filled, since each row looks at the player's guild while
    // it is being reset.
    m_vAccount->a_vGuild(vGuild);
    auto vOwnRow = Row();
    vOwnRow->ResetGuildRankInfo(Guild(5), true, 120);
    EXPECT_TRUE(Shown(vOwnRow, "Join"));
    EXPECT_FALSE(Shown(vOwnRow, "Enter"));
    auto vListRow = Row();
    // The player's guild also turns up in the ordinary list. The flag is false there, so the row
    // can recognise it by its name alone, and it hides the control as well.
    vListRow->ResetGuildRankInfo(Guild(5), false, 0);
    EXPECT_FALSE(Shown(vListRow, "Enter"));
    auto vOther = Guild(6);
    vOther->a_strGuildName("Hawks");
    auto vOtherRow = Row();
    vOtherRow->ResetGuildRankInfo(vOther, false, 0);
    EXPECT_TRUE(Shown(vOtherRow, "Enter"));
    // For a foreign guild the control is visible but dead: the player already belongs to a guild
    // and cannot join another.
    EXPECT_FALSE(vOtherRow->GetObject()->Find("Enter")->GetComponent<engine::TouchCollider>()->IsEnabled());
}

TEST_F(RankingWindowTest, TheClassIconIndexFollowsTheClass)
{
    // The index is the class number less one, and it does not go below zero: 3 gives 2, 1 gives 0,
    // and 0 gives 0 as well instead of -1.
    EXPECT_EQ(JQ_TotalRankingItemCtrl::GetClass(3), 2);
    EXPECT_EQ(JQ_TotalRankingItemCtrl::GetClass(2), 1);
    EXPECT_EQ(JQ_TotalRankingItemCtrl::GetClass(1), 0);
    EXPECT_EQ(JQ_TotalRankingItemCtrl::GetClass(0), 0);
}

TEST_F(RankingWindowTest, AJoinAcceptedWithoutTheChatChannelStillShowsItsBox)
{
    auto vRow = Row();
    vRow->ResetGuildRankInfo(Guild(5), false, 0);
    // 1 is the answer for a player taken in at once, hence the "joined" box and not "asked". The
    // fixture creates no chat object, so the handler must get past that and still open its box.
    vRow->OnSignupRequestResponse(1);
    ASSERT_EQ(m_vScreen->m_vMessages.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vMessages[0], "joined");
}

TEST_F(RankingWindowTest, AFoundGuildOpensOneInformationPopupInPlaceOfTheFormer)
{
    auto vRow = Row();
    // The popup opens even when the reply carries no guild data.
    vRow->OnGuildDetailInfoResponse(nullptr);
    auto vFirst = m_vScreen->a_vGuildInfoCTRL();
    ASSERT_TRUE(vFirst);
    vRow->OnGuildDetailInfoResponse(nullptr);
    // The former popup is destroyed at the end of a frame, not in the call, so a frame must pass.
    // A reference to a destroyed object turns false, which is how the test sees that vFirst is
    // gone.
    Frames(1);
    EXPECT_FALSE(vFirst);
    ASSERT_TRUE(m_vScreen->a_vGuildInfoCTRL());
    EXPECT_EQ(m_vScreen->a_vGuildInfoCTRL()->GetObject()->Parent(), m_vScreen->GetObject()->Find("Popups"));
}

TEST_F(RankingWindowTest, RowsThatShowedNothingOrAGuildOpenNoCharacter)
{
    auto vRow = Row();
    // First a tap on a row that was never filled, then one on a guild row. Neither holds a
    // character, so the rank type stays at Count, its value for "none", and no box opens.
    vRow->OnClickCharacterInfo();
    vRow->ResetGuildRankInfo(Guild(5), false, 0);
    vRow->OnClickCharacterInfo();
    EXPECT_EQ(vRow->a_eRankType(), JQ_RankStateType::Count);
    EXPECT_TRUE(m_vScreen->m_vMessages.empty());
}

// A member row from a reply row; values travel encoded as the server sends them.
Shared<JQ_GuildTerriRankMemberData> Member(int iRank, int iPoints, const std::string& strName)
{
    auto vJson = engine::Json::Object();
    // Each value is turned into text and Base64-encoded before it is stored, because FromJSON
    // decodes what it reads; plain text here would come out wrong.
    auto Put = [&vJson](std::string_view strKey, const std::string& strValue) {
        vJson.Set(strKey, engine::Json(engine::Base64Encode(std::string_view(strValue))));
    };
    Put(JQ_GuildTerriRankMemberData::m_strRankKEY, std::to_string(iRank));
    Put(JQ_GuildTerriRankMemberData::m_strTerriPointKEY, std::to_string(iPoints));
    Put(JQ_GuildTerriRankMemberData::m_strTerritoryCountKEY, "2");
    Put(JQ_GuildTerriRankMemberData::m_strPlunderCountKEY, "5");
    // An empty strName leaves the key out altogether. That is different from sending an empty
    // name: the member then has no name set, and the row keeps the label it had.
    if (!strName.empty()) {
        Put(JQ_GuildTerriRankMemberData::m_strNickNameKEY, strName);
    }
    auto vMember = Shared<JQ_GuildTerriRankMemberData>::Make();
    vMember->FromJSON(vJson);
    return vMember;
}

TEST_F(RankingWindowTest, AMemberRowShowsRankPointsAndCountsAndKeepsAnUnsetName)
{
    struct Case {
        int iRank;
        int iPoints;
        std::string strName;
        bool bSprite;
        std::string strRank;
        std::string strPoints;
        std::string strShownName;
    };
    // Rank 0 and 0 points both show a dash. Rank 1 takes its sprite, and without a name the label
    // keeps "before". Rank 4 is plain "4" here, without the "#" of the ranking window's rows.
    for (const auto& vCase : std::vector<Case>{{0, 0, "Bo", false, "-", "-", "Bo"},
                                               {1, 1, "", true, "rank_1", "1 pts", "before"},
                                               {4, 30, "Cy", false, "4", "30 pts", "Cy"}}) {
        // A new row for each case, so "before" comes from the template and not from a name left by
        // an earlier case.
        auto vRow = Spawn("Prefabs/UI/Common/ui_item_personal_rank");
        auto vCtrl = vRow->GetComponent<JQ_PersonalRankItemCtrl>();
        vCtrl->ResetCTRL(Member(vCase.iRank, vCase.iPoints, vCase.strName));
        EXPECT_EQ(vRow->Find("Top")->IsActiveSelf(), vCase.bSprite) << vCase.iRank;
        EXPECT_EQ(vRow->Find("Rank")->IsActiveSelf(), !vCase.bSprite) << vCase.iRank;
        if (vCase.bSprite) {
            EXPECT_EQ(vRow->Find("Top")->GetComponent<engine::Sprite>()->SpriteName(), vCase.strRank);
        } else {
            EXPECT_EQ(Text(vRow, "Rank"), vCase.strRank);
        }
        EXPECT_EQ(Text(vRow, "Points"), vCase.strPoints);
        EXPECT_EQ(Text(vRow, "Name"), vCase.strShownName);
        // Member always sends 2 and 5, so these two labels are the same in every case, and
        // swapping them would be noticed.
        EXPECT_EQ(Text(vRow, "Terri"), "2x");
        EXPECT_EQ(Text(vRow, "Plunder"), "5x");
    }
}

} // namespace
} // namespace solvane::testing
