/*
 * Fills the list from which a party slot takes a guild member. It empties the grid, finds the
 * party popup through the current guild screen, and adds a row for each member who is neither the
 * player nor already in a slot. Choosing a row calls the popup's OnSelectGuildMember with that
 * member and the slot index.
 */
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildTerritoryInviteMgrCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vEmptyNote), METHOD(ResetCTRL))

void JQ_GuildTerritoryInviteMgrCtrl::ResetCTRL(Ref<JQ_GuildMemberItemCtrl> /*vSlotItem*/, int iSlotIndex)
{
    ClearGuildGrid(m_vGrid);
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    // Each step passes a null on, so on another screen the loop is skipped and the list stays
    // empty.
    auto vView = vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
    auto vParty = vView ? vView->a_vGuildTerritoryMemberPopupCtrl() : nullptr;
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vParty && !vParty->a_vMemberSlot().empty() && vAccount) {
        const auto& vMembers = vAccount->a_vGuildMembers();
        auto vGuild = vAccount->a_vGuild();
        for (std::size_t i = 0; i < vMembers.size(); ++i) {
            const auto& vMember = vMembers[i];
            // Leaving out members who already hold a slot keeps one member from being chosen for
            // two.
            if (!vMember || vMember->a_lMemberID() == vAccount->a_lSerialNO() ||
                vParty->IsInSlot(vMember->a_lMemberID())) {
                continue;
            }
            auto vRow = AddGuildRowCtrl<JQ_GuildMemberItemCtrl>(m_strInviteMemberITEM, m_vGrid, i);
            if (vRow) {
                vRow->ResetITEM(vMember, vGuild,
                                CreateEventDelegate(vParty, "OnSelectGuildMember", {vMember, iSlotIndex}));
            }
        }
    }
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
    // Comes after the rows are added, as it goes by the grid's children. The note also shows when
    // no account or party was found.
    SetActive(m_vEmptyNote, m_vGrid && m_vGrid->GetObject()->Children().empty());
}
