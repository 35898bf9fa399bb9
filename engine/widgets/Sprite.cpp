/*
 * Draws one named atlas picture into a widget's rectangle as quads. The setters store a value and
 * call MarkChanged only when it really differs, so repeated calls with the same value cost
 * nothing. Fill then reads that state: it picks a texture and uv rectangle, emits geometry for the
 * sprite type, and finally mirrors what it added. Atlas lookups are made by name at each use
 * rather than cached, so a changed name or atlas takes effect at the next lookup. Sizing shares
 * the same lookup and falls back to small defaults when the name is unknown.
 */
#include "engine/widgets/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

ENGINE_DESCRIBE(engine::Sprite, FIELD(m_atlas), FIELD(m_spriteName), FIELD(m_type), FIELD(m_fillDirection),
                FIELD(m_fillAmount), FIELD(m_invert), FIELD(m_flip), FIELD(m_quarterTurns), FIELD(m_material),
                METHOD(SetSpriteName), METHOD(SetFillAmount))

namespace engine {

namespace {

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// A triangle as a quad whose last two corners coincide.
void AddTriangle(WidgetGeometry& out, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 rect, glm::vec4 uv,
                 glm::u8vec4 color)
{
    // Maps a point to the uv at the same fraction of the rectangle, so a cut shape shows the
    // picture undistorted. With rect x from 0 to 100 and uv x from 0.25 to 0.75, a point at x = 50
    // gets 0.5.
    auto uvAt = [&](glm::vec2 p) {
        return glm::vec2{Lerp(uv.x, uv.z, (p.x - rect.x) / (rect.z - rect.x)),
                         Lerp(uv.y, uv.w, (p.y - rect.y) / (rect.w - rect.y))};
    };
    glm::vec3 corners[4] = {{a, 0.0f}, {b, 0.0f}, {c, 0.0f}, {c, 0.0f}};
    glm::vec2 uvs[4] = {uvAt(a), uvAt(b), uvAt(c), uvAt(c)};
    out.AddQuad(corners, uvs, color);
}

} // namespace

void Sprite::SetAtlas(Shared<Atlas> atlas)
{
    if (atlas != m_atlas) {
        m_atlas = std::move(atlas);
        MarkChanged();
    }
}

void Sprite::SetSpriteName(std::string name)
{
    if (name != m_spriteName) {
        m_spriteName = std::move(name);
        MarkChanged();
    }
}

Shared<Atlas> Sprite::GetAtlas() const
{
    // The fallback can be empty as well, so callers here test the result before using it.
    return m_atlas ? m_atlas : Atlas::Default();
}

const AtlasSprite* Sprite::AtlasEntry() const
{
    auto atlas = GetAtlas();
    return atlas ? atlas->Find(m_spriteName) : nullptr;
}

void Sprite::SetType(SpriteType type)
{
    if (type != m_type) {
        m_type = type;
        MarkChanged();
    }
}

void Sprite::SetFillDirection(FillDirection direction)
{
    if (direction != m_fillDirection) {
        m_fillDirection = direction;
        MarkChanged();
    }
}

void Sprite::SetFillAmount(float amount)
{
    // Clamped before the comparison, so setting 1.5 on a sprite already at 1 is not a change.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount != m_fillAmount) {
        m_fillAmount = amount;
        MarkChanged();
    }
}

void Sprite::SetInvert(bool invert)
{
    if (invert != m_invert) {
        m_invert = invert;
        MarkChanged();
    }
}

void Sprite::SetFlip(Flip flip)
{
    if (flip != m_flip) {
        m_flip = flip;
        MarkChanged();
    }
}

void Sprite::SetQuarterTurns(int turns)
{
    // The remainder keeps the sign of its left operand, so 4 is added to bring negatives into
    // range: -1 becomes 3, and 5 becomes 1. Fill uses the result in an array index and needs it to
    // be non-negative.
    turns = ((turns % 4) + 4) % 4;
    if (turns != m_quarterTurns) {
        m_quarterTurns = turns;
        MarkChanged();
    }
}

void Sprite::SetMaterialOverride(Shared<Material> material)
{
    if (material != m_material) {
        m_material = std::move(material);
        MarkChanged();
    }
}

