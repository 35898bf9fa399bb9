// Frames and bodies byte for byte: the header, each field encoding, nested objects and
// packets, pre-data, the receive buffer, and bad input that must neither loop nor crash.

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/net/lib/CFieldVisitor.h"
#include "game/net/lib/CPacket.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_NONE.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_OBJACTION.h"
#include "game/net/packets/CS_OBJACTIONLIST.h"
#include "game/net/packets/PLAYKEY_ACTION.h"
#include "game/net/packets/W6Packet.h"
#include "tests/unit/netlib/NetTestSupport.h"

using namespace W6NetLib;
using namespace nettest;

namespace {

// Fields serves writing and reading alike, so the order of its arguments is the order on the wire.
// This object takes 4 + 2 = 6 bytes.
class TestInner : public CBody {
    W6_BODY(TestInner)
    std::int32_t a = 0;
    std::int16_t b = 0;
    void Fields(CFieldVisitor& v) override { v(a, b); }
};

// The same object as a peer that knows one field more.
class TestInnerWide : public CBody {
    W6_BODY(TestInnerWide)
    std::int32_t a = 0;
    std::int16_t b = 0;
    std::int32_t c = 0;
    void Fields(CFieldVisitor& v) override { v(a, b, c); }
};

// The same object as an older or smaller peer would send it, without the second field.
class TestInnerNarrow : public CBody {
    W6_BODY(TestInnerNarrow)
    std::int32_t a = 0;
    void Fields(CFieldVisitor& v) override { v(a); }
};

// The byte behind the nested object shows whether a reader stopped exactly at the object's end.
template <class Inner> class TestOuter : public CBody {
    W6_BODY(TestOuter)
    Shared<Inner> inner = Shared<Inner>::Make();
    std::uint8_t after = 0;
    void Fields(CFieldVisitor& v) override { v(inner, after); }
};

// One field of each plain kind. The expected bytes in the test follow the order in Fields, so a
// new field must be added in both places.
class TestScalars : public CBody {
    W6_BODY(TestScalars)
    bool flag = false;
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    char16_t ch = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    PLAYKEY_ACTION e = PLAYKEY_ACTION::NONE;
    engine::TimeSpan span;
    std::string text;
    CBytes raw;
    void Fields(CFieldVisitor& v) override
    {
        v(flag, i8, u8, ch, i16, u16, i32, u32, i64, u64, f, d, e, span, text, raw);
    }
};

// Puts a single value under test, followed by a number that reads wrong if the value took too many
// or too few bytes.
template <class T> class TestOne : public CBody {
    W6_BODY(TestOne)
    T value{};
    std::int32_t after = 0;
    void Fields(CFieldVisitor& v) override { v(value, after); }
};

// Returns what the object writes, without the 16 header bytes, so that tests can spell out the
// body alone.
template <class T> Bytes Body(T& obj)
{
    CPacket packet(static_cast<short>(4104));
    packet.Write(obj);
    const Bytes all = Written(packet);
    return Bytes(all.begin() + 16, all.end());
}

// The counterpart of Body: wraps raw bytes in a frame and reads them into the object. The length
// is set while the position is still at the end of the bytes, and only then does the position go
// back to the start of the body. The result of reading is judged by the fields, which keep their
// earlier values where nothing was read.
template <class T> void ReadBody(const Bytes& body, T& obj)
{
    CPacket packet(static_cast<short>(4104));
    packet.WriteBytes(body.data(), static_cast<int>(body.size()));
    packet.SetSize();
    packet.Rewind(16);
    packet.Read(obj);
}

} // namespace

TEST(Frame, AHeaderOnlyPacketIsSixteenBytes)
{
    const CPacket packet(static_cast<short>(4104));
    // The length 16 comes first and the packet id last, low byte first: 4104 is 0x1008 and shows
    // as 08 10.
    EXPECT_EQ(Frame(packet), Hex("10 00  00 00 00 00 00 00 00 00  00 00  00  00  08 10"));
    EXPECT_EQ(packet.GetOffset(), 16);
    EXPECT_EQ(packet.GetBufferSize(), 512);
}

