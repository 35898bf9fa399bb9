/*
 * Runs the territory side of the guild war tab and the switching between its two categories.
 * Opening the tab picks a category from the war state, and ResetApiBridge then requests either the
 * daily plunder ranks or the territory list. A territory reply rebuilds the area rows, chooses the
 * selected one, fills the standing labels from it and requests that area's ranking page.
 * m_vCurrSelectedArea and m_iRankingPage link these steps: selecting an area, paging or switching
 * the sort changes one of them and asks for the ranking again. Replies arrive later through
 * callbacks, so handlers read the state as it is by then.
 */
#include "game/guild/JQ_GuildBattleInnerFrame.h"

#include <algorithm>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"
#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// The handlers this code passes to ENGINE_CALLBACK are listed here as METHOD entries, and the
// scene references as FIELD entries. Keep the list in step when renaming or adding one, because
// callbacks are handed on by name.
ENGINE_DESCRIBE(JQ_GuildBattleInnerFrame, FIELD(m_vCategoryPanel), FIELD(m_vCategoryScrollView),
                FIELD(m_vCategoryGrid), FIELD(m_vTerritoryPanel), FIELD(m_vTerritoryScrollView),
                FIELD(m_vTerritoryGrid), FIELD(m_vTerritoryEmptyNote), FIELD(m_vPlunderPanel),
                FIELD(m_vPlunderScrollView), FIELD(m_vPlunderGrid), FIELD(m_vSprite), FIELD(m_vLabel),
                FIELD(m_vGameObj), FIELD(m_vStageCtrl), METHOD(DoPrevAreaCategory),
                METHOD(DoNextAreaCategory), METHOD(OnPlunderSortTypeSwitching), METHOD(OnRankingPrevPage),
                METHOD(OnRankingNextPage), METHOD(OnButtonReady), METHOD(OnButtonState),
                METHOD(OnButtonStart), METHOD(OnButtonDefense), METHOD(OnMemberResponse),
                METHOD(OnTerritoryInfoResponse), METHOD(OnTerritoryAreaItemSelect),
                METHOD(OnTerritoryRankingListResponse), METHOD(ResetTerriTarget),
                METHOD(OnPlunderInfoResponse), METHOD(OnTerritoryListSelectNotify),
                METHOD(DoGuildPlunderStart), METHOD(OnPlunderStart))

namespace {

// The areas that fit above the list's fold: a remembered area below them scrolls it.
constexpr std::size_t kVisibleAreas = 4;

std::string Comma(std::int64_t lValue)
{
    return JQ_OBJBase::InsertComma(engine::ToText(lValue));
}

// Shows a one-button message with the localized text of the key. With no current UI the notice is
// dropped, so callers must not rely on it having been seen.
void NoticeBox(const char* strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {},
                        true);
    }
}

// Gives false when no guild is loaded, so ResetObject then takes the non-bronze branch and shows
// the master title while the plunder category is open.
bool IsBronzeLeague()
{
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    return vGuild && vGuild->a_eLeague() == JQ_GuildLeague::Bronze;
}

// The settings the war tab remembers across scenes, made on first need.
Shared<JQ_TerritoryConfig> TerritoryConfig(bool bCreate)
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    if (!vAccountMGR) {
        return nullptr;
    }
    // Reading passes bCreate as false and must cope with null when nothing was remembered yet.
    // Selecting an area passes true, which stores a new config in the account manager, so the
    // later read finds the same object.
    if (!vAccountMGR->a_vTerritoryConfig() && bCreate) {
        vAccountMGR->a_vTerritoryConfig(Shared<JQ_TerritoryConfig>::Make());
    }
    return vAccountMGR->a_vTerritoryConfig();
}

// Collects the T components from the grid's direct children at the moment of the call, skipping
// children without one. Since rows are looked up afresh, no second list has to be kept in step
// when a grid is cleared and refilled. A null grid gives an empty result.
template <class T> std::vector<Ref<T>> ChildrenWith(const Ref<engine::Grid>& vGrid)
{
    std::vector<Ref<T>> vResult;
    if (!vGrid) {
        return vResult;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        if (auto vCtrl = vChild ? vChild->GetComponent<T>() : nullptr) {
            vResult.push_back(vCtrl);
        }
    }
    return vResult;
}

} // namespace

