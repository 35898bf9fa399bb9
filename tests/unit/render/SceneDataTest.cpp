// Meshes, materials, textures, cameras and particles: the parts that need no GL.
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace engine;
using SceneDataTest = solvane::testing::WorldTest;

// Measures the straight-line distance between the two points, so the tolerance bounds the error of
// the whole vector rather than of each axis. The comparison is strict and a NaN component fails
// it. Failures are non-fatal and carry this helper's own line, which is why callers pass a label
// in `what`.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance, const char* what)
{
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(MeshTest, PrimitivesFitTheirSizeAndFaceOutward)
{
    // Height differs from width and depth, so a shape that mixed up its axes would miss the
    // expected extents.
    const glm::vec3 size(2.0f, 3.0f, 2.0f);
    for (PrimitiveShape shape : {PrimitiveShape::Box, PrimitiveShape::Sphere, PrimitiveShape::Capsule,
                                 PrimitiveShape::Cylinder, PrimitiveShape::Cone, PrimitiveShape::Plane}) {
        const auto mesh = Mesh::Primitive(shape, size);
        // Fatal, because the next line dereferences the mesh.
        ASSERT_TRUE(mesh);
        const auto& bounds = mesh->GetBounds();
        // Extents are half sizes: (2, 3, 2) gives (1, 1.5, 1). A plane has no thickness, so it
        // takes only x and z from the size and gives (1, 0, 1).
        const glm::vec3 expected = shape == PrimitiveShape::Plane ? glm::vec3(1.0f, 0.0f, 1.0f) : size * 0.5f;
        ExpectNear(bounds.extents, expected, 1e-3f, "extents");
        ExpectNear(bounds.center, glm::vec3(0.0f), 1e-3f, "centre");
        // An empty index list would let the triangle loop below pass without checking anything.
        ASSERT_FALSE(mesh->Indices().empty());
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        const auto& v = mesh->Vertices();
        const auto& i = mesh->Indices();
        for (std::size_t t = 0; t < i.size(); t += 3) {
            // The cross product of two edges follows the winding order, so its direction tells
            // which side of the triangle is the front.
            const glm::vec3 face = glm::cross(v[i[t + 1]] - v[i[t]], v[i[t + 2]] - v[i[t]]);
            const glm::vec3 centroid = (v[i[t]] + v[i[t + 1]] + v[i[t + 2]]) / 3.0f;
            // These solids are convex and centred on the origin, so the vector from the origin to
            // a triangle's centroid points outward. The plane lies in y = 0 and contains the
            // origin, where that vector would be perpendicular to the normal, so straight up is
            // used for it.
            const glm::vec3 out = shape == PrimitiveShape::Plane ? glm::vec3(0, 1, 0) : centroid;
            // The strict comparison also rejects triangles with no area, whose cross product is
            // zero.
            ASSERT_GT(glm::dot(face, out), 0.0f)
                << "shape " << static_cast<int>(shape) << " triangle " << t / 3;
        }
    }
    EXPECT_FALSE(Mesh::Primitive(PrimitiveShape::None));
}

TEST_F(SceneDataTest, PrimitivesAreSharedAndOwnMeshesAreNot)
{
    // These compare identity, not geometry: the same shape at the same size returns the same mesh,
    // and another size gets a mesh of its own.
    EXPECT_EQ(Mesh::Primitive(PrimitiveShape::Box), Mesh::Primitive(PrimitiveShape::Box));
    EXPECT_NE(Mesh::Primitive(PrimitiveShape::Box), Mesh::Primitive(PrimitiveShape::Box, glm::vec3(2.0f)));

    auto a = Object::Create("a")->AddComponent<MeshFilter>();
    auto b = Object::Create("b")->AddComponent<MeshFilter>();
    const auto shared = Mesh::Primitive(PrimitiveShape::Sphere);
    a->SetSharedMesh(shared);
    b->SetSharedMesh(shared);
    // The first call gives this filter a private mesh in place of the shared one, and later calls
    // return that same mesh. Edits made through it must therefore not reach `shared` or the other
    // filter.
    auto own = a->OwnMesh();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->OwnMesh(), own) << "made once";
    // This copies the vertex list, so nothing changes in the mesh until SetVertices hands the
    // edited list back.
    auto vertices = own->Vertices();
    for (auto& vertex : vertices) {
        vertex.y += 1.0f;
    }
    // Read before the write, because SetVertices has to raise the version and refresh the bounds
    // as well as store the points. Lifting every vertex by 1 moves the centre from y = 0 to y = 1.
    const auto version = own->Version();
    own->SetVertices(vertices);
    EXPECT_GT(own->Version(), version);
    EXPECT_NEAR(own->GetBounds().center.y, 1.0f, 1e-4f);
    EXPECT_NEAR(shared->GetBounds().center.y, 0.0f, 1e-4f);
    EXPECT_EQ(b->SharedMesh(), shared);
}

