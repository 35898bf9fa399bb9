/*
 * Paints the pieces of a skin from their JSON descriptions and packs them into one picture with a
 * sprite list. BuildSkinAtlas reads the file, has PaintPiece draw each entry on a canvas of its
 * own, places the canvases on shelves and copies them into a shared pixel buffer. Icons and
 * letters take a further path, from font coverage through an optional thickening to a distance
 * field that is filled like the other shapes. Errors travel up as results, and each level adds the
 * piece or file they belong to.
 */
#include "tools/pack/Atlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/io/Files.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "tools/pack/AtlasPainter.h"

namespace solvane::pack {

namespace {

using engine::Failure;
using engine::Json;

// Applied on each side, so two neighbouring pictures lie four pixels apart.
constexpr int kPadding = 2;

// A painted piece waiting for its place. The border is the same on all four sides, and 0 means the
// piece is not sliced.
struct Piece {
    std::string name;
    Canvas canvas{1, 1};
    int border = 0;
};

// Text that does not parse as a number gives the fallback, with no error. Color is stricter and
// reports text it cannot read.
float Number(const Json& node, float fallback)
{
    auto value = engine::TryParseFloat(node.Text());
    return value ? *value : fallback;
}

engine::Result<glm::vec4> Color(const Json& node, glm::vec4 fallback, const std::string& piece)
{
    if (node.IsEmpty()) {
        return fallback;
    }
    glm::vec4 color = HexColor(node.Text());
    // HexColor marks bad text with negative channels, which cannot be mistaken for a colour, as
    // real channels run from 0 to 1.
    if (color.x < 0.0f) {
        return Failure("skin piece \"" + piece + "\": \"" + node.Text() + "\" is not a colour");
    }
    return color;
}

// The coverage of an icon glyph, centred on a canvas of this size.
std::vector<float> GlyphMask(char32_t codePoint, int pixelSize, int width, int height)
{
    std::vector<float> mask(static_cast<std::size_t>(width * height), 0.0f);
    auto& font = *engine::Font::Default();
    const engine::Glyph glyph = font.GetGlyph(codePoint, pixelSize);
    const auto& texture = font.AtlasTexture();
    // Negative when the glyph is larger than the canvas. A glyph 26 wide on a canvas of 20 gives
    // -3, and the bounds check below drops three columns on either side.
    const int left = (width - glyph.width) / 2;
    const int top = (height - glyph.height) / 2;
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            int tx = x + left;
            int ty = y + top;
            if (tx < 0 || ty < 0 || tx >= width || ty >= height) {
                continue;
            }
            // The glyph atlas is stored bottom row first.
            glm::vec4 texel = texture->PixelAt(glyph.atlasX + x, texture->Height() - 1 - (glyph.atlasY + y));
            // Only the alpha of the font texture is used; the colour comes later from the fill.
            mask[static_cast<std::size_t>(ty * width + tx)] = texel.w;
        }
    }
    return mask;
}

// Thickens a mask: each pixel takes the highest coverage found within the radius. The result goes
// to a separate buffer, because growing in place would let already thickened pixels spread
// further. The + 1 in the distance test rounds the disc outwards: radius 1 accepts the diagonals
// (1 + 1 <= 2), while radius 2 accepts (1, 2) but not the corner (2, 2).
std::vector<float> Dilate(const std::vector<float>& mask, int width, int height, int radius)
{
    std::vector<float> out(mask.size(), 0.0f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0.0f;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    int sx = x + dx;
                    int sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= width || sy >= height ||
                        dx * dx + dy * dy > radius * radius + 1) {
                        continue;
                    }
                    best = std::max(best, mask[static_cast<std::size_t>(sy * width + sx)]);
                }
            }
            out[static_cast<std::size_t>(y * width + x)] = best;
        }
    }
    return out;
}

