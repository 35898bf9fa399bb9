// Guild notices and the guild battle board.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBattleInnerFrame.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "game/net/packets/CS_GUILD_ACK.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Guild events of CS_GUILD_ACK.
enum class GuildEvent : std::uint8_t {
    // These numbers are compared with btAction as it arrives in the packet, so they must not be
    // renumbered. A value without an entry, such as 11, falls to the default case and does
    // nothing.
    Join = 0,
    Leave = 1,
    Position = 2,
    LevelUp = 3,
    SkillReset = 4,
    SkillUp = 5,
    KickOut = 6,
    Attack = 7,
    Core = 8,
    CoreAlive = 9,
    League = 10,
};

// A skill reset clears these skills; the first one keeps its level.
constexpr std::size_t kFirstResetSkill = 1;
// The last index is included, so positions 1, 2 and 3 are cleared.
constexpr std::size_t kLastResetSkill = 3;

// Gives null both when another screen is on show and when the guild screen has no current view, so
// callers need a single test.
Ref<JQ_GuildBaseView> GuildView(const Ref<JQ_UIBase>& vUI)
{
    auto vGuildUI = vUI.As<JQ_GuildUI>();
    return vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
}

void Notice(SHOW_KIND eKind, int iValue, std::string strName)
{
    JQ_ChatCtrl::GuildNotice(SHOW_TYPE::Guild, eKind, iValue, std::move(strName));
}

// The guild load that follows a change of the player's own membership; the screen on
// show redraws itself when the load is in.
void GuildReload(JQ_NetworkCtrl& vCtrl, JQ_GuildInnerFrameKind eInnerFrame)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // Stays empty when the screen is neither of the two kinds below. The load still runs then,
    // just without a redraw at its end.
    Shared<engine::Callback> vDelegate;
    // The guild screen is told which inner frame to open after the load; the other screens just
    // renew their guild info.
    if (auto vGuildUI = vUI.As<JQ_GuildUI>()) {
        vDelegate = vCtrl.CreateEventDelegate(vGuildUI, "InitView", {eInnerFrame});
    } else if (auto vMMO = vUI.As<JQ_UIBaseMMO>()) {
        vDelegate = vCtrl.CreateEventDelegate(vMMO, "ResetGuildInfo");
    }
    vCtrl.StartRoutine(vAccount->DoAPI_GUILD_LOAD(vDelegate));
}

// On the guild screen, the member list is read again for the view on show.
void GuildMemberRefresh(JQ_NetworkCtrl& vCtrl)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vView = GuildView(JQ_UIBase::a_vCurrentUI());
    if (!vAccount || !vView) {
        return;
    }
    // The cached members are dropped before either way of reading them again, so the old list does
    // not pass for the new one.
    vAccount->a_vGuildMembers().clear();
    // The management frame is reset as a whole. The other frames get the list through the request
    // below and its delegate.
    if (vView->a_eInnerFrame() == JQ_GuildInnerFrameKind::Management) {
        if (auto vFrame = vView->a_vCurrInnerFrame()) {
            vFrame->ResetInnerFrame(vView);
        }
        return;
    }
    // Missing personal info or a missing guild record sends 0 in its place instead of stopping the
    // request.
    const auto& vInfo = vAccount->a_vGuildPersonalInfo();
    const auto& vGuild = vAccount->a_vGuild();
    vCtrl.StartRoutine(vAccount->DoAPI_GUILD_LOAD_MEMBER(
        vInfo ? vInfo->a_iGuildNo() : 0, 0, vGuild ? vGuild->a_iHonor() : 0,
        vCtrl.CreateEventDelegate(vView, "OnJustMemeberListUpdateReponse"), nullptr));
}

void GuildSkillPanelRefresh()
{
    auto vView = GuildView(JQ_UIBase::a_vCurrentUI());
    auto vSkills = vView ? vView->a_vGuildSkillCTRL() : nullptr;
    // A hidden panel is not redrawn; the changed levels are already in the guild record.
    if (vSkills && vSkills->GetObject()->IsActiveInHierarchy()) {
        vSkills->ResetCTRL();
    }
}

// The player left the guild, or was sent away: the guild chat has no group any more.
void LeaveGuild(JQ_NetworkCtrl& vCtrl, const Shared<JQ_Session>& vGuildHost)
{
    // The group id doubles as the membership mark. Once it is 0, HasGuildGroup fails, so a second
    // Leave or KickOut notice stops before it repeats this work. Callers have checked through
    // HasGuildGroup that the host exists.
    vGuildHost->a_iGroupID(0);
    vGuildHost->ShutDown(false);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->a_vGuildMembers().clear();
    }
    // A player without a guild is sent to the search frame if the guild screen is open.
    GuildReload(vCtrl, JQ_GuildInnerFrameKind::Search);
}

