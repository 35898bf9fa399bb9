// Draws small scenes into a real off-screen GL context and reads the picture back.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "engine/device/Window.h"
#include "engine/render/Bloom.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace engine;

// Builds small scenes, steps a frame and compares single pixels of Graphics::LastFrame with
// colours worked out by hand. RenderTest opens a window of this size for each test, skips the test
// when no GL context can be had, and offers helpers for a camera, a box and a light. UiRenderTest
// adds a camera on which one world unit is one pixel, for draw lists handed to DrawQueue. Scene
// objects are drawn frame after frame, but a draw list has to be submitted again before each frame
// that should show it.
constexpr int kWidth = 160;
constexpr int kHeight = 120;

// Each test has its own world and its own window, so no picture is left over from the test before.
class RenderTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Without a display the off-screen driver still makes a real context.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        // The 0 passed to setenv keeps a driver that the environment has already chosen.
        auto opened = Window::Open("render test", kWidth, kHeight);
        if (!opened) {
            // Skipping here leaves out the test body, but TearDown still runs, so Window::Close is
            // then reached with no window open.
            GTEST_SKIP() << "no GL ES 3 context here: " << opened.Error();
        }
    }

    void TearDown() override
    {
        // The reverse of the order in SetUp: the scene's objects go while the GL context still
        // exists.
        WorldTest::TearDown();
        Window::Close();
    }

    // A camera at z = -5 looking along +z at the origin.
    Ref<Camera> MakeCamera(glm::vec4 background, std::vector<std::string> layers = {"Default"})
    {
        auto object = Object::Create("camera");
        object->SetPosition(glm::vec3(0.0f, 0.0f, -5.0f));
        // No lens value is set, so the fixed pixel offsets used by the tests rest on the camera's
        // default view.
        auto camera = object->AddComponent<Camera>();
        camera->SetClearFlags(ClearFlags::Color);
        camera->SetBackgroundColor(background);
        camera->SetLayers(std::move(layers));
        return camera;
    }

    Ref<Object> MakeBox(glm::vec3 position, glm::vec4 color, std::string layer = "Default",
                        Shading shading = Shading::Lit)
    {
        auto object = Object::Create("box");
        object->SetPosition(position);
        object->SetLayer(std::move(layer));
        object->AddComponent<MeshFilter>()->SetSharedMesh(
            Mesh::Primitive(PrimitiveShape::Box, glm::vec3(1.5f)));
        // Each box gets a material of its own. Tests recolour a box through its shared material,
        // and a common one would change the other boxes too.
        auto material = Shared<Material>::Make(shading);
        material->SetColor(color);
        object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
        return object;
    }

    // The light stays where it is created, at the origin, so the point it looks at is also the
    // direction it shines in.
    void MakeLight(glm::vec3 shining)
    {
        auto object = Object::Create("light");
        object->LookAt(shining);
        object->AddComponent<Light>();
    }

    // The pixel at (x, y) from the top-left corner, 0 to 255.
    glm::ivec4 Pixel(int x, int y)
    {
        int width = 0;
        int height = 0;
        const auto pixels = Graphics::LastFrame(width, height);
        EXPECT_EQ(width, kWidth);
        EXPECT_EQ(height, kHeight);
        // Without a picture every channel is -1, which avoids indexing into an empty buffer.
        if (pixels.empty()) {
            return glm::ivec4(-1);
        }
        // Rows run from the top with four bytes a pixel: (80, 60) starts at (60 * 160 + 80) * 4 =
        // 38720.
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
        return glm::ivec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
    }
};

// Allows 3 steps of 255 in each channel for rounding. Alpha has to be compared as well: the -1 of
// a missing picture lies within 3 of black, and it is the expected alpha of 255 that rejects it.
void ExpectNear(glm::ivec4 actual, glm::ivec4 expected, const char* where)
{
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i], expected[i], 3) << where << " channel " << i;
    }
}

