#pragma once

#include "game/ui/JQ_UIBase.h"

class JQ_StagePrepareCtrl;

// The stage-selection screen.
class JQ_StageUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_StageUI, JQ_UIBase)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // The open preparation window, or none.
    Ref<JQ_StagePrepareCtrl> a_vPrepareWindow() const;
    // Zooms the map onto the current stage (false) or back out (true).
    virtual void OnDisableStageBtnSet(bool bEnable);
    // Refreshes the star total and the best drop grade.
    void CalcStarCount();
    // The world-map root.
    Ref<engine::Object> a_vSTAGERoot() const;
};