engine::Status PaintGlyph(Canvas& canvas, const Json& drawing, const std::string& name, float size,
                          glm::vec2 offset = glm::vec2(0.0f))
{
    // A "letter" draws a character of the text font (digits and signs of damage
    // numbers); a "glyph" names an icon of the icon font.
    const std::string& letter = drawing["letter"].Text();
    // Only a letter of exactly one byte counts; otherwise the icon name is looked up. The cast
    // through unsigned char keeps a byte above 127 from becoming a huge code point where char is
    // signed.
    char32_t code = letter.size() == 1 ? static_cast<char32_t>(static_cast<unsigned char>(letter[0]))
                                       : engine::Font::IconCodePoint(drawing["glyph"].Text());
    if (code == 0) {
        return Failure("skin piece \"" + name + "\": the icon font has no glyph \"" +
                       drawing["glyph"].Text() + "\"");
    }
    auto top = Color(drawing["glyphFill"][0], glm::vec4(1.0f), name);
    auto bottom = Color(drawing["glyphFill"][1], glm::vec4(1.0f), name);
    auto outline = Color(drawing["outline"], glm::vec4(0.0f), name);
    // All three colours are checked before a value is read or a pixel drawn; the first error in
    // this order is the one reported.
    if (!top || !bottom || !outline) {
        return Failure(!top ? top.Error() : !bottom ? bottom.Error() : outline.Error());
    }
    auto mask = GlyphMask(code, static_cast<int>(size), canvas.width, canvas.height);
    int outlineWidth = static_cast<int>(Number(drawing["outlineWidth"], 0.0f));
    // Painted from back to front: shadow, outline, then the glyph itself over the middle of the
    // outline. Without an outline width there is no shadow either.
    if (outlineWidth > 0) {
        auto thick = Dilate(mask, canvas.width, canvas.height, outlineWidth);
        auto shape = Mask(thick, canvas.width, canvas.height, offset);
        Shadow(canvas, shape, {0.0f, 2.0f}, 3.0f, {0.0f, 0.0f, 0.0f, 0.45f});
        Fill(canvas, shape, [&](glm::vec2) { return outline.Value(); });
    }
    auto shape = Mask(mask, canvas.width, canvas.height, offset);
    // The gradient spans the glyph's own height, centred on the canvas: size 70 on a canvas 100
    // high runs from 15 to 85.
    float y0 = (static_cast<float>(canvas.height) - size) * 0.5f;
    Fill(canvas, shape, Vertical(top.Value(), bottom.Value(), y0, y0 + size));
    return {};
}

