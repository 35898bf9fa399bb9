/*
 * Fills the page of the player's own guild and drives its one switchable list. ResetInnerFrame
 * writes the information card, goes back to the first category and calls ResetList, which either
 * shows the account's loaded members at once or starts a request whose reply arrives in one of the
 * On...Response handlers. Those handlers clear the old rows, build new ones from a prefab and
 * reset the scroll. The current category is the state that ties title and list together, so it has
 * to be set before either is refreshed. The remaining handlers open the parent view's popups.
 */
#include "game/guild/JQ_GuildManagementInnerFrame.h"

#include <string>
#include <utility>

#include "engine/scene/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInviteMgrCtrl.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/social/JQ_PersonalRankItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildManagementInnerFrame,
    FIELD(m_vGuildMemberListPanel), FIELD(m_vGuildMemberListScrollView), FIELD(m_vGuildMemberListGrid),
    FIELD(m_vSymbol), FIELD(m_vInfomationLabels), FIELD(m_vCategoryTitle), FIELD(m_vCalculateDays),
    METHOD(OnPrevCategory), METHOD(OnNextCategory), METHOD(OnMemberResponse), METHOD(OnLastWeekRankResponse),
    METHOD(OnRankStateResponse), METHOD(OnMemberItemReaction), METHOD(OnGuildManagement),
    METHOD(OnGuildSkillManagement), METHOD(OnGuildInviteManagement))
// clang-format on

namespace {

using Category = JQ_GuildManagementInnerFrame::JQ_CategoryType;
using InfoLabel = JQ_GuildManagementInnerFrame::JQ_InfoInnerLabel;

constexpr const char* kValueFormat = "text_key_ui_format_val";
// CanDissolve tests for strictly below this number, so with 2 a list of one member passes and a
// list of two does not.
constexpr int kDissolveBelowMembers = 2;

// Looks the type up with find, so a type the sheet lacks reads as 0 and no empty entry is inserted
// into the shared table.
int BasicValue(JQ_GuildBasicType eType)
{
    const auto it = JQ_GuildChartDataMgr::m_dicBasicDATA.find(eType);
    return it != JQ_GuildChartDataMgr::m_dicBasicDATA.end() ? it->second : 0;
}

std::size_t Index(Category eCategory)
{
    return static_cast<std::size_t>(eCategory);
}

} // namespace

// Steps by numeric value and relies on the categories being numbered without gaps. end shares its
// value with rankstate and begin with basic, so basic (0) gives lastweekrank (1), and rankstate
// (2) wraps to basic (0).
JQ_GuildManagementInnerFrame::JQ_CategoryType JQ_GuildManagementInnerFrame::NextCategory(Category eCategory)
{
    return eCategory >= Category::end ? Category::begin
                                      : static_cast<Category>(static_cast<std::uint8_t>(eCategory) + 1);
}

// The lower bound is tested before subtracting because the enum is stored in an unsigned byte: 0
// minus 1 would become 255, which is no category. From basic (0) the answer is therefore rankstate
// (2).
JQ_GuildManagementInnerFrame::JQ_CategoryType JQ_GuildManagementInnerFrame::PrevCategory(Category eCategory)
{
    return eCategory <= Category::begin ? Category::end
                                        : static_cast<Category>(static_cast<std::uint8_t>(eCategory) - 1);
}

bool JQ_GuildManagementInnerFrame::CanDissolve(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs)
{
    // Counted from the account's member list: the rows on show may be a ranking
    // page, or a list still loading.
    return !vMEMBERs.empty() && vMEMBERs.size() < static_cast<std::size_t>(kDissolveBelowMembers);
}

void JQ_GuildManagementInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    // The base goes first, since the check below reads m_vParentView and nothing in this method
    // sets it.
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(vParentView);
    const auto vGuild = a_vGUILD();
    if (!m_vParentView || !vGuild) {
        return;
    }
    ResetLabels();
    JQ_UIBase::ResetGuildSymbol(vGuild->a_iSymbolID(), At(m_vSymbol, 0), At(m_vSymbol, 1));
    // Set before the two calls below, which both read it; the page therefore reopens on the member
    // list whatever category was shown last.
    m_eCurrentCategory = Category::basic;
    ResetCategoryTitle();
    ResetList();
}

void JQ_GuildManagementInnerFrame::ResetInfoLabel(InfoLabel eLabel, const std::string& strKEY,
                                                  const std::vector<engine::FormatArg>& args)
{
    ResetFormatKEY(At(m_vInfomationLabels, eLabel), strKEY, args);
}

