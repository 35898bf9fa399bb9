#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/net/lib/CPacket.h"
#include "game/net/lib/Crypt.h"

namespace nettest {

using Bytes = std::vector<std::uint8_t>;

// "03 00 61" as bytes.
inline Bytes Hex(std::string_view text)
{
    Bytes bytes;
    std::istringstream in{std::string(text)};
    std::string pair;
    while (in >> pair) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(pair, nullptr, 16)));
    }
    return bytes;
}

// The bytes written so far, from the frame's start to the write position.
inline Bytes Written(const W6NetLib::CPacket& packet)
{
    return Bytes(packet.GetBuffer(), packet.GetBuffer() + packet.GetOffset());
}

// The whole frame, as long as its length field says.
inline Bytes Frame(const W6NetLib::CPacket& packet)
{
    return Bytes(packet.GetBuffer(), packet.GetBuffer() + packet.GetSize());
}

// A packet holding the given frame bytes, positioned behind the header.
inline W6NetLib::CPacket FromBytes(const Bytes& bytes)
{
    W6NetLib::CPacket packet;
    packet.ExpandIoBuffer(static_cast<int>(bytes.size()) + 1);
    packet.PutBytes(0, bytes.data(), static_cast<int>(bytes.size()));
    return packet;
}

// Tables the tests share with their peer; every word and byte differs.
inline void UseTestKeys()
{
    W6NetLib::Crypt::SetKeys(
        {0x0102030405060708, 0x1112131415161718, 0x2122232425262728, 0x3132333435363738, 0x4142434445464748,
         0x5152535455565758, 0x6162636465666768, 0x7172737475767778},
        {0x80, 0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F});
}

} // namespace nettest
