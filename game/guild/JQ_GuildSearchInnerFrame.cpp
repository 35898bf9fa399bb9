/*
 * Lets a player without a guild find one. Opening the frame shows the stage needed for joining and
 * loads the recommendation; a search with text asks for a guild by that text, and one without text
 * loads the recommendation again. Both replies fill the grid through ClearList and FillList, while
 * an empty reply keeps the rows on show. OnSignupRequest leaves the list alone and sends its reply
 * to the popup of the parent view.
 */
#include "game/guild/JQ_GuildSearchInnerFrame.h"

#include "engine/core/Format.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextInput.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"

ENGINE_DESCRIBE(JQ_GuildSearchInnerFrame, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vJoinConditionLabel), FIELD(m_vEmptyLine), METHOD(OnGuildSearch),
                METHOD(OnListRefresh), METHOD(OnSignupRequest), METHOD(RefreshList),
                METHOD(OnRecommendResponse), METHOD(OnSearchResponse))

void JQ_GuildSearchInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(std::move(vParentView));
    // A player who already has a guild gets neither the notice nor a load.
    if (!m_vParentView || a_vGUILD()) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // The basic value is a stage ID; its stage row gives the name key, which is localized and set
    // into the notice.
    const int iStageID = GuildBasicValue(JQ_GuildBasicType::TryJoinRequireStage);
    auto vStage = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID) : nullptr;
    if (vStage) {
        SetActive(m_vJoinConditionLabel, true);
        ResetFormatKEY(m_vJoinConditionLabel, "text_key_ui_join_guild_price_notice",
                       {engine::Localization::Get(vStage->a_strNameKey())});
    } else {
        // Without the stage row there is no name to fill in, so the label is hidden and shows no
        // stale text.
        SetActive(m_vJoinConditionLabel, false);
    }
    OnListRefresh();
}

void JQ_GuildSearchInnerFrame::OnGuildSearch(Ref<engine::TextInput> vInput)
{
    // A missing or empty input counts as a refresh, so clearing the field and searching brings the
    // recommendation back.
    if (!vInput || vInput->Value().empty()) {
        OnListRefresh();
        return;
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_GUILD_SEARCH(
            vInput->Value(),
            ENGINE_CALLBACK(SelfAs<JQ_GuildSearchInnerFrame>(), JQ_GuildSearchInnerFrame, OnSearchResponse)));
    }
}

void JQ_GuildSearchInnerFrame::OnListRefresh()
{
    StartRoutine(LoadRecommendation());
}

engine::Routine JQ_GuildSearchInnerFrame::LoadRecommendation()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    // An empty recommendation runs no callback: the list is looked at once the call is over.
    co_await vAccount->DoAPI_GUILD_RECOMMEND(
        ENGINE_CALLBACK(SelfAs<JQ_GuildSearchInnerFrame>(), JQ_GuildSearchInnerFrame, OnRecommendResponse));
    // Runs however the call ended. After a reply with rows FillList has already set the line;
    // after an empty one, rows kept from an earlier list keep it hidden.
    ResetEmptyLine();
}

void JQ_GuildSearchInnerFrame::ResetEmptyLine()
{
    // Without a grid the condition is false and the line stays hidden.
    SetActive(m_vEmptyLine, m_vGrid && m_vGrid->GetObject()->Children().empty());
}

void JQ_GuildSearchInnerFrame::OnSignupRequest()
{
    // The view is locked first because it may be gone by the time the button is pressed; then
    // there is no popup to answer to and nothing is sent.
    auto vView = m_vParentView.TryLock();
    auto vPopup = vView ? vView->a_vGuildSignupRequestCTRL() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vPopup || !vAccount) {
        return;
    }
    auto vResponse = ENGINE_CALLBACK(vPopup, JQ_GuildSignupRequestMgrCtrl, OnSignupRequestResponse);
    if (vResponse) {
        // The parent view is preset in slot 1 of the callback, as the load call is not given it.
        // This has to happen before the callback is handed over below.
        vResponse->SetSlot(1, engine::Value(m_vParentView));
    }
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_INVITE(vResponse));
}

void JQ_GuildSearchInnerFrame::RefreshList()
{
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}

void JQ_GuildSearchInnerFrame::OnRecommendResponse(std::vector<Shared<JQ_GuildListDATA>> vDATAs)
{
    // Leaving before ClearList keeps the rows on show; LoadRecommendation then deals with the
    // empty line.
    if (vDATAs.empty()) {
        return;
    }
    ClearList();
    FillList(vDATAs);
}

void JQ_GuildSearchInnerFrame::OnSearchResponse(Shared<JQ_GuildListDATA> vDATA)
{
    // A search without a hit leaves the list as it was.
    if (!vDATA) {
        return;
    }
    // Set before FillList, which passes the type on to ResetITEM. Recommended entries keep the
    // type they arrive with.
    vDATA->a_eGuildListItemType(JQ_GuildListItemType::Basic);
    ClearList();
    FillList({vDATA});
}

void JQ_GuildSearchInnerFrame::ClearList()
{
    ClearGuildGrid(m_vGrid);
}

void JQ_GuildSearchInnerFrame::FillList(const std::vector<Shared<JQ_GuildListDATA>>& vDATAs)
{
    for (std::size_t i = 0; i < vDATAs.size(); ++i) {
        const auto& vDATA = vDATAs[i];
        if (!vDATA) {
            continue;
        }
        auto vRow = AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vGrid, i);
        if (!vRow) {
            continue;
        }
        vRow->a_vGuildData(vDATA);
        vRow->ResetITEM(vDATA->a_eGuildListItemType(), vDATA->a_iGuildNo(), m_vParentView, nullptr);
    }
    // Comes after the loop, since it counts the rows just added; the layout follows once for the
    // whole list.
    ResetEmptyLine();
    RefreshList();
}