void JQ_GuildManagementInnerFrame::ResetLabels()
{
    // The guild is fetched and tested again because this method is public and can run without
    // ResetInnerFrame having checked it.
    const auto vGuild = a_vGUILD();
    if (!vGuild) {
        return;
    }
    ResetInfoLabel(InfoLabel::guild_name, kValueFormat, {vGuild->a_strGuildName()});
    // The recruit values are list positions from the server: one the lists do not
    // have leaves its label as it was.
    if (auto vLevel = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(
            JQ_GuildRecruitCondition::Recruit_Level, vGuild->a_btGuildRecruitLevel())) {
        ResetInfoLabel(InfoLabel::recruit_level, "text_key_ui_recruit_level", {vLevel->a_iLevel()});
    }
    // The recruit type is an enum on the guild record but is looked up like the other recruit
    // values, by its number.
    if (auto vType = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(
            JQ_GuildRecruitCondition::Recruit_Type, static_cast<int>(vGuild->a_eGuildRecruitType()))) {
        ResetInfoLabel(InfoLabel::recruit_type, vType->a_strTypeNameKEY(), {std::string()});
    }
    // The grade is derived from the guild's honor, the same value the guild_honor label shows
    // below, so the two labels have to be refreshed together.
    ResetInfoLabel(InfoLabel::guild_grade, "text_key_ui_guild_grade",
                   {JQ_GuildChartDataMgr::GetGrade(vGuild->a_iHonor())});
    if (auto vRegion = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(
            JQ_GuildRecruitCondition::Recruit_Region, vGuild->a_iGuildRecruitRegion())) {
        ResetInfoLabel(InfoLabel::recruit_region, vRegion->a_strRegionNameKEY(), {std::string()});
    }
    ResetInfoLabel(InfoLabel::guild_description, kValueFormat, {vGuild->a_strDescription()});
    ResetInfoLabel(InfoLabel::guild_honor, "text_key_ui_format_wealth", {vGuild->a_iHonor()});
    // The member count is the one label not written directly here. It depends on the rows in the
    // grid, which settle only at the end of the frame, so a routine fills it in.
    StartRoutine(ResetGuildMembers());
}

void JQ_GuildManagementInnerFrame::ResetCategoryTitle()
{
    const std::size_t iCategory = Index(m_eCurrentCategory);
    // One check covers both arrays, as each has three entries. A fourth category would have index
    // 3 and stop here with the old title still showing, so a new category needs an entry in both.
    if (iCategory >= m_strCategoryKey.size()) {
        return;
    }
    ResetLocalizeKEY(m_vCategoryTitle, m_strCategoryKey[iCategory]);
    const auto& strNote = m_strCalculateDays[iCategory];
    if (strNote.empty()) {
        SetActive(m_vCalculateDays, false);
    } else {
        SetActive(m_vCalculateDays, true);
        ResetLocalizeKEY(m_vCalculateDays, strNote);
    }
}

// The category changes first, as the title and the list are both chosen from it. The same order
// holds in OnNextCategory.
void JQ_GuildManagementInnerFrame::OnPrevCategory()
{
    m_eCurrentCategory = PrevCategory(m_eCurrentCategory);
    ResetCategoryTitle();
    ResetList();
}

void JQ_GuildManagementInnerFrame::OnNextCategory()
{
    m_eCurrentCategory = NextCategory(m_eCurrentCategory);
    ResetCategoryTitle();
    ResetList();
}

// Chooses the data source for the current category. The rows on show are not removed here but by
// the response handlers, so the old list stays visible while a request is running.
void JQ_GuildManagementInnerFrame::ResetList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    auto vSelf = SelfAs<JQ_GuildManagementInnerFrame>();
    switch (m_eCurrentCategory) {
    case Category::basic: {
        // A member list the account already holds is shown without a request, through the same
        // handler a reply would use. An empty list counts as not loaded and is requested.
        if (!vAccount->a_vGuildMembers().empty()) {
            OnMemberResponse(vAccount->a_vGuildMembers());
            return;
        }
        const auto vInfo = a_vGuildPersonalInfo();
        const auto vGuild = a_vGUILD();
        // Guild number and honor fall back to 0 when the account has no personal guild record or
        // no guild, so the request is still sent in that case.
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_MEMBER(
            vInfo ? vInfo->a_iGuildNo() : 0, vAccount->a_lSerialNO(), vGuild ? vGuild->a_iHonor() : 0,
            ENGINE_CALLBACK(vSelf, JQ_GuildManagementInnerFrame, OnMemberResponse), nullptr));
        break;
    }
    // Both rankings use the same request and differ in the territory id and the handler. They are
    // requested anew each time the category is chosen, since no loaded copy is looked for.
    case Category::lastweekrank:
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(
            kLastWeekTerritoryID,
            ENGINE_CALLBACK(vSelf, JQ_GuildManagementInnerFrame, OnLastWeekRankResponse)));
        break;
    case Category::rankstate:
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(
            kRankStateTerritoryID,
            ENGINE_CALLBACK(vSelf, JQ_GuildManagementInnerFrame, OnRankStateResponse)));
        break;
    default:
        break;
    }
}

