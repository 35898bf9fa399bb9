#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "game/net/lib/CBody.h"
#include "game/net/lib/CPacket.h"

namespace W6NetLib {

static_assert(std::endian::native == std::endian::little, "frames are copied as little-endian memory");

// A byte array on the wire: a 16-bit count, then the bytes. (A list of bytes, with
// its element name and 32-bit count, is std::vector<std::uint8_t>.)
struct CBytes {
    std::vector<std::uint8_t> m_vBytes;
};

// Field types and their encoding:
//   bool                                   1 byte, any non-zero byte reads as true
//   std::int8_t ... std::uint64_t, char16_t, float, double
//                                          little-endian, as wide as the type
//   an enum with a 32-bit underlying type  its integer
//   engine::TimeSpan                       a double: the span in milliseconds
//   std::string (UTF-8)                    16-bit byte count, the bytes
//   CBytes                                 16-bit count, the bytes
//   CPacket                                a whole inner frame, as long as its own length
//   std::vector<T>                         element name, 32-bit count, the elements
//   engine::Shared<T>, T a CBody           16-bit count of the bytes that follow, then
//                                          the object's fields; Shared<CBody> is written
//                                          as the class it holds
template <class T> struct WireName;
template <> struct WireName<bool> {
    static constexpr std::string_view value = "Boolean";
};
template <> struct WireName<std::int8_t> {
    static constexpr std::string_view value = "SByte";
};
template <> struct WireName<std::uint8_t> {
    static constexpr std::string_view value = "Byte";
};
template <> struct WireName<char16_t> {
    static constexpr std::string_view value = "Char";
};
template <> struct WireName<std::int16_t> {
    static constexpr std::string_view value = "Int16";
};
template <> struct WireName<std::uint16_t> {
    static constexpr std::string_view value = "UInt16";
};
template <> struct WireName<std::int32_t> {
    static constexpr std::string_view value = "Int32";
};
template <> struct WireName<std::uint32_t> {
    static constexpr std::string_view value = "UInt32";
};
template <> struct WireName<std::int64_t> {
    static constexpr std::string_view value = "Int64";
};
template <> struct WireName<std::uint64_t> {
    static constexpr std::string_view value = "UInt64";
};
template <> struct WireName<float> {
    static constexpr std::string_view value = "Single";
};
template <> struct WireName<double> {
    static constexpr std::string_view value = "Double";
};
template <> struct WireName<std::string> {
    static constexpr std::string_view value = "String";
};
template <> struct WireName<engine::TimeSpan> {
    static constexpr std::string_view value = "TimeSpan";
};
template <> struct WireName<CBytes> {
    static constexpr std::string_view value = "Byte[]";
};
template <> struct WireName<CPacket> {
    static constexpr std::string_view value = "CPacket";
};
// The name the protocol gives a list's element type when it is itself a list.
template <class T> struct WireName<std::vector<T>> {
    static constexpr std::string_view value = "List`1";
};
template <class T> struct WireName<engine::Shared<T>> {
    static constexpr std::string_view value = T::kTypeName;
};

namespace wire {

template <class T>
constexpr bool kFixed = std::is_arithmetic_v<T> || std::is_same_v<T, char16_t> || std::is_enum_v<T>;

// Untyped parts of the encoding, shared by every instance of the templates below.
bool WriteString(CPacket& p, const std::string& value);
bool ReadString(CPacket& p, std::string& value);
bool WriteByteArray(CPacket& p, const CBytes& value);
bool ReadByteArray(CPacket& p, CBytes& value);
bool WriteInnerPacket(CPacket& p, const CPacket& value);
bool ReadInnerPacket(CPacket& p, CPacket& value);
bool WriteListHeader(CPacket& p, std::string_view name, std::int32_t nCount);
bool ReadListHeader(CPacket& p, std::string_view name, std::int32_t& nCount, int nMaxOffset);
bool WriteNested(CPacket& p, CBody* obj);
// Reads a nested object's count and the object; the limit of the enclosing object
// bounds it.
bool ReadNested(CPacket& p, CBody& obj, int nMaxOffset);
bool ReadNestedSkip(CPacket& p, int nMaxOffset);
// The end of the enclosing object: the position is put back onto the limit.
bool AtLimit(CPacket& p, int nMaxOffset);

template <class T> struct IsList : std::false_type {};
template <class T> struct IsList<std::vector<T>> : std::true_type {
    using Element = T;
};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<engine::Shared<T>> : std::true_type {
    using Object = T;
};

template <class T> bool WriteData(CPacket& p, const T& value);
template <class T> bool ReadData(CPacket& p, T& value, int nMaxOffset);

template <class T> bool WriteFixed(CPacket& p, const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        const std::uint8_t byte = value ? 1 : 0;
        return p.WriteBytes(&byte, 1);
    } else {
        static_assert(!std::is_enum_v<T> || sizeof(T) == 4, "enums of the protocol are 32-bit");
        return p.WriteBytes(&value, sizeof(T));
    }
}

template <class T> bool ReadFixed(CPacket& p, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        std::uint8_t byte = 0;
        if (!p.ReadBytes(&byte, 1)) {
            return false;
        }
        value = byte != 0;
        return true;
    } else {
        static_assert(!std::is_enum_v<T> || sizeof(T) == 4, "enums of the protocol are 32-bit");
        return p.ReadBytes(&value, sizeof(T));
    }
}

