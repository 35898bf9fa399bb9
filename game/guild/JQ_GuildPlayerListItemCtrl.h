/*
 * Declares a list row that shows one user and takes the presses for answering a join request or
 * sending an invitation. ResetITEM hands the row what it works on: the kind of row, the guild
 * number, the user, an authority flag and an invitation delegate. Presses and replies arrive
 * through separate methods that share the private fields.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/guild/JQ_GuildPlayerListItemType.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_GuildUserDATA;
// The fixed underlying type lets both enums be passed by value here without their full
// definitions, and it has to match the type given there.
enum class JQ_ClassType : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

// A player who is not a member of the player's guild: a join request to decide, or a
// friend to invite.
class JQ_GuildPlayerListItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPlayerListItemCtrl, JQ_SimpleComp)
public:
    // Each value is a position in m_vLabel, so a reordering here must go with the same reordering
    // of that list. Count is the number of slots, not a slot.
    enum class JQ_Label : std::uint8_t { Level = 0, Name = 1, LoginTime = 2, Count = 3 };
    // Refusing and accepting each have an active and an inactive object, while inviting has a
    // single one.
    enum class JQ_CtrlButtonBundle : std::uint8_t {
        Refuse_active = 0,
        Accept_active = 1,
        Invite = 2,
        Refuse_inactive = 3,
        Accept_inactive = 4,
        Count = 5,
    };
    // These codes are not positions in the button list: kACCEPT is 3, but 3 there is
    // Refuse_inactive, and Accept_active is 1. The two sets must not be mixed.
    static constexpr std::uint8_t kREFUSE = 0;
    static constexpr std::uint8_t kINVITE = 2;
    static constexpr std::uint8_t kACCEPT = 3;

    void ResetITEM(JQ_GuildPlayerListItemType eType, int iGuildNo, Shared<JQ_GuildUserDATA> vUser,
                   bool bHasAuthority, Shared<Callback> vInviteDelegate);
    // Bound in the row's layout.
    void OnImpossible();
    void OnAccept();
    void OnRefuse();
    void OnInvite();
    void OnUserInfomation();
    // Replies of the calls.
    void OnUserRequestResponse(std::uint8_t btAction, std::int64_t lUserNo, int iGuildNo, std::string strName,
                               int iStatus);
    void DoAPI_GUILD_SAVE_INVITE_REULST(int iStatus);
    void OnFriendInviteResponse(int iStatus);
    void OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                  std::vector<Shared<JQ_GearItem>> vGEARs,
                                  std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                  std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                  std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet);

    JQ_GuildPlayerListItemType a_eItemType() const { return m_eItemType; }
    const Shared<JQ_GuildUserDATA>& a_vUserDATA() const { return m_vUserDATA; }

private:
    void ResetButton(bool bHasAuthority);
    void ResetUserLABEL();
    void SetButton(JQ_CtrlButtonBundle eButton, bool bActive);
    void DestroyRow();

    Shared<Callback> m_vInviteDelegate;
    int m_iGuildNo = 0;
    Shared<JQ_GuildUserDATA> m_vUserDATA;
    JQ_GuildPlayerListItemType m_eItemType = JQ_GuildPlayerListItemType::Request_mgr;
    Ref<engine::Sprite> m_vClassIcon;
    // Indexed by JQ_Label.
    std::vector<Ref<engine::Label>> m_vLabel;
    // Indexed by JQ_CtrlButtonBundle.
    std::vector<Ref<engine::Object>> m_vCtrlButtonBundle;
};
