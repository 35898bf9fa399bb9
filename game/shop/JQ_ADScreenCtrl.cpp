#include "game/shop/JQ_ADScreenCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/shop/JQ_ADScreenItemDATA.h"

ENGINE_DESCRIBE(JQ_ADScreenCtrl, FIELD(m_fRefreshTime), FIELD(m_vScrollView), FIELD(m_vGrid),
                METHOD(OnDragStart), METHOD(OnDragFinish))

void JQ_ADScreenCtrl::CreateADItem(std::vector<Shared<JQ_ADScreenItemDATA>> vDATAList)
{
    NotBuilt();
}

void JQ_ADScreenCtrl::AddPackagePoint()
{
    NotBuilt();
}

bool JQ_ADScreenCtrl::AddITEM(Ref<engine::Object> vROOT, Shared<JQ_ADScreenItemDATA> vITEM)
{
    NotBuilt();
    return true;
}

void JQ_ADScreenCtrl::NextBanner(bool bAuto, bool bNext)
{
    NotBuilt();
}

int JQ_ADScreenCtrl::GetIndex()
{
    NotBuilt();
    return 0;
}

void JQ_ADScreenCtrl::ResetPoint()
{
    NotBuilt();
}

void JQ_ADScreenCtrl::OnDragStart()
{
    NotBuilt();
}

void JQ_ADScreenCtrl::OnDragFinish()
{
    NotBuilt();
}

void JQ_ADScreenCtrl::ResetPackageIndex()
{
    NotBuilt();
}

Ref<engine::Grid> JQ_ADScreenCtrl::GetGrid(JQ_ADScreenScrollGridType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vGrid.size() ? m_vGrid[iIndex] : nullptr;
}

Ref<engine::ScrollView> JQ_ADScreenCtrl::GetScrollView(JQ_ADScreenScrollGridType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vScrollView.size() ? m_vScrollView[iIndex] : nullptr;
}

void JQ_ADScreenCtrl::OnFrame()
{
    NotBuilt();
}