TEST_F(RenderTest, LitBoxOnClearColour)
{
    MakeCamera(glm::vec4(0.2f, 0.4f, 0.8f, 1.0f));
    // The half green is the channel that proves the light sum: 0.5 * 1.35 = 0.675, about 172 of
    // 255. Red would go over 1 and shows only the clamp.
    MakeBox(glm::vec3(0.0f), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    // Shining along +z lights the face that looks at the camera fully.
    MakeLight(glm::vec3(0.0f, 0.0f, 1.0f));
    Frames(1);
    // Ambient 0.35 plus full light: 1.35 times the colour, clamped.
    ExpectNear(Pixel(kWidth / 2, kHeight / 2), glm::ivec4(255, 172, 0, 255), "centre");
    // The background is not lit: 0.2, 0.4 and 0.8 times 255 are 51, 102 and 204. Opposite corners
    // show that the clear reaches across the picture.
    ExpectNear(Pixel(2, 2), glm::ivec4(51, 102, 204, 255), "corner");
    ExpectNear(Pixel(kWidth - 3, kHeight - 3), glm::ivec4(51, 102, 204, 255), "other corner");
}

TEST_F(RenderTest, LightFromBehindLeavesOnlyAmbient)
{
    MakeCamera(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    MakeBox(glm::vec3(0.0f), glm::vec4(1.0f, 1.0f, 1.0f, 1.0f));
    // The face towards the camera is turned away from this light and gets nothing from it. What
    // remains is 0.35 * 255 = 89 for red and green and 0.4 * 255 = 102 for blue.
    MakeLight(glm::vec3(0.0f, 0.0f, -1.0f));
    Frames(1);
    // Ambient (0.35, 0.35, 0.4) alone.
    ExpectNear(Pixel(kWidth / 2, kHeight / 2), glm::ivec4(89, 89, 102, 255), "centre");
}

TEST_F(RenderTest, CamerasDrawOnlyTheirLayersInDepthOrder)
{
    auto world = MakeCamera(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), {"Default"});
    // Unlit boxes show their material colour as it is, so this scene needs no light.
    MakeBox(glm::vec3(-1.5f, 0.0f, 0.0f), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), "Default", Shading::Unlit);
    MakeBox(glm::vec3(1.5f, 0.0f, 0.0f), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), "Figure", Shading::Unlit);
    const int left = kWidth / 2 - 30;
    const int right = kWidth / 2 + 30;
    Frames(1);
    ExpectNear(Pixel(left, kHeight / 2), glm::ivec4(255, 0, 0, 255), "left box, first camera");
    ExpectNear(Pixel(right, kHeight / 2), glm::ivec4(0, 0, 0, 255), "right box is on another layer");

    // A later camera that keeps the picture and draws only the figure layer.
    auto figures = MakeCamera(glm::vec4(0.0f), {"Figure"});
    // MakeCamera set a full colour clear, which would wipe the first camera's picture. Clearing
    // depth alone keeps the colours underneath.
    figures->SetClearFlags(ClearFlags::Depth);
    figures->SetDepth(1.0f);
    Frames(1);
    ExpectNear(Pixel(left, kHeight / 2), glm::ivec4(255, 0, 0, 255), "left box kept");
    ExpectNear(Pixel(right, kHeight / 2), glm::ivec4(0, 255, 0, 255), "right box by the second camera");

    // Lower depth draws first: the figure camera now clears what came before it.
    figures->SetClearFlags(ClearFlags::Color);
    figures->SetDepth(-1.0f);
    Frames(1);
    ExpectNear(Pixel(right, kHeight / 2), glm::ivec4(0, 0, 0, 255), "covered by the later full clear");
    // The scene itself is unchanged, so the green coming back shows that the figure camera had
    // drawn the box and the later camera had painted over it.
    world->SetEnabled(false);
    Frames(1);
    ExpectNear(Pixel(right, kHeight / 2), glm::ivec4(0, 255, 0, 255), "disabled camera draws nothing");
}

