// The guild lists: a search row's join control and its checks (the join stage, the
// guild's level, a level position the tables lack), the player's own requests and the
// guild's received requests after an empty answer, and the setting tab's leave rule
// and a recruit position the tables lack.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/widgets/TextInput.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildRequestFrame.h"
#include "game/guild/JQ_GuildSettingFrame.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildUserDATA.h"
#include "tests/unit/guild/GuildListFixture.h"

namespace solvane::testing {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Values are handed over as text, numbers included, which is why callers wrap them in
// std::to_string. An empty field list gives an empty object.
engine::Json Row(const Fields& vFields)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vFields) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// iRecruitLevel is a position in the level table, not a level: 0 asks for level 1, 1 for level 10,
// and 9 matches no row. The name is fixed because the expected messages contain it.
Shared<JQ_GuildListDATA> Guild(int iGuildNo, int iMembers, int iRecruitType, int iRecruitLevel)
{
    auto vGuild = Shared<JQ_GuildListDATA>::Make();
    vGuild->FromJSON(Row({{"Guild No", std::to_string(iGuildNo)},
                          {"Name", "Elm Gate"},
                          {"Member Count", std::to_string(iMembers)},
                          {"Recruit Type", std::to_string(iRecruitType)},
                          {"Recruit Level", std::to_string(iRecruitLevel)},
                          {"Team", "100"}}));
    return vGuild;
}

// Only the grid is bound; the panel and scroll view stay null. The tests judge the popup by the
// names of the grid's children.
constexpr const char* kSignup = R"({"name": "popup_guild_signup_request", "components": [
  {"class": "JQ_GuildSignupRequestMgrCtrl", "fields": {"m_vPanel": null, "m_vScrollView": null, "m_vGrid": "#Grid:Grid"}}],
  "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]})";

