// The JSON text form: a SAX reader feeding the tree, and the writer.
#include "engine/core/Json.h"
#include "engine/core/JsonRows.h"

#include "engine/core/NumberText.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Builds a tree from the reader's events. The stack holds the open containers from
// the root down; only the innermost one grows, so the pointers above it stay valid.
class TreeBuilder {
public:
    using Reader = nlohmann::json;

    TreeBuilder() = default;
    // An empty function is a valid bound: Open tests m_bound before it calls it, and m_rows then
    // stays 0, which keeps all elements.
    explicit TreeBuilder(JsonRowBound bound) : m_bound(std::move(bound)) {}

    // The reader goes on while a handler returns true and stops at the first false, so a value
    // that is merely left out still has to answer true.
    bool null() { return Leaf(Json()); }
    // Scalars other than null are held as text, so the writer later puts them in quotes: true
    // comes back as "true" and 12 as "12".
    bool boolean(bool value) { return Leaf(Json(value ? "true" : "false")); }
    bool number_integer(Reader::number_integer_t value) { return Leaf(Json(ToText(value))); }
    bool number_unsigned(Reader::number_unsigned_t value) { return Leaf(Json(ToText(value))); }
    // Numbers with a fraction or an exponent keep the text they were written with.
    bool number_float(Reader::number_float_t, const std::string& text) { return Leaf(Json(text)); }
    bool string(std::string& value) { return Leaf(Json(std::move(value))); }
    bool binary(Reader::binary_t&) { return Fail("binary values are not JSON text"); }

    bool start_object(std::size_t) { return Open(Json::Object()); }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // A key arrives just before its value, so one field is enough: Place or Open has used the name
    // before a nested object can replace it.
    bool key(std::string& name)
    {
        if (m_skipping == 0) {
            m_key = std::move(name);
        }
        return true;
    }

    // Called by the reader for text it cannot read. The message goes to m_error, where Build finds
    // it once the parse has stopped.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error)
    {
        std::string what = error.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (const std::size_t tag = what.find("] ");
            !what.empty() && what[0] == '[' && tag != std::string::npos) {
            what.erase(0, tag + 2);
        }
        m_error = "malformed JSON at byte " + ToText(static_cast<std::uint64_t>(position)) + ": " + what;
        return false;
    }

    Json& Root() { return m_root; }
    const std::string& Error() const { return m_error; }
    std::size_t Dropped() const { return m_dropped; }

private:
    // True when the next element would go past its bounded array: it is counted and
    // read on without being kept.
    bool PastBound()
    {
        // Two open containers mean the root and one of its members, so arrays nested deeper are
        // not cut. With a bound of 2, [1,2,3,4] keeps 1 and 2, and the count of 2 then stops 3 and
        // 4. Asking has the side effect of counting a drop, so ask once per element and not while
        // skipping, or the values inside a dropped element would be counted too.
        if (m_open.size() != 2 || m_rows == 0 || !m_open.back()->IsArray() ||
            m_open.back()->Count() < m_rows) {
            return false;
        }
        ++m_dropped;
        return true;
    }

    // Puts a value where the innermost open container wants it and returns its final address,
    // which Open pushes as the new innermost container.
    Json* Place(Json value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return &m_root;
        }
        Json& parent = *m_open.back();
        if (parent.IsArray()) {
            parent.Add(std::move(value));
            // The address has to come from the array after the Add: value is a local that has been
            // moved from and ends with this call.
            return &parent.Items().back();
        }
        Json& member = parent.Member(m_key);
        member = std::move(value);
        return &member;
    }

    bool Leaf(Json value)
    {
        if (m_skipping == 0 && !PastBound()) {
            Place(std::move(value));
        }
        return true;
    }

    bool Open(Json container)
    {
        // Skipped levels count toward the depth as well, so a dropped element obeys the same
        // nesting limit as a kept one.
        if (m_open.size() + m_skipping >= static_cast<std::size_t>(Json::MaxDepth)) {
            return Fail("JSON nested deeper than " + ToText(Json::MaxDepth) + " levels");
        }
        // Nothing is pushed for a dropped container; only the depth inside it is tracked. Dropping
        // {"a":[1]} takes m_skipping through 1, 2, 1, 0 and raises m_dropped by one.
        if (m_skipping > 0 || PastBound()) {
            ++m_skipping;
            return true;
        }
        // An array that is a member of the root object takes the bound its name is given.
        if (m_bound && m_open.size() == 1 && m_open.back()->IsObject() && container.IsArray()) {
            // The array itself is not pushed yet, so one open container means the root, and m_key
            // still holds the name of this array.
            m_rows = m_bound(m_key);
        }
        m_open.push_back(Place(std::move(container)));
        return true;
    }

    bool Close()
    {
        // A skipped container was never pushed, so its end must leave m_open alone.
        if (m_skipping > 0) {
            --m_skipping;
            return true;
        }
        // A member of the root is closing; without the reset, its bound would carry over to later
        // members.
        if (m_open.size() == 2) {
            m_rows = 0;
        }
        m_open.pop_back();
        return true;
    }

    bool Fail(std::string message)
    {
        m_error = std::move(message);
        return false;
    }

    // While a parse runs, m_open points into this tree, so the builder must stay where it is and
    // not be copied or moved until the parse ends.
    Json m_root;
    std::vector<Json*> m_open;
    std::string m_key;
    std::string m_error;
    JsonRowBound m_bound;
    // The bound of the open root member array; 0 for none.
    std::size_t m_rows = 0;
    // The depth inside an element that is read past without being kept.
    std::size_t m_skipping = 0;
    std::size_t m_dropped = 0;
};