TEST_F(RenderTest, BloomSpreadsWhatIsBrighterThanItsThresholdAndIsOffWhenAbsent)
{
    auto camera = MakeCamera(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    auto box = MakeBox(glm::vec3(0.0f), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f), "Default", Shading::Unlit);
    Frames(1);
    // The first dark pixel right of the box, then one a little further out.
    int edge = kWidth / 2;
    // The edge is searched for in the picture instead of computed, so the test does not depend on
    // the lens. The bound on edge ends the loop at the last column if no dark pixel turns up.
    while (edge < kWidth - 1 && Pixel(edge, kHeight / 2).x > 10) {
        ++edge;
    }
    // Makes sure that the box ends well inside the picture, so the sample two pixels further right
    // is still a valid column.
    ASSERT_LT(edge, kWidth - 8);
    const int near = edge + 2;
    // Taken before the bloom is added, as the reference for the cases that must leave the box as
    // drawn.
    const glm::ivec4 inside = Pixel(kWidth / 2, kHeight / 2);
    ExpectNear(Pixel(near, kHeight / 2), glm::ivec4(0, 0, 0, 255), "beside the box, no bloom");

    // Bloom belongs to the camera's object, not to the box that glows.
    auto bloom = camera->GetObject()->AddComponent<Bloom>();
    struct Case {
        float threshold;
        float strength;
        bool enabled;
        bool glows;
    };
    // The box is at half brightness: a threshold below it glows, one above does not.
    const Case cases[] = {
        {0.3f, 1.0f, true, true},  {0.6f, 1.0f, true, false},  {1.0f, 1.0f, true, false},
        {0.3f, 0.0f, true, false}, {0.3f, 1.0f, false, false},
    };
    // Zero strength and a disabled component are tried with the threshold of 0.3 that glows in the
    // first case, so each of them alone must be enough to stop the glow.
    for (const auto& c : cases) {
        bloom->SetThreshold(c.threshold);
        bloom->SetStrength(c.strength);
        bloom->SetEnabled(c.enabled);
        Frames(1);
        const glm::ivec4 beside = Pixel(near, kHeight / 2);
        if (c.glows) {
            EXPECT_GT(beside.x, 12) << "threshold " << c.threshold;
            // Glow is added to the picture, so the box itself may get brighter but not darker.
            EXPECT_GE(Pixel(kWidth / 2, kHeight / 2).x, inside.x) << "threshold " << c.threshold;
        } else {
            ExpectNear(beside, glm::ivec4(0, 0, 0, 255), "no glow");
            ExpectNear(Pixel(kWidth / 2, kHeight / 2), inside, "box as drawn");
        }
    }
    // Brighter than the threshold by more, it glows more.
    bloom->SetEnabled(true);
    // Strength is still 1 from the last case; the enabled flag was off there and had to be put
    // back.
    bloom->SetThreshold(0.3f);
    Frames(1);
    const int dim = Pixel(near, kHeight / 2).x;
    // White raises the part above the threshold from 0.5 - 0.3 = 0.2 to 1.0 - 0.3 = 0.7, so the
    // same pixel beside the box must gain clearly.
    box->GetComponent<MeshRenderer>()->SharedMaterial()->SetColor(glm::vec4(1.0f));
    Frames(1);
    EXPECT_GT(Pixel(near, kHeight / 2).x, dim + 10);
}