template <class T> bool WriteData(CPacket& p, const T& value)
{
    if constexpr (kFixed<T>) {
        return WriteFixed(p, value);
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
        return WriteFixed(p, value.TotalMilliseconds());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return WriteString(p, value);
    } else if constexpr (std::is_same_v<T, CBytes>) {
        return WriteByteArray(p, value);
    } else if constexpr (std::is_same_v<T, CPacket>) {
        return WriteInnerPacket(p, value);
    } else if constexpr (IsList<T>::value) {
        using Element = typename IsList<T>::Element;
        static_assert(!std::is_enum_v<Element>, "the protocol has no lists of enums");
        if (!WriteListHeader(p, WireName<Element>::value, static_cast<std::int32_t>(value.size()))) {
            return false;
        }
        for (const auto& element : value) {
            if constexpr (std::is_same_v<Element, bool>) {
                if (!WriteFixed(p, static_cast<bool>(element))) {
                    return false;
                }
            } else if (!WriteData(p, element)) {
                return false;
            }
        }
        return true;
    } else if constexpr (IsShared<T>::value) {
        using Object = typename IsShared<T>::Object;
        static_assert(std::is_base_of_v<CBody, Object>, "a nested object is a CBody");
        if (value) {
            return WriteNested(p, value.Get());
        }
        if constexpr (std::is_abstract_v<Object>) {
            return WriteNested(p, nullptr);
        } else {
            Object empty;
            return WriteNested(p, &empty);
        }
    } else {
        static_assert(sizeof(T) == 0, "not a wire field type");
        return false;
    }
}

template <class T> bool ReadData(CPacket& p, T& value, int nMaxOffset)
{
    if (AtLimit(p, nMaxOffset)) {
        return false;
    }
    if constexpr (kFixed<T>) {
        return ReadFixed(p, value);
    } else if constexpr (std::is_same_v<T, engine::TimeSpan>) {
        double fMilliseconds = 0;
        if (!ReadFixed(p, fMilliseconds)) {
            return false;
        }
        value = engine::TimeSpan::FromMilliseconds(fMilliseconds);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return ReadString(p, value);
    } else if constexpr (std::is_same_v<T, CBytes>) {
        return ReadByteArray(p, value);
    } else if constexpr (std::is_same_v<T, CPacket>) {
        return ReadInnerPacket(p, value);
    } else if constexpr (IsList<T>::value) {
        using Element = typename IsList<T>::Element;
        std::int32_t nCount = 0;
        if (!ReadListHeader(p, WireName<Element>::value, nCount, nMaxOffset)) {
            return false;
        }
        // Every element takes at least one byte, so the frame bounds this loop; elements
        // are appended one by one, never reserved by the count.
        for (std::int32_t i = 0; i < nCount; ++i) {
            Element element{};
            if constexpr (IsShared<Element>::value) {
                element = Element::Make();
            }
            if (!ReadData(p, element, nMaxOffset)) {
                return false;
            }
            value.push_back(std::move(element));
        }
        return true;
    } else if constexpr (IsShared<T>::value) {
        using Object = typename IsShared<T>::Object;
        static_assert(std::is_base_of_v<CBody, Object>, "a nested object is a CBody");
        if (!value) {
            if constexpr (std::is_abstract_v<Object>) {
                return ReadNestedSkip(p, nMaxOffset);
            } else {
                value = T::Make();
            }
        }
        return ReadNested(p, *value, nMaxOffset);
    } else {
        static_assert(sizeof(T) == 0, "not a wire field type");
        return false;
    }
}

} // namespace wire

// Walks a body's fields in wire order, writing them into a packet or reading them
// out of it. Writing stops once the packet has failed; reading stops at the first
// field that cannot be read, leaving the later fields as they were.
class CFieldVisitor {
public:
    enum class Mode : std::uint8_t { Write, Read };

    CFieldVisitor(CPacket& packet, Mode eMode, int nMaxOffset = 0)
        : m_packet(packet), m_eMode(eMode), m_nMaxOffset(nMaxOffset)
    {
    }

    template <class... T> CFieldVisitor& operator()(T&... fields)
    {
        (Visit(fields), ...);
        return *this;
    }

    bool IsReading() const { return m_eMode == Mode::Read; }
    // A field could not be written or read; the rest were left alone.
    bool IsStopped() const { return m_bStopped; }

private:
    template <class T> void Visit(T& field)
    {
        if (m_bStopped) {
            return;
        }
        const bool bDone =
            IsReading() ? wire::ReadData(m_packet, field, m_nMaxOffset) : wire::WriteData(m_packet, field);
        if (!bDone) {
            m_bStopped = true;
        }
    }

    CPacket& m_packet;
    Mode m_eMode;
    int m_nMaxOffset;
    bool m_bStopped = false;
};

} // namespace W6NetLib
