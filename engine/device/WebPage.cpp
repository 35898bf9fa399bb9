/*
 * Reads HTML in one forward pass, without building a tree, and gives back a title and a list of
 * paragraphs. Text between tags goes into one of three buffers (title, current block, or loose
 * text outside a block), chosen by flags that the tags set. Blanks are collapsed while text is
 * added; character references are decoded and the ends trimmed when a buffer is finished. Tags are
 * told apart by name, so attributes have no effect.
 */
#include "engine/device/WebPage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Text.h"

namespace engine {
namespace {

constexpr std::string_view kBullet = "\xE2\x80\xA2 ";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Changes ASCII letters and nothing else, whatever the locale. The bytes of UTF-8 characters pass
// through and the length stays the same, which ReadWebPage needs for its offsets.
char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

// Text with every run of blanks as one space.
void AppendCollapsed(std::string& out, std::string_view text)
{
    for (const char c : text) {
        if (!IsBlank(c)) {
            out.push_back(c);
        } else if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    }
}

std::string Trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// A reference to no character (NUL, a surrogate, past U+10FFFF) stands as U+FFFD.
void AppendReferenced(std::string& out, std::uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    AppendUtf8(out, static_cast<char32_t>(code));
}

// The number of a "#123" or "#x7B" reference; false when it is none.
bool ReadNumber(std::string_view name, std::uint32_t& code)
{
    if (name.size() < 2 || name[0] != '#') {
        return false;
    }
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // Eight digits at most keep `value` from overflowing: "FFFFFFFF" just fits 32 bits. Numbers
    // that are too large for a character still pass here and are replaced in AppendReferenced.
    if (digits.empty() || digits.size() > 8) {
        return false;
    }
    std::uint32_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (hex && Lower(c) >= 'a' && Lower(c) <= 'f') {
            digit = Lower(c) - 'a' + 10;
        }
        if (digit < 0) {
            return false;
        }
        value = value * (hex ? 16u : 10u) + static_cast<std::uint32_t>(digit);
    }
    code = value;
    return true;
}

// Character references decoded; an unknown one stays as written.
std::string Decoded(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kNamed = {{
        {"amp", "&"},
        {"lt", "<"},
        {"gt", ">"},
        {"quot", "\""},
        {"apos", "'"},
        {"nbsp", " "},
    }};
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto amp = text.find('&', at);
        const auto semi = amp == std::string_view::npos ? amp : text.find(';', amp);
        // A name may have up to nine characters between "&" and ";", enough for "#x10FFFF". With
        // no ";" that near, as in "a & b", the ampersand is plain text and the scan goes on right
        // behind it.
        if (semi == std::string_view::npos || semi - amp > 10) {
            out.append(text.substr(at, amp == std::string_view::npos ? amp : amp + 1 - at));
            at = amp == std::string_view::npos ? text.size() : amp + 1;
            continue;
        }
        out.append(text.substr(at, amp - at));
        const std::string_view name = text.substr(amp + 1, semi - amp - 1);
        std::uint32_t code = 0;
        // Names are compared with their case, so "&AMP;" counts as unknown and is kept as written.
        const auto named = std::find_if(kNamed.begin(), kNamed.end(),
                                        [&](const auto& entry) { return entry.first == name; });
        if (named != kNamed.end()) {
            out.append(named->second);
        } else if (ReadNumber(name, code)) {
            AppendReferenced(out, code);
        } else {
            out.append(text.substr(amp, semi - amp + 1));
        }
        // Continuing behind the semicolon means that decoded text is not decoded again: "&amp;lt;"
        // becomes "&lt;" and not "<".
        at = semi + 1;
    }
    return out;
}

bool IsBlockTag(std::string_view name)
{
    static constexpr std::array<std::string_view, 9> kBlocks = {"p",  "h1", "h2", "h3",        "h4",
                                                                "h5", "h6", "li", "blockquote"};
    return std::find(kBlocks.begin(), kBlocks.end(), name) != kBlocks.end();
}

// The tag's name in lower case: its letters and digits up to the first other sign.
std::string TagName(std::string_view tag)
{
    std::string name;
    for (const char c : tag) {
        const char lower = Lower(c);
        if ((lower < 'a' || lower > 'z') && (lower < '0' || lower > '9')) {
            break;
        }
        name.push_back(lower);
    }
    return name;
}

} // namespace

WebPageText ReadWebPage(std::string_view html)
{
    // Offsets are the same in the lowered copy: lowering keeps every byte's place.
    const std::string lowered = Lowered(html);
    WebPageText page;
    std::string title;
    std::string block;
    std::string loose;
    bool inTitle = false;
    bool inBlock = false;
    bool hasBlocks = false;
    bool bullet = false;
    // Ends the current paragraph. An empty block adds nothing, and the buffer is cleared either
    // way, so calling this with no block open does no harm.
    auto closeBlock = [&] {
        std::string text = Trimmed(Decoded(block));
        if (!text.empty()) {
            page.paragraphs.push_back(bullet ? std::string(kBullet) + text : std::move(text));
            bullet = false;
        }
        block.clear();
    };

    std::size_t at = 0;
    while (at < html.size()) {
        if (html[at] != '<') {
            auto next = html.find('<', at);
            next = next == std::string_view::npos ? html.size() : next;
            const auto text = html.substr(at, next - at);
            AppendCollapsed(inTitle ? title : inBlock ? block : loose, text);
            at = next;
            continue;
        }
        // Has to come before the search for ">", because a comment may hold whole tags. One
        // without an end takes the rest of the page.
        if (html.substr(at, 4) == "<!--") {
            const auto end = html.find("-->", at + 4);
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        const auto end = html.find('>', at);
        // A tag cut off at the end of the input stops the scan; what was gathered so far is still
        // delivered below.
        if (end == std::string_view::npos) {
            break;
        }
        std::string_view tag = html.substr(at + 1, end - at - 1);
        at = end + 1;
        const bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            tag.remove_prefix(1);
        }
        const std::string name = TagName(tag);
        // Script and style content is not markup: the "<" in "a < b" would otherwise start a tag.
        // The search stops on the end tag itself, which the next turn reads as an ordinary tag
        // without effect. If it is missing, the rest of the page is skipped.
        if (!closing && (name == "script" || name == "style")) {
            const auto close = lowered.find("</" + name, at);
            at = close == std::string::npos ? html.size() : close;
        } else if (name == "title") {
            inTitle = !closing;
        } else if (name == "br") {
            // A line break becomes a space within the same paragraph.
            AppendCollapsed(inBlock ? block : loose, " ");
        } else if (IsBlockTag(name)) {
            // Start and end tags both finish the block before them, so a missing "</p>" is made up
            // for by the next "<p>". This must run before the flags change, since closeBlock reads
            // `bullet` for the entry that is ending.
            closeBlock();
            inBlock = !closing;
            hasBlocks = true;
            bullet = !closing && name == "li";
        }
    }
    // Delivers a last block whose end tag never came.
    closeBlock();
    page.title = Trimmed(Decoded(title));
    // Once a block tag has been seen, text outside the blocks, such as that directly in a div, is
    // left out.
    if (!hasBlocks) {
        if (std::string text = Trimmed(Decoded(loose)); !text.empty()) {
            page.paragraphs.push_back(std::move(text));
        }
    }
    return page;
}

} // namespace engine
