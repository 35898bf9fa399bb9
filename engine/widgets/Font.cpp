/*
 * Renders glyphs through FreeType on demand into an atlas of one alpha byte per pixel, and serves
 * metrics, texture rectangles and an RGBA texture made from it. GetGlyph looks in a cache,
 * otherwise renders the glyph, finds room through Place, calls Grow when there is none, and marks
 * the atlas dirty; the next AtlasTexture call uploads the result. Rectangles from GlyphUv depend
 * on the current atlas size, so they must be fetched again once Version changes.
 */
#include "engine/widgets/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

ENGINE_DESCRIBE(engine::Font)

namespace engine {

namespace {

// Default takes the first of these that exists, so the order is the preference.
constexpr const char* kTextFaces[] = {
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
};
constexpr const char* kIconFace =
    "/usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf";
// Empty pixels around each glyph keep filtered sampling at its edge from picking up a neighbour.
constexpr int kPadding = 1;
constexpr int kLargestAtlas = 4096;

// The size fills the upper 32 bits and the code point the lower, so two pairs cannot share a key:
// size 24 with 'A' (65) gives 24 * 2^32 + 65.
std::uint64_t GlyphKey(char32_t codePoint, int pixelSize)
{
    return (static_cast<std::uint64_t>(pixelSize) << 32) | static_cast<std::uint64_t>(codePoint);
}

} // namespace

struct Font::Faces {
    FT_Library library = nullptr;
    std::vector<FT_Face> faces;
    int sizedFace = -1;
    int sizedPixels = 0;

    // Faces go before the library, because FT_Done_FreeType also destroys the faces that belong to
    // it.
    ~Faces()
    {
        for (auto face : faces) {
            FT_Done_Face(face);
        }
        if (library) {
            FT_Done_FreeType(library);
        }
    }

    // A face holds one pixel size at a time, so this must run before metrics are read or a glyph
    // is loaded. Only the last face and size are remembered; alternating between two faces sets
    // the size each time.
    void Size(int face, int pixels)
    {
        if (sizedFace != face || sizedPixels != pixels) {
            FT_Set_Pixel_Sizes(faces[static_cast<std::size_t>(face)], 0, static_cast<FT_UInt>(pixels));
            sizedFace = face;
            sizedPixels = pixels;
        }
    }

