#pragma once

#include <array>

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RealTimeRaidInviteType.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_InviteUserData;

// One row of the real-time raid invitation list: a candidate's class, name and kind,
// with its details and invite buttons.
class JQ_RealTimeRaidInviteItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RealTimeRaidInviteItemCtrl, JQ_SimpleComp)
public:
    static constexpr std::array<const char*, 2> m_strCategoryKEYs{"text_key_friend",
                                                                  "text_key_ui_guild_class_04"};

    // A kind of none changes nothing.
    void ResetCTRL(Shared<JQ_InviteUserData> vData, JQ_RealTimeRaidInviteType eType);
    void ResetInfo();
    void OnDetailInfo();
    // Invites the candidate; the invite callback removes this row once it is sent.
    void OnInvite();

    void a_DetailInfoDelegate(Shared<Callback> vDelegate) { m_vDetailInfoDelegate = std::move(vDelegate); }
    void a_InviteDelegate(Shared<Callback> vDelegate) { m_vInviteDelegate = std::move(vDelegate); }
    const Shared<JQ_InviteUserData>& a_vInviteUserDATA() const { return m_vInviteUserDATA; }
    JQ_RealTimeRaidInviteType a_eItemType() const { return m_eItemType; }

private:
    Shared<JQ_InviteUserData> m_vInviteUserDATA;
    Shared<Callback> m_vDetailInfoDelegate;
    Shared<Callback> m_vInviteDelegate;
    JQ_RealTimeRaidInviteType m_eItemType = JQ_RealTimeRaidInviteType::none;
    Ref<engine::Sprite> m_vClassICON;
    Ref<engine::Label> m_vNickName;
    Ref<engine::Localize> m_vItemCategory;
};