// Draws one entry of the skin. Sizes and colours are checked first, then the body is built up in
// layers, and the glyph or letter goes on top. An "icon" has no body, only its glyph.
engine::Result<Piece> PaintPiece(const Json& drawing)
{
    Piece piece;
    piece.name = drawing["name"].Text();
    const std::string& kind = drawing["kind"].Text();
    const int width = static_cast<int>(Number(drawing["w"], 0.0f));
    const int height = static_cast<int>(Number(drawing["h"], 0.0f));
    // Checked before the canvas is made, so its size is always from 1 to 1024 each way.
    if (piece.name.empty() || width <= 0 || height <= 0 || width > 1024 || height > 1024) {
        return Failure("skin piece \"" + piece.name + "\" needs a name and a size from 1 to 1024");
    }
    piece.canvas = Canvas(width, height);
    Canvas& canvas = piece.canvas;

    auto fillTop = Color(drawing["fill"][0], glm::vec4(1.0f), piece.name);
    // The lower colour defaults to the upper one, so a single entry gives a flat fill. The upper
    // colour may have failed to parse, so its value is read only after a test; the loop below
    // reports the failure.
    auto fillBottom = Color(drawing["fill"][1], fillTop ? fillTop.Value() : glm::vec4(1.0f), piece.name);
    auto stroke = Color(drawing["stroke"], glm::vec4(0.0f), piece.name);
    auto highlight = Color(drawing["highlight"], glm::vec4(0.0f), piece.name);
    auto shadowColor = Color(drawing["shadow"]["color"], glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), piece.name);
    auto insetColor = Color(drawing["insetColor"], glm::vec4(0.0f, 0.0f, 0.0f, 0.6f), piece.name);
    for (const auto* color : {&fillTop, &fillBottom, &stroke, &highlight, &shadowColor, &insetColor}) {
        if (!*color) {
            return Failure(color->Error());
        }
    }

    const bool hasShadow = drawing.Contains("shadow");
    const glm::vec2 shadowOffset{Number(drawing["shadow"]["x"], 0.0f), Number(drawing["shadow"]["y"], 0.0f)};
    const float blur = Number(drawing["shadow"]["blur"], 0.0f);
    // Leaves room for the shadow inside the canvas: blur 6 with offset (0, 3) gives ceil(6 + 3) +
    // 1 = 10 pixels on every side. A "margin" entry counts only when there is no shadow.
    const float margin =
        hasShadow ? std::ceil(blur + std::max(std::abs(shadowOffset.x), std::abs(shadowOffset.y))) + 1.0f
                  : Number(drawing["margin"], 1.0f);

    std::array<float, 4> radii{};
    // An array gives the corners clockwise from the top left, the order RoundedRect reads; a
    // single number serves all four.
    if (drawing["radius"].IsArray()) {
        for (std::size_t i = 0; i < 4; ++i) {
            radii[i] = Number(drawing["radius"][i], 0.0f);
        }
    } else {
        radii.fill(Number(drawing["radius"], 0.0f));
    }
    const glm::vec2 low{margin, margin};
    const glm::vec2 high{static_cast<float>(width) - margin, static_cast<float>(height) - margin};

    // Stays empty for "icon", which is how the layers below are skipped for it.
    Shape shape;
    if (kind == "circle") {
        // Half the shorter side, so the circle fits whatever the proportions of the canvas.
        shape = Circle({width * 0.5f, height * 0.5f}, std::min(high.x - low.x, high.y - low.y) * 0.5f);
    } else if (kind == "box" || kind == "solid") {
        shape = RoundedRect(low, high, radii);
    } else if (kind != "icon") {
        return Failure("skin piece \"" + piece.name + "\": unknown kind \"" + kind + "\"");
    }

    // Writes every pixel right up to the edges, so margin, radius and shadow have no effect on the
    // picture of a "solid" piece.
    if (kind == "solid") {
        for (auto& pixel : canvas.pixels) {
            pixel = fillTop.Value();
        }
    } else if (shape) {
        // The order of the layers matters, as each is blended over the ones before: the shadow
        // lies under the fill, and the stroke comes last to cover the rim.
        if (hasShadow) {
            Shadow(canvas, shape, shadowOffset, blur, shadowColor.Value());
        }
        Fill(canvas, shape, Vertical(fillTop.Value(), fillBottom.Value(), low.y, high.y));
        if (float depth = Number(drawing["inset"], 0.0f); depth > 0.0f) {
            InnerShadow(canvas, shape, depth, insetColor.Value());
        }
        if (float gloss = Number(drawing["gloss"], 0.0f); gloss > 0.0f) {
            Gloss(canvas, shape, low.y, low.y + (high.y - low.y) * 0.55f, gloss);
        }
        // The default highlight has alpha 0, so a piece without one skips this layer.
        if (highlight.Value().w > 0.0f) {
            // A thin light line just inside the top edge.
            auto inner = RoundedRect(low + glm::vec2(1.5f), high - glm::vec2(1.5f), radii);
            auto topOnly = [&, inner](glm::vec2 p) {
                // Below the middle the distance is made so large that Stroke finds no coverage
                // there, which leaves only the upper part of the line.
                return p.y < low.y + (high.y - low.y) * 0.5f ? inner(p) : 1e6f;
            };
            Stroke(canvas, topOnly, 1.2f, highlight.Value());
        }
        if (float strokeWidth = Number(drawing["strokeWidth"], 0.0f); strokeWidth > 0.0f) {
            Stroke(canvas, shape, strokeWidth, stroke.Value());
        }
    }
    if (drawing.Contains("glyph") || drawing.Contains("letter")) {
        // By default 70 % of the shorter side: 42 for a piece of 100 x 60.
        float size = Number(drawing["glyphSize"], static_cast<float>(std::min(width, height)) * 0.7f);
        if (auto painted = PaintGlyph(canvas, drawing, piece.name, size); !painted) {
            return Failure(painted.Error());
        }
    }
    if (drawing["slice"].Text() == "true") {
        float corner = *std::max_element(radii.begin(), radii.end());
        // The border has to take in the margin and the largest corner: margin 10 and radius 12
        // give 24. It is held below half the shorter side, so a piece 40 wide gets 19 and keeps
        // two pixels to stretch.
        piece.border = std::min(static_cast<int>(margin + corner + 2.0f), std::min(width, height) / 2 - 1);
    }
    return piece;
}

} // namespace

