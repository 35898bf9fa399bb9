/*
 * Fills the two lines of the stage-start notice. ResetCTRL gathers the stage from the current play
 * screen and the channel from the game room's connection, hands both to ResetLabel and restarts
 * the removal timer. ResetLabel sets the channel line for every stage type but the field line just
 * for open fields.
 */
#include "game/hub/JQ_EntranceCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/stage/JQ_PlayUI.h"

ENGINE_DESCRIBE(JQ_EntranceCtrl, FIELD(m_vLabel), FIELD(m_vDestroyTimer))

namespace {

// Group ids carry the server in their upper digits; the channel is the rest.
constexpr int kChannelMod = 100'000;

} // namespace

void JQ_EntranceCtrl::ResetCTRL()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vStageDB = vPlay ? vPlay->a_vStageDB() : nullptr;
    auto vStage = vStageDB ? vStageDB->a_vStageData() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    // With the stage or the host missing nothing is touched, neither the labels nor the timer.
    if (!vStage || !vHost) {
        return;
    }
    // The remainder drops the server digits: group 300012 gives channel 12.
    ResetLabel(vStage->a_eType(), vStage->a_strNameKey(), vHost->a_iGroupID() % kChannelMod);
    if (m_vDestroyTimer) {
        m_vDestroyTimer->ResetTimer();
    }
}

void JQ_EntranceCtrl::ResetLabel(JQ_StageType eType, const std::string& strStageName, int iLocalNo)
{
    const auto vChannel = m_vLabel.empty() ? nullptr : m_vLabel[0];
    const auto vField = m_vLabel.size() > 1 ? m_vLabel[1] : nullptr;
    ResetFormatKEY(vChannel, "text_key_ui_world_local_format", {iLocalNo});
    // The translated name is for display; strStageName stays the raw key, which the territory
    // lookup below compares.
    const std::string strName = engine::Localization::Get(strStageName);
    switch (eType) {
    case JQ_StageType::subjugate:
        for (const auto& vMap : JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA) {
            if (!vMap || vMap->a_strMapNameKEY() != strStageName) {
                continue;
            }
            const auto& vOccupy = vMap->a_vOccupyDATA();
            // A guild number of 0 or less counts as unoccupied, so the line without a guild name
            // is used.
            if (vOccupy && vOccupy->a_iGuildNo() > 0) {
                ResetFormatKEY(vField, "text_key_ui_entrance_msg2",
                               {strName, vOccupy->a_strGuildName(), iLocalNo});
            } else {
                ResetFormatKEY(vField, "text_key_ui_entrance_msg3", {strName, iLocalNo});
            }
            return;
        }
        // No territory row carries this stage's key, so the field line keeps its present text.
        return;
    case JQ_StageType::battlefield:
    case JQ_StageType::melee:
        ResetFormatKEY(vField, "text_key_ui_entrance_msg", {strName, iLocalNo});
        return;
    default:
        return;
    }
}
