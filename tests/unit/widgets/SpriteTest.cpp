// The quads a sprite builds from its atlas entry: slicing, filling, flipping, turning.
#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetGeometry.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Checks the vertices, texture coordinates, colours and texture that a sprite puts into its
// geometry, without opening a window. SetUp gives every test a fresh sprite of 100 x 60 on a small
// atlas made in code. A test changes the sprite's settings and calls Build, which asks for the
// geometry anew, so each result reflects the settings at that moment. Settings last through a
// test, so the later steps of a test have to undo what earlier ones left behind.
class SpriteTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // A 64 x 64 atlas holding one 32 x 32 picture at (16, 8) with 8-pixel borders.
        m_atlas = Shared<Atlas>::Make("test", Texture::Solid(64, 64, glm::vec4(1.0f)));
        m_atlas->Add({.name = "panel",
                      .x = 16,
                      .y = 8,
                      .width = 32,
                      .height = 32,
                      .borderLeft = 8,
                      .borderBottom = 8,
                      .borderRight = 8,
                      .borderTop = 8});
        m_sprite = MakeObject("sprite")->AddComponent<Sprite>();
        m_sprite->SetAtlas(m_atlas);
        m_sprite->SetSpriteName("panel");
        // The size differs from the picture's 32 x 32 in both directions, so stretching and
        // snapping back can be told apart.
        m_sprite->SetSize(100, 60);
    }

    WidgetGeometry Build()
    {
        WidgetGeometry geometry;
        m_sprite->BuildGeometry(geometry);
        return geometry;
    }

    // The extent of the quads: x0, y0, x1, y1.
    static glm::vec4 Extent(const WidgetGeometry& geometry)
    {
        // The box starts inside out so that the first vertex replaces all four values. Without
        // vertices it stays that way and cannot match an expected extent.
        glm::vec4 box{1e9f, 1e9f, -1e9f, -1e9f};
        for (const auto& vertex : geometry.vertices) {
            box = {std::min(box.x, vertex.position.x), std::min(box.y, vertex.position.y),
                   std::max(box.z, vertex.position.x), std::max(box.w, vertex.position.y)};
        }
        return box;
    }

    Shared<Atlas> m_atlas;
    Ref<Sprite> m_sprite;
};

} // namespace

TEST_F(SpriteTest, SimpleSpriteMapsItsAtlasRectangleAndSnapsToItsPixels)
{
    auto geometry = Build();
    ASSERT_EQ(geometry.QuadCount(), 1);
    EXPECT_EQ(Extent(geometry), glm::vec4(-50, -30, 50, 30));
    // Rows of the picture count from its top; the texture's v from its bottom.
    EXPECT_EQ(geometry.vertices[0].uv, glm::vec2(0.25f, 1.0f - 40.0f / 64.0f));
    // Vertex 0 is the lower left corner and vertex 2 the upper right. Across, 16 / 64 and 48 / 64
    // give 0.25 and 0.75; the picture's rows 8 to 40 become 0.875 at the top and 0.375 at the
    // bottom.
    EXPECT_EQ(geometry.vertices[2].uv, glm::vec2(0.75f, 1.0f - 8.0f / 64.0f));
    m_sprite->MakePixelPerfect();
    EXPECT_EQ(m_sprite->Size(), glm::vec2(32, 32));

    m_sprite->SetSpriteName("missing");
    EXPECT_TRUE(Build().Empty()) << "an unknown name draws nothing";
}

TEST_F(SpriteTest, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle)
{
    m_sprite->SetType(SpriteType::Sliced);
    auto geometry = Build();
    // Three columns by three rows. With borders of 8, the middle piece takes the remaining 84 x 44
    // of the 100 x 60.
    ASSERT_EQ(geometry.QuadCount(), 9);
    const auto& corner = geometry.vertices[0];
    EXPECT_EQ(corner.position, glm::vec3(-50, -30, 0));
    EXPECT_EQ(geometry.vertices[2].position, glm::vec3(-42, -22, 0)) << "the corner piece keeps 8 units";
    // Smaller than its borders, it cannot shrink below them.
    m_sprite->SetSize(4, 4);
    // Two borders of 8 make 16 each way, and the size itself reports the limit, not just the drawn
    // quads.
    EXPECT_EQ(m_sprite->Size(), glm::vec2(16, 16));
}

