/*
 * Keeps a widget's colour, size, pivot and depth, and tells its panel when a change calls for new
 * quads. Setters compare first and go through MarkChanged; a new depth, enabling and disabling
 * also mark the panel's widget list. Anchors work in the parent's space: UpdateAnchors gathers
 * four edges and ApplyRect turns them into a size and an object position. To draw, BuildGeometry
 * hands Fill the tint with the final alpha.
 */
#include "engine/widgets/Widget.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/WidgetPasses.h"

ENGINE_DESCRIBE(engine::WidgetAnchor, FIELD(target), FIELD(relative), FIELD(absolute))

ENGINE_DESCRIBE(engine::Widget, FIELD(m_color), FIELD(m_depth), FIELD(m_width), FIELD(m_height),
                FIELD(m_pivot), FIELD(m_leftAnchor), FIELD(m_rightAnchor), FIELD(m_bottomAnchor),
                FIELD(m_topAnchor), METHOD(MakePixelPerfect), METHOD(MarkChanged))

namespace engine {

glm::vec2 PivotFraction(Pivot pivot)
{
    switch (pivot) {
    case Pivot::TopLeft:
        return {0.0f, 1.0f};
    case Pivot::Top:
        return {0.5f, 1.0f};
    case Pivot::TopRight:
        return {1.0f, 1.0f};
    case Pivot::Left:
        return {0.0f, 0.5f};
    case Pivot::Center:
        return {0.5f, 0.5f};
    case Pivot::Right:
        return {1.0f, 0.5f};
    case Pivot::BottomLeft:
        return {0.0f, 0.0f};
    case Pivot::Bottom:
        return {0.5f, 0.0f};
    case Pivot::BottomRight:
        return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

void Widget::SetColor(glm::vec4 color)
{
    if (color != m_color) {
        m_color = color;
        MarkChanged();
    }
}

void Widget::SetAlpha(float alpha)
{
    SetColor({m_color.x, m_color.y, m_color.z, alpha});
}

// Walks up to the nearest enabled widget or the nearest panel and lets that one's own FinalAlpha
// carry on from there. A widget at 0.5 under a widget at 0.5, in a panel whose final alpha is 0.8,
// gives 0.2. A panel on the same object comes first and ends the search.
float Widget::FinalAlpha() const
{
    // Alphas multiply down the tree: a faded window fades everything on it.
    auto object = GetObject().TryLock();
    if (!object) {
        return m_color.w;
    }
    if (auto panel = object->GetComponent<Panel>()) {
        return m_color.w * panel->FinalAlpha();
    }
    for (auto above = object->Parent().TryLock(); above; above = above->Parent().TryLock()) {
        if (auto widget = above->GetComponent<Widget>(); widget && widget->IsEnabled()) {
            return m_color.w * widget->FinalAlpha();
        }
        if (auto panel = above->GetComponent<Panel>()) {
            return m_color.w * panel->FinalAlpha();
        }
    }
    return m_color.w;
}

void Widget::SetDepth(int depth)
{
    if (depth != m_depth) {
        m_depth = depth;
        MarkChanged();
        // The panel draws in depth order.
        if (auto panel = DrawingPanel()) {
            panel->MarkWidgetListChanged();
        }
    }
}

void Widget::SetWidth(int width)
{
    SetSize(width, m_height);
}

void Widget::SetHeight(int height)
{
    SetSize(m_width, height);
}

void Widget::SetSize(int width, int height)
{
    // Clamped before the comparison, so asking for 0 on a widget already at its minimum changes
    // nothing. OnResize comes last and sees the new size.
    width = std::max(width, MinWidth());
    height = std::max(height, MinHeight());
    if (width == m_width && height == m_height) {
        return;
    }
    m_width = width;
    m_height = height;
    MarkChanged();
    OnResize();
}

glm::vec2 Widget::Size() const
{
    return {static_cast<float>(m_width), static_cast<float>(m_height)};
}

void Widget::SetPivot(Pivot pivot)
{
    if (pivot != m_pivot) {
        m_pivot = pivot;
        MarkChanged();
    }
}

bool Widget::IsAnchored() const
{
    return m_leftAnchor.target || m_rightAnchor.target || m_bottomAnchor.target || m_topAnchor.target;
}

void Widget::SetAnchor(const Ref<Object>& target, int left, int bottom, int right, int top)
{
    // Offsets grow rightward and upward, so an inset from the right or top is negative: with a
    // target from 0 to 400, left 10 and right -10 give 10 to 390.
    m_leftAnchor = {target, 0.0f, left};
    m_bottomAnchor = {target, 0.0f, bottom};
    m_rightAnchor = {target, 1.0f, right};
    m_topAnchor = {target, 1.0f, top};
    FollowAnchors();
    UpdateAnchors();
}

void Widget::ClearAnchors()
{
    m_leftAnchor = {};
    m_rightAnchor = {};
    m_bottomAnchor = {};
    m_topAnchor = {};
}

namespace {

// The target's rectangle in the space of `space` (none: the world). A UI root stands
// for the window, so what is tied to it follows the window's edges.
glm::vec4 TargetRect(const Object& target, const Object* space)
{
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    if (auto widget = target.GetComponent<Widget>()) {
        auto corners = widget->WorldCorners();
        low = corners[0];
        high = corners[2];
    } else if (auto root = target.GetComponent<UiRoot>()) {
        const glm::vec3 half{static_cast<float>(root->ActiveWidth()) * 0.5f,
                             static_cast<float>(root->ActiveHeight()) * 0.5f, 0.0f};
        low = target.TransformPoint(-half);
        high = target.TransformPoint(half);
    } else {
        // Both corners are one point, so `relative` has no effect here and `absolute` alone shifts
        // the edge.
        low = high = target.Position();
    }
    if (space) {
        low = space->InverseTransformPoint(low);
        high = space->InverseTransformPoint(high);
    }
    // Going into another space can swap the corners, as a negative scale does, so they are sorted
    // again.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::max(low.x, high.x),
            std::max(low.y, high.y)};
}

} // namespace

void Widget::UpdateAnchors()
{
    if (!IsAnchored()) {
        return;
    }
    auto object = GetObject().TryLock();
    if (!object) {
        return;
    }
    auto parent = object->Parent().TryLock();
    // Starts from the present edges, so one without a target stays put: with the right edge alone
    // tied, the left one holds and the widget stretches.
    glm::vec4 rect = LocalRect();
    glm::vec3 position = object->LocalPosition();
    float x0 = position.x + rect.x;
    float y0 = position.y + rect.y;
    float x1 = position.x + rect.z;
    float y1 = position.y + rect.w;
    auto edge = [&](const WidgetAnchor& anchor, bool horizontal, float& value) {
        auto target = anchor.target.TryLock();
        // Tied to itself, the widget would chase its own edges, so that anchor is skipped like one
        // without a target.
        if (!target || target.get() == object.get()) {
            return;
        }
        glm::vec4 box = TargetRect(*target, parent.get());
        float from = horizontal ? box.x : box.y;
        float to = horizontal ? box.z : box.w;
        // A target from 100 to 500 with `relative` 0.5 and `absolute` 20 gives 320.
        value = from + (to - from) * anchor.relative + static_cast<float>(anchor.absolute);
    };
    edge(m_leftAnchor, true, x0);
    edge(m_rightAnchor, true, x1);
    edge(m_bottomAnchor, false, y0);
    edge(m_topAnchor, false, y1);
    ApplyRect(x0, y0, x1, y1);
}

void Widget::ApplyRect(float x0, float y0, float x1, float y1)
{
    auto object = GetObject().TryLock();
    int width = static_cast<int>(std::lround(x1 - x0));
    int height = static_cast<int>(std::lround(y1 - y0));
    SetSize(width, height);
    // SetSize may have raised the size to the minimum, so the position uses the stored size and
    // the left and bottom edges hold: x0 10 and x1 11 give width 2 and, pivoted at the centre, x
    // 11.
    glm::vec2 pivot = PivotOffset();
    glm::vec3 position = object->LocalPosition();
    glm::vec3 wanted{x0 + pivot.x * static_cast<float>(m_width), y0 + pivot.y * static_cast<float>(m_height),
                     position.z};
    // Layout comes here every frame; without the tolerance, rounding alone could move the object
    // and drop its cached panel.
    if (glm::any(glm::greaterThan(glm::abs(wanted - position), glm::vec3(1e-4f)))) {
        object->SetLocalPosition(wanted);
    }
}

// A 100 x 40 widget gives -50, -20, 50, 20 when pivoted at the centre and 0, -40, 100, 0 at the
// top left.
glm::vec4 Widget::LocalRect() const
{
    glm::vec2 pivot = PivotOffset();
    float x0 = -pivot.x * static_cast<float>(m_width);
    float y0 = -pivot.y * static_cast<float>(m_height);
    return {x0, y0, x0 + static_cast<float>(m_width), y0 + static_cast<float>(m_height)};
}

std::array<glm::vec3, 4> Widget::LocalCorners() const
{
    glm::vec4 r = LocalRect();
    return {glm::vec3{r.x, r.y, 0.0f}, glm::vec3{r.x, r.w, 0.0f}, glm::vec3{r.z, r.w, 0.0f},
            glm::vec3{r.z, r.y, 0.0f}};
}

std::array<glm::vec3, 4> Widget::WorldCorners() const
{
    auto corners = LocalCorners();
    if (auto object = GetObject().TryLock()) {
        for (auto& corner : corners) {
            corner = object->TransformPoint(corner);
        }
    }
    return corners;
}

// This base version rounds the position alone: (10.4, -3.6) becomes (10, -4), and the size stays.
void Widget::MakePixelPerfect()
{
    if (auto object = GetObject().TryLock()) {
        glm::vec3 position = object->LocalPosition();
        object->SetLocalPosition({std::round(position.x), std::round(position.y), position.z});
    }
}

Ref<Panel> Widget::GetPanel() const
{
    auto object = GetObject().TryLock();
    return object ? object->GetComponentInParent<Panel>() : Ref<Panel>();
}

Ref<Panel> Widget::CachedPanel() const
{
    return Ref<Panel>(DrawingPanel());
}

std::shared_ptr<Panel> Widget::DrawingPanel() const
{
    auto object = GetObject().TryLock();
    return object ? PanelOf(*object) : nullptr;
}

void Widget::MarkChanged()
{
    // Counts even without a panel, so a change made before one exists still shows in ChangeCount.
    ++m_changeCount;
    if (auto panel = DrawingPanel()) {
        panel->MarkWidgetsChanged();
    }
}

void Widget::FollowAnchors()
{
    // A disabled widget is not listed; OnEnable lists it later if an anchor has a target.
    if (IsActiveAndEnabled()) {
        FollowAnchorsOf(*this);
    }
}

void Widget::BuildGeometry(WidgetGeometry& out)
{
    BuildGeometry(out, FinalAlpha());
}

void Widget::BuildGeometry(WidgetGeometry& out, float finalAlpha)
{
    out.Clear();
    out.texture = nullptr;
    glm::vec4 color = m_color;
    // Replaces the alpha instead of multiplying it, since the final alpha already holds the
    // widget's own.
    color.w = finalAlpha;
    Fill(out, ToColor32(color));
}

void Widget::OnEnable()
{
    InstallWidgetPasses();
    ++m_changeCount;
    auto object = GetObject().TryLock();
    if (auto panel = object ? PanelOf(*object) : nullptr) {
        panel->MarkWidgetsChanged();
        panel->MarkWidgetListChanged();
    } else if (object) {
        // A widget needs a panel to draw: layout gives the top of its tree one.
        CheckPanelLater(*object);
    }
    if (IsAnchored()) {
        FollowAnchorsOf(*this);
    }
}

void Widget::OnDisable()
{
    // Raised before the early return, so the count changes even when no panel is told.
    ++m_changeCount;
    // A destroyed object left its panel when it was destroyed.
    auto object = GetObject().TryLock();
    if (!object || object->IsDestroyed()) {
        return;
    }
    if (auto panel = PanelOf(*object)) {
        panel->MarkWidgetsChanged();
        panel->MarkWidgetListChanged();
    }
}

} // namespace engine