// The enumerator is the key into m_vLabel, so the order of the labels set in the scene has to
// match JQ_Label. The object and sprite getters below follow the same rule with their own enums.
Ref<engine::Label> JQ_GuildBattleInnerFrame::GetLabel(JQ_Label eKey) const
{
    return At(m_vLabel, eKey);
}

Ref<engine::Object> JQ_GuildBattleInnerFrame::GetGameObj(JQ_GameObj eKey) const
{
    return At(m_vGameObj, eKey);
}

Ref<engine::Sprite> JQ_GuildBattleInnerFrame::GetSprite(JQ_Sprite eKey) const
{
    return At(m_vSprite, eKey);
}

void JQ_GuildBattleInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    // The base call must come first. The parameter is moved into it, so the code after it reads
    // m_vParentView and must not touch vParentView again.
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(std::move(vParentView));
    auto vGuild = a_vGUILD();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vParentView || !vGuild || !vAccount) {
        return;
    }
    // Members are requested just when the account holds none, so reopening the tab with a filled
    // list sends no second request. Guild number 0 goes out when the personal info is absent.
    if (vAccount->a_vGuildMembers().empty()) {
        auto vPersonal = a_vGuildPersonalInfo();
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_MEMBER(
            vPersonal ? vPersonal->a_iGuildNo() : 0, vAccount->a_lSerialNO(), vGuild->a_iHonor(),
            ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame, OnMemberResponse),
            nullptr));
    }
    // The running war decides which category opens. In other war states the category stays as it
    // was, which is Occupy for a new frame and otherwise the one last shown.
    switch (JQ_AccountCtrl::a_eWarState()) {
    case JQ_GuildWarState::Plunder:
        m_eCategoryIndex = JQ_Category::PlunderResult;
        break;
    case JQ_GuildWarState::Territory:
        m_eCategoryIndex = JQ_Category::Occupy;
        break;
    default:
        break;
    }
    // ResetCategory has to run before ResetApiBridge and DoOwnerOption, because both of those
    // branch on the category index it brings into range.
    ResetCategory();
    ResetApiBridge();
    ResetWarStateTitle();
    DoOwnerOption();
}

// Wraps the index around at both ends and then refreshes the category label. Stepping back from
// Occupy gives -1, which becomes PlunderResult (1); stepping on from PlunderResult gives 2, which
// becomes Occupy (0). Without the wrap, the lookup in the two-entry key array would run out of
// bounds.
void JQ_GuildBattleInnerFrame::ResetCategory()
{
    const auto iIndex = static_cast<int>(m_eCategoryIndex);
    if (iIndex < 0) {
        m_eCategoryIndex = JQ_Category::PlunderResult;
    } else if (iIndex > static_cast<int>(JQ_Category::PlunderResult)) {
        m_eCategoryIndex = JQ_Category::Occupy;
    }
    ResetFormatKEY(GetLabel(JQ_Label::Category),
                   m_strAreaCategoryKEYs[static_cast<std::size_t>(m_eCategoryIndex)], {});
}

// Sends the one request that fits the current category. The visible objects are not switched here
// for territories: OnTerritoryInfoResponse does that, so the former view stays up until the reply
// arrives.
void JQ_GuildBattleInnerFrame::ResetApiBridge()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    auto vSelf = SelfAs<JQ_GuildBattleInnerFrame>();
    if (m_eCategoryIndex == JQ_Category::PlunderResult) {
        StartRoutine(vAccount->DoAPI_PLUNDER_DAILY_RANK(
            vAccount->a_lSerialNO(), 1,
            ENGINE_CALLBACK(vSelf, JQ_GuildBattleInnerFrame, OnPlunderInfoResponse)));
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRITORYINFO(
        ENGINE_CALLBACK(vSelf, JQ_GuildBattleInnerFrame, OnTerritoryInfoResponse), 0));
}