// Each box has 24 vertices, four for each of its six faces, and 36 indices. Two of them make 48
// and 72, and the second box's indices must be shifted by 24, so the last one becomes 23 + 24 =
// 47.
TEST(MeshTest, AppendComposesAndBindsToABone)
{
    Mesh model;
    model.Append(*Mesh::Box(glm::vec3(1.0f)), glm::mat4(1.0f));
    glm::mat4 up(1.0f);
    // glm matrices are column-major, so index 3 is the translation column: two units up.
    up[3] = glm::vec4(0.0f, 2.0f, 0.0f, 1.0f);
    // The last argument binds the appended vertices to bone 3. The first box was appended without
    // a bone.
    model.Append(*Mesh::Box(glm::vec3(1.0f)), up, 3);
    EXPECT_EQ(model.Vertices().size(), 48u);
    EXPECT_EQ(model.Indices().size(), 72u);
    EXPECT_EQ(model.Indices().back(), 47u);
    // The lifted box reaches 2 + 0.5 = 2.5, while x and z stay at 0.5.
    ExpectNear(model.GetBounds().Max(), glm::vec3(0.5f, 2.5f, 0.5f), 1e-5f, "top");
    ASSERT_TRUE(model.IsSkinned());
    // Vertex 0 belongs to the first box and reads bone 0, though it was added before the mesh had
    // any skinning. Vertex 30 lies in the second box, which covers 24 to 47, and follows bone 3
    // with full weight.
    EXPECT_EQ(model.BoneIndices()[0].x, 0);
    EXPECT_EQ(model.BoneIndices()[30].x, 3);
    EXPECT_EQ(model.BoneWeights()[30].x, 1.0f);
}

TEST(MaterialTest, MainTextureIsMainTexElseDiffuseElseNone)
{
    const auto own = Texture::Solid(1, 1, glm::vec4(1.0f));
    const auto other = Texture::Solid(1, 1, glm::vec4(0.5f));
    // `listed` holds the texture slots put on the material, and `written` the one that main
    // texture reads and writes should reach. Null means that there is no such slot. With both
    // names listed, _MainTex wins and _Diffuse must keep its old texture.
    const struct {
        std::vector<const char*> listed;
        const char* written;
    } cases[] = {
        {{"_MainTex"}, "_MainTex"},
        {{"_Diffuse"}, "_Diffuse"},
        {{"_MainTex", "_Diffuse"}, "_MainTex"},
        {{"_BumpMap"}, nullptr},
    };
    for (const auto& c : cases) {
        Material material;
        // Clears the slot first, so that what the material holds under this name depends on the
        // case's list alone.
        material.RemoveProperty("_MainTex");
        for (const char* name : c.listed) {
            material.SetTexture(name, own);
        }
        SCOPED_TRACE(c.listed.front());
        EXPECT_EQ(material.MainTexture(), c.written ? own : nullptr);
        // With only _BumpMap listed, this write has nowhere to go: it must neither change that
        // slot nor create _MainTex, which the last check of the loop confirms.
        material.SetMainTexture(other);
        for (const char* name : c.listed) {
            // The null test must come first, since a string_view cannot be built from a null
            // pointer. Comparing views compares the text rather than the addresses of the
            // literals.
            const bool written = c.written != nullptr && std::string_view(name) == c.written;
            EXPECT_EQ(material.GetTexture(name), written ? other : own) << name;
        }
        EXPECT_EQ(material.HasProperty("_MainTex"), c.written && std::string_view(c.written) == "_MainTex");
    }
}