TEST(Frame, EveryFixedTypeStringAndByteArray)
{
    TestScalars obj;
    obj.flag = true;
    obj.i8 = -2;
    obj.u8 = 0xF0;
    obj.ch = u'가';
    obj.i16 = -3;
    obj.u16 = 0xBEEF;
    obj.i32 = -4;
    obj.u32 = 0xDEADBEEF;
    obj.i64 = -5;
    obj.u64 = 0x0102030405060708;
    obj.f = 1.5f;
    obj.d = -2.0;
    obj.e = PLAYKEY_ACTION::UPDATE;
    obj.span = engine::TimeSpan::FromMilliseconds(1000);
    obj.text = "abc";
    obj.raw.m_vBytes = {9, 8};
    // Numbers go low byte first, so U+AC00 is 00 AC and -3 is FD FF. The enum takes four bytes,
    // the time span is a double of milliseconds, and both the string and the byte array start with
    // a two-byte length.
    const Bytes expected = Hex("01  FE  F0  00 AC  FD FF  EF BE  FC FF FF FF  EF BE AD DE"
                               "  FB FF FF FF FF FF FF FF  08 07 06 05 04 03 02 01  00 00 C0 3F"
                               "  00 00 00 00 00 00 00 C0  02 00 00 00  00 00 00 00 00 40 8F 40"
                               "  03 00 61 62 63  02 00 09 08");
    ASSERT_EQ(Body(obj), expected);

    TestScalars back;
    ReadBody(expected, back);
    EXPECT_TRUE(back.flag);
    EXPECT_EQ(back.ch, u'가');
    EXPECT_EQ(back.u32, 0xDEADBEEF);
    EXPECT_EQ(back.u64, 0x0102030405060708u);
    EXPECT_EQ(back.e, PLAYKEY_ACTION::UPDATE);
    EXPECT_EQ(back.span.TotalMilliseconds(), 1000.0);
    EXPECT_EQ(back.text, "abc");
    EXPECT_EQ(back.raw.m_vBytes, (std::vector<std::uint8_t>{9, 8}));
}

TEST(Frame, AnyNonZeroByteReadsTrueAndAnEmptyStringIsTwoZeros)
{
    TestOne<bool> flag;
    // The number behind the flag reads as 1, which shows that the flag took one byte.
    ReadBody(Hex("7F  01 00 00 00"), flag);
    EXPECT_TRUE(flag.value);
    EXPECT_EQ(flag.after, 1);

    TestOne<std::string> empty;
    EXPECT_EQ(Body(empty), Hex("00 00  00 00 00 00"));
}

TEST(Frame, ListsNameTheirElementType)
{
    TestOne<std::vector<std::int32_t>> ints;
    ints.value = {7, 8};
    // A list is the element type's name with a two-byte length, then a four-byte count, then the
    // elements. The last four zeros are the field behind the list.
    EXPECT_EQ(Body(ints), Hex("05 00 49 6E 74 33 32  02 00 00 00  07 00 00 00  08 00 00 00  00 00 00 00"));

    TestOne<std::vector<std::vector<std::int32_t>>> lists;
    lists.value = {{1}, {}};
    // Each inner list repeats its own element name and count, even the empty one.
    const Bytes expected = Hex("06 00 4C 69 73 74 60 31  02 00 00 00"
                               "  05 00 49 6E 74 33 32  01 00 00 00  01 00 00 00"
                               "  05 00 49 6E 74 33 32  00 00 00 00"
                               "  00 00 00 00");
    ASSERT_EQ(Body(lists), expected);
    TestOne<std::vector<std::vector<std::int32_t>>> back;
    ReadBody(expected, back);
    EXPECT_EQ(back.value, lists.value);

    TestOne<std::vector<Shared<TestInner>>> objects;
    objects.value.push_back(Shared<TestInner>::Make());
    objects.value[0]->a = 3;
    // Elements that are objects also carry their own length, here 6, in front of their fields.
    EXPECT_EQ(Body(objects), Hex("09 00 54 65 73 74 49 6E 6E 65 72  01 00 00 00  06 00 03 00 00 00 00 00"
                                 "  00 00 00 00"));
}