bool HasGuildGroup(const Shared<JQ_Session>& vGuildHost)
{
    return vGuildHost && vGuildHost->a_iGroupID() != 0;
}

// Accepts 0 to 255, so -1 and 256 are refused before the cast to the position type.
bool IsPosition(int iValue)
{
    return iValue >= 0 && iValue <= 255;
}

// Corrects the loaded records first, then has the management frame read its list again. On other
// views the corrected records are the whole effect.
void ChangePosition(const Shared<CS_GUILD_ACK>& vMSG, bool bMe)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    const auto& vMembers = vAccount->a_vGuildMembers();
    // Empty entries are passed over, and a member that is not in the loaded list leaves vFound at
    // the end, so no record is written.
    const auto vFound = std::find_if(vMembers.begin(), vMembers.end(), [&](const auto& vMember) {
        return vMember && vMember->a_lMemberID() == vMSG->lTarget;
    });
    // A position outside the byte range is no position: no record takes it.
    if (vFound != vMembers.end() && IsPosition(vMSG->iValue)) {
        const auto ePosition = static_cast<JQ_GuildMemberPositionType>(vMSG->iValue);
        // The player's own position is kept twice, in the personal info and in the member list.
        // Both are written so that they agree.
        if (bMe && vAccount->a_vGuildPersonalInfo()) {
            vAccount->a_vGuildPersonalInfo()->a_ePosition(ePosition);
        }
        (*vFound)->a_eMemberPosition(ePosition);
    }
    auto vView = GuildView(JQ_UIBase::a_vCurrentUI());
    if (!vView || vView->a_eInnerFrame() != JQ_GuildInnerFrameKind::Management) {
        return;
    }
    // The list is emptied for the new load. vFound points into that list and must not be used from
    // here on.
    vAccount->a_vGuildMembers().clear();
    const auto& vInfo = vAccount->a_vGuildPersonalInfo();
    const auto& vGuild = vAccount->a_vGuild();
    auto vResMGR = JQ_ResMGR::a_inst();
    // This function is not handed the controller, so it fetches it from the resource manager.
    // Without one, the request is skipped but the step for the owner below still runs.
    if (auto vCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr) {
        vCtrl->StartRoutine(vAccount->DoAPI_GUILD_LOAD_MEMBER(
            vInfo ? vInfo->a_iGuildNo() : 0, vAccount->a_lSerialNO(), vGuild ? vGuild->a_iHonor() : 0,
            vCtrl->CreateEventDelegate(vView->a_vCurrInnerFrame(), "OnMemberResponse"), nullptr));
    }
    // When the notice gives somebody the owner position, the member panel open on this view is
    // hidden.
    if (vMSG->iValue == static_cast<int>(JQ_GuildMemberPositionType::owner)) {
        if (auto vMemberCtrl = vView->a_vGuildMemberCTRL()) {
            vMemberCtrl->GetObject()->SetActive(false);
        }
    }
}

// The skills of the guild record; none without a guild or without skills.
const std::vector<Shared<JQ_GuildSkill>>* GuildSkills()
{
    // The result points into the guild's own list, so it is for use at once and not for keeping.
    // The list is const but its entries are shared objects, which is how the callers below can
    // still change levels.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild || !vGuild->a_vSKILLs()) {
        return nullptr;
    }
    return &*vGuild->a_vSKILLs();
}

void ResetSkills()
{
    const auto* vSkills = GuildSkills();
    if (!vSkills) {
        return;
    }
    // The size test guards shorter lists: with three skills, positions 1 and 2 are cleared and the
    // loop ends.
    for (std::size_t i = kFirstResetSkill; i <= kLastResetSkill && i < vSkills->size(); ++i) {
        if (const auto& vSkill = (*vSkills)[i]) {
            vSkill->a_btLevel(0);
        }
    }
}

// lTarget counts from 1 and the list from 0, so target 3 changes the entry at position 2. iValue
// is the new level itself and replaces the old one; it is not a step to add.
void RaiseSkill(std::int64_t lTarget, int iValue)
{
    const auto* vSkills = GuildSkills();
    // The skill's position comes from another player's notice: a position the guild
    // does not have changes nothing.
    const auto* vSkill = vSkills ? engine::ItemAt(*vSkills, lTarget - 1) : nullptr;
    if (vSkill && *vSkill) {
        (*vSkill)->a_btLevel(static_cast<std::uint8_t>(iValue));
    }
}

