#include "game/hud/JQ_ResultGuideCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hud/JQ_ResultCtrl.h"

ENGINE_DESCRIBE(JQ_ResultGuideCtrl, FIELD(m_vLabel), FIELD(m_vMoveShopBtn), FIELD(m_vBack),
                METHOD(OnClickShopBtn), METHOD(MoveShop))

void JQ_ResultGuideCtrl::ResetITEM(Ref<JQ_ResultCtrl> vResultCtrl, Shared<JQ_StageData> vStageData,
                                   bool bPause)
{
    NotBuilt();
}

std::vector<int> JQ_ResultGuideCtrl::GetFilterPackage()
{
    NotBuilt();
    return {};
}

int JQ_ResultGuideCtrl::PickRandom(bool bPause, const std::vector<int>& vBig)
{
    NotBuilt();
    return 0;
}

Ref<engine::Sprite> JQ_ResultGuideCtrl::GetBackSprite(JQ_GuideBackSpriteType eType)
{
    NotBuilt();
    return nullptr;
}

void JQ_ResultGuideCtrl::OnClickShopBtn(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}

void JQ_ResultGuideCtrl::MoveShop(Ref<JQ_SceneLoader> vSceneLoader)
{
    NotBuilt();
}
