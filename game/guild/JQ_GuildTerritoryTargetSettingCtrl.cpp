#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"

#include "engine/scene/Reflect.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"

ENGINE_DESCRIBE(JQ_GuildTerritoryTargetSettingCtrl, METHOD(OnTargetSelect_SELF), METHOD(OnTargetSElect_AUTO))

namespace {

// Asks the server to choose both targets.
constexpr int kServerChooses = -1;

} // namespace

void JQ_GuildTerritoryTargetSettingCtrl::OnTargetSElect_AUTO()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(
        vAccount->DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(kServerChooses, kServerChooses, m_vAutoResponse));
}
