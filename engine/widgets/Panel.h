#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;
struct DrawBatch;
class Widget;

enum class Clipping : std::uint8_t {
    None,
    // Cuts widgets at the clip rectangle, fading over the softness.
    SoftClip,
    // Keeps the rectangle for scrolling but does not cut.
    ConstrainButDontClip,
};

// Draws the widgets below it (down to the next panel) as one draw list. A panel whose
// widgets, placement and settings have not changed keeps its list and submits it again
// without rebuilding. The panel's alpha multiplies its widgets' alphas; its depth
// orders it among other panels.
//
// A panel in the 3D world draws under the cameras that see its object's layer; for
// billboards it can turn its batches 180 degrees.
class Panel : public Component {
    ENGINE_CLASS(Panel, Component)
public:
    // Every live panel, in the order they draw.
    static std::vector<Ref<Panel>> AllInOrder();

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    // The alpha times the alphas of the panels above.
    float FinalAlpha() const;

    int Depth() const { return m_depth; }
    void SetDepth(int depth);

    Clipping GetClipping() const { return m_clipping; }
    void SetClipping(Clipping clipping);
    // The clip rectangle in the panel object's space before the offset: centre x, y,
    // width, height.
    glm::vec4 BaseClipRegion() const { return m_clipRegion; }
    void SetBaseClipRegion(glm::vec4 region);
    // Shifts the clip rectangle; scroll views move the object one way and the offset
    // the other, so the window stays put while the content moves.
    glm::vec2 ClipOffset() const { return m_clipOffset; }
    void SetClipOffset(glm::vec2 offset);
    glm::vec2 ClipSoftness() const { return m_clipSoftness; }
    void SetClipSoftness(glm::vec2 softness);
    // The clip rectangle with the offset applied: centre x, y, width, height. Without
    // clipping, the whole screen of the root.
    glm::vec4 FinalClipRegion() const;
    // Width of the visible rectangle in UI units.
    float ViewWidth() const { return FinalClipRegion().z; }
    float ViewHeight() const { return FinalClipRegion().w; }
    // Whether a world point lies inside the clip rectangle (always when not clipping).
    bool IsVisible(glm::vec3 worldPoint) const;

    // Batches turned 180 degrees about their y axis (world-space widgets).
    bool Turn180() const { return m_turn180; }
    void SetTurn180(bool turn);

    // Forces a rebuild at the next layout.
    void MarkChanged() { m_forceRebuild = true; }
    // What the widgets and objects below report: a widget or a placement changed (the
    // next layout compares them with the last build), or which widgets are drawn and
    // in what order may have changed (the next layout collects them again). A panel
    // that heard nothing skips both.
    void MarkWidgetsChanged() { m_widgetsChanged = true; }
    void MarkWidgetListChanged() { m_listChanged = true; }
    // The live panels in drawing order, into a list the caller keeps.
    static void CollectInOrder(std::vector<std::shared_ptr<Panel>>& out);

    // Builds the draw list when something changed and returns it; the layout pass
    // submits it every frame.
    const std::shared_ptr<DrawList>& Refresh();
    // Rebuilds since creation (tests check that an unchanged panel costs nothing).
    int RebuildCount() const { return m_rebuildCount; }
    // The widgets drawn by this panel in drawing order, as of the last refresh.
    const std::vector<Ref<Widget>>& DrawnWidgets() const { return m_widgets; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Snapshot {
        const Widget* widget = nullptr;
        std::uint64_t changeCount = 0;
        glm::mat4 toPanel{1.0f};
        float alpha = 1.0f;
    };

    struct Corner {
        glm::vec3 position{0.0f};
        glm::vec2 uv{0.0f};
        // 0 to 255 a channel, kept in floats while pieces are cut.
        glm::vec4 color{255.0f};
    };

    // The clip rectangle (x0, y0, x1, y1) when its edges fade; none otherwise.
    std::optional<glm::vec4> SoftEdges() const;
    // Adds a quad in the panel's space, cut and faded at soft edges.
    void AddQuad(DrawBatch& batch, const Corner (&corners)[4], const std::optional<glm::vec4>& soft) const;
    void CollectWidgets(std::vector<Ref<Widget>>& out) const;
    // Takes the snapshot of `widgets` (their final alphas under this panel's `alpha`) and
    // tells whether it differs from the last build's.
    bool NeedsRebuild(const std::vector<Ref<Widget>>& widgets, std::vector<Snapshot>& snapshot,
                      float alpha) const;
    void Rebuild();
    // The panel above, which draws what this one does not, hears that this one came or
    // went; what was cached below about the panel that draws it is forgotten.
    void TellAbove();

    float m_alpha = 1.0f;
    int m_depth = 0;
    Clipping m_clipping = Clipping::None;
    glm::vec4 m_clipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 m_clipOffset{0.0f};
    glm::vec2 m_clipSoftness{4.0f, 4.0f};
    bool m_turn180 = false;

    bool m_forceRebuild = true;
    bool m_widgetsChanged = true;
    bool m_listChanged = true;
    int m_rebuildCount = 0;
    std::uint64_t m_order = 0;
    std::shared_ptr<DrawList> m_list;
    std::vector<Ref<Widget>> m_widgets;
    std::vector<Snapshot> m_snapshot;
    // Kept between layouts so that a check makes no new lists.
    std::vector<Ref<Widget>> m_collected;
    std::vector<Snapshot> m_checked;
    glm::mat4 m_toWorld{1.0f};
    float m_builtAlpha = -1.0f;
    int m_fontVersion = 0;
    std::optional<glm::vec4> m_builtSoftEdges;
};

} // namespace engine