// Removes the rows through the current screen, so without a screen the grid keeps them. Called
// before new rows are added, because the Entry methods only append.
void JQ_GuildManagementInnerFrame::ClearGuildMemberList()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vGuildMemberListGrid) {
        return;
    }
    for (const auto& vChild : m_vGuildMemberListGrid->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

// Each widget is locked and handled on its own, so one that is not there skips its step without
// stopping the others. The grid is laid out last, which is why callers add their rows before
// calling this.
void JQ_GuildManagementInnerFrame::ResetScroll()
{
    if (auto vScroll = m_vGuildMemberListScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vGuildMemberListPanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vGuildMemberListScrollView.TryLock()) {
        vScroll->ResetPosition();
    }
    if (auto vGrid = m_vGuildMemberListGrid.TryLock()) {
        vGrid->Reposition();
    }
}

// Appends one row for each usable member and expects the grid to have been cleared. A guild that
// is missing is passed on as null, which the row accepts by keeping the guild data it had.
void JQ_GuildManagementInnerFrame::EntryGuildMemberList(const std::vector<Shared<JQ_GuildMember>>& vMEMBERs)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vUI || !vAccount || !m_vGuildMemberListGrid) {
        return;
    }
    const auto vGuild = a_vGUILD();
    const auto vInfo = a_vGuildPersonalInfo();
    auto vSelf = SelfAs<JQ_GuildManagementInnerFrame>();
    for (std::size_t i = 0; i < vMEMBERs.size(); ++i) {
        const auto& vMember = vMEMBERs[i];
        if (!vMember) {
            continue;
        }
        auto vRowOBJ = vUI->AddDynamicUI(m_strGuildListItem, m_vGuildMemberListGrid->GetObject());
        if (!vRowOBJ) {
            continue;
        }
        auto vRow = vRowOBJ->GetComponent<JQ_GuildMemberItemCtrl>();
        if (!vRow) {
            // A copy without the row component is destroyed, otherwise it would stay in the grid
            // as a blank row and be counted by ResetGuildMembers.
            vUI->DestroyUI(vRowOBJ);
            continue;
        }
        // The name is the position in the source list, not the number of rows built: if entry 1 of
        // three is null, the rows are named 0 and 2.
        vRowOBJ->SetName(std::to_string(i));
        // Stays null for the player's own row, and ResetITEM then disables that row's collider.
        Shared<Callback> vReaction;
        if (vMember->a_lMemberID() == vAccount->a_lSerialNO()) {
            if (vInfo) {
                // The player's own entry also refreshes the position in the personal guild record,
                // which OnGuildManagement uses to look up the authority.
                vInfo->a_ePosition(vMember->a_eMemberPosition());
            }
        } else {
            // The member is bound into the callback, so OnMemberItemReaction receives the one this
            // row was built for.
            vReaction = ENGINE_CALLBACK(vSelf, JQ_GuildManagementInnerFrame, OnMemberItemReaction, vMember);
        }
        vRow->ResetITEM(vMember, vGuild, vReaction);
    }
    ResetScroll();
}

// Works like EntryGuildMemberList with the ranking prefab, but hands the rows no touch callback.
// It too appends to a grid that must already be cleared.
void JQ_GuildManagementInnerFrame::EntryRankList(
    const std::vector<Shared<JQ_GuildTerriRankMemberData>>& vROWs)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vGuildMemberListGrid) {
        return;
    }
    for (std::size_t i = 0; i < vROWs.size(); ++i) {
        auto vRowOBJ = vUI->AddDynamicUI(m_strGuildPersonalRankItem, m_vGuildMemberListGrid->GetObject());
        if (!vRowOBJ) {
            continue;
        }
        auto vRow = vRowOBJ->GetComponent<JQ_PersonalRankItemCtrl>();
        if (!vRow) {
            vUI->DestroyUI(vRowOBJ);
            continue;
        }
        vRowOBJ->SetName(std::to_string(i));
        vRow->ResetCTRL(vROWs[i]);
    }
    ResetScroll();
}