// The next character of UTF-8 text and its length; 0 for bytes that are not UTF-8.
std::size_t Utf8Length(std::string_view text, std::size_t at)
{
    // The caller guarantees that at is inside the text; only the bytes after the first are checked
    // against the end.
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t point = 0;
    // C0 and C1 could only start overlong two-byte forms and F5 upward only points past 0x10FFFF,
    // so neither is accepted as a lead. This is why the overlong test below has no case for length
    // 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        point = (point << 6) | (next & 0x3F);
    }
    // Examples of what is refused here: E0 80 80 is an overlong zero, ED A0 80 is the surrogate
    // 0xD800, and F4 90 80 80 is 0x110000.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
    return overlong || surrogate || point > 0x10FFFF ? 0 : length;
}

// A JSON string; bytes that are not UTF-8 become U+FFFD so the text stays readable.
void AppendString(std::string& out, std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // char may be signed, so the range tests below need the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += Hex[byte >> 4];
                out += Hex[byte & 15];
            } else if (byte >= 0x80) {
                const std::size_t length = Utf8Length(text, at);
                if (length == 0) {
                    out += "\xEF\xBF\xBD";
                    // Only one byte is passed over, so each bad byte gets its own replacement: a
                    // text that ends in E2 82 yields two.
                    ++at;
                } else {
                    out += text.substr(at, length);
                    at += length;
                }
                // at already stands on the next character; leaving the switch normally would
                // advance it once more and lose a byte.
                continue;
            } else {
                out += c;
            }
        }
        ++at;
    }
    out += '"';
}

void AppendIndent(std::string& out, bool pretty, int depth)
{
    if (pretty) {
        out += '\n';
        out.append(static_cast<std::size_t>(depth) * 2, ' ');
    }
}

// depth is the level of the node itself: children are indented one level further, and the closing
// bracket returns to depth. Empty containers stay on one line even in the pretty form.
void AppendNode(std::string& out, const Json& node, bool pretty, int depth)
{
    switch (node.Kind()) {
    case JsonKind::Empty:
        out += "null";
        return;
    case JsonKind::Text:
        AppendString(out, node.Text());
        return;
    case JsonKind::Array: {
        if (node.Count() == 0) {
            out += "[]";
            return;
        }
        out += '[';
        bool first = true;
        for (const Json& item : node.Items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendIndent(out, pretty, depth + 1);
            AppendNode(out, item, pretty, depth + 1);
        }
        AppendIndent(out, pretty, depth);
        out += ']';
        return;
    }
    case JsonKind::Object: {
        if (node.Count() == 0) {
            out += "{}";
            return;
        }
        out += '{';
        bool first = true;
        for (const auto& [key, value] : node.Members()) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendIndent(out, pretty, depth + 1);
            AppendString(out, key);
            out += pretty ? ": " : ":";
            AppendNode(out, value, pretty, depth + 1);
        }
        AppendIndent(out, pretty, depth);
        out += '}';
        return;
    }
    }
}

} // namespace

std::string Json::ToText(bool pretty) const
{
    std::string out;
    AppendNode(out, *this, pretty, 0);
    return out;
}

namespace {

JsonResult Build(std::string_view text, TreeBuilder& builder)
{
    // The reader is strict by default, so anything but blanks after the root value is an error
    // too.
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    JsonResult result;
    if (ok && builder.Error().empty()) {
        // Only the tree is moved out; the builder can still be asked for its dropped count
        // afterwards.
        result.tree = std::move(builder.Root());
    } else {
        result.error = builder.Error().empty() ? "malformed JSON" : builder.Error();
    }
    return result;
}

} // namespace

JsonResult Json::Parse(std::string_view text)
{
    TreeBuilder builder;
    return Build(text, builder);
}

JsonResult ParseBoundedRows(std::string_view text, const JsonRowBound& bound, std::size_t& dropped)
{
    TreeBuilder builder(bound);
    auto result = Build(text, builder);
    // A failed parse reports 0, not the count reached before it stopped.
    dropped = result.Ok() ? builder.Dropped() : 0;
    return result;
}

} // namespace engine
