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
    bool NeedsRebuild(const std::vector<Ref<Widget>>& widgets, std::vector<Snapshot>& snapshot) const;
    void Rebuild();

    float m_alpha = 1.0f;
    int m_depth = 0;
    Clipping m_clipping = Clipping::None;
    glm::vec4 m_clipRegion{0.0f, 0.0f, 300.0f, 200.0f};
    glm::vec2 m_clipOffset{0.0f};
    glm::vec2 m_clipSoftness{4.0f, 4.0f};
    bool m_turn180 = false;

    bool m_forceRebuild = true;
    int m_rebuildCount = 0;
    std::uint64_t m_order = 0;
    std::shared_ptr<DrawList> m_list;
    std::vector<Ref<Widget>> m_widgets;
    std::vector<Snapshot> m_snapshot;
    glm::mat4 m_toWorld{1.0f};
    float m_builtAlpha = -1.0f;
    int m_fontVersion = 0;
    std::optional<glm::vec4> m_builtSoftEdges;
};

} // namespace engine
