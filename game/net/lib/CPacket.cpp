/*
 * Builds and parses one binary frame, and also serves as the receive buffer that frames are cut
 * from. A single cursor, m_wOffset, is shared by appending, reading and consuming received bytes.
 * A sender writes pre-data, then a body through CFieldVisitor; SetSize() must follow, because
 * appending does not touch the length that readers check. On receipt, SetReadBytes counts the new
 * bytes, CheckMessage and Retrieve take out complete frames, and Flush reclaims the space. A
 * failed write blocks later ones, while a failed read only returns false.
 */
#include "game/net/lib/CPacket.h"

#include <algorithm>
#include <cstring>

#include "game/net/lib/CBody.h"
#include "game/net/lib/CFieldVisitor.h"
#include "game/net/lib/CSession.h"
#include "game/net/lib/CSessionHost.h"

namespace W6NetLib {
namespace {

constexpr int kLengthAt = 0;
constexpr int kSubIdAt = 10;
constexpr int kPreDataCountAt = 12;
constexpr int kIdAt = 14;

// Pre-data type codes.
enum class PreCode : std::uint8_t {
    // These numbers are wire values and must not be renumbered. Object and DateTime are understood
    // on reading, though no writer below emits them.
    Object = 1,
    Bool = 3,
    Char = 4,
    SByte = 5,
    Byte = 6,
    Int16 = 7,
    UInt16 = 8,
    Int32 = 9,
    UInt32 = 10,
    Int64 = 11,
    UInt64 = 12,
    Single = 13,
    Double = 14,
    DateTime = 16,
    String = 18,
};

// The limit of 0 turns AtLimit off, so only the frame's own length bounds the item.
template <class T> bool ReadItem(CPacket& p, std::vector<CPreData>& items)
{
    T value{};
    if (!wire::ReadData(p, value, 0)) {
        return false;
    }
    items.emplace_back(std::move(value));
    return true;
}

} // namespace

CPacket::CPacket() : m_buf(kGrowStep, 0) {}

CPacket::CPacket(short wID) : CPacket()
{
    SetID(wID);
    SetSize();
}

CPacket::CPacket(std::shared_ptr<CSession> session) : CPacket()
{
    m_session = std::move(session);
}

CPacket::CPacket(short wID, std::shared_ptr<CSession> session) : CPacket(wID)
{
    m_session = std::move(session);
}

// memcpy allows unaligned positions, which occur when frames follow each other in a receive
// buffer. Nothing is bounds-checked, so the caller must know that offset + 2 lies inside the
// buffer.
std::uint16_t CPacket::Read16(int offset) const
{
    std::uint16_t value = 0;
    std::memcpy(&value, m_buf.data() + offset, sizeof value);
    return value;
}

void CPacket::Put16(int offset, std::uint16_t value)
{
    std::memcpy(m_buf.data() + offset, &value, sizeof value);
}

void CPacket::SetID(short wID)
{
    Put16(kIdAt, static_cast<std::uint16_t>(wID));
}

short CPacket::GetID() const
{
    return static_cast<short>(Read16(kIdAt));
}

void CPacket::SetSubData(short wSubID)
{
    Put16(kSubIdAt, static_cast<std::uint16_t>(wSubID));
}

short CPacket::GetSubData() const
{
    return static_cast<short>(Read16(kSubIdAt));
}

void CPacket::SetSize(std::uint16_t wSize)
{
    Put16(kLengthAt, wSize);
}

std::uint16_t CPacket::GetSize() const
{
    return Read16(kLengthAt);
}

// Only raises the length: with a length of 40 and the cursor rewound to 20 it stays 40, so going
// back does not cut the frame short.
void CPacket::SetSize()
{
    if (m_wOffset > GetSize()) {
        SetSize(m_wOffset);
    }
}

std::uint8_t CPacket::GetPreDataCount() const
{
    return m_buf[kPreDataCountAt];
}

// Without a session each call makes a fresh host, so two calls return different objects.
std::shared_ptr<CSessionHost> CPacket::SHost() const
{
    if (!m_session) {
        return std::make_shared<CSessionHost>();
    }
    if (auto host = m_session->Host()) {
        return host;
    }
    return CSessionHost::Adopt(m_session);
}

void CPacket::Write(CBody& obj)
{
    CFieldVisitor visitor(*this, CFieldVisitor::Mode::Write);
    obj.Fields(visitor);
}

// An early stop is not reported: fields after the first unreadable one keep the values obj already
// had. An nMaxOffset of 0 sets no limit beyond the frame.
void CPacket::Read(CBody& obj, int nMaxOffset)
{
    CFieldVisitor visitor(*this, CFieldVisitor::Mode::Read, nMaxOffset);
    obj.Fields(visitor);
}

// An item is its code byte, then the raw value: the Int32 7 becomes 9, 7, 0, 0, 0. The count rises
// only once both parts are in, so a half-written item is not counted. It is one byte wide, so
// callers must stay within 255 items.
void CPacket::WritePreDataItem(std::uint8_t btCode, const void* data, int len)
{
    if (!WriteBytes(&btCode, 1) || !WriteBytes(data, len)) {
        return;
    }
    m_buf[kPreDataCountAt] = static_cast<std::uint8_t>(m_buf[kPreDataCountAt] + 1);
}

void CPacket::WritePreData(bool value)
{
    const std::uint8_t byte = value ? 1 : 0;
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Bool), &byte, 1);
}