// The Level label starts as "before", so a test can tell a label that was left alone from one that
// was set to an empty text. Paths such as "#Setting/Input" start at the popup's root, even for
// fields of a tab. The entries of m_vLabels are matched by index, so their order has to stay. The
// Request tab begins inactive.
constexpr const char* kSetting = R"({"name": "popup_guild_setting", "components": [
  {"class": "JQ_GuildSettingMgrCtrl", "fields": {
    "m_vPopupTabView": ["#Setting:JQ_GuildSettingFrame", "#Request:JQ_GuildRequestFrame"], "m_vTabToggle": []}}],
  "children": [
    {"name": "Setting", "components": [{"class": "JQ_GuildSettingFrame", "fields": {
       "m_vDescriptionInput": "#Setting/Input:TextInput", "m_vRecruitType": [], "m_vRecruitLevel": [],
       "m_vRecruitRegion": [], "m_vApplyButton": [],
       "m_vLabels": ["#Setting/Limit:Label", "#Setting/Type:Label", "#Setting/Level:Label", "#Setting/Region:Label",
                     "#Setting/Leave:Label"]}}],
     "children": [{"name": "Input", "components": [{"class": "TextInput", "fields": {"m_label": null}}]},
       {"name": "Limit", "components": [{"class": "Label"}]}, {"name": "Type", "components": [{"class": "Label"}]},
       {"name": "Level", "components": [{"class": "Label", "fields": {"m_text": "before"}}]},
       {"name": "Region", "components": [{"class": "Label"}]}, {"name": "Leave", "components": [{"class": "Label"}]}]},
    {"name": "Request", "active": false, "components": [{"class": "JQ_GuildRequestFrame", "fields": {
       "m_vPanel": null, "m_vScrollView": null, "m_vGrid": "#Request/Grid:Grid"}}],
     "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})";

// Adds the two popups to the shared screen world, along with helpers for a search row and for
// guild membership. The account starts without a guild, so a test of the setting popup calls
// JoinGuild before it resets that popup.
class GuildListsTest : public GuildListScreenTest {
protected:
    Templates ScreenTemplates() const override
    {
        return {{"Prefabs/Test/popup_guild_signup_request", kSignup},
                {"Prefabs/Test/popup_guild_setting", kSetting}};
    }

    // The guild data is set before ResetITEM, so that it is there when the row is laid out. The
    // row is spawned anew each time, which leaves earlier rows of the same test untouched.
    Ref<JQ_GuildListItemCtrl> BasicRow(Shared<JQ_GuildListDATA> vGuild)
    {
        auto vRow = Spawn("Prefabs/UI/Guild/ui_guild_list_item")->GetComponent<JQ_GuildListItemCtrl>();
        vRow->a_vGuildData(vGuild);
        vRow->ResetITEM(JQ_GuildListItemType::Basic, vGuild->a_iGuildNo(), nullptr, nullptr);
        return vRow;
    }

    // A member of guild 5 at that position, in a guild whose recruit level position is 7.
    void JoinGuild(int iPosition)
    {
        // Membership lives in two objects: the personal info holds the guild number and the
        // player's grade, and the guild object holds what the setting tab shows. The tests pass
        // 255 as the position of the leader.
        auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
        vInfo->FromJSON(Row({{"GuildNo", "5"}, {"My Grade", std::to_string(iPosition)}}));
        m_vAccount->a_vGuildPersonalInfo(vInfo);
        auto vGuild = Shared<JQ_Guild>::Make();
        // Region 1 reads "North" and recruit type 1 "By request", while level position 7 is in no
        // list. The description is three characters long counting its line break, which gives the
        // "3" of "3/60".
        vGuild->FromJSON(Row({{"Name", "Oak Hall"},
                              {"Region", "1"},
                              {"Recruit Type", "1"},
                              {"Recruit Level", "7"},
                              {"Description", "a\nb"}}));
        m_vAccount->a_vGuild(vGuild);
    }
};

TEST_F(GuildListsTest, ASearchRowOffersTheJoinItsGuildAllows)
{
    struct Case {
        int iMembers;
        int iRecruitType;
        std::string strButton;
    };
    // A full guild, 30 of 30, is impossible whether it is open (0) or by request (1). Invite only
    // (2) is impossible even with 5 members. With room left, type 1 offers a request and type 0 an
    // immediate join.
    const std::vector<Case> vCases{{30, 0, "Impossible"},
                                   {30, 1, "Impossible"},
                                   {5, 2, "Impossible"},
                                   {5, 1, "Request"},
                                   {5, 0, "JoinNow"}};
    for (const auto& [iMembers, iRecruitType, strButton] : vCases) {
        auto vRow = BasicRow(Guild(3, iMembers, iRecruitType, 0))->GetObject();
        // Checks all five controls in each case, so showing the right button while leaving another
        // one visible also fails.
        for (const std::string strName : {"Impossible", "Request", "JoinNow", "Cancel", "Invite"}) {
            EXPECT_EQ(Shown(vRow, strName), strName == strButton)
                << iMembers << " " << iRecruitType << " " << strName;
        }
        EXPECT_EQ(Text(vRow, "Counter"), std::to_string(iMembers) + "/30");
        EXPECT_EQ(Text(vRow, "Name"), "Elm Gate");
    }
}

TEST_F(GuildListsTest, AJoinChecksTheStageAndTheLevelButLeavesAnUnknownLevelToTheServer)
{
    AddRequiredStages(false);
    // An open guild with room, asking for level position 0, which is level 1. That leaves the
    // uncleared stage as the reason for the refusal.
    auto vFree = BasicRow(Guild(3, 5, 0, 0));
    vFree->OnJoinNow();
    // The message names the join stage, "Green Road", and not the creation stage, although neither
    // has been cleared. The empty call list below shows that the check comes before the request is
    // sent.
    EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"clear Green Road to join"});
    EXPECT_TRUE(m_vAccount->Calls("save_invite").empty());
}

TEST_F(GuildListsTest, AClearedJoinStageLetsTheLevelDecide)
{
    // With both stages cleared, the stage check no longer hides the result of the level check.
    AddRequiredStages(true);
    // Position 1 of the level list asks for level 10, which a new character lacks.
    BasicRow(Guild(3, 5, 1, 1))->OnSignupRequest();
    EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"Elm Gate needs level 10"});
    EXPECT_TRUE(m_vAccount->Calls("save_invite").empty());

    // Position 9 is in no list: the request goes out and the server decides.
    BasicRow(Guild(4, 5, 1, 9))->OnSignupRequest();
    const auto vCalls = m_vAccount->Calls("save_invite");
    ASSERT_EQ(vCalls.size(), 1u);
    // Action 1 with guild 4. The refused guild 3 left no call behind, so this is the first and
    // only one.
    EXPECT_EQ(vCalls[0].vValues, (std::vector<std::int64_t>{1, 4}));
    // The single message is still the one from the refused row; the unknown position added none.
    EXPECT_EQ(m_vScreen->m_vMessages.size(), 1u);
}

