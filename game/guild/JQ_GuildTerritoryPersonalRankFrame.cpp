/*
 * Lists the members' ranking for the territory the parent popup is showing. ResetTabView reads the
 * territory from that popup and starts the account's request; the answer comes back by method name
 * to OnMemberRankingRepsonse, which hands it to DoEntryList to rebuild the grid. Without a popup,
 * a territory or an account, no request starts and the rows stay as they were.
 */
#include "game/guild/JQ_GuildTerritoryPersonalRankFrame.h"

#include <cstdint>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "game/guild/JQ_GuildWarStatePopupCtrl.h"

// The answer is delivered through the name given as a string in ResetTabView, so renaming the
// callback means changing both places.
ENGINE_DESCRIBE(JQ_GuildTerritoryPersonalRankFrame, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                METHOD(OnMemberRankingRepsonse))

void JQ_GuildTerritoryPersonalRankFrame::ResetTabView(Ref<engine::Object> vParent)
{
    JQ_GuildPopupTabView::ResetTabView(std::move(vParent));
    auto vPopup = m_vParent ? m_vParent->GetComponent<JQ_GuildWarStatePopupCtrl>() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vPopup || !vPopup->a_vMapDATA() || !vAccount) {
        return;
    }
    // The territory id is narrowed to one byte: ids 0 to 255 pass unchanged, while 256 would be
    // sent as 0.
    StartRoutine(
        vAccount->DoAPI_GUILD_LOAD_TERRIMEMBERRANK(static_cast<std::uint8_t>(vPopup->a_vMapDATA()->a_iID()),
                                                   CreateEventDelegate(Self(), "OnMemberRankingRepsonse")));
}

void JQ_GuildTerritoryPersonalRankFrame::OnMemberRankingRepsonse(
    std::vector<Shared<JQ_GuildTerriRankMemberData>> vDATAs)
{
    DoEntryList(vDATAs);
}

void JQ_GuildTerritoryPersonalRankFrame::DoClearList()
{
    ClearGuildGrid(m_vGrid);
}

void JQ_GuildTerritoryPersonalRankFrame::DoEntryList(
    const std::vector<Shared<JQ_GuildTerriRankMemberData>>& vDATAs)
{
    // Clearing comes before the empty check, so an answer without members leaves an empty list
    // instead of the previous territory's rows.
    DoClearList();
    if (vDATAs.empty()) {
        return;
    }
    auto vPanel = m_vPanel ? m_vPanel : GetObject()->GetComponentInChildren<engine::Panel>(true);
    if (vPanel) {
        vPanel->SetDepth(kListDepth);
    }
    auto vGuild = JQ_GuildViewInnerFrameBase::a_vGUILD();
    for (std::size_t i = 0; i < vDATAs.size(); ++i) {
        auto vRow = AddGuildRowCtrl<JQ_GuildMemberItemCtrl>(m_strGuildSignupUserItem, m_vGrid, i);
        if (vRow) {
            vRow->ResetITEM(vDATAs[i], vGuild);
        }
    }
    ResetGuildListPosition(vPanel, m_vScrollView, m_vGrid);
}