TEST_F(SceneDataTest, AMaterialLoadsByPathFromATemplateThatCarriesIt)
{
    auto parsed = Json::Parse(R"({"components": [{"class": "MaterialAsset", "fields": {"m_material":
        {"class": "Material", "fields": {"m_name": "grey", "m_shading": "Transparent",
         "m_colors": [{"name": "_Color", "value": [0.5, 0.5, 0.5, 1]}]}}}}]})");
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    auto plain = Json::Parse(R"({"components": []})");
    BundleWriter writer;
    // One template carries a MaterialAsset component and the other has no components, so the
    // lookups below cover both a hit and a template without a material.
    writer.AddTemplate("Prefabs/Atlas/UI/grey", parsed.tree);
    writer.AddTemplate("Prefabs/Atlas/UI/plain", plain.tree);
    auto bytes = writer.ToBytes();
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    // The packed bytes are moved into the bundle, so `bytes` must not be read for its value after
    // this.
    auto bundle = Bundle::FromBytes(std::move(bytes).Value(), "materials");
    ASSERT_TRUE(bundle.Ok()) << bundle.Error();

    const auto material = MaterialAsset::Of(bundle.Value()->LoadTemplate("Prefabs/Atlas/UI/grey"));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->Name(), "grey");
    EXPECT_EQ(material->GetShading(), Shading::Transparent);
    EXPECT_EQ(material->Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The last part of the path finds the same template, and the comparison is by identity: both
    // lookups must yield one material object, not two equal ones.
    EXPECT_EQ(MaterialAsset::Of(bundle.Value()->LoadTemplate("grey")), material) << "loaded once, shared";
    // A template without a MaterialAsset and a path that is not in the bundle both end in an empty
    // material instead of an error.
    EXPECT_FALSE(MaterialAsset::Of(bundle.Value()->LoadTemplate("Prefabs/Atlas/UI/plain")));
    EXPECT_FALSE(MaterialAsset::Of(bundle.Value()->LoadTemplate("Prefabs/Atlas/UI/missing")));
}

