#pragma once

#include "engine/scene/Object.h"
#include "game/stage/JQ_ActionBase.h"

// Opens the scene's dynamic screen part p0 under the popup root and closes it when the
// action finishes; finished early when the player closes it.
class JQ_ActionUI : public JQ_ActionBase {
public:
    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    bool UpdateAction(Ref<JQ_OBJBase> vHost) override;
    // p0; -1 without a parameter.
    int a_iUI() const;
    const Ref<engine::Object>& a_vUI() const { return m_vUI; }
    void a_vUI(Ref<engine::Object> vUI) { m_vUI = std::move(vUI); }

private:
    Ref<engine::Object> m_vUI;
};
