/*
 * Runs the popup for managing one guild member. ResetCTRL stores the member, fills the row and
 * picks the live buttons from the two positions and the player's chart row. A button press sends
 * the change through SaveMember, with a reply callback already carrying target, value and name. A
 * position reply updates the stored member and redraws row and buttons, a ban reply hides the
 * popup, and both report to the guild UI if it is the current one. ResetCTRL has to come first,
 * because the button handlers return at once without a stored member.
 */
#include "game/guild/JQ_GuildMemberMgrCtrl.h"

#include <utility>

#include "engine/scene/Reflect.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_AuthorityType.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildAuthorityType.h"
#include "game/guild/JQ_GuildCSAction.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildManagementInnerFrame.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildMemberMgrCtrl,
    FIELD(m_vManagementButtons), FIELD(m_vMemberITEM),
    METHOD(OnMandate), METHOD(OnBan), METHOD(OnDemotion), METHOD(OnPromotion),
    METHOD(OnMandateResponse), METHOD(OnDemotionResponse), METHOD(OnPromotionRepsonse), METHOD(OnBanResponse))
// clang-format on

namespace {

using Position = JQ_GuildMemberPositionType;
using Button = JQ_GuildMemberMgrCtrl::JQ_GuildMemeberMgrButtons;

// The authority list is indexed by the numeric value of eAuthority. A missing chart row or a list
// too short for that index counts as not granted, so gaps in the data close a button instead of
// causing a read out of bounds.
bool Grants(const Shared<JQ_GuildPositionData>& vRow, JQ_GuildAuthorityType eAuthority)
{
    if (!vRow) {
        return false;
    }
    const auto& vAuthority = vRow->a_eAuthority();
    const auto iIndex = static_cast<std::size_t>(eAuthority);
    return iIndex < vAuthority.size() && vAuthority[iIndex] == JQ_AuthorityType::Possible;
}

// Gives null for a position the chart does not list, which Grants then reads as no authority.
Shared<JQ_GuildPositionData> PositionRow(Position ePosition)
{
    const auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    const auto it = dicPositions.find(ePosition);
    return it != dicPositions.end() ? it->second : nullptr;
}

// Keeps the later cast to the byte-wide enum from wrapping: 256 would turn into 0, a plain member.
// Only the range 0 to 255 is checked, so a number between the named positions passes too.
bool IsPosition(int iValue)
{
    return iValue >= 0 && iValue <= static_cast<int>(Position::owner);
}

} // namespace

// Ban, demotion and promotion need a strictly higher position plus the matching right in vMineRow;
// the handover looks at the player's position alone. A subowner (200) with the position right can
// promote an elder (100), but once that elder is also 200, 200 > 200 fails and all three buttons
// go dead.
JQ_GuildMemberMgrCtrl::Buttons JQ_GuildMemberMgrCtrl::GetButtons(Position eMine, Position eTheirs,
                                                                 const Shared<JQ_GuildPositionData>& vMineRow)
{
    const bool bAbove = eMine > eTheirs;
    const bool bPosition = Grants(vMineRow, JQ_GuildAuthorityType::Position);
    Buttons vButtons;
    vButtons.bBan = bAbove && Grants(vMineRow, JQ_GuildAuthorityType::Ban);
    vButtons.bDemotion = eTheirs > Position::member && bAbove && bPosition;
    vButtons.bPromotion = eTheirs < Position::subowner && bAbove && bPosition;
    vButtons.bMandate = eMine == Position::owner;
    return vButtons;
}

// Goes by named steps because the values are unevenly spaced (0, 100, 200, 255). For a subowner or
// an owner it returns false and leaves eNew untouched; ownership is handed over by OnMandate
// instead.
bool JQ_GuildMemberMgrCtrl::PromotedPosition(Position eTheirs, Position& eNew)
{
    if (eTheirs == Position::member) {
        eNew = Position::elder;
        return true;
    }
    if (eTheirs == Position::elder) {
        eNew = Position::subowner;
        return true;
    }
    return false;
}

// The reverse steps, 200 to 100 and 100 to 0; a member or an owner gives false.
bool JQ_GuildMemberMgrCtrl::DemotedPosition(Position eTheirs, Position& eNew)
{
    if (eTheirs == Position::elder) {
        eNew = Position::member;
        return true;
    }
    if (eTheirs == Position::subowner) {
        eNew = Position::elder;
        return true;
    }
    return false;
}

void JQ_GuildMemberMgrCtrl::ResetCTRL(Shared<JQ_GuildMember> vMember, Ref<engine::Component> vParent)
{
    m_vParent = vParent.As<JQ_GuildManagementInnerFrame>();
    // The parent is tested after the cast, so a component of another type hides the popup just as
    // a missing member does.
    if (!vMember || !m_vMemberITEM || !m_vParent) {
        GetObject()->SetActive(false);
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    m_vGuildPersonalInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    m_vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    m_vMember = std::move(vMember);
    m_vMemberITEM->ResetITEM(m_vMember, m_vGuild, nullptr);
    // Must follow the assignments above, since it reads the personal info and the member from the
    // fields.
    ResetAuthorityByButtons();
}

void JQ_GuildMemberMgrCtrl::ResetAuthorityByButtons()
{
    if (!m_vGuildPersonalInfo || !m_vMember) {
        return;
    }
    const Position eMine = m_vGuildPersonalInfo->a_ePosition();
    const auto vButtons = GetButtons(eMine, m_vMember->a_eMemberPosition(), PositionRow(eMine));
    SetActive(At(m_vManagementButtons, Button::Ban_Active), vButtons.bBan);
    SetActive(At(m_vManagementButtons, Button::Ban_InActive), !vButtons.bBan);
    SetActive(At(m_vManagementButtons, Button::Demotion_Active), vButtons.bDemotion);
    SetActive(At(m_vManagementButtons, Button::Demotion_InActive), !vButtons.bDemotion);
    SetActive(At(m_vManagementButtons, Button::Promotion_Active), vButtons.bPromotion);
    SetActive(At(m_vManagementButtons, Button::Promotion_InActive), !vButtons.bPromotion);
    // The handover button has no inactive twin, so it simply disappears for anyone but the owner.
    SetActive(At(m_vManagementButtons, Button::Mandate), vButtons.bMandate);
}

// Without an account, guild info or member no request starts, and vResponse is dropped without
// being called.
void JQ_GuildMemberMgrCtrl::SaveMember(std::uint8_t btAction, Position eGrade, Shared<Callback> vResponse)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount || !m_vGuildPersonalInfo || !m_vMember) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_SAVE_MEMBER(
        btAction, m_vGuildPersonalInfo->a_iGuildNo(), m_vMember->a_lMemberID(),
        static_cast<std::uint8_t>(eGrade), 0, std::move(vResponse)));
}

