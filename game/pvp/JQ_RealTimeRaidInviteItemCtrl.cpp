/*
 * Fills one invitation row from a candidate's data and passes its button presses to callbacks
 * supplied from outside. ResetCTRL stores the candidate and kind, then ResetInfo draws them. Each
 * widget is looked up on its own, so an unbound one leaves the others working.
 */
#include "game/pvp/JQ_RealTimeRaidInviteItemCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/pvp/JQ_InviteUserData.h"
#include "game/ui/JQ_UIBase.h"

void JQ_RealTimeRaidInviteItemCtrl::ResetCTRL(Shared<JQ_InviteUserData> vData,
                                              JQ_RealTimeRaidInviteType eType)
{
    if (eType == JQ_RealTimeRaidInviteType::none) {
        return;
    }
    m_vInviteUserDATA = std::move(vData);
    m_eItemType = eType;
    ResetInfo();
}

void JQ_RealTimeRaidInviteItemCtrl::ResetInfo()
{
    // A row that was never given a kind or a candidate keeps whatever its widgets show.
    if (m_eItemType == JQ_RealTimeRaidInviteType::none || !m_vInviteUserDATA) {
        return;
    }
    if (auto vIcon = m_vClassICON.TryLock()) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(m_vInviteUserDATA->m_eClassType));
    }
    if (auto vName = m_vNickName.TryLock()) {
        vName->SetText(engine::Format(engine::Localization::Get("text_key_ui_format_val"),
                                      {m_vInviteUserDATA->m_strNickName}));
    }
    // The kind doubles as the index of the category key: friend_ (0) gives text_key_friend, while
    // none (255) would fall outside the array.
    const auto iKind = static_cast<std::size_t>(m_eItemType);
    if (auto vCategory = m_vItemCategory.TryLock(); vCategory && iKind < m_strCategoryKEYs.size()) {
        vCategory->SetKey(m_strCategoryKEYs[iKind]);
    }
}

void JQ_RealTimeRaidInviteItemCtrl::OnDetailInfo()
{
    if (m_vDetailInfoDelegate) {
        m_vDetailInfoDelegate->Invoke();
    }
}

void JQ_RealTimeRaidInviteItemCtrl::OnInvite()
{
    if (m_vInviteDelegate) {
        m_vInviteDelegate->Invoke();
    }
}
