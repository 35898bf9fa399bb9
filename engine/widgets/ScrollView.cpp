/*
 * Scrolls by moving its own object and shifting the panel's clip offset by the opposite amount.
 * Bounds and clip region are compared in the object's space, where a scroll leaves the content
 * still and moves the window. Touch events set m_pressed, m_dragging and m_momentum; OnFrame waits
 * while a touch holds the view, then glides until the momentum runs out or an edge is passed.
 * RestrictWithinBounds brings the content back, by a jump or through a SpringPanel on the same
 * object. DisableSpring comes before a new movement so that the two don't pull against each other.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::ScrollView, FIELD(m_movement), FIELD(m_dragEffect), FIELD(m_restrictWithinPanel),
                FIELD(m_disableDragIfFits), FIELD(m_momentumAmount), FIELD(m_onDragStarted),
                FIELD(m_onDragFinished), FIELD(m_onStoppedMoving), METHOD(ResetPosition),
                METHOD(DisableSpring))

namespace engine {

namespace {

// SpringPanel leaves exp(-13 * t) of the distance after t seconds: about 27% after 0.1 s.
constexpr float kSpringStrength = 13.0f;
// UI units a wheel notch moves the content: about one short row.
constexpr float kWheelStep = 60.0f;

} // namespace

void ScrollView::OnCreate()
{
    m_panel = GetObject()->GetComponent<Panel>();
}

glm::vec4 ScrollView::ContentBounds() const
{
    auto object = GetObject().Lock();
    bool any = false;
    glm::vec4 bounds{0.0f};
    for (const auto& child : object->Children()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        for (const auto& widget : child->GetComponentsInChildren<Widget>()) {
            for (glm::vec3 corner : widget->WorldCorners()) {
                glm::vec3 local = object->InverseTransformPoint(corner);
                if (!any) {
                    bounds = {local.x, local.y, local.x, local.y};
                    any = true;
                } else {
                    bounds = {std::min(bounds.x, local.x), std::min(bounds.y, local.y),
                              std::max(bounds.z, local.x), std::max(bounds.w, local.y)};
                }
            }
        }
    }
    // All zeros when no widget was found, which SetDragAmount reads as no content.
    return bounds;
}

bool ScrollView::ShouldMove() const
{
    if (!m_disableDragIfFits) {
        return true;
    }
    auto panel = m_panel.TryLock();
    if (!panel) {
        return true;
    }
    glm::vec4 clip = panel->FinalClipRegion();
    glm::vec4 b = ContentBounds();
    // The clip region is a centre (x, y) and a size (z, w). Half a unit of slack keeps rounding
    // from making a view that fits scroll.
    bool wide = b.z - b.x > clip.z + 0.5f;
    bool tall = b.w - b.y > clip.w + 0.5f;
    switch (m_movement) {
    case ScrollMovement::Horizontal:
        return wide;
    case ScrollMovement::Vertical:
        return tall;
    case ScrollMovement::Unrestricted:
        return wide || tall;
    }
    return true;
}

glm::vec3 ScrollView::Constrain(glm::vec2 delta) const
{
    switch (m_movement) {
    case ScrollMovement::Horizontal:
        return {delta.x, 0.0f, 0.0f};
    case ScrollMovement::Vertical:
        return {0.0f, delta.y, 0.0f};
    case ScrollMovement::Unrestricted:
        break;
    }
    return {delta.x, delta.y, 0.0f};
}

void ScrollView::MoveRelative(glm::vec3 offset)
{
    auto object = GetObject().Lock();
    object->SetLocalPosition(object->LocalPosition() + offset);
    if (auto panel = m_panel.TryLock()) {
        // A move up by 30 lowers the clip offset by 30, which holds the window in place.
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(offset));
    }
}

void ScrollView::ResetPosition()
{
    // Needed although SetDragAmount does the same: without a panel that returns before stopping
    // anything.
    DisableSpring();
    SetDragAmount(0.0f, 0.0f);
}

void ScrollView::SetDragAmount(float x, float y)
{
    auto panel = m_panel.TryLock();
    if (!panel) {
        return;
    }
    DisableSpring();
    glm::vec4 clip = panel->FinalClipRegion();
    glm::vec4 b = ContentBounds();
    // Without content there is no edge to line up: a list emptied before it is filled
    // again stays where it is.
    if (b.x == b.z || b.y == b.w) {
        return;
    }
    float rangeX = std::max(0.0f, (b.z - b.x) - clip.z);
    float rangeY = std::max(0.0f, (b.w - b.y) - clip.w);
    // The content's left edge (and top edge) at the window's, then moved along the range.
    float wantLeft = clip.x - clip.z * 0.5f - std::clamp(x, 0.0f, 1.0f) * rangeX;
    // y points up, so scrolling down raises the content. Content 500 tall in a window of 200 has a
    // range of 300; at y = 1 its top sits 300 above the window's and the bottom edges meet.
    float wantTop = clip.y + clip.w * 0.5f + std::clamp(y, 0.0f, 1.0f) * rangeY;
    glm::vec3 offset{wantLeft - b.x, wantTop - b.w, 0.0f};
    if (m_movement == ScrollMovement::Horizontal) {
        offset.y = 0.0f;
    } else if (m_movement == ScrollMovement::Vertical) {
        offset.x = 0.0f;
    }
    MoveRelative(offset);
}

bool ScrollView::RestrictWithinBounds(bool instant)
{
    auto panel = m_panel.TryLock();
    if (!panel) {
        return false;
    }
    glm::vec4 clip = panel->FinalClipRegion();
    glm::vec4 b = ContentBounds();
    // Gives the shift for one axis. With a window of 0 to 100, content at 20 to 320 gets -20, at
    // -220 to 80 gets +20, and at -50 to 250 gets 0 because it covers the window.
    auto axis = [](float low, float high, float windowLow, float windowHigh, bool fromHigh) {
        if (high - low <= windowHigh - windowLow) {
            // Smaller than the window: keep it at the start.
            return fromHigh ? windowHigh - high : windowLow - low;
        }
        if (low > windowLow) {
            return windowLow - low;
        }
        if (high < windowHigh) {
            return windowHigh - high;
        }
        return 0.0f;
    };
    glm::vec3 offset{0.0f};
    if (m_movement != ScrollMovement::Vertical) {
        offset.x = axis(b.x, b.z, clip.x - clip.z * 0.5f, clip.x + clip.z * 0.5f, false);
    }
    if (m_movement != ScrollMovement::Horizontal) {
        // The vertical axis starts at the top, its high end, hence `fromHigh`.
        offset.y = axis(b.y, b.w, clip.y - clip.w * 0.5f, clip.y + clip.w * 0.5f, true);
    }
    if (glm::length(offset) < 0.01f) {
        return false;
    }
    if (instant || m_dragEffect != DragEffect::MomentumAndSpring) {
        DisableSpring();
        MoveRelative(offset);
    } else {
        auto object = GetObject().Lock();
        // The target is worked out once; the spring heads for it even if the content changes size
        // meanwhile.
        SpringPanel::Begin(object, object->LocalPosition() + offset, kSpringStrength);
    }
    return true;
}

void ScrollView::DisableSpring()
{
    if (auto spring = GetObject()->GetComponent<SpringPanel>()) {
        // Only switched off, so SpringPanel::Begin can reuse it. m_moving is left alone, so a
        // glide stopped by a press still reaches the stopped callbacks in OnFrame.
        spring->SetEnabled(false);
    }
    m_momentum = glm::vec3(0.0f);
}

void ScrollView::Scroll(glm::vec2 notches)
{
    if (notches == glm::vec2(0.0f) || m_dragging || m_pressed || !ShouldMove()) {
        return;
    }
    DisableSpring();
    // One notch away from the player, y = 1, moves the content 60 down on a vertical view.
    glm::vec2 delta{-notches.x, -notches.y};
    if (m_movement == ScrollMovement::Horizontal) {
        // A plain wheel has no sideways turn: away from the player reads as left.
        delta.x = notches.y - notches.x;
    }
    MoveRelative(Constrain(delta * kWheelStep));
    if (m_restrictWithinPanel) {
        // Instant, so the notch ends at rest and the callbacks below see the final position.
        RestrictWithinBounds(true);
    }
    Callback::InvokeAll(m_onStoppedMoving);
}

void ScrollView::OnPress(bool pressed)
{
    if (!ShouldMove()) {
        return;
    }
    m_pressed = pressed;
    if (pressed) {
        DisableSpring();
    } else if (!m_dragging && m_restrictWithinPanel) {
        // The press may have halted a spring midway, so a release without a drag has to send the
        // content back.
        RestrictWithinBounds(false);
    }
}

void ScrollView::OnDragStart()
{
    if (!ShouldMove()) {
        return;
    }
    // OnDrag and OnDragEnd do nothing without this flag, so a drag refused above is ignored to its
    // end.
    m_dragging = true;
    DisableSpring();
    Callback::InvokeAll(m_onDragStarted);
}

void ScrollView::OnDrag(glm::vec2 delta)
{
    if (!m_dragging) {
        return;
    }
    glm::vec3 offset = Constrain(delta);
    if (m_restrictWithinPanel && m_dragEffect == DragEffect::MomentumAndSpring) {
        // Past the edge the content follows the finger at half speed.
        auto panel = m_panel.TryLock();
        if (panel) {
            glm::vec4 clip = panel->FinalClipRegion();
            glm::vec4 b = ContentBounds();
            // Resisted only when the drag pulls the content further from its edge.
            bool pastLeft = b.x >= clip.x - clip.z * 0.5f && offset.x > 0.0f;
            // Content resting exactly on its edge is resisted too, and content lying inside the
            // window is resisted both ways.
            bool pastRight = b.z <= clip.x + clip.z * 0.5f && offset.x < 0.0f;
            bool pastTop = b.w <= clip.y + clip.w * 0.5f && offset.y < 0.0f;
            bool pastBottom = b.y >= clip.y - clip.w * 0.5f && offset.y > 0.0f;
            if (pastLeft || pastRight) {
                offset.x *= 0.5f;
            }
            if (pastTop || pastBottom) {
                offset.y *= 0.5f;
            }
        }
    }
    MoveRelative(offset);
    // The floor keeps a zero or tiny frame time from giving an enormous speed.
    float dt = std::max(Time::UnscaledDelta(), 1.0f / 240.0f);
    // A running mean of the speed in units per second: from rest, steady steps of 10 units per
    // 0.02 s give 250, then 375, closing in on 500.
    m_momentum = m_momentum * 0.5f + offset / dt * 0.5f;
}

void ScrollView::OnDragEnd()
{
    if (!m_dragging) {
        return;
    }
    m_dragging = false;
    if (m_dragEffect == DragEffect::None) {
        m_momentum = glm::vec3(0.0f);
    }
    // Makes OnFrame settle the view and run the stopped callbacks once the speed is low.
    m_moving = true;
    Callback::InvokeAll(m_onDragFinished);
    if (glm::length(m_momentum) < 1.0f && m_restrictWithinPanel) {
        RestrictWithinBounds(false);
    }
}

void ScrollView::OnFrame()
{
    if (m_dragging || m_pressed) {
        return;
    }
    float dt = Time::UnscaledDelta();
    if (glm::length(m_momentum) > 20.0f) {
        // An amount of 35 glides at the measured speed, 70 at twice that.
        MoveRelative(m_momentum * dt * (m_momentumAmount / 35.0f));
        // Decay by time, not by frame, slows alike at different frame rates: 1200 units per second
        // falls to the limit of 20 in about 0.7 s.
        m_momentum *= std::exp(-6.0f * dt);
        if (m_restrictWithinPanel && m_dragEffect == DragEffect::MomentumAndSpring) {
            glm::vec4 clip = m_panel ? m_panel->FinalClipRegion() : glm::vec4(0.0f);
            glm::vec4 b = ContentBounds();
            // One unit of slack is allowed. Content no larger than the window is not caught here
            // but put back when the glide ends.
            bool out = m_movement != ScrollMovement::Horizontal
                           ? (b.w < clip.y + clip.w * 0.5f - 1.0f || b.y > clip.y - clip.w * 0.5f + 1.0f) &&
                                 b.w - b.y > clip.w
                           : (b.x > clip.x - clip.z * 0.5f + 1.0f || b.z < clip.x + clip.z * 0.5f - 1.0f) &&
                                 b.z - b.x > clip.z;
            if (out) {
                // Cleared so that later frames don't glide against the spring, and so that the
                // next one reaches the m_moving branch.
                m_momentum = glm::vec3(0.0f);
                RestrictWithinBounds(false);
            }
        }
        return;
    }
    if (m_moving) {
        // Lowered first so the stopped callbacks run once, not on every idle frame. A spring
        // started here may still be moving the content when they run.
        m_moving = false;
        m_momentum = glm::vec3(0.0f);
        if (m_restrictWithinPanel) {
            RestrictWithinBounds(false);
        }
        Callback::InvokeAll(m_onStoppedMoving);
    }
}

} // namespace engine
