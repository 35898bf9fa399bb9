#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"

ENGINE_DESCRIBE(JQ_PlayUI, METHOD(ShowExitResultWindow))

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
    NotBuilt();
    JQ_UIBaseMMO::RevCoreLevel(vDB);
}

void JQ_PlayUI::StartPlace(int iEntry, glm::vec3& vPOS, glm::vec3& vROT) const
{
    NotBuilt();
}

void JQ_PlayUI::SpawnFromRow(Shared<JQ_SpawnData> vSpawn, int iInstID, const CC_UNIT& vMSG)
{
    NotBuilt();
}

void JQ_PlayUI::MakeBot(int iIndex)
{
    NotBuilt();
}

// ---- Plunder and room rules whose own files are still to come ----

void JQ_PlayUI::DoUpdateChannelLabel()
{
    NotBuilt();
}

void JQ_PlayUI::OnPlunderSettleTime()
{
    NotBuilt();
}

void JQ_PlayUI::PlunderBuffTimer(int iGenSecond)
{
    NotBuilt();
}

void JQ_PlayUI::AllyGuildCoreTimer(int iSecond)
{
    NotBuilt();
}

std::int64_t JQ_PlayUI::GetBattlePoint(bool isFinish)
{
    NotBuilt();
    return 0;
}

void JQ_PlayUI::EntryIntruder(std::int64_t lAccNo)
{
    NotBuilt();
}

void JQ_PlayUI::RemoveIntruder(std::int64_t lAccNo)
{
    NotBuilt();
}
