#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/WidgetGeometry.h"

namespace engine {

class Object;
class Panel;

// Which point of its rectangle a widget's object stands on.
enum class Pivot : std::uint8_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// The pivot as a fraction of the size: (0, 0) bottom-left, (1, 1) top-right.
glm::vec2 PivotFraction(Pivot pivot);

// One edge of a widget tied to a point of another object's rectangle: `relative` 0 is
// the target's left (or bottom) edge, 1 its right (or top), 0.5 its centre; `absolute`
// adds UI units. A target without a widget counts as a point.
struct WidgetAnchor {
    ENGINE_STRUCT(WidgetAnchor)
public:
    Ref<Object> target;
    float relative = 0.0f;
    int absolute = 0;
};

// Base of everything that has a rectangle on screen: depth, colour, size, pivot and
// anchors. Widgets lay out and build their quads without a window; the panel above
// them turns the quads into draw batches and rebuilds only when something changed.
class Widget : public Component {
    ENGINE_CLASS(Widget, Component)
public:
    // Tint, multiplied into the widget's quads; its alpha is the widget's own alpha.
    glm::vec4 Color() const { return m_color; }
    void SetColor(glm::vec4 color);
    float Alpha() const { return m_color.w; }
    void SetAlpha(float alpha);
    // The alpha times the alpha of the widget or panel above.
    float FinalAlpha() const;

    // Draw order inside the panel: higher draws later, on top, and takes touches first.
    int Depth() const { return m_depth; }
    void SetDepth(int depth);

    // Size in UI units; never below 2.
    int Width() const { return m_width; }
    void SetWidth(int width);
    int Height() const { return m_height; }
    void SetHeight(int height);
    void SetSize(int width, int height);
    glm::vec2 Size() const;
    virtual int MinWidth() const { return 2; }
    virtual int MinHeight() const { return 2; }

    Pivot GetPivot() const { return m_pivot; }
    // The object stays where it is; the rectangle moves around it.
    void SetPivot(Pivot pivot);
    glm::vec2 PivotOffset() const { return PivotFraction(m_pivot); }

    // Edges tied to other objects; an anchor without a target is off. Layout follows
    // the anchors of a widget whose anchors were asked for here.
    WidgetAnchor& LeftAnchor() { return FollowAnchors(), m_leftAnchor; }
    WidgetAnchor& RightAnchor() { return FollowAnchors(), m_rightAnchor; }
    WidgetAnchor& BottomAnchor() { return FollowAnchors(), m_bottomAnchor; }
    WidgetAnchor& TopAnchor() { return FollowAnchors(), m_topAnchor; }
    bool IsAnchored() const;
    // Ties all four edges to `target` with these offsets in UI units from its left,
    // bottom, right and top edges.
    void SetAnchor(const Ref<Object>& target, int left, int bottom, int right, int top);
    // Unties every edge.
    void ClearAnchors();
    // Moves and resizes the widget to its anchors now (layout does it every frame).
    void UpdateAnchors();

    // The rectangle in the object's space: x0, y0, x1, y1.
    glm::vec4 LocalRect() const;
    // Corners in the object's space and in the world: bottom-left, top-left, top-right,
    // bottom-right.
    std::array<glm::vec3, 4> LocalCorners() const;
    std::array<glm::vec3, 4> WorldCorners() const;

    // Snaps the size to the content's natural size (a sprite's pixels, a label's text).
    virtual void MakePixelPerfect();

    // The panel that draws this widget: the nearest one on this object or above.
    Ref<Panel> GetPanel() const;

    // Asks the panel to rebuild this widget's quads.
    void MarkChanged();
    // The panel as found for this widget's object, kept until the object or a parent
    // moves (or a panel comes or goes above it).
    Ref<Panel> CachedPanel() const;
    std::uint64_t ChangeCount() const { return m_changeCount; }

    // Fills the widget's quads in its own space; the colour is already final.
    void BuildGeometry(WidgetGeometry& out);
    // The same with the final alpha already worked out (the panel does it for all).
    void BuildGeometry(WidgetGeometry& out, float finalAlpha);

protected:
    // The quads of this kind of widget; `color` is the tint with the final alpha.
    virtual void Fill(WidgetGeometry& out, glm::u8vec4 color) {}
    virtual void OnResize() {}
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyRect(float x0, float y0, float x1, float y1);
    std::shared_ptr<Panel> DrawingPanel() const;
    // Puts the widget on the layout's list of anchored widgets while it is enabled.
    void FollowAnchors();

    glm::vec4 m_color{1.0f};
    int m_depth = 0;
    int m_width = 100;
    int m_height = 100;
    Pivot m_pivot = Pivot::Center;
    WidgetAnchor m_leftAnchor;
    WidgetAnchor m_rightAnchor;
    WidgetAnchor m_bottomAnchor;
    WidgetAnchor m_topAnchor;
    std::uint64_t m_changeCount = 1;
    // On the layout's list of anchored widgets.
    bool m_anchorListed = false;

    friend void FollowAnchorsOf(Widget& widget);
    friend void UpdateListedAnchors();
};

} // namespace engine