engine::Status BuildSkinAtlas(const std::string& skinDirectory, const std::string& outputDirectory,
                              const std::string& name)
{
    const auto source = std::filesystem::path(skinDirectory) / "pieces.json";
    auto bytes = engine::ReadFile(source);
    if (!bytes) {
        return Failure(bytes.Error());
    }
    auto parsed = Json::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.Value().data()), bytes.Value().size()));
    if (!parsed.Ok()) {
        return Failure(source.string() + ": " + parsed.error);
    }
    const Json& root = parsed.tree;
    const int atlasWidth = static_cast<int>(Number(root["width"], 1024.0f));

    std::vector<Piece> pieces;
    for (const Json& drawing : root["pieces"].Items()) {
        // The first piece that fails ends the build, with the file's path put before the piece's
        // message.
        auto piece = PaintPiece(drawing);
        if (!piece) {
            return Failure(source.string() + ": " + piece.Error());
        }
        pieces.push_back(std::move(piece.Value()));
    }
    if (pieces.empty()) {
        return Failure(source.string() + ": the skin has no pieces");
    }

    // Shelves, tallest first; names break ties so the layout never depends on order.
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Sorts indices rather than pieces, so the pieces keep the order of the file and the sprites
    // are added to the atlas in that order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (pieces[a].canvas.height != pieces[b].canvas.height) {
            return pieces[a].canvas.height > pieces[b].canvas.height;
        }
        return pieces[a].name < pieces[b].name;
    });
    std::vector<glm::ivec2> places(pieces.size());
    int x = 0;
    int y = 0;
    int shelf = 0;
    for (std::size_t index : order) {
        const Canvas& canvas = pieces[index].canvas;
        int w = canvas.width + kPadding * 2;
        int h = canvas.height + kPadding * 2;
        // In an atlas 100 wide, pieces 40 and 60 wide need 44 and 64 with padding. 108 does not
        // fit, so the second starts a new shelf. If the first is 30 high, that shelf begins at y =
        // 34.
        if (x + w > atlasWidth) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        // The stored place is the picture's own corner, inside the padding.
        places[index] = {x + kPadding, y + kPadding};
        x += w;
        shelf = std::max(shelf, h);
    }
    int atlasHeight = 1;
    // Rounds up to a power of two, so 300 rows become 512. The last shelf is still open and not
    // yet part of y, hence the sum.
    while (atlasHeight < y + shelf) {
        atlasHeight *= 2;
    }

    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(atlasWidth * atlasHeight * 4), 0);
    // The texture given to the atlas is blank and stays so; the pixels go into the separate buffer
    // that is encoded as the PNG.
    engine::Atlas atlas(name, engine::Shared<engine::Texture>::Make(
                                  atlasWidth, atlasHeight, std::vector<std::uint8_t>(rgba.size(), 0)));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Canvas& canvas = pieces[i].canvas;
        const glm::ivec2 at = places[i];
        // Each picture's edge is repeated into its padding, so filtering never reads a
        // neighbour.
        for (int py = -kPadding; py < canvas.height + kPadding; ++py) {
            for (int px = -kPadding; px < canvas.width + kPadding; ++px) {
                const glm::vec4 color =
                    canvas.At(std::clamp(px, 0, canvas.width - 1), std::clamp(py, 0, canvas.height - 1));
                // Adding a negative px or py stays inside the buffer, because each place is at
                // least the padding away from the left and top edges.
                auto offset = static_cast<std::size_t>(((at.y + py) * atlasWidth + at.x + px) * 4);
                for (int c = 0; c < 4; ++c) {
                    // Clamped before rounding, so a channel slightly out of range cannot wrap
                    // around in a byte. 0.5 becomes 128.
                    rgba[offset + static_cast<std::size_t>(c)] =
                        static_cast<std::uint8_t>(std::lround(std::clamp(color[c], 0.0f, 1.0f) * 255.0f));
                }
            }
        }
        engine::AtlasSprite sprite;
        sprite.name = pieces[i].name;
        // The sprite's rectangle leaves out the padding, so the repeated edge is not part of the
        // picture.
        sprite.x = at.x;
        sprite.y = at.y;
        sprite.width = canvas.width;
        sprite.height = canvas.height;
        sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = pieces[i].border;
        atlas.Add(sprite);
    }

    // Up to here everything happens in memory, so a skin that fails to parse or paint leaves the
    // output directory untouched.
    if (auto made = engine::CreateDirectories(outputDirectory); !made) {
        return made;
    }
    const auto png = engine::EncodePng(atlasWidth, atlasHeight, rgba);
    const auto folder = std::filesystem::path(outputDirectory);
    // The picture goes first: if it cannot be written, the list that refers to it is not written
    // either.
    if (auto written =
            engine::WriteFileAtomic(folder / (name + ".png"), engine::ByteSpan(png.data(), png.size()));
        !written) {
        return written;
    }
    return engine::WriteFileAtomic(folder / (name + ".atlas.json"),
                                   engine::Atlas::ToJson(atlas, name + ".png").ToText(true));
}

} // namespace solvane::pack
