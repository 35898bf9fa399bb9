// What the guild scene's template and named calls reach of the guild screen: its
// layout fields and every method called by name.
#include "engine/scene/Reflect.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildInviteMgrCtrl.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryRewardMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/missions/JQ_HottimeCtrl.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildUI,
    FIELD(m_vUserInfoLayer), FIELD(m_vHottimeCtrl), FIELD(m_vGuildSignupRequestMgrCtrl),
    FIELD(m_vGuildSettingMgrCTRL), FIELD(m_vGuildSkillMgrCTRL), FIELD(m_vGuildInviteMgrCTRL),
    FIELD(m_vGuildMemberMgrCTRL), FIELD(m_vGuildTerritoryRewardCTRL), FIELD(m_vGuildTerritoryInviteCTRL),
    FIELD(m_vGuildTerritoryTargetSettingCTRL), FIELD(m_vGuildTerritoryMemberPopupCtrl), FIELD(m_vGuildBaseViews),
    FIELD(m_vChatNewMsgNotify),
    METHOD(InitView), METHOD(HideMenu), METHOD(LinkGuild_URL), METHOD(OnNewChattingMsgNotify),
    METHOD(OnChangeGroupAck), METHOD(DoUserInfomationEnd), METHOD(AddFriend), METHOD(UserInfoLayer)
    )
// clang-format on
