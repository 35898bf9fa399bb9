#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"

#include "engine/scene/Reflect.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_Guild.h"

ENGINE_DESCRIBE(JQ_GuildTerritoryTargetSettingCtrl, METHOD(OnTargetSelect_SELF), METHOD(OnTargetSElect_AUTO))

namespace {

// Asks the server to choose both targets.
constexpr int kServerChooses = -1;

} // namespace

void JQ_GuildTerritoryTargetSettingCtrl::OnTargetSElect_AUTO()
{
    StartRoutine(ChooseAutomatically());
}

engine::Routine JQ_GuildTerritoryTargetSettingCtrl::ChooseAutomatically()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    co_await vAccount->DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(kServerChooses, kServerChooses, m_vAutoResponse);
    // A refused or failed choice leaves the targets free, and the prompt with them.
    auto vGuild = vAccount->a_vGuild();
    if (vGuild && vGuild->a_iTargetTerritory()[0] != 0 && vGuild->a_iTargetTerritory()[1] != 0) {
        GetObject()->SetActive(false);
    }
}
