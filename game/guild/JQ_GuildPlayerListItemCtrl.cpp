/*
 * Shows one player in a guild list, either a join request to answer or a player to invite.
 * ResetITEM stores the user, guild number, row type and delegate, then sets buttons, labels and
 * class icon from them. The button handlers send a request through the account, and its reply
 * comes back to a response method of the same row. Answering a request or sending an invitation
 * ends with the row destroying itself, while asking for the player's details leaves it in place.
 */
#include "game/guild/JQ_GuildPlayerListItemCtrl.h"

#include <utility>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildUserDATA.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildPlayerListItemCtrl,
    FIELD(m_vClassIcon), FIELD(m_vLabel), FIELD(m_vCtrlButtonBundle),
    METHOD(OnImpossible), METHOD(OnAccept), METHOD(OnRefuse), METHOD(OnInvite), METHOD(OnUserInfomation),
    METHOD(OnUserRequestResponse), METHOD(DoAPI_GUILD_SAVE_INVITE_REULST), METHOD(OnFriendInviteResponse),
    METHOD(OnUserDetailInfoResponse))
// clang-format on

namespace {

using ButtonBundle = JQ_GuildPlayerListItemCtrl::JQ_CtrlButtonBundle;

constexpr const char* kOK = "text_key_ui_ok";

void OneButtonBox(const std::string& strMSG)
{
    // Without a current screen the message is simply dropped.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {kOK}, {{}}, true);
    }
}

} // namespace

void JQ_GuildPlayerListItemCtrl::ResetITEM(JQ_GuildPlayerListItemType eType, int iGuildNo,
                                           Shared<JQ_GuildUserDATA> vUser, bool bHasAuthority,
                                           Shared<Callback> vInviteDelegate)
{
    // The fields are stored before the Reset calls because those take no user or type of their
    // own: ResetButton reads m_eItemType and ResetUserLABEL reads m_vUserDATA.
    m_vInviteDelegate = std::move(vInviteDelegate);
    m_iGuildNo = iGuildNo;
    m_vUserDATA = std::move(vUser);
    m_eItemType = eType;
    ResetButton(bHasAuthority);
    ResetUserLABEL();
    // Without a user the icon keeps its sprite, just as ResetUserLABEL keeps the labels.
    if (auto vIcon = m_vClassIcon.TryLock(); vIcon && m_vUserDATA) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(m_vUserDATA->a_eClassType()));
    }
}

void JQ_GuildPlayerListItemCtrl::SetButton(ButtonBundle eButton, bool bActive)
{
    // The enum value picks the entry in m_vCtrlButtonBundle, so the order of that list must match
    // JQ_CtrlButtonBundle.
    SetActive(At(m_vCtrlButtonBundle, eButton), bActive);
}

void JQ_GuildPlayerListItemCtrl::ResetButton(bool bHasAuthority)
{
    switch (m_eItemType) {
    // Accept and refuse each exist in an active and an inactive form, of which one is shown at a
    // time. Without authority the player sees both inactive forms, with it both active ones; the
    // invite button is hidden either way.
    case JQ_GuildPlayerListItemType::Request_mgr:
        SetButton(ButtonBundle::Accept_active, bHasAuthority);
        SetButton(ButtonBundle::Refuse_active, bHasAuthority);
        SetButton(ButtonBundle::Accept_inactive, !bHasAuthority);
        SetButton(ButtonBundle::Refuse_inactive, !bHasAuthority);
        SetButton(ButtonBundle::Invite, false);
        break;
    // Authority plays no part for this type: the invite button is the one shown. All five buttons
    // are set in both cases, so a row that changes its type keeps none of the earlier ones.
    case JQ_GuildPlayerListItemType::Invite:
        SetButton(ButtonBundle::Accept_active, false);
        SetButton(ButtonBundle::Refuse_active, false);
        SetButton(ButtonBundle::Accept_inactive, false);
        SetButton(ButtonBundle::Refuse_inactive, false);
        SetButton(ButtonBundle::Invite, true);
        break;
    default:
        // Other types leave the buttons as they were.
        break;
    }
}

