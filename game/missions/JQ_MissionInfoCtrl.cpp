#include "game/missions/JQ_MissionInfoCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MissionInfoCtrl, FIELD(m_eMissionType), FIELD(m_vTitle), FIELD(m_vTabList),
                FIELD(m_vTabSelectList), FIELD(m_vTabNewList), FIELD(m_vDailyPanel), FIELD(m_vDailyGrid),
                FIELD(m_vPanel), FIELD(m_vGrid), FIELD(m_vMission), FIELD(m_vChallengeMissionList),
                FIELD(m_vAttendList), FIELD(m_vSelectChallenge), FIELD(m_vAttendTITLE), FIELD(m_vNewbieDDay),
                METHOD(OnTabSelect), METHOD(ResetSelectChallengeINFO), METHOD(OnCompleteTween),
                METHOD(OnCompleteTweenFinished), METHOD(OnUpdateComplete))

void JQ_MissionInfoCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
}
void JQ_MissionInfoCtrl::ResetINFO(JQ_MissionType eType)
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::OnUpdateComplete(JQ_MissionType eType)
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::OnTabSelect(Ref<engine::Object> vTab)
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::OnTabNew()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::InitScrollView()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::ClearScrollView()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::ResetGridOffset()
{
    NotBuilt();
}
Shared<JQ_StageDB> JQ_MissionInfoCtrl::GetStageDB()
{
    NotBuilt();
    return nullptr;
}
void JQ_MissionInfoCtrl::ResetChallengeINFO()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::ResetSelectChallengeINFO(Ref<JQ_IndexCtrl> vIndex)
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::ResetAttendINFO()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::OnCompleteTween()
{
    NotBuilt();
}
void JQ_MissionInfoCtrl::OnCompleteTweenFinished()
{
    NotBuilt();
}
bool JQ_MissionInfoCtrl::OnCheckBackButton()
{
    NotBuilt();
    return m_bReceiveReward && m_vSort(nullptr, nullptr);
}
Ref<engine::Object> JQ_MissionInfoCtrl::GetTab(int iIndex)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_MissionInfoCtrl::GetTabSelect(int iIndex)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_MissionInfoCtrl::GetTabNew(int iIndex)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_MissionInfoCtrl::GetChallengeMission(int iIndex)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Object> JQ_MissionInfoCtrl::GetAttend(int iIndex)
{
    NotBuilt();
    return nullptr;
}
bool JQ_MissionInfoCtrl::IsAttendWindow() const
{
    return false;
}
bool JQ_MissionInfoCtrl::DrawChallenge(const Shared<JQ_MissionBase>& vMission)
{
    return false;
}
void JQ_MissionInfoCtrl::ResetChallengeArrows(std::size_t iChallengeCount) {}
void JQ_MissionInfoCtrl::ShowChallengeAllComplete() {}
bool JQ_MissionInfoCtrl::IsHiddenInList(const Shared<JQ_MissionBase>& vMission, int iChapter)
{
    return false;
}
