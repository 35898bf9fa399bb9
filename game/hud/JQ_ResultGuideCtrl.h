#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_ResultCtrl;
class JQ_SceneLoader;
class JQ_StageData;

// The tip of the result window: one banner guide row of the stage's type, some of which
// advertise a shop package and lead to the shop.
class JQ_ResultGuideCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ResultGuideCtrl, JQ_SimpleComp)
public:
    enum class JQ_GuideBackSpriteType : std::int32_t {
        back = 0,
        top = 1,
        btn = 2,
        count = 3,
    };
    enum class JQ_GuideStateType : std::int32_t {
        none = 0,
        pause = 3,
        clear = 5,
    };

    void ResetITEM(Ref<JQ_ResultCtrl> vResultCtrl, Shared<JQ_StageData> vStageData, bool bPause);
    // The shop package ids the guide leaves out.
    std::vector<int> GetFilterPackage();
    // A position drawn by weight: 1, 2, 3 with bPause, else the weights of vBig.
    int PickRandom(bool bPause, const std::vector<int>& vBig);
    Ref<engine::Sprite> GetBackSprite(JQ_GuideBackSpriteType eType);
    void OnClickShopBtn(Ref<JQ_SceneLoader> vSceneLoader);
    void MoveShop(Ref<JQ_SceneLoader> vSceneLoader);

private:
    Ref<JQ_ResultCtrl> m_vResultCtrl;
    Shared<JQ_StageData> m_vStageData;
    int m_iIndex = 0;
    Ref<engine::Label> m_vLabel;
    Ref<engine::Object> m_vMoveShopBtn;
    std::vector<Ref<engine::Sprite>> m_vBack;
};
