#pragma once

#include "engine/core/OrderedMap.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

enum class JsonKind : std::uint8_t { Empty, Text, Array, Object };

struct JsonResult;

// A JSON tree whose leaves are text. Objects keep their members in insertion order.
//
// Reading never changes a tree: operator[] with a key or an index gives the member
// or element, or a shared empty node when there is none (a missing key, an index out
// of range, or a node of another kind), so chains such as j["a"]["b"][3] are safe.
// The members that change a tree (Member, Set, Add, Items, Members) make the node
// the kind they need, dropping what it held before.
//
// Text form: numbers and flags become text leaves with their text as written in the
// input ("12", "1.50", "true"; integers in plain decimal), and null becomes an empty
// node, which is written back as null. Every text leaf is written as a JSON string.
// Packed form: see ToPacked.
class Json {
public:
    // Deepest nesting that the readers accept.
    static constexpr int MaxDepth = 256;

    Json() = default;
    Json(std::string text) : m_kind(JsonKind::Text), m_text(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text ? text : "")) {}
    Json(const Json& other);
    // A moved-from node is empty. Assigning a node's own member or element to it is safe.
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json Object();
    static Json Array();
    // The one shared empty node that failed reads point at.
    static const Json& None();

    JsonKind Kind() const { return m_kind; }
    bool IsEmpty() const { return m_kind == JsonKind::Empty; }
    bool IsText() const { return m_kind == JsonKind::Text; }
    bool IsArray() const { return m_kind == JsonKind::Array; }
    bool IsObject() const { return m_kind == JsonKind::Object; }
    // The text of a leaf; "" for any other node.
    const std::string& Text() const;
    // Members of an object or elements of an array; 0 for anything else.
    std::size_t Count() const;
    bool Contains(std::string_view key) const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    const Json& operator[](I index) const
    {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) {
                return None();
            }
        }
        return Element(static_cast<std::uint64_t>(index));
    }

    // The members of an object (empty for any other node) and the elements of an array.
    const OrderedMap<std::string, Json>& Members() const;
    const std::vector<Json>& Items() const;

    // Changing the tree. Member gives the member under key, added empty at the end
    // when missing; Set replaces a present member in its place or adds it at the end.
    Json& Member(std::string_view key);
    void Set(std::string_view key, Json value);
    // Removes a member; false when there was none.
    bool Remove(std::string_view key);
    // Appends an element to an array.
    void Add(Json value);
    OrderedMap<std::string, Json>& Members();
    std::vector<Json>& Items();

    // Same kind, text, elements and members in the same order.
    friend bool operator==(const Json& a, const Json& b);

    // JSON text, UTF-8. Pretty text puts each member and element on a line of its own,
    // indented by two blanks a level.
    std::string ToText(bool pretty = false) const;
    // Parses JSON text (UTF-8); nesting deeper than MaxDepth is an error.
    static JsonResult Parse(std::string_view text);

    // The packed byte form. Tags: 1 array (int32 count, elements), 2 object (int32
    // count, then key string and node for each member), 3 text string, 4 int32,
    // 5 double, 6 flag byte, 7 float; numbers little-endian, a string is its byte
    // count as a 7-bit varint (low group first) and the bytes. A leaf takes the first
    // of tags 4, 7, 5, 6 whose value reads back as exactly the same text, else tag 3.
    // An empty node has no tag of its own and is written as an empty text.
    std::vector<std::uint8_t> ToPacked() const;
    // Reads the packed form; bytes after the tree are ignored. Truncated input, an
    // unknown tag, a negative count, a count larger than the bytes left and nesting
    // deeper than MaxDepth give an error.
    static JsonResult FromPacked(std::span<const std::uint8_t> bytes);

private:
    const Json& Element(std::uint64_t index) const;
    void MakeKind(JsonKind kind);

    JsonKind m_kind = JsonKind::Empty;
    std::string m_text;
    std::vector<Json> m_items;
    std::unique_ptr<OrderedMap<std::string, Json>> m_members;
};

// What a read of JSON text or packed bytes gives: the tree, or an error that names
// the byte position where the input went wrong (the caller adds the file name).
// A failed read gives an empty tree, never a part of one.
struct JsonResult {
    bool Ok() const { return error.empty(); }

    Json tree;
    std::string error;
};

} // namespace engine