void JQ_GuildPlayerListItemCtrl::ResetUserLABEL()
{
    if (!m_vUserDATA) {
        return;
    }
    // The user data holds experience, not a level, so the level is looked up from it. If none is
    // found, the label keeps its text and the remaining labels are still filled.
    if (auto vLevel = JQ_LevelData::ExpToLevelData(m_vUserDATA->a_lExp())) {
        ResetFormatKEY(At(m_vLabel, JQ_Label::Level), "text_key_ui_format_level", {vLevel->a_iLevel()});
    }
    ResetFormatKEY(At(m_vLabel, JQ_Label::Name), "text_key_ui_format_val", {m_vUserDATA->a_strUserName()});
    const auto vLogin = JQ_GuildMemberItemCtrl::GetLoginText(m_vUserDATA->a_iLoginTime());
    // A negative argument marks a login text without a number, so its key gets an empty argument
    // list.
    if (vLogin.iArg < 0) {
        ResetFormatKEY(At(m_vLabel, JQ_Label::LoginTime), vLogin.strKEY, {});
    } else {
        ResetFormatKEY(At(m_vLabel, JQ_Label::LoginTime), vLogin.strKEY, {vLogin.iArg});
    }
}

void JQ_GuildPlayerListItemCtrl::OnImpossible()
{
    // Tells the player that the authority for the action is missing; nothing is sent and the row
    // stays.
    OneButtonBox(engine::Localization::Get("text_key_have_none_authority"));
}

void JQ_GuildPlayerListItemCtrl::OnAccept()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vUserDATA || !vAccount) {
        return;
    }
    // The action, user number, guild number and name are bound into the callback, so the response
    // can pass them on without reading m_vUserDATA, which ResetITEM may have replaced by then. The
    // status of the reply follows as the last argument.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_INVITE(
        kACCEPT, m_vUserDATA->a_lUserNo(), m_iGuildNo,
        ENGINE_CALLBACK(SelfAs<JQ_GuildPlayerListItemCtrl>(), JQ_GuildPlayerListItemCtrl,
                        OnUserRequestResponse, static_cast<std::uint8_t>(JQ_GuildCSAction::join),
                        m_vUserDATA->a_lUserNo(), m_iGuildNo, m_vUserDATA->a_strUserName())));
}

void JQ_GuildPlayerListItemCtrl::OnRefuse()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vUserDATA || !vAccount) {
        return;
    }
    // A refusal needs no follow-up message to the guild, so its response gets nothing bound and
    // only removes the row.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_INVITE(kREFUSE, m_vUserDATA->a_lUserNo(), m_iGuildNo,
                                                   ENGINE_CALLBACK(SelfAs<JQ_GuildPlayerListItemCtrl>(),
                                                                   JQ_GuildPlayerListItemCtrl,
                                                                   DoAPI_GUILD_SAVE_INVITE_REULST)));
}

