#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

// A background object of a stage scene that is hidden, or shown, when the stage is
// cleared. Every live one is listed in one table.
class JQ_BGObjectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BGObjectCtrl, JQ_SimpleComp)
public:
    bool a_bHideOnFinish() const { return m_bHideOnFinish; }
    // Hides or shows every listed object that still exists.
    static void OnFinishScene();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static engine::OrderedMap<int, Ref<JQ_BGObjectCtrl>>& Table();

    bool m_bHideOnFinish = true;
};