void GuildAttacked(const Shared<CS_GUILD_ACK>& vMSG)
{
    // The chat notice goes out on whatever screen is open; the outline needs the hub or a stage
    // with a game panel.
    Notice(SHOW_KIND::Guild_Attack, static_cast<int>(vMSG->lTarget), vMSG->strName);
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (auto vHub = vUI.As<JQ_SquareUI>()) {
        vHub->OnPlunderOutlune(true);
    } else if (auto vPlay = vUI.As<JQ_PlayUI>()) {
        if (auto vPanel = vPlay->a_vGamePanel()) {
            vPanel->OnPlunderOutlune(true);
        }
    }
}

void GuildCore(const Shared<CS_GUILD_ACK>& vMSG)
{
    // The target number is first turned into a team, and the team's league decides what the notice
    // shows. In the Master league that is the name sent along; in the others it is a team label
    // counted from 1, so team 0 appears as 1.
    const int iTeam = JQ_Guild::GetTeam(static_cast<int>(vMSG->lTarget));
    const std::string strName =
        JQ_Guild::GetLeague(iTeam) == JQ_GuildLeague::Master
            ? vMSG->strName
            : engine::Format(engine::Localization::Get("text_key_format_team"), engine::WrapAdd(iTeam, 1));
    Notice(SHOW_KIND::Guild_Core, vMSG->iValue, strName);

    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    // The notice above is for everybody. The core time that follows concerns the player's own
    // guild or team, so other targets stop here.
    if (!vGuild || vMSG->lTarget != vGuild->a_iMyGuildOrTeamNumber()) {
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Stored before the stage is looked at, so the time is kept even when the player is not in a
    // plunder stage at this moment.
    vResMGR->a_iMyGuildCoreTime(vMSG->iSecond);
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (vPlay && vPlay->a_eStageType() == JQ_StageType::plunder) {
        vPlay->AllyGuildCoreTimer(vResMGR->a_iMyGuildCoreTime());
    }
}

void GuildCoreAlive(const Shared<CS_GUILD_ACK>& vMSG)
{
    // The scoreboard exists for the plunder stage; elsewhere this event comes down to the notice
    // at the end.
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (vPlay && vPlay->a_eStageType() == JQ_StageType::plunder) {
        if (auto vPanel = vPlay->a_vGamePanel()) {
            // For this event strName carries a number as text: "120" is passed on as 120, and text
            // that does not parse counts as 0.
            vPanel->ResetPlunderScoreboard(static_cast<int>(vMSG->lTarget),
                                           engine::TryParseInt(vMSG->strName).value_or(0));
        }
    }
    Notice(SHOW_KIND::Guild_CoreAlive, static_cast<int>(vMSG->lTarget), vMSG->strName);
}

void LeagueChanged(const Shared<CS_GUILD_ACK>& vMSG)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuild) {
        return;
    }
    const int iTeam = static_cast<int>(vMSG->lTarget);
    const auto eLeague = JQ_Guild::GetLeague(iTeam);
    // A notice that leaves the league as it was ends here, without a message and without touching
    // the record.
    if (eLeague == vGuild->a_eLeague()) {
        return;
    }
    // The choice of text compares the new league with the one on record, so it must come before
    // a_iTeam stores the new team. A higher enum value picks the first text.
    const std::string strText =
        engine::Localization::Get(eLeague > vGuild->a_eLeague() ? "text_key_ui_guild_looting_msg_0"
                                                                : "text_key_ui_guild_team_looting_msg_1");
    JQ_NetworkCtrl::AddChatLine(GROUP_TYPE::CHAT_GUILD, strText);
    // The record is updated before the hub is asked to show its guild info again. Away from the
    // hub, the chat line and the record are the whole effect.
    vGuild->a_iTeam(iTeam);
    if (auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>()) {
        vHub->MessageBox(JQ_MBType::OneButton, strText, {"text_key_ui_ok"}, {{}}, false);
        vHub->ResetGuildInfo();
        vHub->SendCC_GUILD_LEAGUE(0);
    }
}

} // namespace

