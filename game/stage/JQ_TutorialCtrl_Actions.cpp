#include "game/stage/JQ_TutorialCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_CoreLevelData.h"

void JQ_TutorialCtrl::InitPrepareStage()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoStartStage()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnAPIComplete()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnCloakSlot()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnGrowCloak()
{
    NotBuilt();
}

void JQ_TutorialCtrl::SetMaterialChoice()
{
    NotBuilt();
}

void JQ_TutorialCtrl::ReadyGrowCloak()
{
    NotBuilt();
}

void JQ_TutorialCtrl::StartGrowCloak()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoSkillUp()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoSuppressionStart()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoDailyStart()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoBattleStart()
{
    NotBuilt();
}

void JQ_TutorialCtrl::SetTutorialArena()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoTutorialArenaStart()
{
    NotBuilt();
}

void JQ_TutorialCtrl::DoRaidStart()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnInviteFriendSlot1()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnInviteFriendFinish1()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnInviteFriendSlot2()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnInviteFriendFinish2()
{
    NotBuilt();
}

void JQ_TutorialCtrl::SetupSkillWidgets()
{
    NotBuilt();
}

void JQ_TutorialCtrl::ResetRaidCHARs()
{
    NotBuilt();
}

void JQ_TutorialCtrl::FillRaidDifficulty()
{
    NotBuilt();
}

void JQ_TutorialCtrl::OnMaterialChoice(Ref<engine::TouchCollider> vCollier)
{
    NotBuilt();
}

std::string JQ_TutorialCtrl::GetRating(const Shared<JQ_CoreLevelData>& vData)
{
    NotBuilt();
    return {};
}

bool JQ_TutorialCtrl::ShowRaidChar(int iChar, JQ_RaidStepClassIcon eIcon, JQ_RaidStepLabel eName,
                                   JQ_RaidStepLabel eRating)
{
    NotBuilt();
    return false;
}

int JQ_TutorialCtrl::TutorialStageID() const
{
    return 10100;
}

engine::Routine JQ_TutorialCtrl::RunStartStage(int iStageID)
{
    co_return;
}

engine::Routine JQ_TutorialCtrl::RunSkillUp(Shared<JQ_CharSkillBase> vSkill)
{
    co_return;
}