TEST(Frame, ReadingAppendsAndStopsAtAForeignElementName)
{
    TestOne<std::vector<std::int32_t>> ints;
    ints.value = {1};
    // The list already holds 1 and the body brings 2, so the result is both. Code that reuses an
    // object for reading has to clear its lists first.
    ReadBody(Hex("05 00 49 6E 74 33 32  01 00 00 00  02 00 00 00  05 00 00 00"), ints);
    EXPECT_EQ(ints.value, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ints.after, 5);

    TestOne<std::vector<std::int32_t>> foreign;
    // The name has the right length but is not the expected one. The reader cannot tell how wide
    // the elements are, so it gives up and the field behind the list keeps its 0.
    ReadBody(Hex("05 00 49 6E 74 36 34  01 00 00 00  02 00 00 00 00 00 00 00  05 00 00 00"), foreign);
    EXPECT_TRUE(foreign.value.empty());
    EXPECT_EQ(foreign.after, 0);
}

TEST(Frame, NestedObjectsCarryTheirLengthAndSkipWhatTheReaderDoesNotKnow)
{
    TestOuter<TestInnerWide> wide;
    wide.inner->a = 1;
    wide.inner->b = 2;
    wide.inner->c = 3;
    wide.after = 9;
    const Bytes wideBytes = Body(wide);
    // The length 0A is 4 + 2 + 4 bytes for the three inner fields and does not count itself.
    EXPECT_EQ(wideBytes, Hex("0A 00  01 00 00 00  02 00  03 00 00 00  09"));

    TestOuter<TestInner> known;
    // The reader knows 6 of the 10 bytes and jumps over the other 4, so it still finds the 9
    // behind the object.
    ReadBody(wideBytes, known);
    EXPECT_EQ(known.inner->a, 1);
    EXPECT_EQ(known.inner->b, 2);
    EXPECT_EQ(known.after, 9);

    TestOuter<TestInnerNarrow> narrow;
    narrow.inner->a = 4;
    narrow.after = 7;
    TestOuter<TestInner> fewer;
    fewer.inner->b = 55;
    // The other way round, the length is 4 and runs out before the second field, which keeps its
    // 55 while the reader goes on to the 7.
    ReadBody(Body(narrow), fewer);
    EXPECT_EQ(fewer.inner->a, 4);
    EXPECT_EQ(fewer.inner->b, 55);
    EXPECT_EQ(fewer.after, 7);
}

TEST(Frame, ANestedObjectLongerThanItsFrameOrItsEnclosingObjectFails)
{
    // A count past the frame's end, and one past the enclosing object's end.
    TestOuter<TestInner> beyondFrame;
    // The length claims 0x7FFF = 32767 bytes where 7 are left.
    ReadBody(Hex("FF 7F  01 00 00 00  02 00  09"), beyondFrame);
    EXPECT_EQ(beyondFrame.inner->a, 0);
    EXPECT_EQ(beyondFrame.after, 0);

    TestOuter<TestOuter<TestInner>> beyondEnclosing;
    // The outer object has 3 bytes, and two of them are the length of the object inside. That one
    // asks for 7 bytes, which the frame could supply but the outer object, with one byte left,
    // cannot.
    ReadBody(Hex("03 00  07 00 01 00 00 00 02 00  09  05"), beyondEnclosing);
    EXPECT_EQ(beyondEnclosing.inner->inner->a, 0);
    EXPECT_EQ(beyondEnclosing.after, 0);
}

