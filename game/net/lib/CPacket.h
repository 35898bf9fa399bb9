#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace W6NetLib {

class CBody;
class CSession;
class CSessionHost;

// A pre-data item of type code 16; the protocol never sends one, so only its raw
// 64-bit value is kept.
struct CPreDateTime {
    std::int64_t lValue = 0;
    bool operator==(const CPreDateTime&) const = default;
};

// A pre-data item of type code 1: its class is not known to the reader, so its bytes
// are skipped and nothing of it is kept.
struct CPreObject {
    bool operator==(const CPreObject&) const = default;
};

using CPreData = std::variant<CPreObject, bool, char16_t, std::int8_t, std::uint8_t, std::int16_t,
                              std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                              double, CPreDateTime, std::string>;

// One socket frame: a 16-byte little-endian header (total length, check value, sub id,
// pre-data count, a reserved byte, packet id), pre-data items, then the body. Also
// serves as a connection's receive buffer, which cuts frames out of a byte stream.
//
// A value that does not fit marks the packet failed; a failed packet is never sent.
class CPacket {
public:
    static constexpr std::uint16_t m_wHeaderSize = 16;
    static constexpr int kMaxSize = 20480;
    static constexpr int kGrowStep = 512;

    // CheckMessage results.
    static constexpr int kComplete = 0;
    static constexpr int kIncomplete = 1;
    static constexpr int kInvalid = 2;

    CPacket();
    explicit CPacket(short wID);
    explicit CPacket(std::shared_ptr<CSession> session);
    CPacket(short wID, std::shared_ptr<CSession> session);

    void SetID(short wID);
    short GetID() const;
    void SetSubData(short wSubID);
    short GetSubData() const;
    void SetSize(std::uint16_t wSize);
    std::uint16_t GetSize() const;
    // Raises the total length to the write position when the position is larger.
    void SetSize();
    std::uint8_t GetPreDataCount() const;

    // The connection the packet arrived on or belongs to; none for packets being built.
    const std::shared_ptr<CSession>& Session() const { return m_session; }
    // The host of the packet's connection; a new HOST_NULL host around the connection
    // when it has none (it was let go), or around nothing without a connection.
    std::shared_ptr<CSessionHost> SHost() const;

    // Appends the object's fields at the position.
    void Write(CBody& obj);
    // Reads the object's fields from the position; stops silently at the first field
    // that cannot be read. nMaxOffset 0: no limit but the total length.
    void Read(CBody& obj, int nMaxOffset = 0);

    // One pre-data item: its type code, then the value; adds 1 to the count. Items go
    // before the body.
    void WritePreData(bool value);
    void WritePreData(char16_t value);
    void WritePreData(std::int8_t value);
    void WritePreData(std::uint8_t value);
    void WritePreData(std::int16_t value);
    void WritePreData(std::uint16_t value);
    void WritePreData(std::int32_t value);
    void WritePreData(std::uint32_t value);
    void WritePreData(std::int64_t value);
    void WritePreData(std::uint64_t value);
    void WritePreData(float value);
    void WritePreData(double value);
    void WritePreData(const std::string& value);
    template <class E>
        requires std::is_enum_v<E>
    void WritePreData(E value)
    {
        static_assert(sizeof(E) == 4, "enums of the protocol are 32-bit");
        WritePreData(static_cast<std::int32_t>(value));
    }
    // All pre-data items from the position; empty when the count is 0 or an item is
    // broken (a type code 0 or unknown, or a value cut short).
    std::vector<CPreData> ReadPreData();

    bool CanWrite(int len) const;
    bool ExpandIoBuffer(int n);
    bool CheckPacketSize(int len);
    bool CanRead(int len) const;

    // Copies raw bytes at the position after CheckPacketSize; false (and the packet
    // marked failed) when they do not fit.
    bool WriteBytes(const void* data, int len);
    // Copies len bytes from the position when CanRead(len); false otherwise.
    bool ReadBytes(void* data, int len);
    // Overwrites bytes already written, at a given offset inside the buffer.
    void PutBytes(int offset, const void* data, int len);

    bool IsFailed() const { return m_bFailed; }
    void MarkFailed() { m_bFailed = true; }

    void Clear();
    void Rewind(int offset);
    void IncOffset(int len);
    int GetOffset() const { return m_wOffset; }
    std::uint8_t* GetBuffer() { return m_buf.data(); }
    const std::uint8_t* GetBuffer() const { return m_buf.data(); }
    int GetBufferSize() const { return static_cast<int>(m_buf.size()); }
    int GetReadBytes() const { return m_nReadBytes; }
    bool IsValid() const;
    // This buffer becomes a copy of the other packet's frame.
    void Copy(const CPacket& packet);

    // Receive buffer: n more bytes arrived at the free end; false when they would
    // pass the buffer's end.
    bool SetReadBytes(int n);
    // kIncomplete, kInvalid (a length outside 16 to 20,480) or kComplete for the
    // bytes not yet taken out.
    int CheckMessage() const;
    // Takes the frame at the source's position out into this packet.
    void Retrieve(CPacket& source);
    // Makes room at the end of the receive buffer before the next receive.
    void Flush();

private:
    std::uint16_t Read16(int offset) const;
    void Put16(int offset, std::uint16_t value);
    void WritePreDataItem(std::uint8_t btCode, const void* data, int len);
    bool ReadPreDataItem(std::vector<CPreData>& items);

    std::vector<std::uint8_t> m_buf;
    std::uint16_t m_wOffset = m_wHeaderSize;
    int m_nReadBytes = 0;
    bool m_bFailed = false;
    std::shared_ptr<CSession> m_session;
};

} // namespace W6NetLib
