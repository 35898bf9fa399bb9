#include "game/guild/JQ_GuildBaseView.h"

#include "engine/core/Log.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

ENGINE_DESCRIBE(JQ_GuildBaseView)

JQ_GuildInnerFrameKind JQ_GuildBaseView::a_eInnerFrame() const
{
    NotBuilt();
    return JQ_GuildInnerFrameKind::Search;
}

Ref<JQ_GuildViewInnerFrameBase> JQ_GuildBaseView::a_vCurrInnerFrame() const
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_GuildSkillMgrCtrl> JQ_GuildBaseView::a_vGuildSkillCTRL() const
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_GuildMemberMgrCtrl> JQ_GuildBaseView::a_vGuildMemberCTRL() const
{
    NotBuilt();
    return nullptr;
}