// For draw lists seen through a flat camera, where places can be written as pixel offsets from the
// centre of the picture.
class UiRenderTest : public RenderTest {
protected:
    // An orthographic camera on the UI layer: one world unit a pixel, centred.
    void MakeUiCamera()
    {
        auto object = Object::Create("ui camera");
        object->SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        auto camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The size is half the height of the view: 60 units up and 60 down fill the 120 pixels,
        // which makes one unit one pixel.
        camera->SetOrthographicSize(kHeight / 2.0f);
        camera->SetClearFlags(ClearFlags::Color);
        camera->SetBackgroundColor(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
        camera->SetLayers({"UI"});
    }

    // Takes half the side, so 50 gives a square 100 units wide. Corners and texture coordinates go
    // round in the same order from the lower left and must stay paired.
    static void AddSquare(DrawBatch& batch, float half, glm::u8vec4 color)
    {
        const glm::vec3 corners[4] = {{-half, -half, 0}, {-half, half, 0}, {half, half, 0}, {half, -half, 0}};
        const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        DrawList::AddQuad(batch, corners, uvs, color);
    }

    // Screen pixel (from the top-left) of a UI point.
    static glm::ivec2 At(float x, float y)
    {
        // World y grows upwards and picture rows grow downwards, so y is subtracted: (28, 18)
        // becomes pixel (108, 42).
        return glm::ivec2(kWidth / 2 + static_cast<int>(x), kHeight / 2 - static_cast<int>(y));
    }
};

TEST_F(UiRenderTest, ClipRectangleCutsABatchInItsOwnSpace)
{
    MakeUiCamera();
    auto list = std::make_shared<DrawList>();
    auto& batch = list->AddBatch(nullptr, 0);
    // The square is larger than the clip rectangle on every side, so each edge found below is made
    // by the clip and not by the square.
    AddSquare(batch, 50.0f, glm::u8vec4(255, 255, 255, 255));
    // The panel sits 10 pixels right; its clip rectangle is in its own space.
    batch.toWorld = glm::translate(glm::mat4(1.0f), glm::vec3(10.0f, 0.0f, 0.0f));
    // Moved 10 to the right, the clip covers x from -10 to 30 on screen. That is why 28 is drawn
    // and -12 is not; a clip in world space would give the opposite for both.
    batch.clip = glm::vec4(-20.0f, -20.0f, 20.0f, 20.0f);
    DrawQueue::Submit(list);
    Frames(1);
    const struct {
        float x;
        float y;
        bool drawn;
    } cases[] = {
        {10, 0, true},  {-8, 0, true},   {28, 18, true},   {-12, 0, false},
        {32, 0, false}, {10, 25, false}, {10, -25, false},
    };
    for (const auto& c : cases) {
        const auto at = At(c.x, c.y);
        const int expected = c.drawn ? 255 : 0;
        EXPECT_NEAR(Pixel(at.x, at.y).x, expected, 3) << "at " << c.x << ", " << c.y;
    }
}

TEST_F(UiRenderTest, HigherDepthDrawsOverAndUnchangedListsAreNotSentAgain)
{
    MakeUiCamera();
    auto list = std::make_shared<DrawList>();
    // Submitted first but deeper: drawn last.
    AddSquare(list->AddBatch(nullptr, 5), 10.0f, glm::u8vec4(0, 0, 255, 255));
    AddSquare(list->AddBatch(nullptr, 1), 30.0f, glm::u8vec4(255, 0, 0, 255));
    DrawQueue::Submit(list);
    Frames(1);
    ExpectNear(Pixel(At(0, 0).x, At(0, 0).y), glm::ivec4(0, 0, 255, 255), "centre");
    // The point at 20 lies outside the blue square, which ends at 10, and inside the red one,
    // which ends at 30.
    ExpectNear(Pixel(At(20, 0).x, At(20, 0).y), glm::ivec4(255, 0, 0, 255), "ring");

    // Read after the first frame, so the first sending of the list is already counted.
    const int uploads = Graphics::Uploads();
    // The list is submitted each time, as it must be to show, but its unchanged vertices are not
    // sent to the GPU again.
    for (int i = 0; i < 3; ++i) {
        DrawQueue::Submit(list);
        Frames(1);
    }
    EXPECT_EQ(Graphics::Uploads(), uploads);
    ExpectNear(Pixel(At(20, 0).x, At(20, 0).y), glm::ivec4(255, 0, 0, 255), "still drawn");

    // A second draw in the same frame, as a screenshot makes, draws the frame's lists again.
    Graphics::DrawFrame();
    ExpectNear(Pixel(At(20, 0).x, At(20, 0).y), glm::ivec4(255, 0, 0, 255), "drawn again");

    // A list that is not submitted in a frame is not drawn in it.
    Frames(1);
    ExpectNear(Pixel(At(20, 0).x, At(20, 0).y), glm::ivec4(0, 0, 0, 255), "not submitted");

    // After a direct edit of the vertices the list is marked as changed. The next frame then sends
    // it once, one upload for both of its batches.
    list->Batches()[1].vertices[0].color = glm::u8vec4(0, 255, 0, 255);
    list->MarkChanged();
    DrawQueue::Submit(list);
    Frames(1);
    EXPECT_EQ(Graphics::Uploads(), uploads + 1);
}

TEST_F(RenderTest, WorldBatchesAreTurnedAndHiddenBehindMeshes)
{
    MakeCamera(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    auto list = std::make_shared<DrawList>();
    // The layer is named because this camera draws Default, while batches added without a layer
    // are the ones the UI camera shows.
    auto& batch = list->AddBatch(nullptr, 0, "Default");
    // On the batch's right; turned about its y axis it shows on the left.
    const glm::vec3 corners[4] = {{0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {1.5f, 0.5f, 0}, {1.5f, -0.5f, 0}};
    const glm::vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    DrawList::AddQuad(batch, corners, uvs, glm::u8vec4(255, 255, 255, 255));
    // Half a turn about y negates x, so corners from 0.5 to 1.5 land at -1.5 to -0.5, around the
    // left sample point.
    batch.turn180 = true;
    // The sample columns come from the camera's own projection. Only x is used, so the differing
    // direction of y does not matter here.
    const int left = Camera::Main()->WorldToScreenPoint(glm::vec3(-1.0f, 0.0f, 0.0f)).x;
    const int right = Camera::Main()->WorldToScreenPoint(glm::vec3(1.0f, 0.0f, 0.0f)).x;
    DrawQueue::Submit(list);
    Frames(1);
    ExpectNear(Pixel(left, kHeight / 2), glm::ivec4(255, 255, 255, 255), "turned to the left");
    ExpectNear(Pixel(right, kHeight / 2), glm::ivec4(0, 0, 0, 255), "nothing on the right");

    auto box =
        MakeBox(glm::vec3(-1.0f, 0.0f, -2.0f), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f), "Default", Shading::Unlit);
    box->SetLocalScale(glm::vec3(0.5f));
    DrawQueue::Submit(list);
    Frames(1);
    ExpectNear(Pixel(left, kHeight / 2), glm::ivec4(255, 0, 0, 255), "the box in front hides it");
}

TEST_F(RenderTest, SkinnedMeshFollowsItsBone)
{
    MakeCamera(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    auto figure = Object::Create("figure");
    auto bone = Object::Create("bone", figure);
    auto mesh = Shared<Mesh>::Make();
    mesh->Append(*Mesh::Box(glm::vec3(1.0f)), glm::mat4(1.0f), 0);
    // Bound with the bone at the origin.
    mesh->SetBindPoses({glm::mat4(1.0f)});
    auto renderer = figure->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // Bones and bind poses are matched by index, so this list needs one entry for the single pose
    // set above.
    renderer->SetBones({bone});
    auto material = Shared<Material>::Make(Shading::Unlit);
    material->SetColor(glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
    renderer->SetSharedMaterial(material);

    Frames(1);
    ExpectNear(Pixel(kWidth / 2, kHeight / 2), glm::ivec4(255, 255, 0, 255), "at the bone");
    // Only the bone moves. The figure that carries the renderer stays at the origin, so a box that
    // leaves the centre must be following the bone.
    bone->SetLocalPosition(glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(1);
    ExpectNear(Pixel(kWidth / 2, kHeight / 2), glm::ivec4(0, 0, 0, 255), "bone moved away");
    // Two units right at five units away: about 45 pixels right of centre here.
    const auto seen = Camera::Main()->WorldToScreenPoint(glm::vec3(2.0f, 0.0f, 0.0f));
    // WorldToScreenPoint counts y from the bottom and Pixel from the top, so the row is turned
    // over: 60 from below is row 120 - 1 - 60 = 59.
    ExpectNear(Pixel(static_cast<int>(seen.x), kHeight - 1 - static_cast<int>(seen.y)),
               glm::ivec4(255, 255, 0, 255), "followed the bone");
}

TEST_F(RenderTest, ReadPixelsGivesThePictureAsPng)
{
    // The window is open but no frame has been drawn yet, so reading must give an error and not an
    // empty picture.
    EXPECT_FALSE(Window::ReadPixels().Ok());
    MakeCamera(glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    Frames(1);
    auto png = Window::ReadPixels();
    ASSERT_TRUE(png.Ok()) << png.Error();
    auto decoded = Texture::FromPng(png.Value(), "frame");
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    EXPECT_EQ(decoded.Value()->Width(), kWidth);
    EXPECT_EQ(decoded.Value()->Height(), kHeight);
    // Channels come back as 0 to 1; adding 0.5 after the scaling makes the cut to int round to the
    // nearest. PNG loses nothing and each channel is 0 or full, so the match can be exact.
    EXPECT_EQ(glm::ivec4(decoded.Value()->PixelAt(3, 3) * 255.0f + 0.5f), glm::ivec4(255, 0, 255, 255));
}

TEST_F(RenderTest, ReopenedWindowDrawsAgain)
{
    MakeCamera(glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    Frames(1);
    Window::Close();
    EXPECT_FALSE(Window::IsOpen());
    EXPECT_FALSE(Window::ReadPixels().Ok()) << "nothing to read without a window";
    // The camera was made before the window closed and is not made again, so drawing has to work
    // in the new context with the old scene. The size stays the same because Pixel checks it.
    ASSERT_TRUE(Window::Open("again", kWidth, kHeight).Ok());
    Frames(1);
    ExpectNear(Pixel(5, 5), glm::ivec4(0, 255, 0, 255), "after reopening");
}

// A plain test without the fixture, since RenderTest's SetUp would name a driver and open a
// window.
TEST(WindowTest, WithoutADisplayOpeningFailsWithOneClearLine)
{
    // Put back afterwards, for the cases that share this process.
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name)) {
            // The value is copied into a string before the variable is removed, as the pointer
            // from getenv may not outlive that. A variable that was not set is not saved and so
            // does not come back as an empty one.
            saved.emplace_back(name, value);
        }
        ::unsetenv(name);
    }
    auto opened = Window::Open("nowhere", kWidth, kHeight);
    for (const auto& [name, value] : saved) {
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The checks wait until the environment is restored, because a failed ASSERT leaves the test
    // at once and would strip the variables for later tests.
    ASSERT_FALSE(opened.Ok());
    EXPECT_NE(opened.Error().find("no display"), std::string::npos) << opened.Error();
    EXPECT_EQ(opened.Error().find('\n'), std::string::npos) << "one line";
    EXPECT_FALSE(Window::IsOpen());
}

} // namespace

TEST_F(RenderTest, WithDrawingEachFrameOffOnlyAFrameAskedForIsDrawn)
{
    auto camera = MakeCamera(glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    const glm::ivec4 red(255, 0, 0, 255);
    Graphics::SetDrawEachFrame(false);
    // These frames step the world only. Nothing has been drawn since the window opened, so there
    // is no last picture at all.
    Frames(3);
    int width = 0;
    int height = 0;
    EXPECT_TRUE(Graphics::LastFrame(width, height).empty()) << "stepped frames draw nothing";

    Graphics::DrawFrame();
    ExpectNear(Pixel(2, 2), red, "asked for");
    // The new colour must not show yet: the frame that follows is stepped without drawing, and the
    // last picture stays red.
    camera->SetBackgroundColor(glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    Frames(1);
    ExpectNear(Pixel(2, 2), red, "the picture asked for stays");

    // The switch is static, so leaving it off could reach tests that run later in the same
    // process.
    Graphics::SetDrawEachFrame(true);
    Frames(1);
    ExpectNear(Pixel(2, 2), glm::ivec4(0, 0, 255, 255), "drawn again each frame");
}
