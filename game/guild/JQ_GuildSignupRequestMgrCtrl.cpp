#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildSearchInnerFrame.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildSignupRequestMgrCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vEmptyNote), METHOD(OnSignupRequestResponse), METHOD(RefreshList), METHOD(DoClose))

// An empty answer means no request is left (the last one may have been cancelled
// elsewhere), so the list is emptied rather than kept.
void JQ_GuildSignupRequestMgrCtrl::OnSignupRequestResponse(std::vector<Shared<JQ_GuildListDATA>> vDATAs,
                                                           Ref<JQ_GuildBaseView> vView)
{
    m_vParentView = std::move(vView);
    ClearGuildGrid(m_vGrid);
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
        vRow->ResetITEM(JQ_GuildListItemType::RequestCancel, vDATA->a_iGuildNo(), m_vParentView, nullptr);
    }
    RefreshList();
}

void JQ_GuildSignupRequestMgrCtrl::RefreshList()
{
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
    // Also after an answered row has left the list.
    SetActive(m_vEmptyNote, m_vGrid && m_vGrid->GetObject()->Children().empty());
}

void JQ_GuildSignupRequestMgrCtrl::DoClose()
{
    GetObject()->SetActive(false);
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    auto vFrame = vView ? vView->a_vCurrInnerFrame().As<JQ_GuildSearchInnerFrame>() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vFrame || !vAccount) {
        return;
    }
    // The frame runs the load, so it survives this popup being hidden.
    vFrame->OnListRefresh();
}
