/*
 * Keeps GL copies of textures, meshes and draw lists, made on first request and refilled when the
 * source's version changes. Entries are found by the source's address and hold a weak pointer to
 * it, so the cache keeps no source alive and can tell a new object at a reused address from the
 * old one. Purge frees the copies whose source is gone, and Clear frees everything. The GL context
 * must be current for both and for the requests.
 */
#include "engine/render/GpuCache.h"

#include <GLES3/gl3.h>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// The vertex layout of meshes: position, normal, uv, colour, bone indices, weights.
constexpr int kMeshFloats = 3 + 3 + 2 + 4 + 4 + 4;

// Records are keyed by their record part, which is what their owners point at.
const void* KeyOf(const Record& record)
{
    return &record;
}

// Address and version must both match. A fresh entry has no owner, locks to null and so never
// counts as current, whatever its version says.
template <class Owner, class Entry> bool IsCurrent(const Entry& entry, const Owner& owner)
{
    return entry.owner.lock().get() == KeyOf(owner) && entry.version == owner.Version();
}

// Packs the separate streams into 20 floats, or 80 bytes, a vertex, in the order that MeshLayout
// declares. Only positions set the count; a missing or shorter stream is filled with defaults, so
// the same shader can draw every mesh.
std::vector<float> MeshVertices(const Mesh& mesh)
{
    const auto& positions = mesh.Vertices();
    std::vector<float> data;
    data.reserve(positions.size() * kMeshFloats);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const glm::vec3 normal = i < mesh.Normals().size() ? mesh.Normals()[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.Uvs().size() ? mesh.Uvs()[i] : glm::vec2(0.0f);
        const glm::vec4 color = i < mesh.Colors().size() ? mesh.Colors()[i] : glm::vec4(1.0f);
        const glm::vec4 bones =
            i < mesh.BoneIndices().size() ? glm::vec4(mesh.BoneIndices()[i]) : glm::vec4(0);
        // Full weight on the first bone keeps the weights' sum at 1; all zeros would collapse a
        // skinned vertex.
        const glm::vec4 weights =
            i < mesh.BoneWeights().size() ? mesh.BoneWeights()[i] : glm::vec4(1, 0, 0, 0);
        data.insert(data.end(),
                    {positions[i].x, positions[i].y, positions[i].z, normal.x,  normal.y,  normal.z, uv.x,
                     uv.y,           color.x,        color.y,        color.z,   color.w,   bones.x,  bones.y,
                     bones.z,        bones.w,        weights.x,      weights.y, weights.z, weights.w});
    }
    return data;
}

// Describes the packed vertex to the bound vertex array, with offsets of 0, 12, 24, 32, 48 and 64
// bytes. The vertex buffer must be bound already, since glVertexAttribPointer records the buffer
// bound at that moment. Sizes and order must change together with MeshVertices, kMeshFloats and
// kMeshVertex.
void MeshLayout()
{
    const GLsizei stride = kMeshFloats * sizeof(float);
    const int sizes[6] = {3, 3, 2, 4, 4, 4};
    std::size_t offset = 0;
    for (GLuint location = 0; location < 6; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, sizes[location], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(sizes[location]) * sizeof(float);
    }
}

// Reads DrawVertex as it lies in memory, for the locations of kQuadVertex. Bind the vertex array
// and its buffer first.
void QuadLayout()
{
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    // GL_TRUE turns the colour bytes into 0 to 1, so 255 arrives as 1.0 in the shader.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
}

// The three names are made and freed together, so a vertex array of 0 stands for none of them. All
// three are left bound for the caller to fill, and the caller unbinds the vertex array when done.
void MakeBuffers(unsigned& vertexArray, unsigned& vertexBuffer, unsigned& indexBuffer)
{
    if (vertexArray == 0) {
        glGenVertexArrays(1, &vertexArray);
        glGenBuffers(1, &vertexBuffer);
        glGenBuffers(1, &indexBuffer);
    }
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The index buffer binding is stored in the bound vertex array, so this must come after
    // glBindVertexArray.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

void FreeBuffers(unsigned& vertexArray, unsigned& vertexBuffer, unsigned& indexBuffer)
{
    if (vertexArray != 0) {
        glDeleteVertexArrays(1, &vertexArray);
        glDeleteBuffers(1, &vertexBuffer);
        glDeleteBuffers(1, &indexBuffer);
    }
    // Zeroed names make a second call harmless and let MakeBuffers start afresh.
    vertexArray = vertexBuffer = indexBuffer = 0;
}

} // namespace

GpuCache::~GpuCache()
{
    // The context may already be gone here; Clear() is called while it exists.
}

// Fills `existing`, or a new name when it is 0, and answers the name used. The caller keeps it and
// must delete it.
unsigned GpuCache::UploadTexture(const Texture& texture, unsigned existing)
{
    unsigned id = existing;
    if (id == 0) {
        glGenTextures(1, &id);
    }
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    // Neither filter uses mipmaps. GL's default minifying filter does, and with only level 0
    // uploaded the texture would count as incomplete.
    const GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++m_uploads;
    return id;
}

