/*
 * Answers questions about the running stage from its chart row: its type, whether it is networked,
 * and the core level to fight at. Each lookup goes through StageRow, so a scene without a stage
 * record reports count, plays locally and leaves core levels alone.
 */
#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"

ENGINE_DESCRIBE(JQ_PlayUI, METHOD(ShowExitResultWindow), METHOD(ReShowDisableResultWindow))

JQ_PlayUI::JQ_PlayUI() = default;
JQ_PlayUI::~JQ_PlayUI() = default;

Shared<JQ_StageData> JQ_PlayUI::StageRow() const
{
    return m_vStageDB ? m_vStageDB->a_vStageData() : nullptr;
}

JQ_StageType JQ_PlayUI::a_eStageType()
{
    auto vRow = StageRow();
    return vRow ? vRow->a_eType() : JQ_StageType::count;
}

bool JQ_PlayUI::a_bUseNET()
{
    auto vRow = StageRow();
    if (m_bCannotUseNetOnExitMission || !vRow || HasBots()) {
        return false;
    }
    return vRow->a_bUseNET();
}

float JQ_PlayUI::a_fDR()
{
    return m_fDR;
}

bool JQ_PlayUI::IsTutorialGate() const
{
    return m_isTutorialPreceeding && !m_AlreadyTutorialStageClear;
}

bool JQ_PlayUI::HasBots() const
{
    return !m_vCharacterBOTs.empty();
}

void JQ_PlayUI::RevCoreLevel(Shared<JQ_CharacterDB> vDB)
{
    // The row's level is written before the base call, so the base works on the revised record. A
    // row level of 0 or less skips only the write.
    auto vRow = StageRow();
    if (vDB && vRow && vRow->a_iLevelREV() > 0) {
        vDB->a_iRevCoreLevel(vRow->a_iLevelREV());
    }
    JQ_UIBaseMMO::RevCoreLevel(vDB);
}