TEST_F(GuildListsTest, AnInvitationChecksOnlyTheStageAndAnAnsweredRowLeavesItsList)
{
    AddRequiredStages(true);
    // Level 10 is asked for, which the new character lacks: an invitation may still be taken.
    auto vInvite = Spawn("Prefabs/UI/Guild/ui_guild_list_item")->GetComponent<JQ_GuildListItemCtrl>();
    // Level position 1 would turn down a signup request, as the test above shows, so the call that
    // follows proves that the invitation path skips that check.
    vInvite->a_vGuildData(Guild(3, 5, 1, 1));
    vInvite->ResetITEM(JQ_GuildListItemType::Invite, 3, nullptr, nullptr);
    vInvite->OnInviteApply();
    auto vCalls = m_vAccount->Calls("save_invite");
    ASSERT_EQ(vCalls.size(), 1u);
    // Action 3 accepts the invitation; the second 3 is the guild number.
    EXPECT_EQ(vCalls[0].vValues, (std::vector<std::int64_t>{3, 3}));
    EXPECT_TRUE(m_vScreen->m_vMessages.empty());

    // A cancelled request leaves the popup's list; the other stays.
    auto vPopup =
        Spawn("Prefabs/Test/popup_guild_signup_request")->GetComponent<JQ_GuildSignupRequestMgrCtrl>();
    auto vGrid = vPopup->GetObject()->Find("Grid");
    // The answer is handed to the popup directly, since the test account delivers none. It makes
    // one row per guild, and the grid children are named "0" and "1" in the order of the list.
    vPopup->OnSignupRequestResponse({Guild(3, 5, 1, 0), Guild(4, 5, 1, 0)}, nullptr);
    auto vFirst = vGrid->Find("0")->GetComponent<JQ_GuildListItemCtrl>();
    ASSERT_TRUE(vFirst);
    vFirst->OnRequestCancel();
    vCalls = m_vAccount->Calls("save_invite");
    ASSERT_EQ(vCalls.size(), 2u);
    // The accepted invitation is still at index 0 because the account does not drop old calls. The
    // cancel is the second one, with action 0 for guild 3.
    EXPECT_EQ(vCalls[1].vValues, (std::vector<std::int64_t>{0, 3}));
    // Sending the cancel does not finish it; this call stands in for the server's answer, with 0
    // as its result. The remaining row keeps its name "1" and is not renumbered.
    vFirst->OnRequestCancelRepsonse(0);
    EXPECT_EQ(ChildNames(vGrid), std::vector<std::string>{"1"});
}

TEST_F(GuildListsTest, AnEmptyAnswerEmptiesThePlayersRequests)
{
    auto vPopup =
        Spawn("Prefabs/Test/popup_guild_signup_request")->GetComponent<JQ_GuildSignupRequestMgrCtrl>();
    auto vGrid = vPopup->GetObject()->Find("Grid");
    vPopup->OnSignupRequestResponse({Guild(3, 5, 1, 0), Guild(4, 5, 1, 0)}, nullptr);
    // Two rows have to be there first, or the empty grid at the end would prove nothing.
    EXPECT_EQ(ChildNames(vGrid), (std::vector<std::string>{"0", "1"}));
    // The last request was answered elsewhere: nothing is left to cancel.
    vPopup->OnSignupRequestResponse({}, nullptr);
    // No frame runs between the answer and this check, so the old rows have to leave the grid
    // within the call itself and not at a later frame.
    EXPECT_TRUE(ChildNames(vGrid).empty());
}