unsigned GpuCache::TextureFor(const Texture* texture)
{
    // No texture, an empty one, or one that no shared pointer owns is drawn as white. The last
    // could not be tracked, as shared_from_this below needs an owner.
    if (texture == nullptr || texture->Width() == 0 || texture->Height() == 0 ||
        texture->weak_from_this().expired()) {
        texture = Texture::White().Get();
    }
    auto& entry = m_textures[KeyOf(*texture)];
    if (!IsCurrent(entry, *texture)) {
        // Only a different owner gives up the GL name; a new version of the same texture refills
        // the one it has.
        if (entry.owner.lock().get() != KeyOf(*texture) && entry.buffers.id != 0) {
            // The address was reused by a new texture.
            glDeleteTextures(1, &entry.buffers.id);
            entry.buffers.id = 0;
        }
        entry.buffers.id = UploadTexture(*texture, entry.buffers.id);
        entry.owner = std::static_pointer_cast<const void>(texture->shared_from_this());
        entry.version = texture->Version();
    }
    return entry.buffers.id;
}

const GpuCache::MeshBuffers* GpuCache::MeshFor(const Mesh& mesh)
{
    // Without a shared owner there is nothing to watch for expiry, so the mesh is not cached and
    // not drawn.
    if (mesh.weak_from_this().expired()) {
        return nullptr;
    }
    auto& entry = m_meshes[KeyOf(mesh)];
    if (!IsCurrent(entry, mesh)) {
        // Owner, version and a count of 0 are set before the check of the indices. A bad mesh is
        // thus checked once per version, and later calls go straight to the null answer at the
        // end.
        entry.owner = std::static_pointer_cast<const void>(mesh.shared_from_this());
        entry.version = mesh.Version();
        entry.buffers.indexCount = 0;
        const std::size_t vertexCount = mesh.Vertices().size();
        for (const auto index : mesh.Indices()) {
            // An index past the last vertex would make GL read outside the vertex buffer, so one
            // such index rejects the whole mesh.
            if (index >= vertexCount) {
                return nullptr;
            }
        }
        auto& buffers = entry.buffers;
        MakeBuffers(buffers.vertexArray, buffers.vertexBuffer, buffers.indexBuffer);
        const auto vertices = MeshVertices(mesh);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                     mesh.Indices().data(), GL_STATIC_DRAW);
        MeshLayout();
        // Unbinding keeps later index buffer bindings from changing this vertex array.
        glBindVertexArray(0);
        buffers.indexCount = static_cast<int>(mesh.Indices().size());
        ++m_uploads;
    }
    // A mesh without indices also answers null, so callers must check before they draw.
    return entry.buffers.indexCount > 0 ? &entry.buffers : nullptr;
}

// Joins all batches of a list into one vertex and one index buffer, with one range per batch to
// draw it by. A list that keeps its version costs only a lookup.
const GpuCache::ListBuffers& GpuCache::ListFor(const std::shared_ptr<const DrawList>& list)
{
    if (!list) {
        return m_emptyList;
    }
    auto& entry = m_lists[list.get()];
    if (entry.owner.lock().get() == list.get() && entry.version == list->Version()) {
        return entry.buffers;
    }
    entry.owner = std::static_pointer_cast<const void>(list);
    entry.version = list->Version();
    auto& buffers = entry.buffers;
    buffers.ranges.clear();
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const auto& batch : list->Batches()) {
        BatchRange range;
        range.firstIndex = static_cast<int>(indices.size());
        // Batch indices count from the batch's own first vertex and are shifted to the joint
        // buffer. After a first quad of 4 vertices and 6 indices, index 2 of the next batch
        // becomes 6 and its range starts at 6.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        bool valid = true;
        for (const auto index : batch.indices) {
            valid = valid && index < batch.vertices.size();
        }
        // A batch with an index out of range adds no geometry, while the others still draw.
        if (valid) {
            vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
            for (const auto index : batch.indices) {
                indices.push_back(base + index);
            }
            range.indexCount = static_cast<int>(batch.indices.size());
        }
        // Pushed for a rejected batch as well, so that ranges[i] stays the range of Batches()[i].
        buffers.ranges.push_back(range);
    }
    MakeBuffers(buffers.vertexArray, buffers.vertexBuffer, buffers.indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    QuadLayout();
    glBindVertexArray(0);
    ++m_uploads;
    return buffers;
}

// Goes by the owners alone: a source that still lives keeps its copy, however long it was not
// drawn. Erasing hands back the next iterator, so the loops step forward only when they keep an
// entry.
void GpuCache::Purge()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.buffers.id);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        if (it->second.owner.expired()) {
            auto& b = it->second.buffers;
            FreeBuffers(b.vertexArray, b.vertexBuffer, b.indexBuffer);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_lists.begin(); it != m_lists.end();) {
        if (it->second.owner.expired()) {
            auto& b = it->second.buffers;
            FreeBuffers(b.vertexArray, b.vertexBuffer, b.indexBuffer);
            it = m_lists.erase(it);
        } else {
            ++it;
        }
    }
}

// Every name handed out before is invalid afterwards. The maps are emptied too, so a later request
// uploads again instead of finding deleted names.
void GpuCache::Clear()
{
    for (auto& [key, entry] : m_textures) {
        glDeleteTextures(1, &entry.buffers.id);
    }
    for (auto& [key, entry] : m_meshes) {
        FreeBuffers(entry.buffers.vertexArray, entry.buffers.vertexBuffer, entry.buffers.indexBuffer);
    }
    for (auto& [key, entry] : m_lists) {
        FreeBuffers(entry.buffers.vertexArray, entry.buffers.vertexBuffer, entry.buffers.indexBuffer);
    }
    m_textures.clear();
    m_meshes.clear();
    m_lists.clear();
}

} // namespace engine
