#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Result.h"
#include "engine/scene/Record.h"

namespace engine {

class Texture;

// One rendered glyph at one pixel size.
struct Glyph {
    // Offset of the bitmap's bottom-left from the pen on the baseline, y up.
    int offsetX = 0;
    int offsetY = 0;
    int width = 0;
    int height = 0;
    // Pen advance to the next glyph.
    float advance = 0.0f;
    // Top-left of the bitmap in the glyph atlas, in pixels from the top.
    int atlasX = 0;
    int atlasY = 0;
};

// A text face in FreeType with fallbacks: Latin and Hangul from the first face, icons
// (private-use code points) from the icon face. Glyphs are rendered on first use at
// the asked pixel size into one glyph atlas texture that grows as needed.
class Font : public Record {
    ENGINE_CLASS(Font, Record)
public:
    Font();
    ~Font() override;

    // The game's font: the system's Hangul face with the icon font behind it.
    static const Shared<Font>& Default();
    // A font from font files, first face first.
    static Result<Shared<Font>> Load(const std::vector<std::string>& paths);

    // Line metrics at a pixel size.
    float LineHeight(int pixelSize) const;
    float Ascender(int pixelSize) const;
    // Renders the glyph when missing; a code point no face has gives the face's
    // missing-glyph box. The reference lasts until the next call.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    bool HasGlyph(char32_t codePoint) const;
    float Kerning(char32_t left, char32_t right, int pixelSize) const;

    // The glyph's texture rectangle in the atlas as it is now: u0, v0, u1, v1.
    glm::vec4 GlyphUv(const Glyph& glyph) const;
    // The glyph atlas, with the glyphs added so far; its picture changes as glyphs
    // are added.
    const Shared<Texture>& AtlasTexture();
    // Grows when the atlas grows, which moves every glyph's texture rectangle.
    int Version() const { return m_version; }

    // Code points of named icons in the icon face ("sword", "shield", "coin", "crown",
    // "flask", "castle", ...); 0 when unknown.
    static char32_t IconCodePoint(std::string_view name);

private:
    struct Faces;
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;
    };

    bool Place(int width, int height, int& x, int& y);
    void Grow();

    std::unique_ptr<Faces> m_faces;
    std::unordered_map<std::uint64_t, Glyph> m_glyphs;
    Shared<Texture> m_texture;
    std::vector<std::uint8_t> m_alpha;
    int m_size = 1024;
    bool m_dirty = false;
    int m_version = 1;
    std::vector<Shelf> m_shelves;
};

} // namespace engine