// Serves both server replies and the direct call from ResetList. The count is started after the
// new rows are added; an empty list simply leaves the grid empty and the count at 0.
void JQ_GuildManagementInnerFrame::OnMemberResponse(std::vector<Shared<JQ_GuildMember>> vMEMBERs)
{
    ClearGuildMemberList();
    EntryGuildMemberList(vMEMBERs);
    StartRoutine(ResetGuildMembers());
}

// Does not restart ResetGuildMembers, so the guild_members label keeps its last number instead of
// changing to the number of ranking rows.
void JQ_GuildManagementInnerFrame::OnLastWeekRankResponse(
    std::vector<Shared<JQ_GuildTerriRankMemberData>> vROWs)
{
    ClearGuildMemberList();
    EntryRankList(vROWs);
}

void JQ_GuildManagementInnerFrame::OnRankStateResponse(std::vector<Shared<JQ_GuildTerriRankMemberData>> vROWs)
{
    ClearGuildMemberList();
    EntryRankList(vROWs);
}

// Counting at once would be wrong after a refresh: replacing 20 rows with 20 new ones would give
// 40 until the frame ends.
engine::Routine JQ_GuildManagementInnerFrame::ResetGuildMembers()
{
    // Rows destroyed this frame still count until its end.
    co_await engine::EndOfFrame();
    const int iRows = m_vGuildMemberListGrid ? m_vGuildMemberListGrid->GetObject()->ChildCount() : 0;
    // With 20 rows and a maximum of 30 the text receives 20 and 30; a maximum missing from the
    // basic sheet appears as 0.
    ResetInfoLabel(InfoLabel::guild_members, "text_key_ui_format_val_per_val",
                   {iRows, BasicValue(JQ_GuildBasicType::MaxinumMember)});
}

// Opens the member popup for the touched row. The popup needs the player's own guild record to be
// present as well, so without it the touch does nothing.
void JQ_GuildManagementInnerFrame::OnMemberItemReaction(Shared<JQ_GuildMember> vMember)
{
    const auto& vView = m_vParentView;
    auto vPopup = vView ? vView->a_vGuildMemberCTRL() : nullptr;
    if (!vPopup || !vMember || !a_vGuildPersonalInfo()) {
        return;
    }
    vPopup->GetObject()->SetActive(true);
    vPopup->ResetCTRL(std::move(vMember), SelfAs<JQ_GuildManagementInnerFrame>());
}

void JQ_GuildManagementInnerFrame::OnGuildManagement()
{
    const auto& vView = m_vParentView;
    auto vSetting = vView ? vView->a_vGuildSettingCTRL() : nullptr;
    const auto vInfo = a_vGuildPersonalInfo();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vSetting || !vInfo || !vAccount) {
        return;
    }
    // Value-initialized, so an entry that is not copied below stays at its zero value.
    JQ_GuildSettingMgrCtrl::AuthorityList vAuthority{};
    const auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    // A position the table does not have grants nothing.
    if (const auto it = dicPositions.find(vInfo->a_ePosition()); it != dicPositions.end() && it->second) {
        const auto& vRow = it->second->a_eAuthority();
        // Bounded by the shorter of the two lists: a table row with two values sets entries 0 and
        // 1 and leaves the rest as they are.
        for (std::size_t i = 0; i < vAuthority.size() && i < vRow.size(); ++i) {
            vAuthority[i] = vRow[i];
        }
    }
    vSetting->ResetCTRL(CanDissolve(vAccount->a_vGuildMembers()), vAuthority);
}

// Refreshes the skill panel's labels and content but does not activate its object here, as is done
// for the member and invite popups.
void JQ_GuildManagementInnerFrame::OnGuildSkillManagement()
{
    const auto& vView = m_vParentView;
    if (auto vSkill = vView ? vView->a_vGuildSkillCTRL() : nullptr) {
        vSkill->ResetLabel();
        vSkill->ResetUI();
    }
}

void JQ_GuildManagementInnerFrame::OnGuildInviteManagement()
{
    const auto& vView = m_vParentView;
    if (auto vInvite = vView ? vView->a_vGuildInviteCTRL() : nullptr) {
        vInvite->GetObject()->SetActive(true);
        vInvite->ResetCTRL();
    }
}
