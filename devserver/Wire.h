#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/ByteVector.h"

// The socket frame as the real-time servers speak it, written for the stand-in
// without the client's code: a 16-byte little-endian header (length, check value,
// sub id, pre-data count, a reserved byte, packet id), pre-data items, then the
// body's fields in order.
namespace devserver::wire {

constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kMaxFrame = 20480;
// The longest frame a peer's send buffer lets out (it keeps 512 bytes free).
constexpr std::size_t kMaxSentFrame = kMaxFrame - 512;

// Pre-data type codes this protocol uses.
constexpr std::uint8_t kPreByte = 6;
constexpr std::uint8_t kPreInt = 9;
constexpr std::uint8_t kPreLong = 11;

std::uint16_t FrameLength(engine::ByteSpan frame);
std::int16_t FrameId(engine::ByteSpan frame);
std::int16_t FrameSubId(engine::ByteSpan frame);
std::uint8_t FramePreDataCount(engine::ByteSpan frame);

// Builds one frame. A value that would carry the frame past its largest size marks
// the writer failed instead of being skipped, so no shifted body goes out.
class Writer {
public:
    explicit Writer(std::int16_t id, std::int16_t subId = 0);

    // Pre-data items; they must come before any body field.
    void PreByte(std::uint8_t value);
    void PreInt(std::int32_t value);
    void PreLong(std::int64_t value);

    void Field(bool value);
    void Field(std::uint8_t value);
    void Field(std::int32_t value);
    void Field(std::int64_t value);
    void Field(std::string_view text);
    void Field(const std::vector<std::int32_t>& list);
    void Field(const std::vector<bool>& list);
    void Field(float value);
    void Field(double value);
    void Field(const std::vector<std::uint8_t>& list);
    void Field(const std::vector<std::string>& list);
    // A list header: element type name and count; the caller writes the elements.
    void List(std::string_view elementName, std::int32_t count);
    // A nested object: a 2-byte count of the bytes between Begin and End.
    std::size_t BeginObject();
    void EndObject(std::size_t mark);
    // A whole inner frame, copied as it is (elements of a list of packets).
    void Raw(engine::ByteSpan bytes);

    bool Ok() const { return m_ok; }
    std::size_t Size() const { return m_bytes.size(); }
    // The frame with its length set; empty when the writer failed.
    engine::ByteVector Finish();

private:
    bool Fits(std::size_t size);
    void Append(const void* data, std::size_t size);
    void Pre(std::uint8_t code, const void* data, std::size_t size);

    engine::ByteVector m_bytes;
    bool m_ok = true;
};

// Reads one plain frame. A field that cannot be read fails the reader at its level:
// every later read there gives defaults, as a short or foreign body stops silently.
// A nested object that stops early still lets its enclosing object go on behind it.
class Reader {
public:
    // frame holds exactly one frame (its length field equals its size).
    explicit Reader(engine::ByteSpan frame);

    // Steps over the pre-data items; fails on an unknown type code.
    void SkipPreData();
    // One pre-data item of the given type; false (and failed) when the next item is
    // of another type or missing.
    bool PreByte(std::uint8_t& value);
    bool PreInt(std::int32_t& value);
    bool PreLong(std::int64_t& value);

    void Field(bool& value);
    void Field(std::uint8_t& value);
    void Field(std::int32_t& value);
    void Field(std::int64_t& value);
    void Field(std::string& text);
    void Field(std::vector<std::int32_t>& list);
    void Field(std::vector<bool>& list);
    void Field(float& value);
    void Field(double& value);
    void Field(std::vector<std::uint8_t>& list);
    void Field(std::vector<std::string>& list);
    // Reads a list header; false (and failed) when the element name differs.
    bool List(std::string_view elementName, std::int32_t& count);
    // Enters a nested object; false (and failed) when its count does not fit.
    bool BeginObject();
    // Leaves an object entered with success: the position goes to its end whatever
    // its fields consumed, and a stop inside it does not stop the enclosing one.
    void EndObject();
    // An inner frame at the position; false when its length is under a header or
    // passes the end.
    bool Raw(engine::ByteSpan& frame);

    bool Ok() const { return m_ok; }
    std::size_t Position() const { return m_position; }

private:
    bool CanRead(std::size_t size) const;
    bool Take(void* data, std::size_t size);
    bool Pre(std::uint8_t code, void* data, std::size_t size);

    engine::ByteSpan m_frame;
    std::size_t m_position = kHeaderSize;
    // The end of the innermost open object; the frame's end at the top.
    std::size_t m_limit = 0;
    std::vector<std::size_t> m_outerLimits;
    bool m_ok = true;
};

// Cuts a received byte stream into frames by their length fields.
class FrameCutter {
public:
    enum class Next : std::uint8_t { Incomplete, Invalid, Frame };

    void Append(engine::ByteSpan bytes);
    // The next whole frame, still scrambled; Invalid when a length field lies outside
    // 16 to 20,480 bytes, after which the stream cannot be trusted.
    Next Take(engine::ByteVector& frame);
    std::size_t Pending() const { return m_bytes.size() - m_offset; }

private:
    engine::ByteVector m_bytes;
    std::size_t m_offset = 0;
};

} // namespace devserver::wire
