/*
 * Encodes typed values into one length-prefixed frame, decodes such a frame again, and cuts a byte
 * stream into frames. Writer starts from a zeroed header, appends behind it, and patches lengths
 * and counts in once they are known. Reader moves a position forward under a limit that shrinks to
 * the innermost open object. Scalars and strings in the body carry no type tag, so both sides must
 * make the same Field calls in the same order. Each side latches failure in m_ok, so a caller can
 * run a whole sequence of calls and check once at the end.
 */
#include "devserver/Wire.h"

#include <bit>
#include <cstring>
#include <optional>

namespace devserver::wire {
namespace {

// Gives zero when the value would pass the end, so the header getters below return 0 on a span too
// short to hold their field. The copy through memcpy also allows odd offsets.
template <class T> T Load(engine::ByteSpan bytes, std::size_t at)
{
    T value{};
    if (at + sizeof(T) <= bytes.size()) {
        std::memcpy(&value, bytes.data() + at, sizeof(T));
    }
    return value;
}

// Does no bounds check: the bytes at the offset must already exist, which the full-size header
// made by Writer's constructor ensures for the header fields.
template <class T> void Store(engine::ByteVector& bytes, std::size_t at, T value)
{
    std::memcpy(bytes.data() + at, &value, sizeof(T));
}

// The encoded size of a pre-data value of a fixed-size type code.
std::optional<std::size_t> FixedPreDataSize(std::uint8_t code)
{
    // The sizes must agree with what Writer puts behind its codes: 1 byte for 6, 4 for 9, 8 for
    // 11. No value means the item is either length-prefixed or unknown, which SkipPreData tells
    // apart.
    switch (code) {
    case 3:
    case 5:
    case 6:
        return 1;
    case 4:
    case 7:
    case 8:
        return 2;
    case 9:
    case 10:
    case 13:
        return 4;
    case 11:
    case 12:
    case 14:
    case 16:
        return 8;
    default:
        return std::nullopt;
    }
}

// Items of these two codes have no fixed size; a 2-byte length follows the code.
constexpr std::uint8_t kPreObject = 1;
constexpr std::uint8_t kPreString = 18;

} // namespace

// The frame's numbers are little-endian, as is every machine this runs on.
static_assert(std::endian::native == std::endian::little);

std::uint16_t FrameLength(engine::ByteSpan frame)
{
    return Load<std::uint16_t>(frame, 0);
}

std::int16_t FrameId(engine::ByteSpan frame)
{
    return Load<std::int16_t>(frame, 14);
}

std::int16_t FrameSubId(engine::ByteSpan frame)
{
    return Load<std::int16_t>(frame, 10);
}

std::uint8_t FramePreDataCount(engine::ByteSpan frame)
{
    return Load<std::uint8_t>(frame, 12);
}

Writer::Writer(std::int16_t id, std::int16_t subId) : m_bytes(kHeaderSize, 0)
{
    Store(m_bytes, 10, subId);
    Store(m_bytes, 14, id);
}

// Failure is final: after one refusal even a smaller value is refused. With 20,470 bytes held, 10
// more still fit and 11 fail the writer.
bool Writer::Fits(std::size_t size)
{
    if (m_ok && m_bytes.size() + size > kMaxFrame) {
        m_ok = false;
    }
    return m_ok;
}

void Writer::Append(const void* data, std::size_t size)
{
    if (Fits(size)) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), bytes, bytes + size);
    }
}

void Writer::Pre(std::uint8_t code, const void* data, std::size_t size)
{
    // Code and value are checked together, so the count in byte 12 rises only for an item that is
    // complete.
    if (!Fits(1 + size)) {
        return;
    }
    Append(&code, 1);
    Append(data, size);
    ++m_bytes[12];
}

void Writer::PreByte(std::uint8_t value)
{
    Pre(kPreByte, &value, sizeof value);
}

void Writer::PreInt(std::int32_t value)
{
    Pre(kPreInt, &value, sizeof value);
}

void Writer::PreLong(std::int64_t value)
{
    Pre(kPreLong, &value, sizeof value);
}

void Writer::Field(bool value)
{
    const std::uint8_t byte = value ? 1 : 0;
    Append(&byte, 1);
}

// The argument's type alone picks the width on the wire, so changing a variable from a byte to an
// int shifts everything behind it for the reader.
void Writer::Field(std::uint8_t value)
{
    Append(&value, sizeof value);
}

void Writer::Field(std::int32_t value)
{
    Append(&value, sizeof value);
}

void Writer::Field(std::int64_t value)
{
    Append(&value, sizeof value);
}

// Pass a string_view, not a bare literal: a char pointer converts to bool before it converts to
// string_view and would pick that overload.
void Writer::Field(std::string_view text)
{
    // Checking first also keeps the cast below exact, since any text that fits a frame is shorter
    // than 65,536 bytes.
    if (!Fits(2 + text.size())) {
        return;
    }
    const auto count = static_cast<std::uint16_t>(text.size());
    Append(&count, sizeof count);
    Append(text.data(), text.size());
}