TEST(MaterialTest, CopiesAreIndependentAndFloatsAreNamed)
{
    Material original(Shading::Transparent, "hit");
    original.SetFloat("_RimPower", 2.0f);
    EXPECT_TRUE(original.HasProperty("_RimPower"));
    EXPECT_FALSE(original.HasProperty("_Emission"));
    // Reading a float that was never set gives 0, so HasProperty is the way to tell a missing
    // value from a stored zero.
    EXPECT_EQ(original.GetFloat("_Emission"), 0.0f);
    // Everything is changed on the copy and then read from the original, which would show the new
    // values if the two shared their property storage.
    auto copy = original.Copy();
    copy->SetFloat("_RimPower", 5.0f);
    copy->SetColor(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(original.GetFloat("_RimPower"), 2.0f);
    EXPECT_EQ(original.Color(), glm::vec4(1.0f));
    EXPECT_EQ(copy->GetShading(), Shading::Transparent);
    EXPECT_EQ(copy->Name(), "hit");
    original.RemoveProperty("_Color");
    EXPECT_EQ(original.Color(), glm::vec4(1.0f)) << "white without a colour";
}

TEST(TextureTest, PngBothWaysAndBadBytes)
{
    // Rows top to bottom: red on top, blue below.
    const std::vector<std::uint8_t> rows = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    // Four bytes per pixel: 2 x 2 x 4 = 16, the length of `rows`.
    const auto png = EncodePng(2, 2, rows);
    ASSERT_FALSE(png.empty());
    auto texture = Texture::FromPng(png, "test");
    ASSERT_TRUE(texture.Ok()) << texture.Error();
    // Texture rows run bottom up.
    EXPECT_EQ(texture.Value()->PixelAt(0, 1), glm::vec4(1, 0, 0, 1));
    // The bottom right pixel is the last one in `rows`. Its alpha of 128 comes back as 128/255, so
    // alpha survives the round trip unchanged.
    EXPECT_EQ(texture.Value()->PixelAt(1, 0), glm::vec4(0, 0, 1, 128 / 255.0f));
    // Column 2 is one past the end of a two-pixel row and reads as transparent black.
    EXPECT_EQ(texture.Value()->PixelAt(2, 0), glm::vec4(0.0f)) << "outside";

    // 3 x 2 pixels would need 24 bytes, but only 16 are given, so the encoder returns no bytes at
    // all.
    EXPECT_TRUE(EncodePng(3, 2, rows).empty()) << "sizes that do not match the pixels";
    const std::vector<std::uint8_t> junk = {1, 2, 3, 4, 5};
    EXPECT_FALSE(Texture::FromPng(junk, "junk").Ok());
    EXPECT_FALSE(Texture::FromPng({}, "empty").Ok());
    // A 4 x 4 image needs far more than three bytes. The constructor has no result to return, so
    // the zero width is how a caller notices the refusal.
    Texture wrong(4, 4, std::vector<std::uint8_t>(3));
    EXPECT_EQ(wrong.Width(), 0) << "pixels that do not fit the size leave it empty";
}

TEST_F(SceneDataTest, CameraPointsRoundTripAndRaysPassThem)
{
    // Fixes the screen size that the projection works with; the expected centre (640, 360) is half
    // of it.
    Window::SetSize(1280, 720);
    auto object = Object::Create("camera");
    object->SetPosition(glm::vec3(1.0f, 2.0f, -10.0f));
    object->SetEulerAngles(glm::vec3(10.0f, 30.0f, 0.0f));
    auto camera = object->AddComponent<Camera>();
    // The point lies exactly 10 units along the view direction, so z in the screen point must be
    // 10: it holds the distance in world units, not a normalised depth.
    const glm::vec3 ahead = object->Position() + object->Forward() * 10.0f;
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead);
    ExpectNear(centre, glm::vec3(640.0f, 360.0f, 10.0f), 1e-2f, "straight ahead is the screen centre");

    // Both projections must invert cleanly. The screen point keeps its depth in z, and
    // ScreenToWorldPoint needs that depth to get back to one point rather than a line.
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(5.0f);
        const glm::vec3 world(3.0f, 1.0f, 4.0f);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f, "round trip");
        // The ray gets only x and y. Its origin may differ between the projections, so the check
        // takes the direction from that origin to the world point instead of from the camera
        // position.
        const Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 toPoint = world - ray.origin;
        ExpectNear(glm::normalize(toPoint), ray.direction, 1e-3f, "the ray passes the point");
    }
    // Right of the camera shows right on the screen, up shows up.
    camera->SetOrthographic(false);
    // `centre` was measured before the loop, in perspective, so the camera has to be back in that
    // mode for the comparison to hold. Both points are shifted by one unit at the same depth.
    const glm::vec3 right = camera->WorldToScreenPoint(ahead + object->Right());
    const glm::vec3 up = camera->WorldToScreenPoint(ahead + object->Up());
    EXPECT_GT(right.x, centre.x);
    EXPECT_GT(up.y, centre.y);
}