TEST_F(GuildListsTest, TheRequestTabStartsEmptyBeforeItsLoad)
{
    // The membership supplies guild number 5, which the ask calls checked at the end must carry.
    JoinGuild(255);
    auto vPopup = Spawn("Prefabs/Test/popup_guild_setting")->GetComponent<JQ_GuildSettingMgrCtrl>();
    auto vTab = vPopup->GetObject()->Find("Request")->GetComponent<JQ_GuildRequestFrame>();
    auto vUser = Shared<JQ_GuildUserDATA>::Make();
    vUser->FromJSON(Row({{"User ID", "12"}, {"User Name", "Bo"}}));
    vPopup->ResetCTRL(false, {});
    vPopup->OnTabChagne(vTab);
    // Plays the answer to the first load with one user, so the tab has a row that could wrongly
    // survive the next visit.
    vTab->DoGuildManagement({vUser});
    auto vGrid = vTab->GetObject()->Find("Grid");
    EXPECT_EQ(ChildNames(vGrid), std::vector<std::string>{"0"});

    // The guild has no request left, so the load answers nothing.
    vPopup->OnTabChagne(vPopup->GetObject()->Find("Setting")->GetComponent<JQ_GuildSettingFrame>());
    // Going to the other tab and back starts a second load, and this time no answer is given. The
    // grid must therefore be emptied when the tab opens, not when an answer arrives.
    vPopup->OnTabChagne(vTab);
    EXPECT_TRUE(ChildNames(vGrid).empty());
    const auto vCalls = m_vAccount->Calls("ask");
    // Two loads for two visits: opening the tab again asks again instead of reusing the earlier
    // list.
    ASSERT_EQ(vCalls.size(), 2u);
    EXPECT_EQ(vCalls[1].vValues, std::vector<std::int64_t>{5});
}

TEST_F(GuildListsTest, TheSettingTabKeepsAnUnknownRecruitLabelAndTheLeaderStaysWithMembers)
{
    JoinGuild(255);
    auto vPopup = Spawn("Prefabs/Test/popup_guild_setting")->GetComponent<JQ_GuildSettingMgrCtrl>();
    // The braces set every entry to its zero value first, so Setting is the only authority granted
    // by name.
    JQ_GuildSettingMgrCtrl::AuthorityList vAuthority{};
    vAuthority[static_cast<std::size_t>(JQ_GuildAuthorityType::Setting)] = JQ_AuthorityType::Possible;
    // The first argument tells whether the leader is alone. With false the leave label reads
    // "leave" and sending is refused; with true it reads "dissolve" and the call goes out.
    vPopup->ResetCTRL(false, vAuthority);
    auto vPage = vPopup->GetObject()->Find("Setting");
    EXPECT_EQ(Text(vPage, "Level"), "before") << "position 7 is in no list";
    EXPECT_EQ(Text(vPage, "Type"), "By request");
    EXPECT_EQ(Text(vPage, "Region"), "North");
    EXPECT_EQ(Text(vPage, "Limit"), "3/60");
    EXPECT_EQ(Text(vPage, "Leave"), "leave");

    auto vFrame = vPage->GetComponent<JQ_GuildSettingFrame>();
    vFrame->SendAPI();
    // The label offers "leave" even to a leader with members; the refusal comes only on sending,
    // as a message and without a save_member call.
    EXPECT_EQ(m_vScreen->m_vMessages, std::vector<std::string>{"the leader stays"});
    EXPECT_TRUE(m_vAccount->Calls("save_member").empty());

    // Alone, the leader dissolves the guild with the same call a member leaves by.
    vPopup->DoClose();
    EXPECT_FALSE(vPopup->GetObject()->IsActiveSelf());
    // DoClose left the popup inactive, so it is switched on again before it is reset for the
    // second half.
    vPopup->GetObject()->SetActive(true);
    vPopup->ResetCTRL(true, vAuthority);
    EXPECT_EQ(Text(vPage, "Leave"), "dissolve");
    vFrame->SendAPI();
    const auto vCalls = m_vAccount->Calls("save_member");
    ASSERT_EQ(vCalls.size(), 1u);
    // Action 3, guild 5 from JoinGuild, account 7 from SetUp, then grade 0 and skill 0.
    EXPECT_EQ(vCalls[0].vValues, (std::vector<std::int64_t>{3, 5, 7, 0, 0}));
    // A fatal check, because the next line dereferences the callback.
    ASSERT_TRUE(vCalls[0].vCallback);
    EXPECT_EQ(vCalls[0].vCallback->Slots().size(), 4u) << "action, account, guild and name preset";
}

} // namespace
} // namespace solvane::testing