TEST(Frame, TheRelayCarrierWritesItsPreDataBeforeTheBody)
{
    auto body = Shared<CC_ARENAGIVEUP>::Make();
    body->m_lUnitID = 0x1122;
    CS_OBJACTION carrier(body);
    carrier.SetObj(4, 0x0102030405060708, 11);
    const auto packet = carrier.Make();
    ASSERT_TRUE(packet);
    // The length 0x2A is 42: a header of 16, pre-data of 2 + 9 + 5, and a body of 2 + 8. The
    // header holds the relayed body's sub id and the count of 3 pre-data items. Each item is one
    // tag byte followed by its value.
    const Bytes expected = Hex("2A 00  00 00 00 00 00 00 00 00  0C 00  03  00  16 10"
                               "  06 04  0B 08 07 06 05 04 03 02 01  09 0B 00 00 00"
                               "  08 00 22 11 00 00 00 00 00 00");
    EXPECT_EQ(Frame(*packet), expected);
    // Make hands out the packet once, and a second call gets nothing.
    EXPECT_FALSE(carrier.Make());

    auto received = FromBytes(expected);
    received.Rewind(16);
    std::uint8_t btType = 0;
    std::int64_t lID = 0;
    std::int32_t nSeq = 0;
    // Reading the three items also moves the position past them, so it has to happen before the
    // body is read.
    CS_OBJACTION::GetObj(received, btType, lID, nSeq);
    EXPECT_EQ(btType, 4);
    EXPECT_EQ(lID, 0x0102030405060708);
    EXPECT_EQ(nSeq, 11);
    // The carrier is built from the sub id in the header, which tells it what kind of body to
    // create for reading.
    CS_OBJACTION back(received.GetSubData());
    received.Read(back);
    auto giveUp = back.sub.As<CC_ARENAGIVEUP>();
    ASSERT_TRUE(giveUp);
    EXPECT_EQ(giveUp->m_lUnitID, 0x1122);
}

TEST(Frame, ObjectActionsTravelWholeInsideAList)
{
    CS_OBJACTION carrier(Shared<CC_NONE>::Make());
    carrier.SetObj(2, 5, 1);
    CS_OBJACTIONLIST list;
    list.lstObjAction.push_back(*carrier.Make());
    const Bytes item = Frame(list.lstObjAction[0]);
    // Header, three pre-data items and the two-byte length of an empty body: 34 bytes.
    ASSERT_EQ(item.size(), 16u + 2 + 9 + 5 + 2);

    // Whole packets stand one after the other behind the count. Nothing is put between them, since
    // each begins with its own length.
    Bytes expected = Hex("07 00 43 50 61 63 6B 65 74  01 00 00 00");
    expected.insert(expected.end(), item.begin(), item.end());
    ASSERT_EQ(Body(list), expected);

    CS_OBJACTIONLIST back;
    ReadBody(expected, back);
    ASSERT_EQ(back.lstObjAction.size(), 1u);
    EXPECT_EQ(Frame(back.lstObjAction[0]), item);

    // An item that was never finished fails the list instead of shifting it.
    list.lstObjAction.emplace_back();
    CPacket unfinished(static_cast<short>(4149));
    unfinished.Write(list);
    EXPECT_TRUE(unfinished.IsFailed());
}

TEST(Frame, ANestedPacketShorterThanAHeaderEndsTheList)
{
    // A count of a million items of length 0 must not fill memory.
    const Bytes zeroLength = Hex("07 00 43 50 61 63 6B 65 74  40 42 0F 00  00 00 00 00");
    CS_OBJACTIONLIST zero;
    ReadBody(zeroLength, zero);
    EXPECT_TRUE(zero.lstObjAction.empty());

    // One item is announced, but only the first byte of its length is there.
    const Bytes missingLength = Hex("07 00 43 50 61 63 6B 65 74  01 00 00 00  10");
    CS_OBJACTIONLIST missing;
    ReadBody(missingLength, missing);
    EXPECT_TRUE(missing.lstObjAction.empty());
}

TEST(Frame, AValueThatDoesNotFitFailsThePacketAndItIsNotSent)
{
    TestOne<std::string> big;
    big.value.assign(20000, 'x');
    CPacket packet(static_cast<short>(4107));
    packet.Write(big);
    EXPECT_TRUE(packet.IsFailed());
    // The failed write leaves the position right behind the header, where it was before.
    EXPECT_EQ(packet.GetOffset(), 16);

    TestOne<std::string> fits;
    fits.value.assign(19000, 'x');
    CPacket grown(static_cast<short>(4107));
    grown.Write(fits);
    EXPECT_FALSE(grown.IsFailed());
    // Header, string length, text and the trailing number add up to 19022 bytes, so the buffer has
    // grown well past its first 512.
    EXPECT_EQ(grown.GetOffset(), 16 + 2 + 19000 + 4);
    EXPECT_LE(grown.GetBufferSize(), CPacket::kMaxSize);
}