void JQ_GuildBattleInnerFrame::DoPrevAreaCategory()
{
    // The index may briefly hold -1 here. The enum has a fixed 32-bit underlying type, so the
    // value is representable, and ResetCategory brings it back into range before anything uses it.
    m_eCategoryIndex = static_cast<JQ_Category>(static_cast<int>(m_eCategoryIndex) - 1);
    ResetCategory();
    ResetApiBridge();
}

void JQ_GuildBattleInnerFrame::DoNextAreaCategory()
{
    // From PlunderResult this briefly gives 2, the value of Count, which ResetCategory turns into
    // Occupy before the request is chosen.
    m_eCategoryIndex = static_cast<JQ_Category>(static_cast<int>(m_eCategoryIndex) + 1);
    ResetCategory();
    ResetApiBridge();
}

void JQ_GuildBattleInnerFrame::EndInnerFrame()
{
    // The target prompt belongs to this tab: left open, it would stand over the next
    // tab's content. Coming back offers it again.
    if (auto vPopup = m_vParentView ? m_vParentView->a_vGuildTerrirotyTargetSetCTRL() : nullptr) {
        vPopup->GetObject()->SetActive(false);
    }
    JQ_GuildViewInnerFrameBase::EndInnerFrame();
}

// In war states other than territory and plunder the title keeps its previous text.
void JQ_GuildBattleInnerFrame::ResetWarStateTitle()
{
    switch (JQ_AccountCtrl::a_eWarState()) {
    case JQ_GuildWarState::Territory:
        ResetFormatKEY(GetLabel(JQ_Label::WarStateTitle), "text_key_ui_guild_territory", {});
        break;
    case JQ_GuildWarState::Plunder:
        ResetFormatKEY(GetLabel(JQ_Label::WarStateTitle), "text_key_ui_guild_plunder", {});
        break;
    default:
        break;
    }
}

// Offers the target prompt to the guild owner while the area rows are the current category. For
// other members, or when the guild or personal info is missing, the prompt is hidden instead.
void JQ_GuildBattleInnerFrame::DoOwnerOption()
{
    auto vPopup = m_vParentView ? m_vParentView->a_vGuildTerrirotyTargetSetCTRL() : nullptr;
    if (!vPopup) {
        return;
    }
    auto vGuild = a_vGUILD();
    auto vPersonal = a_vGuildPersonalInfo();
    // Targets are picked on the area rows, which the plunder category does not show:
    // there the choice would only cover the opponents' list.
    if (!vGuild || !vPersonal || vPersonal->a_ePosition() != JQ_GuildMemberPositionType::owner ||
        m_eCategoryIndex == JQ_Category::PlunderResult) {
        vPopup->GetObject()->SetActive(false);
        return;
    }
    // Zero marks a free target slot. With targets 5 and 0 the prompt still opens, while with 5 and
    // 9 both slots are taken and the method returns without touching the popup.
    const auto& iTargets = vGuild->a_iTargetTerritory();
    if (iTargets[0] != 0 && iTargets[1] != 0) {
        return;
    }
    // The callback lets the popup refresh the target marks on the area rows through
    // ResetTerriTarget, without the list being requested again.
    vPopup->ResetCTRL(
        ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame, ResetTerriTarget));
    vPopup->GetObject()->SetActive(true);
}

void JQ_GuildBattleInnerFrame::ResetTerriTarget()
{
    for (const auto& vItem : ChildrenWith<JQ_GuildTerritoryAreaItemCtrl>(m_vCategoryGrid)) {
        vItem->ResetTarget();
    }
}