void JQ_GuildMemberMgrCtrl::OnMandate()
{
    // SaveMember tests the member as well, but the callback arguments below read it before that
    // call begins.
    if (!m_vMember) {
        return;
    }
    SaveMember(kActionPosition, Position::owner,
               ENGINE_CALLBACK(SelfAs<JQ_GuildMemberMgrCtrl>(), JQ_GuildMemberMgrCtrl, OnMandateResponse,
                               static_cast<std::uint8_t>(JQ_GuildCSAction::position),
                               m_vMember->a_lMemberID(), static_cast<int>(Position::owner),
                               m_vMember->a_strMemberName()));
}

void JQ_GuildMemberMgrCtrl::OnDemotion()
{
    Position eNew{};
    if (!m_vMember || !DemotedPosition(m_vMember->a_eMemberPosition(), eNew)) {
        return;
    }
    // The same eNew is saved and bound into the reply, so a demoted subowner is stored as 100 and
    // the reply brings 100 back.
    SaveMember(kActionPosition, eNew,
               ENGINE_CALLBACK(SelfAs<JQ_GuildMemberMgrCtrl>(), JQ_GuildMemberMgrCtrl, OnDemotionResponse,
                               static_cast<std::uint8_t>(JQ_GuildCSAction::position),
                               m_vMember->a_lMemberID(), static_cast<int>(eNew),
                               m_vMember->a_strMemberName()));
}

void JQ_GuildMemberMgrCtrl::OnPromotion()
{
    Position eNew{};
    if (!m_vMember || !PromotedPosition(m_vMember->a_eMemberPosition(), eNew)) {
        return;
    }
    SaveMember(kActionPosition, eNew,
               ENGINE_CALLBACK(SelfAs<JQ_GuildMemberMgrCtrl>(), JQ_GuildMemberMgrCtrl, OnPromotionRepsonse,
                               static_cast<std::uint8_t>(JQ_GuildCSAction::position),
                               m_vMember->a_lMemberID(), static_cast<int>(eNew),
                               m_vMember->a_strMemberName()));
}

void JQ_GuildMemberMgrCtrl::OnBan()
{
    // The guild info is tested here too because its guild number is bound into the callback.
    if (!m_vMember || !m_vGuildPersonalInfo) {
        return;
    }
    // The value bound for the reply is the guild number, not a position, which is why
    // OnBanResponse must not pass it to OnPositionChanged.
    SaveMember(kActionBan, Position::member,
               ENGINE_CALLBACK(SelfAs<JQ_GuildMemberMgrCtrl>(), JQ_GuildMemberMgrCtrl, OnBanResponse,
                               static_cast<std::uint8_t>(JQ_GuildCSAction::KickOut), m_vMember->a_lMemberID(),
                               m_vGuildPersonalInfo->a_iGuildNo(), m_vMember->a_strMemberName()));
}

// Shared end of the three position replies. The member gets its new position before the redraws,
// since both read it: an elder raised to 200 loses the live promotion button at once.
void JQ_GuildMemberMgrCtrl::OnPositionChanged(std::int64_t lTarget, int iValue, const std::string& strName)
{
    if (m_vMember && IsPosition(iValue)) {
        m_vMember->a_eMemberPosition(static_cast<Position>(iValue));
        if (m_vMemberITEM) {
            m_vMemberITEM->ResetITEM(m_vMember, m_vGuild, nullptr);
        }
        ResetAuthorityByButtons();
    }
    if (JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>()) {
        JQ_GuildUI::SendCS_GUILD_REQ(JQ_GuildCSAction::position, lTarget, iValue, strName);
    }
}

void JQ_GuildMemberMgrCtrl::OnMandateResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                              std::string strName)
{
    OnPositionChanged(lTarget, iValue, strName);
}

void JQ_GuildMemberMgrCtrl::OnDemotionResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                               std::string strName)
{
    OnPositionChanged(lTarget, iValue, strName);
}

void JQ_GuildMemberMgrCtrl::OnPromotionRepsonse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                                std::string strName)
{
    OnPositionChanged(lTarget, iValue, strName);
}

void JQ_GuildMemberMgrCtrl::OnBanResponse(std::uint8_t btAction, std::int64_t lTarget, int iValue,
                                          std::string strName)
{
    if (JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>()) {
        JQ_GuildUI::SendCS_GUILD_REQ(JQ_GuildCSAction::KickOut, lTarget, iValue, strName);
    }
    // The popup closes whichever UI is current, as the expelled member has nothing left to manage.
    GetObject()->SetActive(false);
}
