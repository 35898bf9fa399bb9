#include "game/net/lib/CFieldVisitor.h"

namespace W6NetLib::wire {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at the start of the text, or 0.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool bSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < lowest || code > 0x10FFFF || bSurrogate ? 0 : length;
}

// Received text as the game keeps it: valid UTF-8, each broken byte replaced by
// U+FFFD, as a decoder on the other side of the wire would show it.
std::string ValidUtf8(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = Utf8SequenceLength(text);
        if (length == 0) {
            result.append(kReplacement);
            text.remove_prefix(1);
            continue;
        }
        result.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result;
}

bool WriteCounted(CPacket& p, const void* data, std::size_t size)
{
    // The count and the bytes must fit in one frame; a longer value fails the packet.
    if (size + 2 > static_cast<std::size_t>(CPacket::kMaxSize)) {
        p.MarkFailed();
        return false;
    }
    const int len = static_cast<int>(size);
    if (!p.CheckPacketSize(len + 2)) {
        p.MarkFailed();
        return false;
    }
    const std::uint16_t wCount = static_cast<std::uint16_t>(len);
    return p.WriteBytes(&wCount, 2) && p.WriteBytes(data, len);
}

bool ReadCount(CPacket& p, std::uint16_t& wCount)
{
    return p.ReadBytes(&wCount, 2) && p.CanRead(wCount);
}

} // namespace

bool AtLimit(CPacket& p, int nMaxOffset)
{
    if (nMaxOffset >= 1 && p.GetOffset() >= nMaxOffset) {
        p.Rewind(nMaxOffset);
        return true;
    }
    return false;
}

bool WriteString(CPacket& p, const std::string& value)
{
    return WriteCounted(p, value.data(), value.size());
}

bool ReadString(CPacket& p, std::string& value)
{
    std::uint16_t wCount = 0;
    if (!ReadCount(p, wCount)) {
        return false;
    }
    const auto* begin = reinterpret_cast<const char*>(p.GetBuffer() + p.GetOffset());
    value = ValidUtf8(std::string_view(begin, wCount));
    p.IncOffset(wCount);
    return true;
}

bool WriteByteArray(CPacket& p, const CBytes& value)
{
    return WriteCounted(p, value.m_vBytes.data(), value.m_vBytes.size());
}

bool ReadByteArray(CPacket& p, CBytes& value)
{
    std::uint16_t wCount = 0;
    if (!ReadCount(p, wCount)) {
        return false;
    }
    const auto* begin = p.GetBuffer() + p.GetOffset();
    value.m_vBytes.assign(begin, begin + wCount);
    p.IncOffset(wCount);
    return true;
}

bool WriteInnerPacket(CPacket& p, const CPacket& value)
{
    // An inner packet that failed while being built, or was never given its length,
    // would shift everything after it.
    const int nLength = std::min<int>(value.GetSize(), value.GetBufferSize());
    if (value.IsFailed() || nLength < CPacket::m_wHeaderSize) {
        p.MarkFailed();
        return false;
    }
    return p.WriteBytes(value.GetBuffer(), nLength);
}

bool ReadInnerPacket(CPacket& p, CPacket& value)
{
    // A length below a header would never advance, and lists of packets could then
    // grow without end.
    if (!p.CanRead(2)) {
        return false;
    }
    std::uint16_t wLength = 0;
    std::memcpy(&wLength, p.GetBuffer() + p.GetOffset(), 2);
    if (wLength < CPacket::m_wHeaderSize || !p.CanRead(wLength)) {
        return false;
    }
    if (wLength > value.GetBufferSize() && !value.ExpandIoBuffer(wLength)) {
        return false;
    }
    value.PutBytes(0, p.GetBuffer() + p.GetOffset(), wLength);
    value.Rewind(CPacket::m_wHeaderSize);
    p.IncOffset(wLength);
    return true;
}

bool WriteListHeader(CPacket& p, std::string_view name, std::int32_t nCount)
{
    return WriteCounted(p, name.data(), name.size()) && p.WriteBytes(&nCount, sizeof nCount);
}

bool ReadListHeader(CPacket& p, std::string_view name, std::int32_t& nCount, int nMaxOffset)
{
    std::string strName;
    if (!ReadData(p, strName, nMaxOffset) || strName != name) {
        return false;
    }
    return ReadData(p, nCount, nMaxOffset);
}

bool WriteNested(CPacket& p, CBody* obj)
{
    const int nCountAt = p.GetOffset();
    const std::uint16_t wPlaceholder = 0;
    if (!p.WriteBytes(&wPlaceholder, 2)) {
        return false;
    }
    if (obj) {
        p.Write(*obj);
    }
    if (p.IsFailed()) {
        return false;
    }
    const std::uint16_t wCount = static_cast<std::uint16_t>(p.GetOffset() - nCountAt - 2);
    p.PutBytes(nCountAt, &wCount, 2);
    return true;
}

namespace {

// The nested object's count, checked against the frame and the enclosing object:
// the end it gives, or -1.
int ReadNestedEnd(CPacket& p, int nMaxOffset)
{
    std::uint16_t wCount = 0;
    if (!p.ReadBytes(&wCount, 2)) {
        return -1;
    }
    const int nEnd = p.GetOffset() + wCount;
    if (nEnd > p.GetSize() || (nMaxOffset >= 1 && nEnd > nMaxOffset)) {
        return -1;
    }
    return nEnd;
}

} // namespace

bool ReadNested(CPacket& p, CBody& obj, int nMaxOffset)
{
    const int nEnd = ReadNestedEnd(p, nMaxOffset);
    if (nEnd < 0) {
        return false;
    }
    p.Read(obj, nEnd);
    // Trailing fields this side does not know are skipped.
    if (p.GetOffset() < nEnd) {
        p.Rewind(nEnd);
    }
    return true;
}

bool ReadNestedSkip(CPacket& p, int nMaxOffset)
{
    const int nEnd = ReadNestedEnd(p, nMaxOffset);
    if (nEnd < 0) {
        return false;
    }
    p.Rewind(nEnd);
    return true;
}

} // namespace W6NetLib::wire
