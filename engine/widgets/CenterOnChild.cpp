/*
 * Picks a child and starts a spring that moves the scroll view's panel until that child sits at
 * the middle of the clip region. OnStart hooks OnDragFinished into the scroll view, so a finished
 * drag leads to Recenter, which picks the child, and on to CenterOn, which starts the spring.
 * Without a scroll view and its panel, neither of these does anything.
 */
#include "engine/widgets/CenterOnChild.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"

ENGINE_DESCRIBE(engine::CenterOnChild, FIELD(m_springStrength), FIELD(m_onCenter), FIELD(m_onFinished),
                METHOD(Recenter), METHOD(OnDragFinished))

namespace engine {

Ref<ScrollView> CenterOnChild::FindScrollView()
{
    auto object = GetObject().Lock();
    return object->GetComponentInParent<ScrollView>();
}

void CenterOnChild::Recenter()
{
    auto scroll = FindScrollView();
    auto panel = scroll ? scroll->GetPanel() : Ref<Panel>();
    if (!panel) {
        return;
    }
    auto panelObject = panel->GetObject().Lock();
    glm::vec4 clip = panel->FinalClipRegion();
    // The clip centre is in the panel's own units, so it is transformed before being compared with
    // the children's positions.
    glm::vec3 center = panelObject->TransformPoint({clip.x, clip.y, 0.0f});
    Ref<Object> nearest;
    float best = 0.0f;
    for (const auto& child : GetObject()->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        float distance = glm::length(child->Position() - center);
        // The first active child is taken whatever its distance; after that only a strictly nearer
        // one replaces it, so a tie keeps the earlier child.
        if (!nearest || distance < best) {
            nearest = child;
            best = distance;
        }
    }
    if (nearest) {
        CenterOn(nearest);
    }
}

void CenterOnChild::CenterOn(const Ref<Object>& target)
{
    auto scroll = FindScrollView();
    auto panel = scroll ? scroll->GetPanel() : Ref<Panel>();
    auto object = target.TryLock();
    if (!panel || !object) {
        return;
    }
    auto panelObject = panel->GetObject().Lock();
    glm::vec4 clip = panel->FinalClipRegion();
    glm::vec3 local = panelObject->InverseTransformPoint(object->Position());
    // The panel moves, not the child: with the clip centre at x 0 and the child at x 300, the
    // offset is -300. The axis the view does not scroll is zeroed below.
    glm::vec3 offset{clip.x - local.x, clip.y - local.y, 0.0f};
    if (scroll->Movement() == ScrollMovement::Horizontal) {
        offset.y = 0.0f;
    } else if (scroll->Movement() == ScrollMovement::Vertical) {
        offset.x = 0.0f;
    }
    m_centered = target;
    scroll->DisableSpring();
    auto spring = SpringPanel::Begin(panelObject, panelObject->LocalPosition() + offset, m_springStrength);
    // Assigning replaces whatever the spring's list held, so callbacks do not pile up over
    // repeated calls. m_onCenter runs right away, when the spring starts, not when it arrives.
    spring->OnFinishedList() = m_onFinished;
    Callback::InvokeAll(m_onCenter);
}

void CenterOnChild::OnDragFinished()
{
    if (IsActiveAndEnabled()) {
        Recenter();
    }
}

void CenterOnChild::OnStart()
{
    if (!m_hooked) {
        if (auto scroll = FindScrollView()) {
            scroll->OnDragFinishedList().push_back(
                ENGINE_CALLBACK(SelfAs<Component>(), CenterOnChild, OnDragFinished));
            m_hooked = true;
        }
    }
    // A child chosen through CenterOn before the start is kept.
    if (!m_centered) {
        Recenter();
    }
}

} // namespace engine
