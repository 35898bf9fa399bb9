/*
 * Keeps the parent view handle and looks up the guild data through the current account at each
 * call, giving null when no account is present.
 */
#include "game/guild/JQ_GuildViewInnerFrameBase.h"

#include "engine/core/Log.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"

ENGINE_DESCRIBE(JQ_GuildViewInnerFrameBase)

void JQ_GuildViewInnerFrameBase::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    m_vParentView = std::move(vParentView);
}

// Empty by default, so a frame overrides it only when it has something to undo on leaving.
void JQ_GuildViewInnerFrameBase::EndInnerFrame() {}

Shared<JQ_Guild> JQ_GuildViewInnerFrameBase::a_vGUILD()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->a_vGuild() : nullptr;
}

Shared<JQ_GuildPersonalInfomation> JQ_GuildViewInnerFrameBase::a_vGuildPersonalInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
}
