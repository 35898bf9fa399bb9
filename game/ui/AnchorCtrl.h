#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Widget;
}

// Ties a widget's four edges to a target (the UI root when none) before its first
// frame; nothing changes afterwards.
class AnchorCtrl : public engine::Component {
    ENGINE_CLASS(AnchorCtrl, engine::Component)
protected:
    void OnEnable() override;
    void OnStart() override;

private:
    // Without a target and outside a UI root, only the start hook takes the first root.
    void Anchor(bool bAnyRoot);

    engine::Ref<engine::Object> m_Target;
    engine::Ref<engine::Widget> m_UI;
    int m_Left = 0;
    int m_Top = 0;
    int m_Right = 0;
    int m_Bottom = 0;
    bool m_bAnchored = false;
};