// Matches the visible objects to the category and the war state, which are independent inputs. The
// category chooses between the territory and plunder views, whereas bTerritory swaps the
// previous/next buttons for the ready button. During a territory war the category buttons are
// therefore hidden whichever view is up.
void JQ_GuildBattleInnerFrame::ResetObject(bool bTerritory, bool bBronzeLeague)
{
    const bool bOccupy = m_eCategoryIndex == JQ_Category::Occupy;
    const bool bPlunder = m_eCategoryIndex == JQ_Category::PlunderResult;
    auto SetShown = [](const Ref<engine::Object>& vObj, bool bShow) {
        if (vObj) {
            vObj->SetActive(bShow);
        }
    };
    SetShown(GetGameObj(JQ_GameObj::CategoryTerritory), bOccupy);
    SetShown(GetGameObj(JQ_GameObj::ViewTerritory), bOccupy);
    SetShown(GetGameObj(JQ_GameObj::CategoryPlunder), bPlunder);
    SetShown(GetGameObj(JQ_GameObj::ViewPlunder), bPlunder);
    SetShown(GetGameObj(JQ_GameObj::StartButton), bPlunder);
    SetShown(GetGameObj(JQ_GameObj::DefenseButton), bPlunder);
    SetShown(GetGameObj(JQ_GameObj::NextPrevButton), !bTerritory);
    SetShown(GetGameObj(JQ_GameObj::ReadyButton), bTerritory);
    // The league titles, bronze notice and team label are set for the plunder category alone. In
    // the territory category they keep their last active state.
    if (!bPlunder) {
        return;
    }
    SetShown(GetGameObj(JQ_GameObj::TitleBronze), bBronzeLeague);
    SetShown(GetGameObj(JQ_GameObj::BronzNotice), bBronzeLeague);
    if (auto vTeam = GetLabel(JQ_Label::Team)) {
        vTeam->GetObject()->SetActive(bBronzeLeague);
    }
    SetShown(GetGameObj(JQ_GameObj::TitleMaster), !bBronzeLeague);
}

void JQ_GuildBattleInnerFrame::OnMemberResponse(std::vector<Shared<JQ_GuildMember>> /*vGuildMemberDATA*/) {}

void JQ_GuildBattleInnerFrame::OnTerritoryInfoResponse(std::vector<Shared<JQ_GuildTerritoryMapData>> vDATAs)
{
    // The order matters: the old rows go before new ones are added, and DoAreaEntryList sets
    // m_vCurrSelectedArea, which both the standing labels and the ranking request then read.
    ResetObject(JQ_AccountCtrl::a_eWarState() == JQ_GuildWarState::Territory, IsBronzeLeague());
    ClearList(m_vCategoryGrid);
    DoAreaEntryList(vDATAs);
    ResetTerritoryInfo();
    OnTerritoyRankingList();
}

// The remembered area is found by its id, not by its place: the list is sorted by
// stage and holds only the enabled areas, so the place of an id moves.
void JQ_GuildBattleInnerFrame::DoAreaEntryList(const std::vector<Shared<JQ_GuildTerritoryMapData>>& vDATAs)
{
    // Dropped before the empty check, so a reply without areas leaves no selection pointing at a
    // row of the cleared grid. ResetTerritoryInfo then shows dashes and no ranking is requested.
    m_vCurrSelectedArea = nullptr;
    // Null entries are filtered out first because the sort and the search dereference every row.
    // It also keeps the loop index equal to the position that ResetPanelHeight scrolls to.
    std::vector<Shared<JQ_GuildTerritoryMapData>> vRows;
    for (const auto& vRow : vDATAs) {
        if (vRow) {
            vRows.push_back(vRow);
        }
    }
    if (vRows.empty()) {
        return;
    }
    std::sort(vRows.begin(), vRows.end(), [](const auto& a, const auto& b) {
        return a->a_iTerritoryStageID() < b->a_iTerritoryStageID();
    });
    // The first row is the fallback when nothing is remembered or the remembered area is absent
    // from this reply. For stages 10, 20 and 30, a remembered id belonging to stage 30 gives
    // position 2; an unknown id gives 0.
    std::size_t iSelected = 0;
    if (auto vConfig = TerritoryConfig(false)) {
        const auto it = std::find_if(vRows.begin(), vRows.end(), [&](const auto& vRow) {
            return vRow->a_iID() == vConfig->a_iAlongTerritoryID();
        });
        if (it != vRows.end()) {
            iSelected = static_cast<std::size_t>(it - vRows.begin());
        }
    }
    auto vSelect = ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(), JQ_GuildBattleInnerFrame,
                                   OnTerritoryAreaItemSelect);
    for (std::size_t i = 0; i < vRows.size(); ++i) {
        auto vItem = AddGuildRowCtrl<JQ_GuildTerritoryAreaItemCtrl>(m_strAreaItem, m_vCategoryGrid, i);
        // A row that could not be made is skipped. If it was the selected one, m_vCurrSelectedArea
        // stays null, which the later steps accept.
        if (!vItem) {
            continue;
        }
        const bool bSelected = i == iSelected;
        if (bSelected) {
            m_vCurrSelectedArea = vItem;
        }
        vItem->OnSelectNotify(bSelected);
        vItem->ResetITEM(vRows[i], vSelect);
    }
    ResetPanelHeight(iSelected);
    if (m_vCategoryGrid) {
        m_vCategoryGrid->Reposition();
    }
}

