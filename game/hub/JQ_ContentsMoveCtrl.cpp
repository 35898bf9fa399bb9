#include "game/hub/JQ_ContentsMoveCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

ENGINE_DESCRIBE(JQ_ContentsMoveCtrl, FIELD(m_vScrollView), FIELD(m_vGrid))

void JQ_ContentsMoveCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    Init();
}

void JQ_ContentsMoveCtrl::Init()
{
    NotBuilt();
}

void JQ_ContentsMoveCtrl::CreateContentsItem(JQ_StageType eType)
{
    NotBuilt();
}