TEST(Frame, PreDataItemsReadBackInOrderAndABrokenOneDropsThemAll)
{
    CPacket packet(static_cast<short>(4109));
    // The argument's type picks the tag and the width, so it is spelled out in these calls. The
    // reader must ask for the same types in the same order.
    packet.WritePreData(std::uint8_t{6});
    packet.WritePreData(std::int32_t{-9});
    packet.WritePreData(std::int64_t{1} << 40);
    packet.WritePreData(std::string("key"));
    packet.SetSize();
    EXPECT_EQ(packet.GetPreDataCount(), 4);
    EXPECT_EQ(Written(packet),
              Hex("26 00  00 00 00 00 00 00 00 00  00 00  04  00  0D 10  06 06  09 F7 FF FF FF"
                  "  0B 00 00 00 00 00 01 00 00  12 03 00 6B 65 79"));
    packet.Rewind(16);
    const auto items = packet.ReadPreData();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(std::get<std::uint8_t>(items[0]), 6);
    EXPECT_EQ(std::get<std::int32_t>(items[1]), -9);
    EXPECT_EQ(std::get<std::int64_t>(items[2]), std::int64_t{1} << 40);
    EXPECT_EQ(std::get<std::string>(items[3]), "key");

    // Two items are announced. The first is a valid byte, but the second begins with a tag of 0
    // that the reader does not accept, and the good one is dropped with it.
    auto broken = FromBytes(Hex("14 00  00 00 00 00 00 00 00 00  00 00  02  00  0D 10  06 01  00 00"));
    broken.Rewind(16);
    EXPECT_TRUE(broken.ReadPreData().empty());
}

TEST(Frame, ABodyCutShortKeepsTheDefaultsOfTheFieldsItDidNotReach)
{
    TestScalars obj;
    obj.i32 = 77;
    // Eleven bytes reach up to the middle of the 32-bit number. Its two bytes are not used as half
    // a value, so 77 stays.
    ReadBody(Hex("01  FE  F0  00 AC  FD FF  EF BE  FC FF"), obj);
    EXPECT_TRUE(obj.flag);
    EXPECT_EQ(obj.u16, 0xBEEF);
    EXPECT_EQ(obj.i32, 77);
}

TEST(Frame, SetSizeOnlyRaisesTheLength)
{
    CPacket packet(static_cast<short>(4104));
    packet.SetSize(40);
    // The position is at 16 here, and that does not pull the length back from 40.
    packet.SetSize();
    EXPECT_EQ(packet.GetSize(), 40);
}

TEST(Frame, CheckMessageTellsIncompleteInvalidAndComplete)
{
    struct Case {
        Bytes bytes;
        int expected;
    };
    Bytes longest = Hex("00 50");
    longest.resize(20480, 0);
    // Fewer than 16 bytes are incomplete whatever they hold. Lengths of 15 and 0x5001 = 20481 are
    // invalid as soon as the header is there, without waiting for more. A length of 17 with 16
    // bytes present waits for the last one, and 20480 is the longest frame that passes.
    const Case cases[] = {
        {Bytes(15, 0x10), CPacket::kIncomplete},
        {Hex("0F 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00"), CPacket::kInvalid},
        {Hex("01 50  00 00 00 00 00 00 00 00 00 00 00 00 00 00"), CPacket::kInvalid},
        {Hex("11 00  00 00 00 00 00 00 00 00 00 00 00 00 00 00"), CPacket::kIncomplete},
        {longest, CPacket::kComplete},
    };
    for (const auto& test : cases) {
        CPacket buffer;
        // A new packet has room for 512 bytes and starts behind its header. As a receive buffer it
        // needs the full room, and its position has to start at 0.
        buffer.ExpandIoBuffer(CPacket::kMaxSize);
        buffer.Rewind(0);
        buffer.PutBytes(0, test.bytes.data(), static_cast<int>(test.bytes.size()));
        ASSERT_TRUE(buffer.SetReadBytes(static_cast<int>(test.bytes.size())));
        EXPECT_EQ(buffer.CheckMessage(), test.expected) << test.bytes.size() << " bytes";
    }
}

