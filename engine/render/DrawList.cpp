#include "engine/render/DrawList.h"

#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Queue {
    // The frame of the oldest list waiting.
    std::int64_t since = 0;
    std::vector<std::shared_ptr<const DrawList>> lists;
};

Queue& TheQueue()
{
    static Queue queue;
    return queue;
}

// Lists older than the previous frame belong to no frame a draw could show: the frames
// since submitted nothing, so they drew no widgets.
void DropStale(Queue& queue)
{
    if (!queue.lists.empty() && queue.since < Time::FrameCount() - 1) {
        queue.lists.clear();
    }
}

} // namespace

void DrawList::Clear()
{
    m_batches.clear();
    MarkChanged();
}

DrawBatch& DrawList::AddBatch(Shared<Texture> texture, int depth, std::string layer)
{
    MarkChanged();
    DrawBatch& batch = m_batches.emplace_back();
    batch.texture = std::move(texture);
    batch.depth = depth;
    batch.layer = std::move(layer);
    return batch;
}

void DrawList::AddQuad(DrawBatch& batch, const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4],
                       glm::u8vec4 color)
{
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (int i = 0; i < 4; ++i) {
        batch.vertices.push_back(DrawVertex{corners[i], uvs[i], color});
    }
    batch.indices.insert(batch.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void DrawQueue::Submit(std::shared_ptr<const DrawList> list)
{
    if (!list) {
        return;
    }
    auto& queue = TheQueue();
    const std::int64_t now = Time::FrameCount();
    // Each frame submits everything it draws: what an earlier frame left untaken (no
    // draw ran since) would show panels that have gone since, and the rest twice.
    if (!queue.lists.empty() && queue.since < now) {
        queue.lists.clear();
    }
    if (queue.lists.empty()) {
        queue.since = now;
    }
    queue.lists.push_back(std::move(list));
}

std::vector<std::shared_ptr<const DrawList>> DrawQueue::Take()
{
    DropStale(TheQueue());
    return std::exchange(TheQueue().lists, {});
}

void DrawQueue::Take(std::vector<std::shared_ptr<const DrawList>>& into)
{
    into.clear();
    DropStale(TheQueue());
    std::swap(into, TheQueue().lists);
}

void DrawQueue::Clear()
{
    TheQueue().lists.clear();
}

} // namespace engine