    // The first face that has the code point, or -1.
    int FaceFor(char32_t codePoint) const
    {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // FreeType returns index 0 for a code point the face lacks.
            if (FT_Get_Char_Index(faces[i], codePoint) != 0) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

Font::Font() : m_faces(std::make_unique<Faces>())
{
    FT_Init_FreeType(&m_faces->library);
    m_alpha.assign(static_cast<std::size_t>(m_size * m_size), 0);
    m_texture =
        Shared<Texture>::Make(m_size, m_size, std::vector<std::uint8_t>(m_alpha.size() * 4, 0), "font");
}

Font::~Font() = default;

// The order of paths is the fallback order. One unreadable file fails the whole load.
Result<Shared<Font>> Font::Load(const std::vector<std::string>& paths)
{
    auto font = Shared<Font>::Make();
    for (const auto& path : paths) {
        FT_Face face = nullptr;
        if (FT_New_Face(font->m_faces->library, path.c_str(), 0, &face) != 0) {
            return Failure("cannot read the font file " + path);
        }
        font->m_faces->faces.push_back(face);
    }
    if (font->m_faces->faces.empty()) {
        return Failure("a font needs at least one face");
    }
    return font;
}

const Shared<Font>& Font::Default()
{
    // Built once, on the first call. If loading fails, the result is a font without faces, for
    // which the metrics and glyph methods return estimates instead of null. If only the icon face
    // exists, it becomes face 0 and supplies the line metrics.
    static Shared<Font> font = [] {
        std::vector<std::string> paths;
        for (const char* path : kTextFaces) {
            if (std::filesystem::exists(path)) {
                paths.emplace_back(path);
                break;
            }
        }
        if (std::filesystem::exists(kIconFace)) {
            paths.emplace_back(kIconFace);
        }
        auto loaded = Load(paths);
        if (!loaded) {
            Log::Error("Font", "no usable font (install fonts-nanum): " + loaded.Error());
            return Shared<Font>::Make();
        }
        return loaded.Value();
    }();
    return font;
}

float Font::LineHeight(int pixelSize) const
{
    if (m_faces->faces.empty()) {
        return static_cast<float>(pixelSize);
    }
    m_faces->Size(0, pixelSize);
    // FreeType gives metrics in 1/64 pixel, so 1856 means 29 pixels. Face 0 is used even for lines
    // with icons, which keeps line heights equal.
    return static_cast<float>(m_faces->faces[0]->size->metrics.height) / 64.0f;
}

float Font::Ascender(int pixelSize) const
{
    if (m_faces->faces.empty()) {
        return static_cast<float>(pixelSize) * 0.8f;
    }
    m_faces->Size(0, pixelSize);
    return static_cast<float>(m_faces->faces[0]->size->metrics.ascender) / 64.0f;
}

bool Font::HasGlyph(char32_t codePoint) const
{
    return m_faces->FaceFor(codePoint) >= 0;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const
{
    int face = m_faces->FaceFor(left);
    // Kerning pairs exist only inside one face, so a letter next to an icon from another face gets
    // none.
    if (face < 0 || face != m_faces->FaceFor(right) || !FT_HAS_KERNING(m_faces->faces[face])) {
        return 0.0f;
    }
    FT_Face handle = m_faces->faces[static_cast<std::size_t>(face)];
    m_faces->Size(face, pixelSize);
    FT_Vector delta{};
    FT_Get_Kerning(handle, FT_Get_Char_Index(handle, left), FT_Get_Char_Index(handle, right),
                   FT_KERNING_DEFAULT, &delta);
    return static_cast<float>(delta.x) / 64.0f;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize)
{
    // Clamped before the key is made, so sizes 0 and 1 share one cache entry.
    pixelSize = std::clamp(pixelSize, 1, 256);
    auto key = GlyphKey(codePoint, pixelSize);
    if (auto found = m_glyphs.find(key); found != m_glyphs.end()) {
        return found->second;
    }
    Glyph glyph;
    int face = m_faces->FaceFor(codePoint);
    if (m_faces->faces.empty()) {
        glyph.advance = static_cast<float>(pixelSize) * 0.5f;
        return m_glyphs.emplace(key, glyph).first->second;
    }
    // Index 0 of the first face is its missing-glyph box, drawn when no face has the code point.
    int faceIndex = face < 0 ? 0 : face;
    FT_Face handle = m_faces->faces[static_cast<std::size_t>(faceIndex)];
    m_faces->Size(faceIndex, pixelSize);
    FT_UInt index = face < 0 ? 0 : FT_Get_Char_Index(handle, codePoint);
    // A failed load is cached too, as a blank glyph half the size wide, so it is not tried again.
    if (FT_Load_Glyph(handle, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
        glyph.advance = static_cast<float>(pixelSize) * 0.5f;
        return m_glyphs.emplace(key, glyph).first->second;
    }
    const FT_GlyphSlot slot = handle->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.advance = static_cast<float>(slot->advance.x) / 64.0f;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.offsetX = slot->bitmap_left;
    // bitmap_top counts from the baseline up to the top row. A letter with a descender, top 12 and
    // height 16, gets -4: its bottom lies 4 pixels below the baseline.
    glyph.offsetY = slot->bitmap_top - glyph.height;
    // A space has no bitmap; it keeps its advance and takes no room in the atlas.
    if (glyph.width > 0 && glyph.height > 0) {
        int x = 0;
        int y = 0;
        // Each failure doubles the atlas and tries again. At the largest size the glyph is cached
        // as blank but keeps its advance, so the text after it stays in place.
        while (!Place(glyph.width + kPadding * 2, glyph.height + kPadding * 2, x, y)) {
            if (m_size >= kLargestAtlas) {
                Log::Warning("Font", "the glyph atlas is full");
                glyph.width = glyph.height = 0;
                return m_glyphs.emplace(key, glyph).first->second;
            }
            Grow();
        }
        x += kPadding;
        y += kPadding;
        for (int row = 0; row < glyph.height; ++row) {
            // Rows are copied one at a time because the bitmap's pitch can differ from its width.
            const unsigned char* source = bitmap.buffer + row * bitmap.pitch;
            std::copy(source, source + glyph.width, m_alpha.begin() + (y + row) * m_size + x);
        }
        glyph.atlasX = x;
        glyph.atlasY = y;
        m_dirty = true;
    }
    return m_glyphs.emplace(key, glyph).first->second;
}

// In an atlas of 1024, a glyph of height 256 at atlasY 0 gets v0 = 0.75 and v1 = 1.
glm::vec4 Font::GlyphUv(const Glyph& glyph) const
{
    float size = static_cast<float>(m_size);
    // The atlas is kept top-down; the texture's rows run bottom to top.
    return {static_cast<float>(glyph.atlasX) / size,
            1.0f - static_cast<float>(glyph.atlasY + glyph.height) / size,
            static_cast<float>(glyph.atlasX + glyph.width) / size,
            1.0f - static_cast<float>(glyph.atlasY) / size};
}

const Shared<Texture>& Font::AtlasTexture()
{
    // Glyphs added since the last call share one upload.
    if (m_dirty) {
        m_dirty = false;
        std::vector<std::uint8_t> rgba(m_alpha.size() * 4);
        for (int row = 0; row < m_size; ++row) {
            const std::uint8_t* source = m_alpha.data() + static_cast<std::size_t>(row) * m_size;
            // Rows are flipped: atlas row 0 becomes the texture's last. The colour is white with
            // the coverage in alpha, so a tint alone decides the text colour.
            std::uint8_t* target = rgba.data() + static_cast<std::size_t>(m_size - 1 - row) * m_size * 4;
            for (int column = 0; column < m_size; ++column) {
                target[column * 4 + 0] = 255;
                target[column * 4 + 1] = 255;
                target[column * 4 + 2] = 255;
                target[column * 4 + 3] = source[column];
            }
        }
        m_texture->SetPixels(m_size, m_size, std::move(rgba));
    }
    return m_texture;
}

// Packs glyphs into horizontal shelves, using the first one that is tall enough and has width
// left. In an atlas of 1024, a shelf filled to x = 1000 refuses a width of 30, and a new shelf
// opens below the last. Returns false, changing nothing, when that does not fit either.
bool Font::Place(int width, int height, int& x, int& y)
{
    for (auto& shelf : m_shelves) {
        if (height <= shelf.height && shelf.x + width <= m_size) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += width;
            return true;
        }
    }
    int top = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
    if (top + height > m_size || width > m_size) {
        return false;
    }
    // The first glyph fixes the shelf's height for good, and x starts just past it.
    m_shelves.push_back({top, height, width});
    x = 0;
    y = top;
    return true;
}

// Doubles both sides but keeps each glyph at its pixel position, so cached glyphs and shelves stay
// valid and the shelves gain width. Only the rectangles relative to the size change, which the
// version reports.
void Font::Grow()
{
    int size = m_size * 2;
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(size * size), 0);
    for (int row = 0; row < m_size; ++row) {
        std::copy(m_alpha.begin() + row * m_size, m_alpha.begin() + (row + 1) * m_size,
                  alpha.begin() + row * size);
    }
    m_alpha = std::move(alpha);
    m_size = size;
    m_dirty = true;
    ++m_version;
}

char32_t Font::IconCodePoint(std::string_view name)
{
    // Read once from the icon face. If FreeType or the file cannot be opened, the map stays empty
    // and every name gives 0.
    static const std::unordered_map<std::string, char32_t> icons = [] {
        std::unordered_map<std::string, char32_t> map;
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            return map;
        }
        if (FT_New_Face(library, kIconFace, 0, &face) == 0) {
            FT_UInt index = 0;
            FT_ULong code = FT_Get_First_Char(face, &index);
            // FreeType sets the index to 0 after the last character.
            while (index != 0) {
                char glyphName[96] = "";
                if (FT_Get_Glyph_Name(face, index, glyphName, sizeof glyphName) == 0) {
                    // emplace keeps the first code point when a glyph name turns up again.
                    map.emplace(glyphName, static_cast<char32_t>(code));
                }
                code = FT_Get_Next_Char(face, code, &index);
            }
            FT_Done_Face(face);
        }
        FT_Done_FreeType(library);
        return map;
    }();
    auto found = icons.find(std::string(name));
    return found == icons.end() ? 0 : found->second;
}

} // namespace engine