// Five cameras are made, but one is disabled and another sits on an inactive object, so three are
// left. They are created out of depth order, so creation order alone would give the wrong list.
TEST_F(SceneDataTest, CamerasComeInDepthOrderAndSeeTheirLayers)
{
    auto make = [](const char* name, float depth) {
        auto camera = Object::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    };
    auto ui = make("ui", 5.0f);
    auto world = make("world", 0.0f);
    auto figures = make("figures", 5.0f);
    auto off = make("off", 1.0f);
    off->SetEnabled(false);
    auto hidden = make("hidden", 2.0f);
    // The camera component itself stays enabled here; it is its object's state that keeps it out
    // of the list.
    hidden->GetObject()->SetActive(false);
    const auto order = Camera::AllInOrder();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], world);
    EXPECT_EQ(order[1], ui) << "equal depths keep scene order";
    EXPECT_EQ(order[2], figures);
    EXPECT_EQ(Camera::Main(), world);

    // Setting a list replaces what the camera saw before, so Default is gone unless it is named.
    // The untouched `world` camera still sees Default.
    ui->SetLayers({"UI", "BackUI"});
    EXPECT_TRUE(ui->SeesLayer("BackUI"));
    EXPECT_FALSE(ui->SeesLayer("Default"));
    EXPECT_TRUE(world->SeesLayer("Default"));
}

TEST_F(SceneDataTest, ParticlesScaleByTheirMultipliersAndEmitFromAMesh)
{
    auto host = Object::Create("host");
    host->SetPosition(glm::vec3(0.0f, 0.0f, 5.0f));
    // The mesh has to be on the renderer's object, because the particle system is given only the
    // renderer and must find the box from there.
    host->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveShape::Box, glm::vec3(2.0f)));
    auto renderer = host->AddComponent<MeshRenderer>();

    auto effect = Object::Create("effect");
    auto particles = effect->AddComponent<ParticleSystem>();
    // Stopped first, so that the twenty particles counted below come from Emit alone.
    particles->Stop(true);
    // Scaling the current multiplier by 3 turns the start speed of 2 into 6, and the next line
    // doubles the size from 0.3 to 0.6.
    particles->SetStartSpeedMultiplier(particles->StartSpeedMultiplier() * 3.0f);
    particles->SetStartSizeMultiplier(particles->StartSizeMultiplier() * 2.0f);
    // Assigning a renderer also switches the emission shape to Mesh; no separate call sets it.
    particles->SetShapeRenderer(renderer);
    EXPECT_EQ(particles->Shape().shape, EmitShape::Mesh);
    particles->Emit(20);
    ASSERT_EQ(particles->Particles().size(), 20u);
    for (const auto& particle : particles->Particles()) {
        // Default start speed 2 and size 0.3.
        EXPECT_NEAR(glm::length(particle.velocity), 6.0f, 1e-4f);
        EXPECT_NEAR(particle.size, 0.6f, 1e-6f);
        // Box corners one unit from its centre on every axis.
        const glm::vec3 local = particle.position - glm::vec3(0.0f, 0.0f, 5.0f);
        // Taking absolute values folds all eight corners onto (1, 1, 1), so one comparison accepts
        // any corner. Subtracting the host's position first shows that emission follows the host,
        // not the effect's own object.
        ExpectNear(glm::abs(local), glm::vec3(1.0f), 1e-4f, "on the host's mesh");
    }
    // They age and die; switching the object off clears them.
    Frames(10, 0.2f);
    // Ten steps of 0.2 make two seconds, enough for the emitted particles to expire. As the system
    // is still stopped, no new ones replace them.
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_FALSE(particles->IsAlive());
    particles->Play();
    Frames(3, 0.1f);
    EXPECT_FALSE(particles->Particles().empty());
    effect->SetActive(false);
    EXPECT_TRUE(particles->Particles().empty());
    effect->SetActive(true);
    EXPECT_TRUE(particles->IsPlaying()) << "plays again on activation";
}

} // namespace
