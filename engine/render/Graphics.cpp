/*
 * Draws the world's cameras into an offscreen colour and depth target, copies the result to the
 * window and keeps it for reading back. Start builds the programs and stream buffers and hooks
 * drawing into the frame's Draw phase. DrawFrame sizes the target, gathers the scene once, then
 * runs the cameras in order over that same snapshot. Within a camera the order is clear or sky,
 * opaque meshes, shadows, blended meshes, particles, widget batches and bloom, and the passes lean
 * on GL state left by the ones before. One static State holds the GL objects, and Stop frees them
 * and resets it.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/device/Window.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sky.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Used while there is no current Sky; the fourth component is dropped when it becomes the scene's
// ambient colour.
const glm::vec4 kDefaultAmbient(0.35f, 0.35f, 0.4f, 1.0f);

// One mesh to draw with one material.
struct MeshDraw {
    const Renderer* renderer = nullptr;
    Shared<Mesh> mesh;
    Shared<Material> material;
    glm::mat4 model{1.0f};
    // Empty means the mesh is drawn rigidly with `model`; otherwise it holds exactly kMaxBones
    // matrices.
    std::vector<glm::mat4> bones;
    // From the camera to the centre of the renderer's bounds; it decides distance culling and the
    // order of blended meshes.
    float distance = 0.0f;
};

// One widget batch of a submitted list, in submission order.
struct BatchDraw {
    std::shared_ptr<const DrawList> list;
    // Position in the list's Batches(), and equally in the `ranges` of its ListBuffers.
    std::size_t index = 0;
    // Counts on across the lists of a frame, so it is unique and settles ties between batches of
    // equal depth.
    std::size_t order = 0;
};

// What one frame draws, gathered once and shared by its cameras. Renderers, shadows and particle
// systems are held as handles and locked again at each use, so one that can't be locked is
// skipped.
struct Scene3D {
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<BlobShadow>> shadows;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<BatchDraw> batches;
    // Without a current light this stays straight up and the light colour stays black.
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};
    glm::vec3 lightColor{0.0f};
    glm::vec3 ambient{kDefaultAmbient};
    Shared<Material> sky;
};

// The renderer's whole state. Assigning a fresh State frees no GL names held as plain numbers, so
// those must be deleted first, as Stop does.
struct State {
    bool started = false;
    int hook = 0;
    GlProgram mesh;
    GlProgram quad;
    GlProgram sky;
    BloomPass bloom;
    GpuCache cache;
    bool drawEachFrame = true;
    // Zero until EnsureTarget first makes the target; Stop uses the same test to know whether
    // there is one to delete.
    unsigned framebuffer = 0;
    unsigned colorTexture = 0;
    unsigned depthBuffer = 0;
    // Has no attributes. It is bound for draws whose vertex shader makes its own positions, such
    // as the sky's.
    unsigned emptyVertexArray = 0;
    unsigned streamArray = 0;
    unsigned streamVertices = 0;
    unsigned streamIndices = 0;
    int width = 0;
    int height = 0;
    bool hasFrame = false;
    int drawCalls = 0;
    // The widget lists of the frame last drawn: a second draw in the same frame (a
    // screenshot after the loop's own draw) finds the queue already taken.
    std::vector<std::shared_ptr<const DrawList>> lastLists;
    // Starts at -1 so that a first frame numbered 0 is not mistaken for a repeat.
    std::int64_t lastListsFrame = -1;
};

State& TheState()
{
    static State state;
    return state;
}

// A soft round spot: the blob shadow and the default particle.
const Shared<Texture>& SoftDisc()
{
    // Made on the first call and kept for the rest of the program, so the pixels outlive Stop.
    static const Shared<Texture> disc = [] {
        constexpr int kSize = 64;
        std::vector<std::uint8_t> pixels(kSize * kSize * 4);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Maps pixel centres into -1 to 1: x = 0 gives -0.984 and x = 63 gives 0.984,
                // which keeps the disc symmetric.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                // Falls from 1 at the centre to 0 at radius 1. The corners lie about 1.39 out, so
                // without the clamp they would give a negative value and a NaN from the square
                // root below.
                const float fade = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                const std::size_t at = (static_cast<std::size_t>(y) * kSize + x) * 4;
                pixels[at] = pixels[at + 1] = pixels[at + 2] = 255;
                // The square root keeps the middle fuller than a straight ramp: a fade of 0.25 is
                // stored as alpha 128 rather than 64.
                pixels[at + 3] = static_cast<std::uint8_t>(std::lround(std::sqrt(fade) * 255.0f));
            }
        }
        return Shared<Texture>::Make(kSize, kSize, std::move(pixels), "soft disc");
    }();
    return disc;
}

// Makes the offscreen target on the first call and gives it new storage when the size changes. The
// GL names stay the same over a resize, and the call leaves the framebuffer bound if it did any
// work.
void EnsureTarget(State& state, int width, int height)
{
    if (state.framebuffer != 0 && state.width == width && state.height == height) {
        return;
    }
    if (state.framebuffer == 0) {
        glGenFramebuffers(1, &state.framebuffer);
        glGenTextures(1, &state.colorTexture);
        glGenRenderbuffers(1, &state.depthBuffer);
    }
    glBindTexture(GL_TEXTURE_2D, state.colorTexture);
    // A null pointer reserves storage without filling it, so the contents are undefined until
    // DrawFrame clears them.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The texture has one level, and GL's default minifying filter expects mipmaps; without this
    // it would be incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindRenderbuffer(GL_RENDERBUFFER, state.depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              state.depthBuffer);
    state.width = width;
    state.height = height;
    // The new storage holds no picture yet, so LastFrame returns nothing until a draw has
    // finished.
    state.hasFrame = false;
}

// Binds to unit 0, the unit BuildPrograms gave to uTexture. The unit is selected first because
// TextureFor may have to upload, and its result is known before the bind here is made.
void BindTexture(State& state, const Texture* texture)
{
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.cache.TextureFor(texture));
}

void SetBlend(DrawBlend blend)
{
    glEnable(GL_BLEND);
    if (blend == DrawBlend::Additive) {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    } else {
        // Alpha has its own factors so that blending over an opaque pixel leaves it opaque: source
        // alpha 0.5 over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 =
        // 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// Splits meshes between the two passes of DrawCamera. The blended pass picks Transparent and
// Additive by name, so a mesh whose material has Sky shading is drawn in neither.
bool IsOpaque(Shading shading)
{
    return shading == Shading::Lit || shading == Shading::Unlit;
}

// Builds the frame's snapshot. It takes the widget lists out of DrawQueue, which is why DrawFrame
// calls it once and not per camera.
Scene3D GatherScene(State& state)
{
    Scene3D scene;
    for (const auto& found : World::FindAll(Renderer::StaticClass())) {
        if (auto renderer = found.As<Renderer>(); renderer && renderer->IsEnabled()) {
            scene.renderers.push_back(renderer);
        }
    }
    for (const auto& found : World::FindAll(BlobShadow::StaticClass())) {
        if (auto shadow = found.As<BlobShadow>(); shadow && shadow->IsEnabled()) {
            scene.shadows.push_back(shadow);
        }
    }
    for (const auto& found : World::FindAll(ParticleSystem::StaticClass())) {
        if (auto system = found.As<ParticleSystem>(); system && system->IsEnabled()) {
            scene.particles.push_back(system);
        }
    }
    const std::int64_t frame = Time::FrameCount();
    auto lists = DrawQueue::Take();
    // An empty queue in a frame already drawn means a repeat, so the lists are used again. In a
    // new frame an empty queue really means no widgets, and the stored lists are replaced by none.
    if (lists.empty() && state.lastListsFrame == frame) {
        lists = state.lastLists;
    } else {
        // Holding the lists here also keeps them alive past the Purge at the end of DrawFrame, so
        // a repeated draw still finds their GPU buffers.
        state.lastLists = lists;
        state.lastListsFrame = frame;
    }
    std::size_t order = 0;
    for (const auto& list : lists) {
        for (std::size_t i = 0; i < list->Batches().size(); ++i) {
            scene.batches.push_back(BatchDraw{list, i, order++});
        }
    }
    if (auto light = Light::Current()) {
        const auto object = light->GetObject().Lock();
        // The light shines along its object's forward axis, while the shader is handed the
        // direction towards the light.
        scene.toLight = -object->Forward();
        // Not clamped: colour (1, 0.5, 0) at intensity 2 gives (2, 1, 0).
        scene.lightColor = glm::vec3(light->Color()) * light->Intensity();
    }
    if (auto sky = Sky::Current()) {
        scene.ambient = glm::vec3(sky->Ambient());
        scene.sky = sky->SkyMaterial();
    }
    return scene;
}

// Whether a level-of-detail group above the object hides it at this distance.
bool CulledByDistance(const Object& object, const Camera& camera, float distance)
{
    const auto group = object.GetComponentInParent<LodGroup>();
    // Without a group, a positive cull height or a perspective view there is nothing to compare.
    // The distance test also keeps the division below from dividing by zero.
    if (!group || group->CullHeight() <= 0.0f || camera.IsOrthographic() || distance <= 0.0f) {
        return false;
    }
    const auto host = group->GetObject().Lock();
    const glm::vec3 scale = host->LossyScale();
    // The largest axis counts, by absolute value, so a mirrored object with negative scale keeps
    // its size.
    const float size = group->Size() * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // The object's size as a share of what the view spans at that distance. Size 1 at distance 10
    // with a 60 degree view is 1 / (2 * 10 * 0.577) = 0.087, so a cull height of 0.1 hides it and
    // 0.05 does not.
    const float seen = size / (2.0f * distance * std::tan(glm::radians(camera.FieldOfView()) * 0.5f));
    return seen < group->CullHeight();
}

// Turns the renderers this camera sees into draws, one for each material that is set. Each such
// draw covers the whole mesh, so two materials draw it twice, and a renderer with none draws
// nothing.
std::vector<MeshDraw> CollectMeshes(const Scene3D& scene, const Camera& camera, glm::vec3 eye)
{
    std::vector<MeshDraw> draws;
    for (const auto& handle : scene.renderers) {
        const auto renderer = handle.TryLock();
        const auto object = renderer ? renderer->GetObject().TryLock() : nullptr;
        if (!object || !camera.SeesLayer(object->Layer())) {
            continue;
        }
        MeshDraw draw;
        draw.renderer = renderer.get();
        draw.model = object->LocalToWorld();
        if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(renderer.get())) {
            draw.mesh = skinned->SharedMesh();
            // A skinned mesh without bind poses leaves `bones` empty, and DrawMesh then places it
            // by its model matrix alone.
            if (draw.mesh && draw.mesh->IsSkinned() && !draw.mesh->BindPoses().empty()) {
                draw.bones = skinned->BoneMatrices();
                // Indices past the bones the mesh has stay on the object, never on stale matrices.
                draw.bones.resize(shaders::kMaxBones, draw.model);
            }
        } else if (const auto* plain = dynamic_cast<const MeshRenderer*>(renderer.get())) {
            draw.mesh = plain->DrawnMesh();
        }
        // Also reached by a renderer of neither kind, whose mesh was left unset above.
        if (!draw.mesh) {
            continue;
        }
        draw.distance = glm::length(renderer->WorldBounds().center - eye);
        if (CulledByDistance(*object, camera, draw.distance)) {
            continue;
        }
        for (const auto& material : renderer->SharedMaterials()) {
            if (material) {
                MeshDraw withMaterial = draw;
                withMaterial.material = material;
                draws.push_back(std::move(withMaterial));
            }
        }
    }
    return draws;
}

// Draws one mesh with one material. The caller must have made the mesh program current, set
// uViewProjection, and chosen blending and depth writes; the other uniforms are set here for each
// draw because they keep the last mesh's values.
void DrawMesh(State& state, const MeshDraw& draw, const Scene3D& scene)
{
    const auto* buffers = state.cache.MeshFor(*draw.mesh);
    if (buffers == nullptr) {
        return;
    }
    auto& program = state.mesh;
    const Material& material = *draw.material;
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(draw.model));
    const bool skinned = !draw.bones.empty();
    // Set for rigid meshes too, since the flag and the matrices of an earlier skinned mesh remain
    // in the program.
    glUniform1i(program.Uniform("uSkinned"), skinned ? 1 : 0);
    if (skinned) {
        glUniformMatrix4fv(program.Uniform("uBones"), static_cast<GLsizei>(draw.bones.size()), GL_FALSE,
                           glm::value_ptr(draw.bones.front()));
    }
    glUniform4fv(program.Uniform("uColor"), 1, glm::value_ptr(material.Color()));
    glUniform1i(program.Uniform("uLit"), material.GetShading() == Shading::Lit ? 1 : 0);
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(scene.toLight));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(scene.lightColor));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(scene.ambient));
    glUniform1f(program.Uniform("uEmission"), material.GetFloat("_Emission"));
    BindTexture(state, material.MainTexture().Get());
    glBindVertexArray(buffers->vertexArray);
    // The null pointer is an offset of zero into the index buffer that the vertex array remembers.
    glDrawElements(GL_TRIANGLES, buffers->indexCount, GL_UNSIGNED_INT, nullptr);
    ++state.drawCalls;
}

// Fills the camera's rectangle with the sky, right after the clear and before the meshes. Without
// a sky material of Sky shading it does nothing, and the cleared background stays.
void DrawSky(State& state, const Scene3D& scene, const glm::mat4& viewProjection)
{
    if (!scene.sky || scene.sky->GetShading() != Shading::Sky) {
        return;
    }
    // Turning the depth test off also stops depth writes, so the cleared depth is untouched and
    // later meshes cover the sky at any distance.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    state.sky.Use();
    // Lets the shader go back from screen positions to world space.
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(state.sky.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform4fv(state.sky.Uniform("uTop"), 1, glm::value_ptr(scene.sky->Color()));
    // A material without a horizon colour gets its main colour for both uniforms.
    const glm::vec4 horizon =
        scene.sky->HasProperty("_HorizonColor") ? scene.sky->GetColor("_HorizonColor") : scene.sky->Color();
    glUniform4fv(state.sky.Uniform("uHorizon"), 1, glm::value_ptr(horizon));
    glBindVertexArray(state.emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++state.drawCalls;
}

// Quads made this frame (shadows, particles), drawn from one stream buffer.
void DrawStream(State& state, const std::vector<DrawVertex>& vertices, const Texture* texture,
                const glm::mat4& transform)
{
    if (vertices.empty()) {
        return;
    }
    std::vector<std::uint32_t> indices;
    // Expects four vertices a quad, in the order AddFacingQuad adds them. The second quad has b =
    // 4 and gives 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t quad = 0; quad < vertices.size() / 4; ++quad) {
        const std::uint32_t b = quad * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    // The index buffer binding belongs to the vertex array, so this must come before the index
    // upload; otherwise the indices would go into the buffer of whichever mesh was drawn last.
    glBindVertexArray(state.streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.streamVertices);
    // Replaces the whole store on each call, so the buffer can be filled several times in a frame
    // without disturbing draws already issued.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(DrawVertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STREAM_DRAW);
    state.quad.Use();
    glUniformMatrix4fv(state.quad.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
    // An earlier camera's DrawBatches may have left clipping on in this same program.
    glUniform1i(state.quad.Uniform("uClip"), 0);
    BindTexture(state, texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    ++state.drawCalls;
}

glm::u8vec4 ToBytes(glm::vec4 color)
{
    // Adding a half before the cast, which cuts off fractions, rounds to nearest: 0.5 becomes 128,
    // and 1 becomes 255.5 and is cut to 255.
    const glm::vec4 clamped = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    return glm::u8vec4(clamped);
}

// `right` and `up` are half extents, so the quad is twice as long as each. The corners go round
// the edge, which DrawStream needs to split it into two triangles along a diagonal.
void AddFacingQuad(std::vector<DrawVertex>& out, glm::vec3 centre, glm::vec3 right, glm::vec3 up,
                   glm::u8vec4 color)
{
    out.push_back({centre - right - up, {0, 0}, color});
    out.push_back({centre - right + up, {0, 1}, color});
    out.push_back({centre + right + up, {1, 1}, color});
    out.push_back({centre + right - up, {1, 0}, color});
}

// Collects the shadows into one world-space draw, since they share a texture. Relies on DrawCamera
// for the depth offset and for depth writes being off.
void DrawShadows(State& state, const Scene3D& scene, const Camera& camera, const glm::mat4& viewProjection)
{
    std::vector<DrawVertex> vertices;
    for (const auto& handle : scene.shadows) {
        const auto shadow = handle.TryLock();
        const auto object = shadow ? shadow->GetObject().TryLock() : nullptr;
        if (!object || !camera.SeesLayer(object->Layer())) {
            continue;
        }
        const glm::vec3 scale = object->LossyScale();
        // The quad lies flat in the x and z plane, so a tall, thin object's y scale must not widen
        // it.
        const float radius = shadow->Radius() * std::max(std::abs(scale.x), std::abs(scale.z));
        glm::vec3 centre = object->Position();
        // Without a known ground the shadow lies at the object's own height; the lift is added in
        // both cases.
        centre.y = shadow->Ground().value_or(centre.y) + shadow->Lift();
        AddFacingQuad(vertices, centre, glm::vec3(radius, 0, 0), glm::vec3(0, 0, radius),
                      ToBytes(glm::vec4(0.0f, 0.0f, 0.0f, shadow->Opacity())));
    }
    SetBlend(DrawBlend::Alpha);
    DrawStream(state, vertices, SoftDisc().Get(), viewProjection);
}

void DrawParticles(State& state, const Scene3D& scene, const Camera& camera, const Object& eye,
                   const glm::mat4& viewProjection)
{
    // Quads built on the camera's own axes face it however it is turned.
    const glm::vec3 right = eye.Right();
    const glm::vec3 up = eye.Up();
    for (const auto& handle : scene.particles) {
        const auto system = handle.TryLock();
        const auto object = system ? system->GetObject().TryLock() : nullptr;
        if (!object || !camera.SeesLayer(object->Layer()) || system->Particles().empty()) {
            continue;
        }
        const auto& material = system->GetMaterial();
        const glm::vec4 tint = system->StartColor() * (material ? material->Color() : glm::vec4(1.0f));
        std::vector<DrawVertex> vertices;
        for (const auto& particle : system->Particles()) {
            // A particle with no lifetime counts as finished and comes out fully transparent. An
            // age of 1.8 out of 2 is a life of 0.9, which the line below turns into a fade of 0.3.
            const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
            // Fades out over the last third of its life.
            const float fade = std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
            const float half = particle.size * 0.5f;
            AddFacingQuad(vertices, particle.position, right * half, up * half,
                          ToBytes(glm::vec4(glm::vec3(tint), tint.w * fade)));
        }
        const auto texture = material ? material->MainTexture() : nullptr;
        SetBlend(material && material->GetShading() == Shading::Additive ? DrawBlend::Additive
                                                                         : DrawBlend::Alpha);
        // One draw for each system, because texture and blending may differ. Particles go in the
        // order the system holds them, with no sorting by distance.
        DrawStream(state, vertices, texture ? texture.Get() : SoftDisc().Get(), viewProjection);
    }
}

void DrawBatches(State& state, const Scene3D& scene, const Camera& camera, const glm::mat4& viewProjection)
{
    std::vector<const BatchDraw*> seen;
    for (const auto& draw : scene.batches) {
        if (camera.SeesLayer(draw.list->Batches()[draw.index].layer)) {
            seen.push_back(&draw);
        }
    }
    // Lower depth is drawn first, so higher depth ends up on top. std::sort does not keep equal
    // elements in place, hence the comparison by submission order.
    std::sort(seen.begin(), seen.end(), [](const BatchDraw* a, const BatchDraw* b) {
        const int depthA = a->list->Batches()[a->index].depth;
        const int depthB = b->list->Batches()[b->index].depth;
        return depthA != depthB ? depthA < depthB : a->order < b->order;
    });
    if (seen.empty()) {
        return;
    }
    state.quad.Use();
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (const BatchDraw* draw : seen) {
        const DrawBatch& batch = draw->list->Batches()[draw->index];
        // Looked up before the vertex array is bound below, since a first use may upload and
        // change GL bindings.
        const auto& buffers = state.cache.ListFor(draw->list);
        const auto& range = buffers.ranges[draw->index];
        if (range.indexCount == 0) {
            continue;
        }
        // The half turn applies in the batch's own space, before it is placed: point (1, 2, 0)
        // becomes (-1, 2, 0) and then goes through toWorld.
        const glm::mat4 placement = batch.turn180 ? batch.toWorld * turn : batch.toWorld;
        const glm::mat4 transform = viewProjection * placement;
        glUniformMatrix4fv(state.quad.Uniform("uTransform"), 1, GL_FALSE, glm::value_ptr(transform));
        // Set for each batch, as the value would otherwise carry over from the one before.
        glUniform1i(state.quad.Uniform("uClip"), batch.clip ? 1 : 0);
        if (batch.clip) {
            glUniform4fv(state.quad.Uniform("uClipRect"), 1, glm::value_ptr(*batch.clip));
        }
        SetBlend(batch.blend);
        BindTexture(state, batch.texture.Get());
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(range.firstIndex) * 4));
        ++state.drawCalls;
    }
}

// Draws one camera into the bound target. A camera without an object or with an empty rectangle
// returns before any GL state is touched.
void DrawCamera(State& state, const Camera& camera, const Scene3D& scene)
{
    const auto eye = camera.GetObject().TryLock();
    if (!eye) {
        return;
    }
    const glm::vec4 rect = glm::round(camera.PixelRect());
    const auto x = static_cast<GLint>(rect.x);
    const auto y = static_cast<GLint>(rect.y);
    const auto width = static_cast<GLsizei>(rect.z);
    const auto height = static_cast<GLsizei>(rect.w);
    if (width <= 0 || height <= 0) {
        return;
    }
    glViewport(x, y, width, height);
    // glClear ignores the viewport but obeys the scissor, so without it this camera's clear would
    // wipe what others drew outside its rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
    // A depth clear has no effect while depth writes are off.
    glDepthMask(GL_TRUE);
    const glm::vec4 background = camera.BackgroundColor();
    glClearColor(background.x, background.y, background.z, background.w);
    const glm::mat4 viewProjection = camera.ViewProjection();
    switch (camera.GetClearFlags()) {
    case ClearFlags::Sky:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSky(state, scene, viewProjection);
        break;
    case ClearFlags::Color:
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    // Keeps the colours of earlier cameras but forgets their depth, so this camera's meshes are
    // drawn over them.
    case ClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case ClearFlags::Nothing:
        break;
    }

    auto meshes = CollectMeshes(scene, camera, eye->Position());
    // Enabled again here because DrawSky, or an orthographic camera before this one, may have
    // turned it off.
    glEnable(GL_DEPTH_TEST);
    // Accepting equal depth lets a second material on the same mesh draw over the first.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Meshes are wound clockwise seen from the front, and the view flips z.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    state.mesh.Use();
    glUniformMatrix4fv(state.mesh.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    for (const auto& draw : meshes) {
        if (IsOpaque(draw.material->GetShading())) {
            DrawMesh(state, draw, scene);
        }
    }

    // From here to the end of the batches things are tested against the opaque depth but write
    // none, so blended surfaces don't hide one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadows slightly towards the viewer, so they win the depth test against ground at
    // nearly the same depth.
    glPolygonOffset(-1.0f, -1.0f);
    DrawShadows(state, scene, camera, viewProjection);
    glDisable(GL_POLYGON_OFFSET_FILL);

    // Holds pointers into `meshes`, which must not change from here on.
    std::vector<const MeshDraw*> blended;
    for (const auto& draw : meshes) {
        const Shading shading = draw.material->GetShading();
        if (shading == Shading::Transparent || shading == Shading::Additive) {
            blended.push_back(&draw);
        }
    }
    // Back to front within a queue.
    std::sort(blended.begin(), blended.end(), [](const MeshDraw* a, const MeshDraw* b) {
        const int queueA = a->material->RenderQueue();
        const int queueB = b->material->RenderQueue();
        return queueA != queueB ? queueA < queueB : a->distance > b->distance;
    });
    if (!blended.empty()) {
        glEnable(GL_CULL_FACE);
        // DrawShadows may have left the quad program current.
        state.mesh.Use();
        glUniformMatrix4fv(state.mesh.Uniform("uViewProjection"), 1, GL_FALSE,
                           glm::value_ptr(viewProjection));
        for (const MeshDraw* draw : blended) {
            SetBlend(draw->material->GetShading() == Shading::Additive ? DrawBlend::Additive
                                                                       : DrawBlend::Alpha);
            DrawMesh(state, *draw, scene);
        }
        glDisable(GL_CULL_FACE);
    }

    DrawParticles(state, scene, camera, *eye, viewProjection);

    // For an orthographic camera the batches' own depth order alone decides what is on top; in a
    // perspective view meshes still hide widgets behind them.
    if (camera.IsOrthographic()) {
        glDisable(GL_DEPTH_TEST);
    }
    DrawBatches(state, scene, camera, viewProjection);
    glDepthMask(GL_TRUE);
    // The scissor would also cut the copy to the window in DrawFrame.
    glDisable(GL_SCISSOR_TEST);

    // Image effects work on what this camera and those before it drew.
    if (auto bloom = eye->GetComponent<Bloom>().TryLock(); bloom && bloom->Glows()) {
        state.drawCalls +=
            state.bloom.Apply(*bloom, state.colorTexture, {state.width, state.height}, state.framebuffer,
                              {x, y, width, height}, state.emptyVertexArray);
    }
}

// Stops at the first program that fails and returns its error; Start then frees whatever was
// built.
Status BuildPrograms(State& state)
{
    if (auto built = state.mesh.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment); !built) {
        return built;
    }
    if (auto built = state.quad.Build("quad", shaders::kQuadVertex, shaders::kQuadFragment); !built) {
        return built;
    }
    if (auto built = state.sky.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment); !built) {
        return built;
    }
    if (auto built = state.bloom.Build(); !built) {
        return built;
    }
    // A sampler's unit is stored in its program, so setting it once is enough. The value must
    // match the unit in BindTexture.
    for (GlProgram* program : {&state.mesh, &state.quad}) {
        program->Use();
        glUniform1i(program->Uniform("uTexture"), 0);
    }
    return {};
}

} // namespace

// Needs a current GL context. A second call while started succeeds and does nothing, and a failed
// one leaves `started` false, so it can be tried again.
Status Graphics::Start()
{
    auto& state = TheState();
    if (state.started) {
        return {};
    }
    if (auto built = BuildPrograms(state); !built) {
        state.mesh.Free();
        state.quad.Free();
        state.sky.Free();
        state.bloom.Free();
        return built;
    }
    glGenVertexArrays(1, &state.emptyVertexArray);
    glGenVertexArrays(1, &state.streamArray);
    glGenBuffers(1, &state.streamVertices);
    glGenBuffers(1, &state.streamIndices);
    // Bound first so that the index buffer and the attribute layout below are recorded in it;
    // DrawStream then only has to bind the array.
    glBindVertexArray(state.streamArray);
    glBindBuffer(GL_ARRAY_BUFFER, state.streamVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, state.streamIndices);
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
    glBindVertexArray(0);
    // The flag is read at each Draw phase, so SetDrawEachFrame works while running without
    // touching the hook.
    state.hook = World::AddPhaseHook(FramePhase::Draw, [] {
        if (TheState().drawEachFrame) {
            DrawFrame();
        }
    });
    state.started = true;
    return {};
}

// Needs the GL context still current, as it deletes GL objects. Does nothing when not started.
void Graphics::Stop()
{
    auto& state = TheState();
    if (!state.started) {
        return;
    }
    World::RemovePhaseHook(state.hook);
    state.cache.Clear();
    state.mesh.Free();
    state.quad.Free();
    state.sky.Free();
    state.bloom.Free();
    glDeleteVertexArrays(1, &state.emptyVertexArray);
    glDeleteVertexArrays(1, &state.streamArray);
    glDeleteBuffers(1, &state.streamVertices);
    glDeleteBuffers(1, &state.streamIndices);
    if (state.framebuffer != 0) {
        glDeleteFramebuffers(1, &state.framebuffer);
        glDeleteTextures(1, &state.colorTexture);
        glDeleteRenderbuffers(1, &state.depthBuffer);
    }
    // Returns everything to its defaults, including the upload count and drawing each frame, so a
    // later Start begins afresh.
    state = State{};
}

bool Graphics::IsStarted()
{
    return TheState().started;
}

void Graphics::SetDrawEachFrame(bool draw)
{
    TheState().drawEachFrame = draw;
}

// Can also be called directly, for a further draw in the same frame or when the automatic one is
// off; it does nothing before Start.
void Graphics::DrawFrame()
{
    auto& state = TheState();
    if (!state.started) {
        return;
    }
    // A window of size zero still gets a 1 by 1 target, since a framebuffer with an empty
    // attachment is incomplete.
    const int width = std::max(Window::Width(), 1);
    const int height = std::max(Window::Height(), 1);
    EnsureTarget(state, width, height);
    state.drawCalls = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, state.framebuffer);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Scene3D scene = GatherScene(state);
    for (const auto& camera : Camera::AllInOrder()) {
        DrawCamera(state, *camera.Lock(), scene);
    }

    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The picture stays in the offscreen target after the copy, which is what LastFrame reads.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    state.hasFrame = true;
    state.cache.Purge();
}

// Returns RGBA bytes, four a pixel, from the last finished draw. Before one, or just after the
// target was resized, it returns an empty vector and sets both sizes to 0.
std::vector<std::uint8_t> Graphics::LastFrame(int& width, int& height)
{
    auto& state = TheState();
    width = 0;
    height = 0;
    if (!state.started || !state.hasFrame) {
        return {};
    }
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(state.width) * state.height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, state.width, state.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL reads bottom up; pictures are stored top down.
    const std::size_t stride = static_cast<std::size_t>(state.width) * 4;
    std::vector<std::uint8_t> flipped(rows.size());
    for (int row = 0; row < state.height; ++row) {
        // With a height of 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(row * stride), stride,
                    flipped.begin() + static_cast<std::ptrdiff_t>((state.height - 1 - row) * stride));
    }
    width = state.width;
    height = state.height;
    return flipped;
}

// Counted afresh by each DrawFrame over its cameras, with the bloom's draws included.
int Graphics::LastDrawCalls()
{
    return TheState().drawCalls;
}

int Graphics::Uploads()
{
    return TheState().cache.Uploads();
}

} // namespace engine