TEST_F(SpriteTest, FillsCutTheRectangleAndFlipsMirrorIt)
{
    m_sprite->SetType(SpriteType::Filled);
    struct Case {
        FillDirection direction;
        bool invert;
        float amount;
        glm::vec4 extent;
    };
    // A quarter of the width of 100 is 25 units, cut from the left, or from the right when
    // inverted; Vertical fills from the bottom. The radial cases show that the sweep starts at the
    // top and goes clockwise: a quarter covers the upper right, a half the whole right side.
    const Case cases[] = {
        {FillDirection::Horizontal, false, 0.25f, {-50, -30, -25, 30}},
        {FillDirection::Horizontal, true, 0.25f, {25, -30, 50, 30}},
        {FillDirection::Vertical, false, 0.5f, {-50, -30, 50, 0}},
        {FillDirection::Radial360, false, 0.25f, {0, 0, 50, 30}},
        {FillDirection::Radial360, false, 0.5f, {0, -30, 50, 30}},
    };
    // Each case sets direction, inversion and amount, so none depends on the one before.
    for (const auto& c : cases) {
        m_sprite->SetFillDirection(c.direction);
        m_sprite->SetInvert(c.invert);
        m_sprite->SetFillAmount(c.amount);
        const glm::vec4 extent = Extent(Build());
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(extent[i], c.extent[i], 1e-3f) << static_cast<int>(c.direction) << " " << c.amount;
        }
    }
    // Nothing filled means no quads at all, not quads without area.
    m_sprite->SetFillAmount(0.0f);
    EXPECT_TRUE(Build().Empty());

    // The last case left a radial fill, so the straight one is set again. Unflipped, this amount
    // covers -50 to -25; the flip moves the cut to the other side as well as mirroring the
    // picture.
    m_sprite->SetFillDirection(FillDirection::Horizontal);
    m_sprite->SetInvert(false);
    m_sprite->SetFillAmount(0.25f);
    m_sprite->SetFlip(Flip::Horizontally);
    EXPECT_EQ(Extent(Build()), glm::vec4(25, -30, 50, 30));

    // A quarter turn moves the picture's corners one on.
    m_sprite->SetType(SpriteType::Simple);
    // The flip is taken off so that the turn is the only difference between the two builds.
    m_sprite->SetFlip(Flip::Nothing);
    auto straight = Build();
    m_sprite->SetQuarterTurns(1);
    auto turned = Build();
    // The corners stay where they are and only the texture coordinates move: vertex 1 takes those
    // of vertex 0, and vertex 0 wraps round to those of vertex 3.
    EXPECT_EQ(turned.vertices[1].uv, straight.vertices[0].uv);
    EXPECT_EQ(turned.vertices[0].uv, straight.vertices[3].uv);
}

TEST_F(SpriteTest, AMaterialOverrideTintsByItsColourAndKeepsTheAtlasWithoutATexture)
{
    m_sprite->SetColor(glm::vec4(1.0f, 0.5f, 1.0f, 1.0f));
    const auto plain = Build();
    auto grey = Shared<Material>::Make(Shading::Transparent, "grey");
    grey->SetColor(glm::vec4(0.4f, 0.4f, 0.4f, 1.0f));
    m_sprite->SetMaterialOverride(grey);
    const auto tinted = Build();
    ASSERT_EQ(tinted.vertices.size(), plain.vertices.size());
    EXPECT_EQ(tinted.texture, m_atlas->GetTexture()) << "a material without a texture keeps the atlas's";
    for (std::size_t i = 0; i < tinted.vertices.size(); ++i) {
        EXPECT_EQ(tinted.vertices[i].uv, plain.vertices[i].uv);
        // The two colours are multiplied channel by channel, so green becomes 0.5 x 0.4 = 0.2 and
        // the others 0.4.
        EXPECT_EQ(tinted.vertices[i].color, ToColor32(glm::vec4(0.4f, 0.2f, 0.4f, 1.0f))) << i;
    }

    const auto own = Texture::Solid(4, 4, glm::vec4(1.0f));
    grey->SetMainTexture(own);
    // The material has changed since it was set. Clearing the override and setting it again makes
    // the sprite take it up afresh, without counting on it to notice the new texture.
    m_sprite->SetMaterialOverride(nullptr);
    m_sprite->SetMaterialOverride(grey);
    EXPECT_EQ(Build().texture, own) << "a material with a texture draws it";

    m_sprite->SetMaterialOverride(nullptr);
    const auto cleared = Build();
    EXPECT_EQ(cleared.texture, m_atlas->GetTexture());
    EXPECT_EQ(cleared.vertices[0].color, plain.vertices[0].color) << "clearing the override clears its tint";
}

TEST_F(SpriteTest, ATintingMaterialOnASpriteWithoutAPictureDrawsNothing)
{
    auto grey = Shared<Material>::Make(Shading::Transparent, "grey");
    m_sprite->SetSpriteName("missing");
    m_sprite->SetMaterialOverride(grey);
    // The material brings no texture and the name has no rectangle, so falling back to the atlas
    // would leave no part of it to choose.
    EXPECT_TRUE(Build().Empty()) << "not the whole atlas";

    grey->SetMainTexture(Texture::Solid(4, 4, glm::vec4(1.0f)));
    m_sprite->SetMaterialOverride(nullptr);
    m_sprite->SetMaterialOverride(grey);
    EXPECT_FALSE(Build().Empty()) << "a material's own texture still draws";
}

TEST_F(SpriteTest, EightBitColoursReadBackEqual)
{
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
    for (int v = 0; v < 256; ++v) {
        const auto channel = static_cast<std::uint8_t>(v);
        const glm::u8vec4 color{channel, static_cast<std::uint8_t>(255 - v), channel,
                                static_cast<std::uint8_t>(v / 2)};
        // Each level passes through a float and back. A conversion that merely cut off the
        // fraction could come out one too low, so every level is tried, with differing values
        // across the channels.
        m_sprite->SetColor(FromColor32(color));
        ASSERT_EQ(ToColor32(m_sprite->Color()), color) << v;
    }
}

} // namespace widgets_test