void CPacket::WritePreData(char16_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Char), &value, sizeof value);
}

void CPacket::WritePreData(std::int8_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::SByte), &value, sizeof value);
}

void CPacket::WritePreData(std::uint8_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Byte), &value, sizeof value);
}

void CPacket::WritePreData(std::int16_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Int16), &value, sizeof value);
}

void CPacket::WritePreData(std::uint16_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::UInt16), &value, sizeof value);
}

void CPacket::WritePreData(std::int32_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Int32), &value, sizeof value);
}

void CPacket::WritePreData(std::uint32_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::UInt32), &value, sizeof value);
}

void CPacket::WritePreData(std::int64_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Int64), &value, sizeof value);
}

void CPacket::WritePreData(std::uint64_t value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::UInt64), &value, sizeof value);
}

void CPacket::WritePreData(float value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Single), &value, sizeof value);
}

void CPacket::WritePreData(double value)
{
    WritePreDataItem(static_cast<std::uint8_t>(PreCode::Double), &value, sizeof value);
}

// Strings carry their own 16-bit byte count, so "ab" becomes 18, 2, 0, 'a', 'b'.
void CPacket::WritePreData(const std::string& value)
{
    const std::uint8_t btCode = static_cast<std::uint8_t>(PreCode::String);
    if (!WriteBytes(&btCode, 1) || !wire::WriteString(*this, value)) {
        return;
    }
    m_buf[kPreDataCountAt] = static_cast<std::uint8_t>(m_buf[kPreDataCountAt] + 1);
}

bool CPacket::ReadPreDataItem(std::vector<CPreData>& items)
{
    std::uint8_t btCode = 0;
    if (!ReadBytes(&btCode, 1)) {
        return false;
    }
    switch (static_cast<PreCode>(btCode)) {
    case PreCode::Object:
        // The contents are stepped over by their byte count; the empty CPreObject keeps later
        // items at their positions in the list.
        if (!wire::ReadNestedSkip(*this, 0)) {
            return false;
        }
        items.emplace_back(CPreObject{});
        return true;
    case PreCode::Bool:
        return ReadItem<bool>(*this, items);
    case PreCode::Char:
        return ReadItem<char16_t>(*this, items);
    case PreCode::SByte:
        return ReadItem<std::int8_t>(*this, items);
    case PreCode::Byte:
        return ReadItem<std::uint8_t>(*this, items);
    case PreCode::Int16:
        return ReadItem<std::int16_t>(*this, items);
    case PreCode::UInt16:
        return ReadItem<std::uint16_t>(*this, items);
    case PreCode::Int32:
        return ReadItem<std::int32_t>(*this, items);
    case PreCode::UInt32:
        return ReadItem<std::uint32_t>(*this, items);
    case PreCode::Int64:
        return ReadItem<std::int64_t>(*this, items);
    case PreCode::UInt64:
        return ReadItem<std::uint64_t>(*this, items);
    case PreCode::Single:
        return ReadItem<float>(*this, items);
    case PreCode::Double:
        return ReadItem<double>(*this, items);
    case PreCode::DateTime: {
        CPreDateTime value;
        if (!ReadBytes(&value.lValue, sizeof value.lValue)) {
            return false;
        }
        items.emplace_back(value);
        return true;
    }
    case PreCode::String:
        return ReadItem<std::string>(*this, items);
    }
    // Code 0 or one of no type: the length of what follows is unknown.
    return false;
}

// The cursor must stand on the first item; on success it ends just past the last one. One bad item
// discards the whole list and leaves the cursor where reading stopped.
std::vector<CPreData> CPacket::ReadPreData()
{
    std::vector<CPreData> items;
    const int nCount = GetPreDataCount();
    for (int i = 0; i < nCount; ++i) {
        if (!ReadPreDataItem(items)) {
            return {};
        }
    }
    return items;
}

// The comparison is strict: with a 100-byte buffer and the cursor at 90, 9 bytes fit and 10 do
// not.
bool CPacket::CanWrite(int len) const
{
    return len >= 0 && m_wOffset + len < GetBufferSize();
}

bool CPacket::ExpandIoBuffer(int n)
{
    if (n > kMaxSize) {
        return false;
    }
    // Growing by a whole step at least, up to the cap, keeps a run of small writes from resizing
    // each time.
    const int nSize = std::min(kMaxSize, std::max(n, GetBufferSize() + kGrowStep));
    if (nSize > GetBufferSize()) {
        m_buf.resize(static_cast<std::size_t>(nSize), 0);
    }
    return true;
}