void Writer::Field(const std::vector<std::int32_t>& list)
{
    List("Int32", static_cast<std::int32_t>(list.size()));
    for (const std::int32_t value : list) {
        Field(value);
    }
}

void Writer::Field(const std::vector<bool>& list)
{
    List("Boolean", static_cast<std::int32_t>(list.size()));
    for (const bool value : list) {
        Field(value);
    }
}

void Writer::Field(float value)
{
    Append(&value, sizeof value);
}

void Writer::Field(double value)
{
    Append(&value, sizeof value);
}

void Writer::Field(const std::vector<std::uint8_t>& list)
{
    List("Byte", static_cast<std::int32_t>(list.size()));
    for (const std::uint8_t value : list) {
        Field(value);
    }
}

void Writer::Field(const std::vector<std::string>& list)
{
    List("String", static_cast<std::int32_t>(list.size()));
    for (const std::string& value : list) {
        Field(std::string_view(value));
    }
}

void Writer::List(std::string_view elementName, std::int32_t count)
{
    Field(elementName);
    Field(count);
}

std::size_t Writer::BeginObject()
{
    const std::size_t mark = m_bytes.size();
    // Holds the place of the count until EndObject knows it.
    Append("\0\0", 2);
    return mark;
}

void Writer::EndObject(std::size_t mark)
{
    // After a failure the two bytes at mark may never have been appended, so storing there could
    // write past the buffer. Otherwise, with mark 16 and one 4-byte field written, the size is 22
    // and the count is 22 - 16 - 2 = 4.
    if (m_ok) {
        Store(m_bytes, mark, static_cast<std::uint16_t>(m_bytes.size() - mark - 2));
    }
}

void Writer::Raw(engine::ByteSpan bytes)
{
    Append(bytes.data(), bytes.size());
}

engine::ByteVector Writer::Finish()
{
    if (!m_ok) {
        return {};
    }
    // The length covers the header too. Header bytes that no call here sets go out as zero.
    Store(m_bytes, 0, static_cast<std::uint16_t>(m_bytes.size()));
    return m_bytes;
}

Reader::Reader(engine::ByteSpan frame) : m_frame(frame), m_limit(frame.size())
{
    if (frame.size() < kHeaderSize) {
        m_ok = false;
    }
}

bool Reader::CanRead(std::size_t size) const
{
    // Comparing size with the limit first keeps the subtraction from wrapping below zero. With a
    // limit of 20 and 4 bytes wanted, position 16 passes and 17 does not.
    return m_ok && size <= m_limit && m_position <= m_limit - size;
}

bool Reader::Take(void* data, std::size_t size)
{
    if (!CanRead(size)) {
        m_ok = false;
        return false;
    }
    std::memcpy(data, m_frame.data() + m_position, size);
    m_position += size;
    return true;
}

// Goes by the header's full count, so it belongs at the start, in place of the Pre calls and not
// after some of them.
void Reader::SkipPreData()
{
    const std::uint8_t count = FramePreDataCount(m_frame);
    for (std::uint8_t item = 0; item < count && m_ok; ++item) {
        std::uint8_t code = 0;
        if (!Take(&code, 1)) {
            return;
        }
        std::size_t size = 0;
        if (const auto fixed = FixedPreDataSize(code)) {
            size = *fixed;
        } else if (code == kPreObject || code == kPreString) {
            std::uint16_t length = 0;
            if (!Take(&length, 2)) {
                return;
            }
            size = length;
        } else {
            m_ok = false;
            return;
        }
        if (!CanRead(size)) {
            m_ok = false;
            return;
        }
        m_position += size;
    }
}

// A code that does not match has already been consumed, so another type cannot be tried on the
// same item.
bool Reader::Pre(std::uint8_t code, void* data, std::size_t size)
{
    std::uint8_t found = 0;
    if (!Take(&found, 1) || found != code) {
        m_ok = false;
        return false;
    }
    return Take(data, size);
}

bool Reader::PreByte(std::uint8_t& value)
{
    return Pre(kPreByte, &value, sizeof value);
}

bool Reader::PreInt(std::int32_t& value)
{
    return Pre(kPreInt, &value, sizeof value);
}

bool Reader::PreLong(std::int64_t& value)
{
    return Pre(kPreLong, &value, sizeof value);
}

// On failure the caller's value stays as it was; the other scalar overloads do the same.
void Reader::Field(bool& value)
{
    std::uint8_t byte = 0;
    if (Take(&byte, 1)) {
        value = byte != 0;
    }
}

void Reader::Field(std::uint8_t& value)
{
    std::uint8_t read = 0;
    if (Take(&read, sizeof read)) {
        value = read;
    }
}

void Reader::Field(std::int32_t& value)
{
    std::int32_t read = 0;
    if (Take(&read, sizeof read)) {
        value = read;
    }
}