// Scrolls just far enough for the selected row to be the last of the four visible ones. Position 5
// with a cell height of 100 gives (5 + 1 - 4) * 100 = 200. Positions 0 to 3 already fit, so the
// method returns without moving anything.
void JQ_GuildBattleInnerFrame::ResetPanelHeight(std::size_t iSelectedPosition)
{
    if (iSelectedPosition < kVisibleAreas || !m_vCategoryGrid) {
        return;
    }
    const float fOffset =
        static_cast<float>(iSelectedPosition + 1 - kVisibleAreas) * m_vCategoryGrid->CellHeight();
    if (m_vCategoryScrollView) {
        m_vCategoryScrollView->GetObject()->SetLocalPosition(glm::vec3(0.0f, fOffset, 0.0f));
    }
    if (m_vCategoryPanel) {
        // The clip offset takes the same distance as the list position but with the opposite sign,
        // so the two must be changed together.
        m_vCategoryPanel->SetClipOffset(glm::vec2(0.0f, -fOffset));
    }
}

void JQ_GuildBattleInnerFrame::ResetTerritoryInfo()
{
    // Combining the row data with nullptr yields a temporary, and binding it to a const reference
    // keeps it alive until the method ends. The same pattern is used in OnTerritoyRankingList.
    const auto& vRow = m_vCurrSelectedArea ? m_vCurrSelectedArea->a_vDATA() : nullptr;
    if (!vRow) {
        ResetFormatKEY(GetLabel(JQ_Label::TerritoryRank), "text_key_ui_format_territory_myguild_rank", {"-"});
        ResetFormatKEY(GetLabel(JQ_Label::DifferencePoint), "text_key_ui_territory_upper_guild_gap",
                       {"-", "-"});
        ResetFormatKEY(GetLabel(JQ_Label::TerritoryPoint), "text_key_ui_format_territory_point", {"-"});
        return;
    }
    // A guild without points has no meaningful rank, so a dash replaces the position. With 0
    // points and position 7 the label gets "-"; with 50 points it gets 7.
    const std::string strRank =
        vRow->a_lMyGuildTerritoryPoint() <= 0 ? std::string("-") : Comma(vRow->a_iMyGuildPosition());
    ResetFormatKEY(GetLabel(JQ_Label::TerritoryRank), "text_key_ui_format_territory_myguild_rank", {strRank});
    if (auto vGap = GetLabel(JQ_Label::DifferencePoint)) {
        // Cleared first because neither branch below may apply, and the text of the previously
        // selected area would then remain. An upper value of -1 at position 1 means the guild
        // leads; an upper position of 2 with 1500 points fills the gap text with those two
        // numbers. Other combinations leave the label blank.
        vGap->SetText({});
        if (vRow->a_lUpperTerritoryPoint() == -1 && vRow->a_iMyGuildPosition() == 1) {
            ResetFormatKEY(vGap, "text_key_ui_territory_top1", {});
        } else if (vRow->a_lUpperTerritoryPoint() > 0) {
            ResetFormatKEY(vGap, "text_key_ui_territory_upper_guild_gap",
                           {Comma(vRow->a_iUpperPosition()), Comma(vRow->a_lUpperTerritoryPoint())});
        }
    }
    ResetFormatKEY(GetLabel(JQ_Label::TerritoryPoint), "text_key_ui_format_territory_point",
                   {Comma(vRow->a_lMyGuildTerritoryPoint())});
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The span is built from the account's seconds, not from the selected area. Without an account
    // it is zero, and without a selected row the early return above leaves this label unchanged.
    const auto vSpan = engine::TimeSpan::FromSeconds(vAccount ? vAccount->a_iTerritoryWeeklyTime() : 0);
    ResetFormatKEY(GetLabel(JQ_Label::GuildWarRewardTime), "text_key_ui_format_weekly_reward_time",
                   {vSpan.Days(), vSpan.Hours(), vSpan.Minutes()});
}