TEST(Frame, TwoFramesAndAPieceOfAThirdLeaveThePieceForTheNextReceive)
{
    const Bytes one = Frame(CPacket(static_cast<short>(4104)));
    Bytes stream = one;
    stream.insert(stream.end(), one.begin(), one.end());
    stream.insert(stream.end(), one.begin(), one.begin() + 5);
    CPacket buffer;
    buffer.ExpandIoBuffer(CPacket::kMaxSize);
    buffer.Rewind(0);
    buffer.PutBytes(0, stream.data(), static_cast<int>(stream.size()));
    ASSERT_TRUE(buffer.SetReadBytes(static_cast<int>(stream.size())));
    int nFrames = 0;
    while (buffer.CheckMessage() == CPacket::kComplete) {
        CPacket frame;
        // Copies one frame out and moves the buffer's position past it, which is what lets the
        // loop end.
        frame.Retrieve(buffer);
        EXPECT_EQ(Frame(frame), one);
        ++nFrames;
    }
    EXPECT_EQ(nFrames, 2);
    // 37 bytes came in and two frames took 32.
    EXPECT_EQ(buffer.GetReadBytes() - buffer.GetOffset(), 5);
    // The count is added to what is already there, so a full buffer's worth on top of 37 bytes
    // cannot fit and is refused.
    EXPECT_FALSE(buffer.SetReadBytes(CPacket::kMaxSize));
}

TEST(Frame, FlushMovesTheRestToTheFrontOnlyWhenTheEndIsNear)
{
    CPacket buffer;
    buffer.ExpandIoBuffer(CPacket::kMaxSize);
    buffer.Rewind(0);
    ASSERT_TRUE(buffer.SetReadBytes(100));
    buffer.Rewind(40);
    buffer.Flush();
    // Much room is left behind the 100 bytes, so the 60 unread ones stay where they are.
    EXPECT_EQ(buffer.GetOffset(), 40);

    // Brings the total to 20000, close to the end of the buffer. The 40 bytes already used are
    // dropped and the remaining 19960 move to the front.
    ASSERT_TRUE(buffer.SetReadBytes(20000 - 100));
    buffer.Flush();
    EXPECT_EQ(buffer.GetOffset(), 0);
    EXPECT_EQ(buffer.GetReadBytes(), 20000 - 40);

    // With everything consumed there is nothing to move, and the buffer starts over as empty.
    buffer.Rewind(buffer.GetReadBytes());
    buffer.Flush();
    EXPECT_EQ(buffer.GetReadBytes(), 0);
}

TEST(Frame, RandomBodiesDecodeOrStopWithoutCrashing)
{
    // Every carrier body, list and nested reader over random bytes: each read ends
    // within the frame.
    std::mt19937 random(551);
    for (int round = 0; round < 3000; ++round) {
        Bytes body(random() % 200);
        for (auto& byte : body) {
            // About a quarter of the bytes are 0, 1 or 2. Small values make believable lengths and
            // counts, which lead the readers deeper than even noise would.
            byte = static_cast<std::uint8_t>(random() % 4 == 0 ? random() % 3 : random());
        }
        // Half of the rounds get a valid element name, as otherwise hardly a list would pass the
        // name check. Name and count take 2 + 7 + 4 = 13 bytes, hence the limit.
        if (body.size() > 12 && round % 2 == 0) {
            const Bytes name = Hex("07 00 43 50 61 63 6B 65 74");
            std::copy(name.begin(), name.end(), body.begin());
        }
        CS_OBJACTIONLIST list;
        ReadBody(body, list);
        TestOne<std::vector<std::vector<Shared<TestOuter<TestInner>>>>> nested;
        ReadBody(body, nested);
        // The random sub id makes the carrier try different kinds of relayed body.
        CS_BROADCASTING carrier(static_cast<short>(random() % 20));
        ReadBody(body, carrier);
        TestScalars scalars;
        ReadBody(body, scalars);
        // An item takes at least a header of 16 bytes, so a large random count cannot yield more
        // items than the body has room for.
        EXPECT_LE(list.lstObjAction.size(), body.size() / 16 + 1);
    }
}
