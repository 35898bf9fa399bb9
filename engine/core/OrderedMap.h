#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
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

// A map that walks its entries in insertion order. Assigning to a present key keeps its
// place; an erased key that comes back goes to the end; clear forgets the order. Lookup
// is one hash probe into a flat index of entry positions, which keeps no copy of the
// keys and allocates nothing per entry. Entries live in a vector and erase leaves a
// hole that the next insertion compacts away once holes outnumber entries, so erase
// never moves other entries and an iterator survives the erase of any other entry.
// Insertion invalidates iterators and references, as with std::vector.
template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;

private:
    using Slot = std::optional<value_type>;
    using Hasher = OrderedMapHash<K>;

    // A place in the index: the entry's position + 1 (0 for a free place) and a digest
    // of its key's hash, which finds the home place and rules out most compares.
    struct Bucket {
        std::uint32_t slot = 0;
        std::uint32_t digest = 0;
    };
    static constexpr std::size_t NoBucket = static_cast<std::size_t>(-1);

    // Keys that can search the map: the key type itself, what converts to it, and for
    // text keys anything a string_view is made from.
    template <class Q>
    static constexpr bool Transparent =
        std::is_convertible_v<const Q&, const K&> || requires(const Hasher& hash, const Q& key) {
            typename Hasher::is_transparent;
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
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;
    // A moved-from map is empty.
    OrderedMap(OrderedMap&& other) noexcept
        : m_slots(std::move(other.m_slots)), m_buckets(std::move(other.m_buckets)),
          m_count(std::exchange(other.m_count, 0)), m_shift(other.m_shift)
    {
        other.clear();
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept
    {
        if (this != &other) {
            m_slots = std::move(other.m_slots);
            m_buckets = std::move(other.m_buckets);
            m_count = std::exchange(other.m_count, 0);
            m_shift = other.m_shift;
            other.clear();
        }
        return *this;
    }
    ~OrderedMap() = default;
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

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }

    void clear()
    {
        m_slots.clear();
        m_buckets.clear();
        m_count = 0;
    }

    template <class Q = K>
        requires Transparent<Q>
    iterator find(const Q& key)
    {
        const std::size_t at = FindBucket(key, Digest(key));
        return at == NoBucket ? end() : iterator(m_slots.begin() + (m_buckets[at].slot - 1), m_slots.end());
    }
    template <class Q = K>
        requires Transparent<Q>
    const_iterator find(const Q& key) const
    {
        const std::size_t at = FindBucket(key, Digest(key));
        return at == NoBucket ? end()
                              : const_iterator(m_slots.begin() + (m_buckets[at].slot - 1), m_slots.end());
    }
    template <class Q = K>
        requires Transparent<Q>
    bool contains(const Q& key) const
    {
        return FindBucket(key, Digest(key)) != NoBucket;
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
        const std::size_t buckets = BucketsFor(count);
        if (buckets > m_buckets.size()) {
            Rehash(buckets);
        }
    }

    // Removes key; returns how many entries went (0 or 1).
    template <class Q = K>
        requires Transparent<Q>
    std::size_t erase(const Q& key)
    {
        const std::size_t at = FindBucket(key, Digest(key));
        if (at == NoBucket) {
            return 0;
        }
        const std::size_t slot = m_buckets[at].slot - 1;
        EraseBucket(at);
        m_slots[slot].reset();
        --m_count;
        return 1;
    }

    // Removes the entry at an iterator; returns the iterator to the entry after it.
    iterator erase(const_iterator position)
    {
        if (position == end()) {
            return end();
        }
        auto slot = m_slots.begin() + (position.m_at - m_slots.cbegin());
        EraseBucket(FindBucket(slot->value().first, Digest(slot->value().first)));
        slot->reset();
        --m_count;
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
    // One probe of the index both finds a present key and tells where a new one goes;
    // the entry takes the caller's key itself.
    template <class Key, class... Args> std::pair<iterator, bool> Emplace(Key&& key, Args&&... args)
    {
        const std::uint32_t digest = Digest(key);
        if (const std::size_t at = Locate(key, digest); at != NoBucket) {
            return {iterator(m_slots.begin() + (m_buckets[at].slot - 1), m_slots.end()), false};
        }
        return {Append(digest, std::forward<Key>(key), std::forward<Args>(args)...), true};
    }

    template <class Key, class T> std::pair<iterator, bool> Assign(Key&& key, T&& value)
    {
        const std::uint32_t digest = Digest(key);
        if (const std::size_t at = Locate(key, digest); at != NoBucket) {
            auto found = iterator(m_slots.begin() + (m_buckets[at].slot - 1), m_slots.end());
            found->second = std::forward<T>(value);
            return {found, false};
        }
        return {Append(digest, std::forward<Key>(key), std::forward<T>(value)), true};
    }

    // The bucket of a present key; for a missing one, nothing, with the holes compacted
    // away first when they are due (a present key must not move, as a walk may be on).
    template <class Q> std::size_t Locate(const Q& key, std::uint32_t digest)
    {
        const std::size_t at = FindBucket(key, digest);
        if (at == NoBucket && NeedsCompact()) {
            Compact();
        }
        return at;
    }

    template <class Key, class... Args> iterator Append(std::uint32_t digest, Key&& key, Args&&... args)
    {
        if (BucketsFor(m_count + 1) > m_buckets.size()) {
            Rehash(BucketsFor(m_count + 1));
        }
        // The index changes only once the entry is in, so a throwing value leaves the
        // map as it was.
        m_slots.emplace_back(std::in_place, std::piecewise_construct,
                             std::forward_as_tuple(std::forward<Key>(key)),
                             std::forward_as_tuple(std::forward<Args>(args)...));
        Place({static_cast<std::uint32_t>(m_slots.size()), digest});
        ++m_count;
        return iterator(m_slots.end() - 1, m_slots.end());
    }

    template <class Q> static std::uint32_t Digest(const Q& key)
    {
        std::size_t hash = 0;
        if constexpr (requires { typename Hasher::is_transparent; }) {
            hash = Hasher{}(key);
        } else {
            hash = Hasher{}(static_cast<const K&>(key));
        }
        return static_cast<std::uint32_t>(hash ^ (static_cast<std::uint64_t>(hash) >> 32));
    }

    // Multiplying spreads keys whose hashes are close, such as small integers.
    std::size_t Home(std::uint32_t digest) const
    {
        const auto mixed = static_cast<std::uint32_t>(digest * 2654435769U);
        return static_cast<std::size_t>(mixed >> m_shift);
    }

    // The index stays at most half full, so a probe always meets a free place.
    static std::size_t BucketsFor(std::size_t count)
    {
        std::size_t buckets = 8;
        while (buckets < count * 2) {
            buckets *= 2;
        }
        return buckets;
    }

    template <class Q> std::size_t FindBucket(const Q& key, std::uint32_t digest) const
    {
        if (m_buckets.empty()) {
            return NoBucket;
        }
        const std::size_t mask = m_buckets.size() - 1;
        for (std::size_t at = Home(digest);; at = (at + 1) & mask) {
            const Bucket& bucket = m_buckets[at];
            if (bucket.slot == 0) {
                return NoBucket;
            }
            // A filled bucket always names a filled slot.
            if (bucket.digest == digest &&
                m_slots[bucket.slot - 1]->first == key) { // NOLINT(bugprone-unchecked-optional-access)
                return at;
            }
        }
    }

    void Place(Bucket bucket)
    {
        const std::size_t mask = m_buckets.size() - 1;
        std::size_t at = Home(bucket.digest);
        while (m_buckets[at].slot != 0) {
            at = (at + 1) & mask;
        }
        m_buckets[at] = bucket;
    }

    // Frees a place and moves later members of its run back, so that no probe stops
    // short at the freed place.
    void EraseBucket(std::size_t hole)
    {
        const std::size_t mask = m_buckets.size() - 1;
        for (std::size_t next = (hole + 1) & mask; m_buckets[next].slot != 0; next = (next + 1) & mask) {
            const std::size_t home = Home(m_buckets[next].digest);
            if (((next - home) & mask) >= ((next - hole) & mask)) {
                m_buckets[hole] = m_buckets[next];
                hole = next;
            }
        }
        m_buckets[hole] = Bucket{};
    }

    void Rehash(std::size_t buckets)
    {
        std::vector<Bucket> old(buckets);
        old.swap(m_buckets);
        m_shift = 32 - std::countr_zero(buckets);
        for (const Bucket& bucket : old) {
            if (bucket.slot != 0) {
                Place(bucket);
            }
        }
    }

    bool NeedsCompact() const
    {
        const std::size_t holes = m_slots.size() - m_count;
        return holes >= 8 && holes > m_count;
    }

    // Drops the holes left by erase once they outnumber the entries.
    void Compact()
    {
        std::vector<std::uint32_t> moved(m_slots.size(), 0);
        std::vector<Slot> kept;
        kept.reserve(m_count + 1);
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_slots[i]) {
                kept.push_back(std::move(m_slots[i]));
                moved[i] = static_cast<std::uint32_t>(kept.size());
            }
        }
        for (Bucket& bucket : m_buckets) {
            if (bucket.slot != 0) {
                bucket.slot = moved[bucket.slot - 1];
            }
        }
        m_slots = std::move(kept);
    }

    std::vector<Slot> m_slots;
    std::vector<Bucket> m_buckets;
    std::size_t m_count = 0;
    int m_shift = 32;
};

} // namespace engine
