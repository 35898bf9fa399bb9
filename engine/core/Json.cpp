#include "engine/core/Json.h"

namespace engine {

Json::Json(const Json& other)
    : m_kind(other.m_kind), m_text(other.m_text), m_items(other.m_items),
      m_members(other.m_members ? std::make_unique<OrderedMap<std::string, Json>>(*other.m_members) : nullptr)
{
}

Json::Json(Json&& other) noexcept
    : m_kind(other.m_kind), m_text(std::move(other.m_text)), m_items(std::move(other.m_items)),
      m_members(std::move(other.m_members))
{
    other.m_kind = JsonKind::Empty;
    other.m_text.clear();
    other.m_items.clear();
}

Json& Json::operator=(Json&& other) noexcept
{
    if (this != &other) {
        // Detach first: other may live inside this tree and go with the old content.
        Json taken(std::move(other));
        m_kind = taken.m_kind;
        m_text = std::move(taken.m_text);
        m_items = std::move(taken.m_items);
        m_members = std::move(taken.m_members);
    }
    return *this;
}

Json& Json::operator=(const Json& other)
{
    if (this != &other) {
        // Copy first: other may live inside this tree.
        Json copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Json::~Json() = default;

Json Json::Object()
{
    Json node;
    node.MakeKind(JsonKind::Object);
    return node;
}

Json Json::Array()
{
    Json node;
    node.MakeKind(JsonKind::Array);
    return node;
}

const Json& Json::None()
{
    static const Json none;
    return none;
}

const std::string& Json::Text() const
{
    return m_text;
}

std::size_t Json::Count() const
{
    if (m_kind == JsonKind::Object) {
        return m_members->size();
    }
    return m_items.size();
}

bool Json::Contains(std::string_view key) const
{
    return m_kind == JsonKind::Object && m_members->contains(key);
}

const Json& Json::operator[](std::string_view key) const
{
    if (m_kind != JsonKind::Object) {
        return None();
    }
    auto found = m_members->find(key);
    return found == m_members->end() ? None() : found->second;
}

const Json& Json::Element(std::uint64_t index) const
{
    return index < m_items.size() ? m_items[static_cast<std::size_t>(index)] : None();
}

const OrderedMap<std::string, Json>& Json::Members() const
{
    static const OrderedMap<std::string, Json> noMembers;
    return m_kind == JsonKind::Object ? *m_members : noMembers;
}

const std::vector<Json>& Json::Items() const
{
    return m_items;
}

Json& Json::Member(std::string_view key)
{
    MakeKind(JsonKind::Object);
    return m_members->try_emplace(std::string(key)).first->second;
}

void Json::Set(std::string_view key, Json value)
{
    MakeKind(JsonKind::Object);
    m_members->insert_or_assign(std::string(key), std::move(value));
}

bool Json::Remove(std::string_view key)
{
    return m_kind == JsonKind::Object && m_members->erase(key) > 0;
}

void Json::Add(Json value)
{
    MakeKind(JsonKind::Array);
    m_items.push_back(std::move(value));
}

OrderedMap<std::string, Json>& Json::Members()
{
    MakeKind(JsonKind::Object);
    return *m_members;
}

std::vector<Json>& Json::Items()
{
    MakeKind(JsonKind::Array);
    return m_items;
}

bool operator==(const Json& a, const Json& b)
{
    if (a.m_kind != b.m_kind) {
        return false;
    }
    switch (a.m_kind) {
    case JsonKind::Empty:
        return true;
    case JsonKind::Text:
        return a.m_text == b.m_text;
    case JsonKind::Array:
        return a.m_items == b.m_items;
    case JsonKind::Object:
        return *a.m_members == *b.m_members;
    }
    return false;
}

void Json::MakeKind(JsonKind kind)
{
    if (m_kind == kind) {
        return;
    }
    m_kind = kind;
    m_text.clear();
    m_items.clear();
    m_members = kind == JsonKind::Object ? std::make_unique<OrderedMap<std::string, Json>>() : nullptr;
}

} // namespace engine