void Sprite::MakePixelPerfect()
{
    Widget::MakePixelPerfect();
    const AtlasSprite* entry = AtlasEntry();
    if (!entry) {
        return;
    }
    // Padding counts towards the natural size: a 30 pixel entry with 1 pixel of padding on each
    // side makes the widget 32 wide.
    int width = entry->width + entry->paddingLeft + entry->paddingRight;
    int height = entry->height + entry->paddingBottom + entry->paddingTop;
    // With borders of 12 and 12, a sliced sprite 10 wide grows to 24, while one 80 wide stays at
    // 80. A tiled sprite has no border minimum, because MinWidth and MinHeight look at borders for
    // the sliced type only.
    if (m_type == SpriteType::Sliced || m_type == SpriteType::Tiled) {
        // Stretched kinds keep a larger size; they only grow to fit their borders.
        SetSize(std::max(Width(), MinWidth()), std::max(Height(), MinHeight()));
        return;
    }
    // An odd number of quarter turns lays the picture on its side, so the widget takes the swapped
    // size.
    if (m_quarterTurns % 2 == 1) {
        std::swap(width, height);
    }
    SetSize(width, height);
}

int Sprite::MinWidth() const
{
    // The lookup is skipped for the other types, which, like an unknown name, get the plain
    // minimum of 2.
    const AtlasSprite* entry = m_type == SpriteType::Sliced ? AtlasEntry() : nullptr;
    return entry ? std::max(2, entry->borderLeft + entry->borderRight) : 2;
}

int Sprite::MinHeight() const
{
    const AtlasSprite* entry = m_type == SpriteType::Sliced ? AtlasEntry() : nullptr;
    return entry ? std::max(2, entry->borderBottom + entry->borderTop) : 2;
}

