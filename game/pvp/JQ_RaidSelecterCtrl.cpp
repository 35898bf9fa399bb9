/*
 * Routes the player from the raid chooser either to the plain raid's preparation window or into
 * the real-time room's scene. The second way passes a level check and then leaves the room's mode
 * in the resource manager as the current stage number, where the loaded scene can find it.
 */
#include "game/pvp/JQ_RaidSelecterCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_RaidSelecterCtrl, METHOD(OnBasicRaid), METHOD(OnCreateRoomModeChange),
                METHOD(OnEnterRealTimeRaidWaitRoom))

void JQ_RaidSelecterCtrl::OnBasicRaid()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vHub = vUI.As<JQ_SquareUI>();
    // The chooser works only while the hub is the current UI; under another UI the touch does
    // nothing.
    if (!vHub) {
        return;
    }
    vHub->RaidPrepareBegin();
    vHub->CloseRaidSelect();
}

void JQ_RaidSelecterCtrl::OnCreateRoomModeChange(Ref<engine::Object> vCheck, Ref<engine::Label> vLabel)
{
    if (vCheck) {
        // The mark's active flag is the only record of the room mode, and
        // OnEnterRealTimeRaidWaitRoom reads it later.
        vCheck->SetActive(!vCheck->IsActiveSelf());
    }
}

void JQ_RaidSelecterCtrl::OnEnterRealTimeRaidWaitRoom(Ref<engine::Object> vCheck, Ref<JQ_SceneLoader> vLoader)
{
    if (!vLoader || !CanUse()) {
        return;
    }
    // The room reads 1 as a matched room and 2 as an invitation room.
    const bool bInvite = vCheck && vCheck->IsActiveSelf();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        // Must be set before LoadScene. With the mark on, index 1 gives 2; with it off or missing,
        // index 0 gives 1.
        vResMGR->a_iCurrentStageID(m_iRealTimeRaidPrepareRoomIDs[bInvite ? 1 : 0]);
    }
    vLoader->LoadScene();
}

bool JQ_RaidSelecterCtrl::CanUse()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCharDB) {
        return false;
    }
    const float fLimit = JQ_FormulaData::GetRealTimeRaidUseLimitLevel();
    // The limit itself is enough: with a limit of 30, level 29 gets the box and level 30 enters.
    if (static_cast<float>(vCharDB->a_iLevel()) < fLimit) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton,
                            engine::Format(engine::Localization::Get("text_key_realtime_limit_level"),
                                           static_cast<int>(fLimit)),
                            {"text_key_ui_ok"}, {}, true);
        }
        return false;
    }
    return true;
}