void JQ_GuildPlayerListItemCtrl::OnInvite()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vUserDATA || !vAccount) {
        return;
    }
    // The level comes from the listed user's experience. If it or the player's own guild is not
    // available, the condition cannot be checked and no invitation is sent.
    const auto vLevel = JQ_LevelData::ExpToLevelData(m_vUserDATA->a_lExp());
    const auto& vGuild = vAccount->a_vGuild();
    if (!vLevel || !vGuild) {
        return;
    }
    // The guild stores its condition as a small code; the chart row found with it holds the actual
    // level.
    const auto vRecruit = JQ_GuildChartDataMgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(
        JQ_GuildRecruitCondition::Recruit_Level, vGuild->a_btGuildRecruitLevel());
    if (!vRecruit) {
        return;
    }
    // The guild's condition is the invited player's level, not the inviter's.
    if (vLevel->a_iLevel() < vRecruit->a_iLevel()) {
        // Names the player and the level needed. With a condition of level 30, a player of level
        // 29 ends here and the row stays, while one of level 30 is invited.
        OneButtonBox(engine::Format(engine::Localization::Get("text_key_ui_guild_join_condition_002"),
                                    m_vUserDATA->a_strUserName(), vRecruit->a_iLevel()));
        return;
    }
    // The same call as for accepting and refusing; the first argument tells the three apart.
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_INVITE(kINVITE, m_vUserDATA->a_lUserNo(), m_iGuildNo,
                                                   ENGINE_CALLBACK(SelfAs<JQ_GuildPlayerListItemCtrl>(),
                                                                   JQ_GuildPlayerListItemCtrl,
                                                                   OnFriendInviteResponse)));
}

void JQ_GuildPlayerListItemCtrl::DestroyRow()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // Destroys the object this component sits on, so callers do it as their last step and
        // touch no member afterwards.
        vUI->DestroyUI(GetObject());
    }
}

void JQ_GuildPlayerListItemCtrl::OnUserRequestResponse(std::uint8_t btAction, std::int64_t lUserNo,
                                                       int iGuildNo, std::string strName, int iStatus)
{
    // The follow-up message goes out only while the guild screen is the current one; the player
    // may have left it before the reply came. The row is removed in both cases.
    if (JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>()) {
        // The action was bound as a byte and is turned back into its enum here.
        JQ_GuildUI::SendCS_GUILD_REQ(static_cast<JQ_GuildCSAction>(btAction), lUserNo, iGuildNo,
                                     std::move(strName));
    }
    DestroyRow();
}

void JQ_GuildPlayerListItemCtrl::DoAPI_GUILD_SAVE_INVITE_REULST(int iStatus)
{
    DestroyRow();
}

void JQ_GuildPlayerListItemCtrl::OnFriendInviteResponse(int iStatus)
{
    // The message needs the user's name and the delegate is a member, so both come before
    // DestroyRow.
    if (m_vUserDATA) {
        OneButtonBox(engine::Format(engine::Localization::Get("text_key_ui_guild_invite_sent"),
                                    m_vUserDATA->a_strUserName()));
    }
    // The delegate is optional: it tells whoever built the list that an invitation was sent, and a
    // row without one skips this.
    if (m_vInviteDelegate) {
        ExecDelegate(m_vInviteDelegate);
    }
    DestroyRow();
}

void JQ_GuildPlayerListItemCtrl::OnUserInfomation()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vUserDATA || !vAccount) {
        return;
    }
    // The user is identified by game database and user number together, so both go into the
    // request.
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_USERINFO(m_vUserDATA->a_btGameDB(), m_vUserDATA->a_lUserNo(),
                                                     ENGINE_CALLBACK(SelfAs<JQ_GuildPlayerListItemCtrl>(),
                                                                     JQ_GuildPlayerListItemCtrl,
                                                                     OnUserDetailInfoResponse)));
}

void JQ_GuildPlayerListItemCtrl::OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                                          std::vector<Shared<JQ_GearItem>> vGEARs,
                                                          std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                          std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                          std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                          JQ_GearSetType eGearSet)
{
    // Checked again on arrival, since another screen may be open by the time the reply comes; the
    // details are then dropped.
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    if (!vGuildUI || !m_vUserDATA) {
        return;
    }
    // The user number and name come from the row; level, class, gear, skills, costumes and
    // ancients come from the reply. The lists are moved on because nothing here needs them
    // afterwards.
    vGuildUI->DoUserInfomationBEGIN(m_vUserDATA->a_lUserNo(), lExp, eGearSet, eClass, std::move(vGEARs),
                                    std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENTs),
                                    m_vUserDATA->a_strUserName(), std::string(), -1);
}
