#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;
class ScrollView;

// Springs the scroll view above so that a child of this object is centred in the
// window: the nearest one when a drag ends, or the one asked for.
class CenterOnChild : public Component {
    ENGINE_CLASS(CenterOnChild, Component)
public:
    const Ref<Object>& CenteredObject() const { return m_centered; }
    // Centres on the child nearest the window's centre.
    void Recenter();
    // Centres on this child (or descendant).
    void CenterOn(const Ref<Object>& target);
    float SpringStrength() const { return m_springStrength; }
    void SetSpringStrength(float strength) { m_springStrength = strength; }

    std::vector<Shared<Callback>>& OnCenterList() { return m_onCenter; }
    std::vector<Shared<Callback>>& OnFinishedList() { return m_onFinished; }

    // The scroll view's drag-finished list calls this.
    void OnDragFinished();

protected:
    void OnStart() override;

private:
    Ref<ScrollView> FindScrollView();

    Ref<Object> m_centered;
    float m_springStrength = 8.0f;
    std::vector<Shared<Callback>> m_onCenter;
    std::vector<Shared<Callback>> m_onFinished;
    bool m_hooked = false;
};

} // namespace engine
