#include "game/hub/JQ_SuppressResultCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_SuppressionCtrl.h"
#include "game/missions/JQ_HottimeCtrl.h"

ENGINE_DESCRIBE(JQ_AcquisitionITEM, FIELD(m_vValues), FIELD(m_vListPanel), FIELD(m_vListGrid),
                FIELD(m_vHottimeCtrl))
ENGINE_DESCRIBE(JQ_SuppressResultCtrl, FIELD(m_vPopupUI), FIELD(m_vPrepareWindow),
                FIELD(m_vSuppressionButtons), FIELD(m_vCloseSprite), FIELD(m_vCloseCollider),
                FIELD(m_vTicketLabel), FIELD(m_vTicketSprite), FIELD(m_vTicketCollider), FIELD(m_vScrollView),
                FIELD(m_vGrid), FIELD(m_vViewPanel), FIELD(m_vResultAutoSell), FIELD(m_vResultGold),
                FIELD(m_vResultExp), FIELD(m_vResultMerit), FIELD(m_vResultGradeLabel),
                FIELD(m_vResultGradeTransform), FIELD(m_vLevelLabel), FIELD(m_vEXPLabel), FIELD(m_vLevelBar),
                METHOD(OnRewardResultAPIComplete), METHOD(OnSuppressionAutoSellSetting),
                METHOD(ResetResultLabel))

void JQ_AcquisitionITEM::ResetITEM(int, int, int, int, int, std::vector<Shared<JQ_ItemBase>>,
                                   std::vector<std::int64_t>)
{
    NotBuilt();
}
Ref<engine::Label> JQ_AcquisitionITEM::GetValueLabel(E_ValueLabels)
{
    NotBuilt();
    return nullptr;
}
void JQ_SuppressResultCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    m_iRepeatCount = m_iCurrentMeritPoint = 0;
    m_lOneChanceGainExp = 0;
    m_lCurrentPercent = -1;
    m_bGoFlag = !m_bResultFailed;
    m_fGAP = 150.0f;
}
void JQ_SuppressResultCtrl::Enable(int)
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::ResetSuppressResultWindow()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::RewardResultToAPI()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::OnRewardResultAPIComplete()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::DoAutoSellBySetting()
{
    NotBuilt();
}
engine::Routine JQ_SuppressResultCtrl::ResetAcquisitionITEM()
{
    NotBuilt();
    co_return;
}
engine::Routine JQ_SuppressResultCtrl::AddAcquisitionITEM(int, std::vector<Shared<JQ_ItemBase>>,
                                                          std::vector<std::int64_t>)
{
    NotBuilt();
    co_return;
}
void JQ_SuppressResultCtrl::UpdateResultInfo(const std::vector<Shared<JQ_ItemBase>>&, int)
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::ResetCharEXP(bool)
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::ResetResultLabel()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::OnSuppressionAutoSellSetting()
{
    NotBuilt();
}
Ref<JQ_SuppressionCtrl> JQ_SuppressResultCtrl::GetSuppresionButton(E_SuppresionButtons)
{
    NotBuilt();
    return nullptr;
}
void JQ_SuppressResultCtrl::ResetSuppressButtons()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::SuppressButtonsLock()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::SuppressButtonsUnLock()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::ResetScrollView()
{
    NotBuilt();
}
void JQ_SuppressResultCtrl::CalcRepositionITEM()
{
    NotBuilt();
}
Ref<JQ_AccountCtrl> JQ_SuppressResultCtrl::a_vAccountCtrl() const
{
    NotBuilt();
    return nullptr;
}
bool JQ_SuppressResultCtrl::a_bLocked() const
{
    NotBuilt();
    return false;
}
bool JQ_SuppressResultCtrl::IsAutoSellTarget(const Shared<JQ_ItemBase>&, int)
{
    return false;
}