bool CPacket::CheckPacketSize(int len)
{
    if (len < 0 || GetSize() > kMaxSize) {
        return false;
    }
    return CanWrite(len) || ExpandIoBuffer(len + GetBufferSize());
}

// On a received frame the length is the sender's number, so the buffer's real size is checked as
// well.
bool CPacket::CanRead(int len) const
{
    return len >= 0 && m_wOffset + len <= GetSize() && m_wOffset + len <= GetBufferSize();
}

bool CPacket::WriteBytes(const void* data, int len)
{
    // CanWrite is asked again because growth can fall short: with the cursor at the buffer's very
    // end, growing by exactly len leaves offset + len equal to the size.
    if (m_bFailed || !CheckPacketSize(len) || !CanWrite(len)) {
        m_bFailed = true;
        return false;
    }
    if (len > 0) {
        std::memcpy(m_buf.data() + m_wOffset, data, static_cast<std::size_t>(len));
    }
    m_wOffset = static_cast<std::uint16_t>(m_wOffset + len);
    return true;
}

bool CPacket::ReadBytes(void* data, int len)
{
    if (!CanRead(len)) {
        return false;
    }
    if (len > 0) {
        std::memcpy(data, m_buf.data() + m_wOffset, static_cast<std::size_t>(len));
    }
    m_wOffset = static_cast<std::uint16_t>(m_wOffset + len);
    return true;
}

// Patches bytes without moving the cursor, as WriteNested does once it knows its count. A range
// outside the buffer is silently ignored.
void CPacket::PutBytes(int offset, const void* data, int len)
{
    if (offset >= 0 && len >= 0 && offset + len <= GetBufferSize()) {
        std::memcpy(m_buf.data() + offset, data, static_cast<std::size_t>(len));
    }
}

// The id, sub id, pre-data count and failed mark stay as they were.
void CPacket::Clear()
{
    m_wOffset = m_wHeaderSize;
    m_nReadBytes = 0;
    SetSize(m_wHeaderSize);
}

void CPacket::Rewind(int offset)
{
    m_wOffset = static_cast<std::uint16_t>(std::clamp(offset, 0, GetBufferSize()));
}

void CPacket::IncOffset(int len)
{
    Rewind(m_wOffset + len);
}

bool CPacket::IsValid() const
{
    return GetSize() <= kMaxSize;
}

// Takes over the frame's bytes only; the cursor, session and failed mark are not copied.
void CPacket::Copy(const CPacket& packet)
{
    const int nLength = std::min<int>(packet.GetSize(), packet.GetBufferSize());
    if (nLength > GetBufferSize()) {
        m_buf.resize(static_cast<std::size_t>(nLength), 0);
    }
    std::copy_n(packet.m_buf.begin(), nLength, m_buf.begin());
}

bool CPacket::SetReadBytes(int n)
{
    if (n < 0 || m_nReadBytes + n > GetBufferSize()) {
        return false;
    }
    m_nReadBytes += n;
    return true;
}

int CPacket::CheckMessage() const
{
    if (m_nReadBytes - m_wOffset < m_wHeaderSize) {
        return kIncomplete;
    }
    const int nLength = Read16(m_wOffset);
    // Checked before waiting for the rest, since a length of 0 would leave Retrieve on the same
    // frame forever.
    if (nLength < m_wHeaderSize || nLength > kMaxSize) {
        return kInvalid;
    }
    if (m_nReadBytes - m_wOffset < nLength) {
        return kIncomplete;
    }
    return kComplete;
}

// Call only after CheckMessage returned kComplete on the source, because the length is used
// unchecked. This packet's own cursor does not move.
void CPacket::Retrieve(CPacket& source)
{
    const int nLength = source.Read16(source.m_wOffset);
    if (nLength > GetBufferSize()) {
        m_buf.resize(static_cast<std::size_t>(nLength), 0);
    }
    std::copy_n(source.m_buf.begin() + source.m_wOffset, nLength, m_buf.begin());
    source.m_wOffset = static_cast<std::uint16_t>(source.m_wOffset + nLength);
}

void CPacket::Flush()
{
    if (m_wOffset == m_nReadBytes) {
        m_wOffset = 0;
        m_nReadBytes = 0;
        return;
    }
    // Unread bytes are moved only when space below kMaxSize runs short. With the cursor at 300 and
    // 500 bytes received, the 200 unread bytes go to the front and the counters become 0 and 200.
    if (m_nReadBytes + kGrowStep < kMaxSize || m_wOffset == 0) {
        return;
    }
    std::copy(m_buf.begin() + m_wOffset, m_buf.begin() + m_nReadBytes, m_buf.begin());
    m_nReadBytes -= m_wOffset;
    m_wOffset = 0;
}

} // namespace W6NetLib