void Reader::Field(std::int64_t& value)
{
    std::int64_t read = 0;
    if (Take(&read, sizeof read)) {
        value = read;
    }
}

void Reader::Field(std::string& text)
{
    std::uint16_t count = 0;
    if (!Take(&count, sizeof count) || !CanRead(count)) {
        m_ok = false;
        return;
    }
    text.assign(reinterpret_cast<const char*>(m_frame.data() + m_position), count);
    m_position += count;
}

void Reader::Field(float& value)
{
    float read = 0;
    if (Take(&read, sizeof read)) {
        value = read;
    }
}

void Reader::Field(double& value)
{
    double read = 0;
    if (Take(&read, sizeof read)) {
        value = read;
    }
}

// Elements are added behind what the list already holds, and those read before a failure stay in
// it. A count of zero or less adds nothing.
void Reader::Field(std::vector<std::uint8_t>& list)
{
    std::int32_t count = 0;
    if (!List("Byte", count)) {
        return;
    }
    for (std::int32_t index = 0; index < count; ++index) {
        std::uint8_t value = 0;
        if (!Take(&value, sizeof value)) {
            return;
        }
        list.push_back(value);
    }
}

void Reader::Field(std::vector<std::string>& list)
{
    std::int32_t count = 0;
    if (!List("String", count)) {
        return;
    }
    // The string overload returns nothing, so m_ok is what ends the loop when an element cannot be
    // read.
    for (std::int32_t index = 0; index < count && m_ok; ++index) {
        std::string value;
        Field(value);
        if (m_ok) {
            list.push_back(std::move(value));
        }
    }
}

void Reader::Field(std::vector<std::int32_t>& list)
{
    std::int32_t count = 0;
    if (!List("Int32", count)) {
        return;
    }
    // Each element is read before it is kept, so a large count costs nothing.
    for (std::int32_t index = 0; index < count; ++index) {
        std::int32_t value = 0;
        if (!Take(&value, sizeof value)) {
            return;
        }
        list.push_back(value);
    }
}

void Reader::Field(std::vector<bool>& list)
{
    std::int32_t count = 0;
    if (!List("Boolean", count)) {
        return;
    }
    for (std::int32_t index = 0; index < count; ++index) {
        std::uint8_t value = 0;
        if (!Take(&value, 1)) {
            return;
        }
        list.push_back(value != 0);
    }
}

bool Reader::List(std::string_view elementName, std::int32_t& count)
{
    std::string name;
    Field(name);
    Field(count);
    if (m_ok && name != elementName) {
        m_ok = false;
    }
    return m_ok;
}

bool Reader::BeginObject()
{
    std::uint16_t count = 0;
    if (!Take(&count, sizeof count) || !CanRead(count)) {
        m_ok = false;
        return false;
    }
    // CanRead has shown that the object ends within the enclosing one, so limits only tighten. A
    // count of 4 read at position 16 leaves the position at 18 and the limit at 22.
    m_outerLimits.push_back(m_limit);
    m_limit = m_position + count;
    return true;
}

void Reader::EndObject()
{
    if (m_outerLimits.empty()) {
        return;
    }
    m_position = m_limit;
    m_limit = m_outerLimits.back();
    m_outerLimits.pop_back();
    // BeginObject succeeds only on a reader that is still good, so any failure since then arose
    // inside this object and can be cleared.
    m_ok = true;
}

bool Reader::Raw(engine::ByteSpan& frame)
{
    if (!CanRead(2)) {
        m_ok = false;
        return false;
    }
    // Looks at the length without moving, because the inner frame handed out includes its own
    // header.
    const std::uint16_t length = Load<std::uint16_t>(m_frame, m_position);
    if (length < kHeaderSize || !CanRead(length)) {
        m_ok = false;
        return false;
    }
    frame = m_frame.subspan(m_position, length);
    m_position += length;
    return true;
}

void FrameCutter::Append(engine::ByteSpan bytes)
{
    // Taken frames leave the front once they are the bulk of the buffer, so it stays
    // within a frame and a read of what follows it.
    if (m_offset > 0 && m_offset >= m_bytes.size() / 2) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_offset));
        m_offset = 0;
    }
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

// One Append can complete several frames, so call this until it stops returning Frame. Any other
// result leaves the offset and the caller's buffer untouched, and an invalid length is therefore
// met again on the next call.
FrameCutter::Next FrameCutter::Take(engine::ByteVector& frame)
{
    const engine::ByteSpan rest = engine::ByteSpan(m_bytes).subspan(m_offset);
    if (rest.size() < kHeaderSize) {
        return Next::Incomplete;
    }
    const std::size_t length = FrameLength(rest);
    if (length < kHeaderSize || length > kMaxFrame) {
        return Next::Invalid;
    }
    if (rest.size() < length) {
        return Next::Incomplete;
    }
    frame.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
    m_offset += length;
    return Next::Frame;
}

} // namespace devserver::wire