void Sprite::Fill(WidgetGeometry& out, glm::u8vec4 color)
{
    // The atlas is held for the whole call because the entry, its uv rectangle and the texture
    // must all come from the same one.
    auto atlas = GetAtlas();
    const AtlasSprite* entry = atlas ? atlas->Find(m_spriteName) : nullptr;
    glm::vec4 rect = LocalRect();
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
    if (m_material) {
        // The override's colour tints the widget's own, as its shader would.
        color = ToColor32(FromColor32(color) * m_material->Color());
    }
    // The texture and the uv rectangle are chosen separately. A known sprite name keeps its atlas
    // uv even when the material supplies the texture; with an unknown name the material's texture
    // is shown whole, from 0 to 1.
    if (m_material && m_material->MainTexture()) {
        out.texture = m_material->MainTexture();
    } else if (atlas) {
        out.texture = atlas->GetTexture();
    }
    if (entry) {
        uv = atlas->UvRect(*entry);
    } else if (!m_material || !m_material->MainTexture()) {
        // A sprite without a picture draws nothing rather than a white box, and a
        // material that only tints has nothing of its own to draw either.
        return;
    }
    // The output may already hold vertices from elsewhere. Remembering where this sprite's begin
    // keeps the flip at the end from moving the others.
    const std::size_t first = out.vertices.size();
    SpriteType type = m_type;
    // The sliced case uses the entry and the texture without checking them, so this fallback must
    // come first. Only the local copy changes; the stored type stays as set.
    if (type == SpriteType::Sliced && (!entry || !entry->HasBorder() || !out.texture)) {
        type = SpriteType::Simple;
    }
    switch (type) {
    case SpriteType::Simple: {
        // Corners run bottom-left, top-left, top-right, bottom-right. The uv list must follow the
        // same order, since they are paired by index.
        glm::vec3 corners[4] = {
            {rect.x, rect.y, 0}, {rect.x, rect.w, 0}, {rect.z, rect.w, 0}, {rect.z, rect.y, 0}};
        glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
        // A quarter turn moves each corner's picture one corner on.
        glm::vec2 turned[4];
        for (int i = 0; i < 4; ++i) {
            turned[(i + m_quarterTurns) % 4] = uvs[i];
        }
        out.AddQuad(corners, turned, color);
        break;
    }
    case SpriteType::Sliced: {
        float texWidth = static_cast<float>(out.texture->Width());
        float texHeight = static_cast<float>(out.texture->Height());
        float left = static_cast<float>(entry->borderLeft);
        float right = static_cast<float>(entry->borderRight);
        float bottom = static_cast<float>(entry->borderBottom);
        float top = static_cast<float>(entry->borderTop);
        // Borders shrink together when the widget is smaller than they are.
        float shrinkX = std::min(1.0f, (rect.z - rect.x) / std::max(1.0f, left + right));
        // Borders of 20 and 20 in a height of 30 give 30 / 40 = 0.75, so each is drawn 15 high and
        // the middle vanishes. The inner maximum avoids dividing by zero when there are no
        // borders.
        float shrinkY = std::min(1.0f, (rect.w - rect.y) / std::max(1.0f, bottom + top));
        float xs[4] = {rect.x, rect.x + left * shrinkX, rect.z - right * shrinkX, rect.z};
        float ys[4] = {rect.y, rect.y + bottom * shrinkY, rect.w - top * shrinkY, rect.w};
        // The uv insets use the full border size, not the shrunk one, so a small widget squeezes
        // its borders instead of cropping them. An 8 pixel border in a 256 pixel texture is an
        // inset of 0.03125.
        float us[4] = {uv.x, uv.x + left / texWidth, uv.z - right / texWidth, uv.z};
        float vs[4] = {uv.y, uv.y + bottom / texHeight, uv.w - top / texHeight, uv.w};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // Cells without area come from a missing border or from a middle that the borders
                // have used up.
                if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                    continue;
                }
                out.AddQuad({xs[column], ys[row], xs[column + 1], ys[row + 1]},
                            {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
            }
        }
        break;
    }
    case SpriteType::Tiled: {
        // Without an entry one tile is as large as the widget, so the texture is drawn once.
        float tileWidth = entry ? static_cast<float>(entry->width) : rect.z - rect.x;
        float tileHeight = entry ? static_cast<float>(entry->height) : rect.w - rect.y;
        // The small tolerance stops rounding in the running sum from adding a sliver of a tile at
        // the far edge.
        for (float y = rect.y; y < rect.w - 0.01f; y += tileHeight) {
            for (float x = rect.x; x < rect.z - 0.01f; x += tileWidth) {
                // Tiles at the far edges are clipped, and their uv is shortened by the same
                // fraction. A width of 100 with 40 pixel tiles gives tiles at 0, 40 and 80; the
                // last is 20 wide and shows the left half of the picture.
                float x1 = std::min(x + tileWidth, rect.z);
                float y1 = std::min(y + tileHeight, rect.w);
                out.AddQuad({x, y, x1, y1},
                            {uv.x, uv.y, Lerp(uv.x, uv.z, (x1 - x) / tileWidth),
                             Lerp(uv.y, uv.w, (y1 - y) / tileHeight)},
                            color);
            }
        }
        break;
    }
    case SpriteType::Filled: {
        const float amount = m_fillAmount;
        if (amount <= 0.0f) {
            break;
        }
        if (m_fillDirection == FillDirection::Horizontal || m_fillDirection == FillDirection::Vertical) {
            glm::vec4 box = rect;
            glm::vec4 part = uv;
            if (m_fillDirection == FillDirection::Horizontal) {
                // The inverted fill keeps the right edge fixed and moves the left one: from 0 to
                // 100 with an amount of 0.25, the box starts at 75. The uv edge moves by the same
                // fraction, so the picture is cut, not squeezed.
                if (m_invert) {
                    box.x = Lerp(rect.z, rect.x, amount);
                    part.x = Lerp(uv.z, uv.x, amount);
                } else {
                    box.z = Lerp(rect.x, rect.z, amount);
                    part.z = Lerp(uv.x, uv.z, amount);
                }
            } else if (m_invert) {
                box.y = Lerp(rect.w, rect.y, amount);
                part.y = Lerp(uv.w, uv.y, amount);
            } else {
                box.w = Lerp(rect.y, rect.w, amount);
                part.w = Lerp(uv.y, uv.w, amount);
            }
            out.AddQuad(box, part, color);
            break;
        }
        // Radial fills sweep clockwise from the top (radial 90 from the left edge
        // about the bottom-left corner, radial 180 from the left about the bottom).
        glm::vec2 center{(rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f};
        float startAngle = 0.0f;
        float sweep = 360.0f;
        if (m_fillDirection == FillDirection::Radial90) {
            center = {rect.x, rect.y};
            startAngle = -90.0f;
            sweep = 90.0f;
        } else if (m_fillDirection == FillDirection::Radial180) {
            center = {(rect.x + rect.z) * 0.5f, rect.y};
            startAngle = -90.0f;
            sweep = 180.0f;
        }
        // Inverting moves the covered span to the far end of the sweep. Radial 180 at half covers
        // -90 to 0 degrees, the left half; inverted it starts at -90 + 180 - 90 = 0 and covers the
        // right half.
        float span = sweep * amount;
        float from = m_invert ? startAngle + sweep - span : startAngle;
        // The rectangle's edge in a direction (degrees clockwise from up).
        auto edgePoint = [&](float degrees) {
            float radians = degrees * std::numbers::pi_v<float> / 180.0f;
            glm::vec2 direction{std::sin(radians), std::cos(radians)};
            float reach = 1e9f;
            if (std::abs(direction.x) > 1e-6f) {
                float edge = direction.x > 0.0f ? rect.z : rect.x;
                reach = std::min(reach, (edge - center.x) / direction.x);
            }
            // The threshold matters at right angles, where the cosine comes out tiny rather than
            // zero. For radial 180 at -90 degrees the centre lies on the bottom edge, so without
            // it the distance would be 0 and the point would collapse onto the centre.
            if (std::abs(direction.y) > 1e-6f) {
                float edge = direction.y > 0.0f ? rect.w : rect.y;
                reach = std::min(reach, (edge - center.y) / direction.y);
            }
            return center + direction * std::max(0.0f, reach);
        };
        // Split the sweep at the corner directions so every piece is a triangle.
        std::vector<float> cuts{from};
        const glm::vec2 cornerPoints[4] = {
            {rect.z, rect.w}, {rect.z, rect.y}, {rect.x, rect.y}, {rect.x, rect.w}};
        for (const auto& point : cornerPoints) {
            glm::vec2 offset = point - center;
            // A corner lying on the centre has no direction to cut at.
            if (glm::length(offset) < 1e-4f) {
                continue;
            }
            // The arguments are swapped from the usual y, x order to measure clockwise from up, as
            // edgePoint does: an offset pointing right gives 90.
            float angle = std::atan2(offset.x, offset.y) * 180.0f / std::numbers::pi_v<float>;
            // The arctangent gives -180 to 180, but a full sweep runs to 360, so whole turns are
            // tried as well: the top-left corner of a square at -45 is found at 315. The strict
            // comparisons leave out corners that coincide with either end, which would only add
            // empty triangles.
            for (float turn = -720.0f; turn <= 720.0f; turn += 360.0f) {
                if (angle + turn > from && angle + turn < from + span) {
                    cuts.push_back(angle + turn);
                }
            }
        }
        cuts.push_back(from + span);
        std::sort(cuts.begin(), cuts.end());
        // Each neighbouring pair of cuts makes one triangle. A square with radial 360 at half has
        // cuts at 0, 45, 135 and 180, so three triangles.
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            AddTriangle(out, center, edgePoint(cuts[i]), edgePoint(cuts[i + 1]), rect, uv, color);
        }
        break;
    }
    }
    // Mirrors the finished positions about the rectangle's centre and leaves the uv alone, so it
    // works for all types. It also mirrors the fill: a horizontal fill growing from the left shows
    // on the right after a horizontal flip. With the centre at 50, x = 20 moves to 80.
    if (m_flip != Flip::Nothing) {
        float cx = (rect.x + rect.z) * 0.5f;
        float cy = (rect.y + rect.w) * 0.5f;
        for (std::size_t i = first; i < out.vertices.size(); ++i) {
            auto& position = out.vertices[i].position;
            if (m_flip == Flip::Horizontally || m_flip == Flip::Both) {
                position.x = cx * 2.0f - position.x;
            }
            if (m_flip == Flip::Vertically || m_flip == Flip::Both) {
                position.y = cy * 2.0f - position.y;
            }
        }
    }
}

} // namespace engine