// Sorts guild notices by action. Within the switch, break follows a handled event, while return
// also drops the chat notice for that event.
void JQ_NetworkCtrl::OnCS_GUILD_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILD_ACK> vMSG)
{
    if (!vHOST) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Without an account bMe is false, so the notice is treated as being about somebody else.
    const bool bMe = vAccount && vMSG->lTarget == vAccount->a_lSerialNO();
    const bool bOnGuildScreen = static_cast<bool>(JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>());
    auto vGuildHost = GetHost(GROUP_TYPE::CHAT_GUILD);

    switch (static_cast<GuildEvent>(vMSG->btAction)) {
    case GuildEvent::Join:
        // Somebody else's arrival matters on the guild screen alone; elsewhere it passes without a
        // reload and without a notice.
        if (!bMe) {
            if (!bOnGuildScreen) {
                return;
            }
            GuildMemberRefresh(*this);
        } else {
            // A player who already has a guild record ignores the notice, so a repeated Join does
            // not reconnect the chat or load the guild twice.
            if (!vAccount || vAccount->a_vGuild() || !vGuildHost) {
                return;
            }
            // For this event iValue is the chat group. It is set before ReConnect so that the new
            // connection belongs to the guild joined.
            vGuildHost->a_iGroupID(vMSG->iValue);
            ReConnect(GROUP_TYPE::CHAT_GUILD);
            GuildReload(*this, JQ_GuildInnerFrameKind::Management);
        }
        Notice(SHOW_KIND::Guild_Join, 0, vMSG->strName);
        break;
    case GuildEvent::Leave:
        // Without a guild group there is nothing to leave. This also stops a notice that repeats a
        // departure LeaveGuild has dealt with.
        if (!HasGuildGroup(vGuildHost)) {
            return;
        }
        if (bMe) {
            LeaveGuild(*this, vGuildHost);
        } else if (bOnGuildScreen) {
            GuildMemberRefresh(*this);
        }
        Notice(SHOW_KIND::Guild_Leave, 0, vMSG->strName);
        break;
    case GuildEvent::Position:
        // The records are brought up to date before the chat announces the change.
        ChangePosition(vMSG, bMe);
        Notice(SHOW_KIND::Guild_Position, vMSG->iValue, vMSG->strName);
        break;
    case GuildEvent::LevelUp:
        Notice(SHOW_KIND::Level, vMSG->iValue, {});
        break;
    case GuildEvent::SkillReset:
        ResetSkills();
        GuildSkillPanelRefresh();
        Notice(SHOW_KIND::Guild_SkillReset, 0, {});
        break;
    case GuildEvent::SkillUp:
        // The level changes before the panel is refreshed, so an open panel shows the new value.
        RaiseSkill(vMSG->lTarget, vMSG->iValue);
        GuildSkillPanelRefresh();
        Notice(SHOW_KIND::Guild_SkillUp, vMSG->iValue, vMSG->strName);
        break;
    case GuildEvent::KickOut:
        if (!HasGuildGroup(vGuildHost)) {
            return;
        }
        if (bMe) {
            LeaveGuild(*this, vGuildHost);
        } else {
            // Here KickOut differs from Leave: away from the guild screen, another member's
            // removal gives no chat notice, while a voluntary departure does.
            if (!bOnGuildScreen) {
                return;
            }
            GuildMemberRefresh(*this);
        }
        Notice(SHOW_KIND::Guild_KickOut, 0, vMSG->strName);
        break;
    case GuildEvent::Attack:
        GuildAttacked(vMSG);
        break;
    case GuildEvent::Core:
        GuildCore(vMSG);
        break;
    case GuildEvent::CoreAlive:
        GuildCoreAlive(vMSG);
        break;
    case GuildEvent::League:
        LeagueChanged(vMSG);
        break;
    default:
        break;
    }
}

void JQ_NetworkCtrl::OnCS_GUILDBATTLEINFO_ACK(Shared<JQ_Session> vHOST, Shared<CS_GUILDBATTLEINFO_ACK> vMSG)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vMSG || !vUI) {
        return;
    }
    // An open plunder popup takes the answer for itself, and the battle frame behind it is not
    // updated. Without the popup, the answer reaches the guild screen if its battle frame is the
    // current one, and is dropped otherwise.
    if (auto vPopup = vUI->a_vPlunderMgrCTRL()) {
        vPopup->OnGuildBattleInfo(vMSG);
        return;
    }
    auto vView = GuildView(vUI);
    auto vFrame = vView ? vView->a_vCurrInnerFrame() : nullptr;
    if (auto vBattle = vFrame.As<JQ_GuildBattleInnerFrame>()) {
        vBattle->OnGuildBattleInfo(vMSG);
    }
}
