#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Texture;

struct DrawVertex {
    // In the batch's own space; the batch's placement takes it to the world.
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    glm::u8vec4 color{255, 255, 255, 255};
};

enum class DrawBlend : std::uint8_t { Alpha, Additive };

// Triangles that share one texture, one placement and one clip rectangle.
struct DrawBatch {
    // None samples white.
    Shared<Texture> texture;
    std::vector<DrawVertex> vertices;
    // Three a triangle. Batches are drawn two-sided, so winding does not matter.
    std::vector<std::uint32_t> indices;
    // From the batch's own space to the world: for a screen widget, its panel's
    // placement under the UI root; for a widget in the 3D world, its object's.
    glm::mat4 toWorld{1.0f};
    // Turned 180 degrees about its own y axis before placing (billboards that look at
    // the camera would otherwise show their back).
    bool turn180 = false;
    // Pixels outside this rectangle (x0, y0, x1, y1 in the batch's own x-y plane) are
    // not drawn. None: no clipping.
    std::optional<glm::vec4> clip;
    // Lower first within one camera; equal depths keep the order of submission.
    int depth = 0;
    // The cameras that see this layer draw the batch.
    std::string layer = "UI";
    DrawBlend blend = DrawBlend::Alpha;
};

// What the widget toolkit hands to the renderer: a list of batches that it builds once
// and keeps while nothing in it changes, then submits every frame. Orthographic (UI)
// cameras draw batches in depth order over the 3D picture without depth testing;
// perspective cameras draw them after their opaque meshes, tested against depth.
class DrawList {
public:
    void Clear();
    // A new empty batch at the end.
    DrawBatch& AddBatch(Shared<Texture> texture, int depth, std::string layer = "UI");
    // Appends a quad from four corners (bottom-left, top-left, top-right, bottom-right)
    // and their texture coordinates to `batch`.
    static void AddQuad(DrawBatch& batch, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
                        glm::u8vec4 color);

    const std::vector<DrawBatch>& Batches() const { return m_batches; }
    std::vector<DrawBatch>& Batches() { return m_batches; }

    // Grows when the list is rebuilt (Clear or AddBatch) or marked changed; the
    // renderer keeps its GPU copy until then.
    std::uint64_t Version() const { return m_version; }
    void MarkChanged() { ++m_version; }

private:
    std::vector<DrawBatch> m_batches;
    std::uint64_t m_version = 1;
};

// The lists to draw. Submitting is cheap: a list is held, not copied. The draw pass
// takes the lists of the latest frame that submitted, this one or the one before (a
// list submitted between frames counts for the frame before). A frame's first
// submission drops what earlier frames left untaken (frames nobody drew, or no window),
// so a draw shows no list of a panel gone since, none twice, and nothing piles up.
class DrawQueue {
public:
    static void Submit(std::shared_ptr<const DrawList> list);
    // The lists submitted since the last Take, in submission order; empties the queue.
    static std::vector<std::shared_ptr<const DrawList>> Take();
    // The same into a list the caller keeps: its room goes back to the queue, so a
    // steady frame allocates nothing.
    static void Take(std::vector<std::shared_ptr<const DrawList>>& into);
    static void Clear();
};

} // namespace engine
