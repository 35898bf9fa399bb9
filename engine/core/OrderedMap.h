#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Hashes keys for OrderedMap. Text keys hash through string_view, so a map keyed by
// std::string can be searched with a string_view or a literal without a copy.
template <class K> struct OrderedMapHash : std::hash<K> {};

template <> struct OrderedMapHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// A map that walks its entries in insertion order. Assigning to a present key keeps
// its place; an erased key that comes back goes to the end; clear forgets the order.
// Lookup is one hash probe. Entries live in a vector and erase leaves a hole that
// the next insertion compacts away once holes outnumber entries, so erase never
// moves other entries and an iterator survives the erase of any other entry.
// Insertion invalidates iterators and references, as with std::vector.
template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    using Index = std::unordered_map<K, std::size_t, OrderedMapHash<K>, std::equal_to<>>;

    // Keys that can search the map: the key type itself, what converts to it, and
    // for text keys anything a string_view is made from.
    template <class Q>
    static constexpr bool Transparent =
        std::is_convertible_v<const Q&, const K&> || requires(const OrderedMapHash<K>& hash, const Q& key) {
            typename OrderedMapHash<K>::is_transparent;
            hash(key);
        };

    template <bool Const> class Iter {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const value_type&, value_type&>;
        using pointer = std::conditional_t<Const, const value_type*, value_type*>;
        using SlotIter = std::conditional_t<Const, typename std::vector<Slot>::const_iterator,
                                            typename std::vector<Slot>::iterator>;

        Iter() = default;
        Iter(SlotIter at, SlotIter end) : m_at(at), m_end(end) { Skip(); }
        template <bool C = Const>
            requires C
        Iter(const Iter<false>& other) : m_at(other.m_at), m_end(other.m_end)
        {
        }

        // An iterator other than end always rests on a filled slot.
        reference operator*() const { return m_at->value(); } // NOLINT(bugprone-unchecked-optional-access)
        pointer operator->() const { return &m_at->value(); } // NOLINT(bugprone-unchecked-optional-access)
        Iter& operator++()
        {
            ++m_at;
            Skip();
            return *this;
        }
        Iter operator++(int)
        {
            Iter before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iter& a, const Iter& b) { return a.m_at == b.m_at; }

    private:
        friend class OrderedMap;
        template <bool> friend class Iter;

        void Skip()
        {
            while (m_at != m_end && !m_at->has_value()) {
                ++m_at;
            }
        }

        SlotIter m_at{};
        SlotIter m_end{};
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries)
    {
        for (const auto& [key, value] : entries) {
            insert_or_assign(key, value);
        }
    }

    iterator begin() { return iterator(m_slots.begin(), m_slots.end()); }
    iterator end() { return iterator(m_slots.end(), m_slots.end()); }
    const_iterator begin() const { return const_iterator(m_slots.begin(), m_slots.end()); }
    const_iterator end() const { return const_iterator(m_slots.end(), m_slots.end()); }

    std::size_t size() const { return m_index.size(); }
    bool empty() const { return m_index.empty(); }

    void clear()
    {
        m_slots.clear();
        m_index.clear();
    }

    template <class Q = K>
        requires Transparent<Q>
    iterator find(const Q& key)
    {
        auto at = m_index.find(key);
        return at == m_index.end() ? end() : iterator(m_slots.begin() + at->second, m_slots.end());
    }
    template <class Q = K>
        requires Transparent<Q>
    const_iterator find(const Q& key) const
    {
        auto at = m_index.find(key);
        return at == m_index.end() ? end() : const_iterator(m_slots.begin() + at->second, m_slots.end());
    }
    template <class Q = K>
        requires Transparent<Q>
    bool contains(const Q& key) const
    {
        return m_index.find(key) != m_index.end();
    }

    // The value under a present key; throws std::out_of_range when it is missing.
    template <class Q = K>
        requires Transparent<Q>
    V& at(const Q& key)
    {
        auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("OrderedMap: missing key");
        }
        return found->second;
    }
    template <class Q = K>
        requires Transparent<Q>
    const V& at(const Q& key) const
    {
        auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("OrderedMap: missing key");
        }
        return found->second;
    }

    // The value under key, added at the end with a default value when missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    // Adds key with a value made from args at the end; nothing when key is present.
    template <class... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args)
    {
        return Emplace(key, std::forward<Args>(args)...);
    }
    template <class... Args> std::pair<iterator, bool> try_emplace(K&& key, Args&&... args)
    {
        return Emplace(std::move(key), std::forward<Args>(args)...);
    }

    std::pair<iterator, bool> insert(const K& key, V value) { return try_emplace(key, std::move(value)); }

    // Sets the value of key: in its place when present, else at the end.
    template <class T> std::pair<iterator, bool> insert_or_assign(const K& key, T&& value)
    {
        return Assign(key, std::forward<T>(value));
    }
    template <class T> std::pair<iterator, bool> insert_or_assign(K&& key, T&& value)
    {
        return Assign(std::move(key), std::forward<T>(value));
    }

    // Makes room for count entries in all, so that filling up to it neither moves the
    // entries nor rehashes the index.
    void reserve(std::size_t count)
    {
        m_slots.reserve(count);
        m_index.reserve(count);
    }

    // Removes key; returns how many entries went (0 or 1).
    template <class Q = K>
        requires Transparent<Q>
    std::size_t erase(const Q& key)
    {
        auto at = m_index.find(key);
        if (at == m_index.end()) {
            return 0;
        }
        m_slots[at->second].reset();
        m_index.erase(at);
        return 1;
    }

    // Removes the entry at an iterator; returns the iterator to the entry after it.
    iterator erase(const_iterator position)
    {
        if (position == end()) {
            return end();
        }
        auto slot = m_slots.begin() + (position.m_at - m_slots.cbegin());
        m_index.erase(position->first);
        slot->reset();
        return iterator(slot, m_slots.end());
    }

    std::vector<K> Keys() const
    {
        std::vector<K> keys;
        keys.reserve(size());
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    // Equal when both hold the same entries in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b)
    {
        if (a.size() != b.size()) {
            return false;
        }
        auto other = b.begin();
        for (const auto& entry : a) {
            if (!(entry.first == other->first) || !(entry.second == other->second)) {
                return false;
            }
            ++other;
        }
        return true;
    }

private:
    // One probe of the index both finds a present key and files a new one; the index
    // keeps a copy of the key and the entry takes the caller's key itself.
    template <class Key, class... Args> std::pair<iterator, bool> Emplace(Key&& key, Args&&... args)
    {
        if (NeedsCompact()) {
            // Compacting invalidates iterators, which finding a present key must not.
            if (auto found = find(key); found != end()) {
                return {found, false};
            }
            Compact();
        }
        auto [at, added] = m_index.try_emplace(key, m_slots.size());
        if (!added) {
            return {iterator(m_slots.begin() + at->second, m_slots.end()), false};
        }
        try {
            m_slots.emplace_back(std::in_place, std::piecewise_construct,
                                 std::forward_as_tuple(std::forward<Key>(key)),
                                 std::forward_as_tuple(std::forward<Args>(args)...));
        } catch (...) {
            m_index.erase(at);
            throw;
        }
        return {iterator(m_slots.end() - 1, m_slots.end()), true};
    }

    template <class Key, class T> std::pair<iterator, bool> Assign(Key&& key, T&& value)
    {
        // The value is only taken by one of the two: a new entry or the assignment.
        auto [at, added] = Emplace(std::forward<Key>(key), std::forward<T>(value));
        if (!added) {
            at->second = std::forward<T>(value);
        }
        return {at, added};
    }

    bool NeedsCompact() const
    {
        const std::size_t holes = m_slots.size() - m_index.size();
        return holes >= 8 && holes > m_index.size();
    }

    // Drops the holes left by erase once they outnumber the entries.
    void Compact()
    {
        std::vector<Slot> kept;
        kept.reserve(m_index.size() + 1);
        for (auto& slot : m_slots) {
            if (slot) {
                m_index.find(slot->first)->second = kept.size();
                kept.push_back(std::move(slot));
            }
        }
        m_slots = std::move(kept);
    }

    std::vector<Slot> m_slots;
    Index m_index;
};

} // namespace engine