void JQ_GuildBattleInnerFrame::OnTerritoryAreaItemSelect(Ref<JQ_GuildTerritoryAreaItemCtrl> vItemCTRL)
{
    // Selecting the current area again does nothing, which saves a repeated ranking request.
    if (!vItemCTRL || vItemCTRL == m_vCurrSelectedArea) {
        return;
    }
    m_vCurrSelectedArea = vItemCTRL;
    ResetTerritoryInfo();
    // Stores the area id so that DoAreaEntryList can select the same area when the list is next
    // built. This is where the config is created if there was none.
    if (auto vConfig = TerritoryConfig(true); vConfig && vItemCTRL->a_vDATA()) {
        vConfig->a_iAlongTerritoryID(vItemCTRL->a_vDATA()->a_iID());
    }
    NotifyAreaSelection();
    OnTerritoyRankingList();
}

void JQ_GuildBattleInnerFrame::NotifyAreaSelection()
{
    // Every area row is told whether it is the selected one, so the former selection loses its
    // mark in the same pass that sets the new one.
    for (const auto& vItem : ChildrenWith<JQ_GuildTerritoryAreaItemCtrl>(m_vCategoryGrid)) {
        vItem->OnSelectNotify(vItem == m_vCurrSelectedArea);
    }
}

void JQ_GuildBattleInnerFrame::OnTerritoyRankingList()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vRow = m_vCurrSelectedArea ? m_vCurrSelectedArea->a_vDATA() : nullptr;
    if (!vAccount || !vRow) {
        return;
    }
    // Page numbers apply to the Ranking sort. The Recommend sort sends -1 in place of a page,
    // whatever m_iRankingPage holds.
    const int iPage = m_eTerritoryRalatedGuildListSortType == JQ_TerritoryRalatedGuildListSortType::Ranking
                          ? m_iRankingPage
                          : -1;
    // The area id is narrowed to one byte for the request, so ids have to stay within 0 to 255.
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_TERRITORYRANK(static_cast<std::uint8_t>(vRow->a_iID()), iPage,
                                                          ENGINE_CALLBACK(SelfAs<JQ_GuildBattleInnerFrame>(),
                                                                          JQ_GuildBattleInnerFrame,
                                                                          OnTerritoryRankingListResponse)));
}

void JQ_GuildBattleInnerFrame::OnTerritoryRankingListResponse(
    std::vector<Shared<JQ_GuildTerritoryRankingDATA>> vDATAs, int iPage, int /*iSecond*/)
{
    // The page from the reply replaces the one set when the request was sent, so later paging
    // steps start from the page that the rows belong to.
    m_iRankingPage = iPage;
    ClearList(m_vTerritoryGrid);
    SetActive(m_vTerritoryEmptyNote, vDATAs.empty());
    if (!vDATAs.empty()) {
        DoTerritoryEntryList(vDATAs);
    }
}

