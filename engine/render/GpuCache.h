#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture;
class Mesh;
class DrawList;
class Record;

// GPU copies of CPU textures, meshes and draw lists, made on first use and remade
// only when the source's version changes. Entries whose source is gone are freed by
// Purge. Needs the current GL context in every call.
class GpuCache {
public:
    struct MeshBuffers {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        int indexCount = 0;
    };
    struct BatchRange {
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct ListBuffers {
        unsigned vertexArray = 0;
        unsigned vertexBuffer = 0;
        unsigned indexBuffer = 0;
        // One range a batch of the list, in its order; empty ranges draw nothing.
        std::vector<BatchRange> ranges;
    };

    ~GpuCache();

    // The GL texture of `texture` (white for an empty or unshared one).
    unsigned TextureFor(const Texture* texture);
    // None for a mesh without triangles or with an index outside its vertices.
    const MeshBuffers* MeshFor(const Mesh& mesh);
    const ListBuffers& ListFor(const std::shared_ptr<const DrawList>& list);
    // Uploads since the cache was made (textures, meshes and lists together).
    int Uploads() const { return m_uploads; }

    void Purge();
    void Clear();

private:
    template <class Buffers> struct Entry {
        std::weak_ptr<const void> owner;
        std::uint64_t version = 0;
        Buffers buffers;
    };
    struct TextureId {
        unsigned id = 0;
    };

    unsigned UploadTexture(const Texture& texture, unsigned existing);

    std::unordered_map<const void*, Entry<TextureId>> m_textures;
    std::unordered_map<const void*, Entry<MeshBuffers>> m_meshes;
    std::unordered_map<const void*, Entry<ListBuffers>> m_lists;
    ListBuffers m_emptyList;
    int m_uploads = 0;
};

} // namespace engine
