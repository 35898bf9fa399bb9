// The packed byte form of a tree, which data files hold.
#include "engine/core/Json.h"

#include "engine/core/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace engine {

namespace {

enum class Tag : std::uint8_t {
    Array = 1,
    Object = 2,
    Text = 3,
    Integer = 4,
    Double = 5,
    Flag = 6,
    Float = 7
};

class PackedWriter {
public:
    void Node(const Json& node)
    {
        switch (node.Kind()) {
        case JsonKind::Empty:
            Byte(Tag::Text);
            String("");
            return;
        case JsonKind::Text:
            Leaf(node.Text());
            return;
        case JsonKind::Array:
            Byte(Tag::Array);
            Fixed(static_cast<std::uint32_t>(node.Count()));
            for (const Json& item : node.Items()) {
                Node(item);
            }
            return;
        case JsonKind::Object:
            Byte(Tag::Object);
            Fixed(static_cast<std::uint32_t>(node.Count()));
            for (const auto& [key, value] : node.Members()) {
                String(key);
                Node(value);
            }
            return;
        }
    }

    std::vector<std::uint8_t>& Bytes() { return m_bytes; }

private:
    // The first number tag whose value reads back as the very same text.
    void Leaf(const std::string& text)
    {
        if (auto value = TryParseInt(text); value && ToText(*value) == text) {
            Byte(Tag::Integer);
            Fixed(static_cast<std::uint32_t>(*value));
        } else if (auto single = TryParseFloat(text); single && ToText(*single) == text) {
            Byte(Tag::Float);
            Fixed(std::bit_cast<std::uint32_t>(*single));
        } else if (auto wide = TryParseDouble(text); wide && ToText(*wide) == text) {
            Byte(Tag::Double);
            Fixed(std::bit_cast<std::uint64_t>(*wide));
        } else if (text == "true" || text == "false") {
            Byte(Tag::Flag);
            m_bytes.push_back(text == "true" ? 1 : 0);
        } else {
            Byte(Tag::Text);
            String(text);
        }
    }

    void Byte(Tag tag) { m_bytes.push_back(static_cast<std::uint8_t>(tag)); }

    template <class T> void Fixed(T value)
    {
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            m_bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }

    void String(std::string_view text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            m_bytes.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        m_bytes.push_back(static_cast<std::uint8_t>(length));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t> m_bytes;
};

// Reads with a sticky error: after the first fault every read gives nothing and
// the tree is dropped, so no count or length can make it run past the input.
class PackedReader {
public:
    explicit PackedReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    Json Node(int depth)
    {
        const std::size_t tagAt = m_at;
        std::uint8_t tag = 0;
        if (!Take(1, &tag)) {
            return Json();
        }
        const bool container =
            tag == static_cast<std::uint8_t>(Tag::Array) || tag == static_cast<std::uint8_t>(Tag::Object);
        if (container && depth >= Json::MaxDepth) {
            Fail("nested deeper than " + ToText(Json::MaxDepth) + " levels", tagAt);
            return Json();
        }
        switch (static_cast<Tag>(tag)) {
        case Tag::Array:
            return Array(depth);
        case Tag::Object:
            return Object(depth);
        case Tag::Text:
            return Json(String());
        case Tag::Integer:
            return Json(ToText(std::bit_cast<std::int32_t>(Fixed<std::uint32_t>())));
        case Tag::Double:
            return Json(ToText(std::bit_cast<double>(Fixed<std::uint64_t>())));
        case Tag::Flag: {
            std::uint8_t flag = 0;
            Take(1, &flag);
            return Json(flag != 0 ? "true" : "false");
        }
        case Tag::Float:
            return Json(ToText(std::bit_cast<float>(Fixed<std::uint32_t>())));
        }
        m_at = tagAt;
        m_error = "Error deserializing JSON. Unknown tag: " + ToText(tag);
        return Json();
    }

    bool Failed() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    // Room made ahead for the elements or members a count announces. A count the
    // data can hold may still be a lie, so beyond this the container grows as it fills.
    static constexpr std::size_t MaxReserve = 4096;

    Json Array(int depth)
    {
        Json array = Json::Array();
        const std::size_t count = Count(1);
        array.Items().reserve(std::min(count, MaxReserve));
        for (std::size_t i = 0; i < count && !Failed(); ++i) {
            array.Add(Node(depth + 1));
        }
        return array;
    }

    Json Object(int depth)
    {
        Json object = Json::Object();
        // A member takes at least a key length and a tag.
        const std::size_t count = Count(2);
        auto& members = object.Members();
        members.reserve(std::min(count, MaxReserve));
        for (std::size_t i = 0; i < count && !Failed(); ++i) {
            std::string key = String();
            Json value = Node(depth + 1);
            if (!Failed()) {
                // A repeated key keeps its first place and takes the last value.
                members.insert_or_assign(std::move(key), std::move(value));
            }
        }
        return object;
    }

    // An element count, checked against what the bytes left could hold.
    std::size_t Count(std::size_t minBytesEach)
    {
        const std::size_t countAt = m_at;
        const auto count = std::bit_cast<std::int32_t>(Fixed<std::uint32_t>());
        if (Failed()) {
            return 0;
        }
        if (count < 0 || static_cast<std::size_t>(count) > (m_bytes.size() - m_at) / minBytesEach) {
            Fail("a count of " + ToText(count) + " that the data cannot hold", countAt);
            return 0;
        }
        return static_cast<std::size_t>(count);
    }

    std::string String()
    {
        const std::size_t lengthAt = m_at;
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t group = 0;
            if (shift > 28) {
                Fail("a string length too long", lengthAt);
            }
            if (!Take(1, &group)) {
                return {};
            }
            length |= static_cast<std::uint32_t>(group & 0x7F) << shift;
            if ((group & 0x80) == 0) {
                break;
            }
        }
        if (length > m_bytes.size() - m_at) {
            Fail("a string longer than the data", lengthAt);
            return {};
        }
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), length);
        m_at += length;
        return text;
    }

    template <class T> T Fixed()
    {
        std::uint8_t raw[sizeof(T)] = {};
        if (!Take(sizeof(T), raw)) {
            return 0;
        }
        T value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            value |= static_cast<T>(raw[i]) << (8 * i);
        }
        return value;
    }

    bool Take(std::size_t count, std::uint8_t* out)
    {
        if (Failed()) {
            return false;
        }
        if (count > m_bytes.size() - m_at) {
            Fail("the data ends early");
            return false;
        }
        std::memcpy(out, m_bytes.data() + m_at, count);
        m_at += count;
        return true;
    }

    void Fail(const std::string& what, std::size_t at = std::numeric_limits<std::size_t>::max())
    {
        if (!Failed()) {
            const std::size_t position = at == std::numeric_limits<std::size_t>::max() ? m_at : at;
            m_error =
                "malformed packed JSON at byte " + ToText(static_cast<std::uint64_t>(position)) + ": " + what;
        }
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    std::string m_error;
};

} // namespace

std::vector<std::uint8_t> Json::ToPacked() const
{
    PackedWriter writer;
    writer.Node(*this);
    return std::move(writer.Bytes());
}

JsonResult Json::FromPacked(std::span<const std::uint8_t> bytes)
{
    PackedReader reader(bytes);
    Json tree = reader.Node(0);
    JsonResult result;
    if (reader.Failed()) {
        result.error = reader.Error();
    } else {
        result.tree = std::move(tree);
    }
    return result;
}

} // namespace engine