// Adds one row per non-null entry. The index passed on also counts skipped entries, so it can have
// gaps, and the scroll position is reset once after the last row.
void JQ_GuildBattleInnerFrame::DoTerritoryEntryList(
    const std::vector<Shared<JQ_GuildTerritoryRankingDATA>>& vDATAs)
{
    for (std::size_t i = 0; i < vDATAs.size(); ++i) {
        const auto& vDATA = vDATAs[i];
        if (!vDATA) {
            continue;
        }
        auto vRow =
            AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vTerritoryGrid, i);
        if (!vRow) {
            continue;
        }
        vRow->a_vGuildTerriRankingData(vDATA);
        vRow->ResetITEM(JQ_GuildListItemType::TerriRankingState, vDATA->a_iGuildNo(), m_vParentView, nullptr);
    }
    ResetScrollView(m_vTerritoryPanel, m_vTerritoryScrollView, m_vTerritoryGrid);
}

// Toggles the territory ranking between Ranking and Recommend and retitles the button to match the
// new sort. Despite the name, the plunder list is not involved.
void JQ_GuildBattleInnerFrame::OnPlunderSortTypeSwitching(Ref<engine::Localize> vButtonTITLE)
{
    const bool bToRecommend =
        m_eTerritoryRalatedGuildListSortType == JQ_TerritoryRalatedGuildListSortType::Ranking;
    m_eTerritoryRalatedGuildListSortType = bToRecommend ? JQ_TerritoryRalatedGuildListSortType::Recommend
                                                        : JQ_TerritoryRalatedGuildListSortType::Ranking;
    ResetLocalizeKEY(vButtonTITLE, bToRecommend ? "text_key_ui_guild_territory_sort_type_002"
                                                : "text_key_ui_guild_territory_sort_type_001");
    // Starts the new sort from page 0, since a page number reached under the former sort says
    // nothing about this one.
    m_iRankingPage = 0;
    OnTerritoyRankingList();
}

void JQ_GuildBattleInnerFrame::OnRankingPrevPage()
{
    // Pages count from 0. On page 0 the player gets a notice and no request is sent; from page 1
    // the step leads to page 0.
    if (m_iRankingPage <= 0) {
        NoticeBox("text_key_ui_rank_first_page");
        return;
    }
    m_iRankingPage = std::max(0, m_iRankingPage - 1);
    OnTerritoyRankingList();
}

void JQ_GuildBattleInnerFrame::OnRankingNextPage()
{
    // The number of rows on show tells whether another page may exist. With 20 rows the next page
    // is requested, even though it may turn out empty; with 19 the list has ended and the notice
    // appears. A missing grid counts as 0 rows.
    const std::size_t iRows = m_vTerritoryGrid ? m_vTerritoryGrid->GetObject()->Children().size() : 0;
    if (iRows >= static_cast<std::size_t>(m_iRankingPageSize)) {
        ++m_iRankingPage;
        OnTerritoyRankingList();
        return;
    }
    NoticeBox("text_key_ui_rank_last_page");
}

void JQ_GuildBattleInnerFrame::OnButtonReady()
{
    if (auto vPopup = m_vParentView ? m_vParentView->a_vGuildTerritoryMemberPopupCtrl() : nullptr) {
        vPopup->Activate();
    }
}

void JQ_GuildBattleInnerFrame::OnButtonState()
{
    auto vPopup = JQ_GuildWarStatePopupCtrl::Open();
    if (!vPopup) {
        return;
    }
    // The plunder state needs no area, whereas the territory state hands the popup the data of the
    // selected row.
    switch (JQ_AccountCtrl::a_eWarState()) {
    case JQ_GuildWarState::Plunder:
        vPopup->ResetCTRL();
        break;
    case JQ_GuildWarState::Territory:
        if (m_vCurrSelectedArea && m_vCurrSelectedArea->a_vDATA()) {
            vPopup->ResetCTRL(m_vCurrSelectedArea->a_vDATA());
        }
        break;
    default:
        break;
    }
}

void JQ_GuildBattleInnerFrame::ResetScrollView(Ref<engine::Panel> vPanel, Ref<engine::ScrollView> vScroll,
                                               Ref<engine::Grid> vGrid)
{
    ResetGuildListPosition(vPanel, vScroll, vGrid);
}

void JQ_GuildBattleInnerFrame::ClearList(const Ref<engine::Grid>& vGrid)
{
    ClearGuildGrid(vGrid);
}
