/*
 * Exercises a JSON tree that stores scalars as text and keeps members in insertion order, along
 * with its text form, its packed binary form and a reader that limits rows. Reading a missing part
 * gives an empty node, so lookups can be chained without checks. Both parsers report failure
 * through an error string and leave the tree empty. Nesting depth and declared sizes are checked
 * against limits, so hostile lengths or endless brackets end in an error.
 */
#include "engine/core/Json.h"
#include "engine/core/JsonRows.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The keys are not in alphabetical order, so a container that sorted them would fail the order
// checks. The numbers, the boolean, the null and the empty containers cover the kinds of value
// that the two written forms treat differently.
Json Sample()
{
    return Json::Parse(R"({"z":"1","a":[1,"two",{"k":null},[]],"m":{"x":-2.50,"y":true},"e":{}})").tree;
}

} // namespace

TEST(Json, ReadingMissingPartsGivesEmptyAndChangesNothing)
{
    const Json tree = Sample();
    // A full copy taken first shows that the lookups below add no members on the way.
    const Json before = tree;
    EXPECT_TRUE(tree["missing"].IsEmpty());
    EXPECT_TRUE(tree["missing"]["deeper"][3].IsEmpty());
    EXPECT_TRUE(tree["z"]["not an object"].IsEmpty());
    EXPECT_TRUE(tree["a"][4].IsEmpty());
    EXPECT_TRUE(tree["a"][-1].IsEmpty());
    EXPECT_EQ(tree["a"][1].Text(), "two");
    // A null member reads as empty just like a missing one; Contains is what tells them apart.
    EXPECT_EQ(tree["a"][2]["k"].Kind(), JsonKind::Empty);
    EXPECT_TRUE(tree["a"][2].Contains("k"));
    EXPECT_EQ(tree["missing"].Count(), 0u);
    EXPECT_EQ(tree["z"].Count(), 0u);
    EXPECT_EQ(tree["e"].Count(), 0u);
    EXPECT_TRUE(tree["e"].IsObject());
    EXPECT_EQ(tree, before);
}

TEST(Json, ChangingKeepsOrder)
{
    // Setting an existing key replaces its value in place, so b stays first. After a removal the
    // same key counts as new and goes to the end.
    Json tree = Json::Object();
    tree.Set("b", "1");
    tree.Set("a", "2");
    // Member creates the key when it is missing, and Add turns the still empty node into an array.
    tree.Member("c").Member("d").Add("x");
    tree.Set("b", "3");
    EXPECT_EQ(tree.ToText(), R"({"b":"3","a":"2","c":{"d":["x"]}})");
    EXPECT_TRUE(tree.Remove("b"));
    EXPECT_FALSE(tree.Remove("b"));
    tree.Set("b", "4");
    EXPECT_EQ(tree.Members().Keys(), (std::vector<std::string>{"a", "c", "b"}));

    // Copies are deep: changing the copy's nested member leaves the original's array alone.
    Json copy = tree;
    copy.Member("c").Set("d", "changed");
    EXPECT_EQ(tree["c"]["d"][0].Text(), "x");
    // The source lies inside the target, so the assignment has to secure the child's value before
    // it releases the old members.
    tree = tree["c"];
    EXPECT_EQ(tree.ToText(), R"({"d":["x"]})");

    // A node takes over its own member or element.
    tree = std::move(tree.Member("d"));
    EXPECT_EQ(tree.ToText(), R"(["x"])");
    tree = std::move(tree.Items()[0]);
    EXPECT_EQ(tree.ToText(), R"("x")");
    Json moved = std::move(tree);
    EXPECT_TRUE(tree.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved-from node is empty
    EXPECT_EQ(tree.Count(), 0u);
    EXPECT_EQ(tree[std::size_t{0}].Kind(), JsonKind::Empty);
    // A text node has no elements; an index does not pick a character out of it.
    EXPECT_EQ(moved[0u].Kind(), JsonKind::Empty);
}

TEST(Json, TextFormRoundTrips)
{
    const Json tree = Sample();
    EXPECT_EQ(tree["a"][0].Text(), "1");
    // Numbers keep their spelling, so -2.50 does not shrink to -2.5. Written text then puts them
    // in quotes, since the node no longer knows that they were numbers.
    EXPECT_EQ(tree["m"]["x"].Text(), "-2.50");
    EXPECT_EQ(tree["m"]["y"].Text(), "true");
    EXPECT_EQ(tree.ToText(),
              R"({"z":"1","a":["1","two",{"k":null},[]],"m":{"x":"-2.50","y":"true"},"e":{}})");
    EXPECT_EQ(Json::Parse(tree.ToText(true)).tree, tree);
    EXPECT_EQ(Json::Parse("[1]").tree.ToText(true), "[\n  \"1\"\n]");

    // Control characters are escaped and valid UTF-8 passes through. The byte FF cannot occur in
    // UTF-8, so it is written as the replacement character EF BF BD and doesn't come back as it
    // was.
    Json text("quote\" back\\ line\n tab\t bell\x07 \xea\xb0\x80 bad\xff");
    const std::string written = text.ToText();
    EXPECT_EQ(written, "\"quote\\\" back\\\\ line\\n tab\\t bell\\u0007 \xea\xb0\x80 bad\xef\xbf\xbd\"");
    EXPECT_EQ(Json::Parse(written).tree.Text(),
              "quote\" back\\ line\n tab\t bell\x07 \xea\xb0\x80 bad\xef\xbf\xbd");
    // The two surrogate escapes form one code point and become a single four-byte sequence, not
    // two three-byte ones.
    EXPECT_EQ(Json::Parse(R"("\u00e9\ud83d\ude00")").tree.Text(), "\xc3\xa9\xf0\x9f\x98\x80");
}

TEST(Json, MalformedTextGivesPositionedErrors)
{
    // Reading is stricter than writing: a raw FF byte inside a string is an error here rather than
    // being replaced.
    for (const char* bad :
         {"", "{", R"({"a":})", R"({"a" "b"})", "[1,]", "{} x", R"("\x")", "nul", "\"\xff\""}) {
        const JsonResult result = Json::Parse(bad);
        EXPECT_FALSE(result.Ok()) << bad;
        EXPECT_TRUE(result.tree.IsEmpty()) << bad;
    }
    // Positions count from one: the closing brace where a value was expected is the sixth byte.
    EXPECT_NE(Json::Parse(R"({"a":})").error.find("at byte 6"), std::string::npos)
        << Json::Parse(R"({"a":})").error;

    // A parser that recursed once per bracket without a limit could run out of stack here. Exactly
    // MaxDepth levels still pass, which fixes the boundary.
    const std::string deep(100000, '[');
    const JsonResult result = Json::Parse(deep);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("deeper"), std::string::npos);
    const std::string allowed = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_TRUE(Json::Parse(allowed).Ok());
}

TEST(Json, BoundedRootArraysKeepTheirFirstElementsAndCountTheRest)
{
    // The callback returns how many elements an array may keep, with zero meaning no limit.
    const auto tables = [](std::string_view key) -> std::size_t { return key.starts_with("table") ? 2 : 0; };
    // Starts at a wrong value so that the check proves the call sets it.
    std::size_t dropped = 99;
    const JsonResult result =
        ParseBoundedRows(R"({"Result":"1",)"
                         R"("table0":[{"a":1},[2],{"x":[{"y":[1,{"z":2}]}],"a":"k"},"4",[]],)"
                         R"("table1":[1,2],"note":[1,2,3],"deep":{"table9":[1,2,3]},"end":"e"})",
                         tables, dropped);
    ASSERT_TRUE(result.Ok()) << result.error;
    // table0 has five rows and keeps two, which drops three; table1 has exactly two and adds
    // nothing.
    EXPECT_EQ(dropped, 3u);
    EXPECT_EQ(result.tree["table0"].ToText(), R"([{"a":"1"},["2"]])");
    EXPECT_EQ(result.tree["table1"].Count(), 2u);
    EXPECT_EQ(result.tree["note"].Count(), 3u);
    // Limits apply to arrays directly under the root, so this nested table9 keeps its three
    // elements although its key matches.
    EXPECT_EQ(result.tree["deep"]["table9"].Count(), 3u);
    // A key inside a skipped row names nothing after it.
    EXPECT_EQ(result.tree["end"].Text(), "e");
    EXPECT_TRUE(result.tree["a"].IsEmpty());

    // Rows left out are still read: a fault or too deep a nesting in them fails the text.
    for (const std::string& bad :
         {std::string(R"({"table0":[1,2,{"x":]})"),
          R"({"table0":[1,2,)" + std::string(300, '[') + std::string(300, ']') + "]}"}) {
        const JsonResult failed = ParseBoundedRows(bad, tables, dropped);
        EXPECT_FALSE(failed.Ok()) << bad;
        EXPECT_TRUE(failed.tree.IsEmpty());
        // A failed read resets the count, so the 3 from the earlier call does not linger.
        EXPECT_EQ(dropped, 0u);
    }
}

TEST(Json, PackedTagChoiceAndExactTexts)
{
    struct Case {
        const char* text;
        std::uint8_t tag;
    };
    // A text is packed as a number or boolean when reading that value back gives exactly the same
    // characters. "007" and "1.0" would lose characters and stay text under tag 3, and "-0" cannot
    // be an integer because the sign would vanish. 2147483648 is one past the 32-bit integer range
    // and moves from tag 4 to tag 5, as do decimals with more digits than tag 7 reproduces.
    const Case cases[] = {
        {"1234", 4},  {"-7", 4},   {"2147483647", 4}, {"007", 3},          {"true", 6},
        {"false", 6}, {"1.5", 7},  {"0.1", 7},        {"1E+20", 7},        {"-0", 7},
        {"33", 4},    {"12.5", 7}, {"2147483648", 5}, {"0.123456789", 5},  {"1.0000001", 5},
        {"1.0", 3},   {"1e20", 3}, {" 7", 3},         {"1,000", 3},        {"NaN", 3},
        {"", 3},      {"True", 3}, {"12345678", 4},   {"123456789012", 5},
    };
    for (const auto& c : cases) {
        const Bytes bytes = Json(c.text).ToPacked();
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes[0], c.tag) << c.text;
        const JsonResult back = Json::FromPacked(bytes);
        ASSERT_TRUE(back.Ok()) << back.error;
        EXPECT_EQ(back.tree.Text(), c.text);
    }
    // Integers are stored low byte first: 1234 is 0x04D2, written D2 04 00 00.
    EXPECT_EQ(Json("1234").ToPacked(), (Bytes{4, 0xD2, 0x04, 0, 0}));
    EXPECT_EQ(Json("true").ToPacked(), (Bytes{6, 1}));
    EXPECT_EQ(Json("007").ToPacked(), (Bytes{3, 3, '0', '0', '7'}));
    EXPECT_EQ(Json::Object().ToPacked(), (Bytes{2, 0, 0, 0, 0}));
    // Text lengths take seven bits per byte, low bits first, with the top bit marking that more
    // follow. 200 leaves 0x48 in the low seven bits, which becomes C8, and then 01.
    EXPECT_EQ(Json(std::string(200, 'x')).ToPacked()[1], 0xC8);
    EXPECT_EQ(Json(std::string(200, 'x')).ToPacked()[2], 0x01);
}

TEST(Json, PackedTreeRoundTripsWithOrder)
{
    Json tree = Sample();
    // A length of 70000 needs three length bytes, beyond the one and two seen with shorter texts.
    tree.Member("long").Set("text", std::string(70000, 'q'));
    const JsonResult back = Json::FromPacked(tree.ToPacked());
    ASSERT_TRUE(back.Ok()) << back.error;
    // The null member comes back as an empty text: the packed form has no null.
    Json expected = tree;
    expected.Member("a").Items()[2].Set("k", "");
    EXPECT_EQ(back.tree, expected);
    EXPECT_EQ(back.tree.Members().Keys(), (std::vector<std::string>{"z", "a", "m", "e", "long"}));

    // Reading stops after the root value, so bytes behind it are not an error.
    Bytes trailing = Json::Object().ToPacked();
    trailing.push_back(99);
    EXPECT_TRUE(Json::FromPacked(trailing).Ok());
}

TEST(Json, MalformedPackedBytesGiveErrors)
{
    struct Case {
        Bytes bytes;
        const char* error;
    };
    // A declared count is compared with the bytes left before elements are read. An object member
    // needs at least two bytes, one for the key length and one for the value's tag, so three
    // members cannot fit in the three bytes given. A length spread over five bytes is read and
    // found larger than the data, while a sixth byte is refused outright.
    const Case cases[] = {
        {{}, "ends early"},
        {{9}, "Error deserializing JSON. Unknown tag: 9"},
        {{0}, "Error deserializing JSON. Unknown tag: 0"},
        {{1, 1, 0, 0, 0, 200}, "Error deserializing JSON. Unknown tag: 200"},
        {{2, 1, 0, 0}, "ends early"},
        {{1, 0xFF, 0xFF, 0xFF, 0x7F}, "cannot hold"},
        {{1, 0xFF, 0xFF, 0xFF, 0xFF}, "cannot hold"},
        {{2, 3, 0, 0, 0, 0, 3, 0}, "cannot hold"},
        {{2, 1, 0, 0, 0, 1, 'k'}, "ends early"},
        {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, "longer than the data"},
        {{3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "too long"},
        {{4, 1, 2}, "ends early"},
        {{5, 1, 2, 3, 4, 5, 6, 7}, "ends early"},
        {{6}, "ends early"},
    };
    for (const auto& c : cases) {
        const JsonResult result = Json::FromPacked(c.bytes);
        EXPECT_FALSE(result.Ok());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_TRUE(result.tree.IsEmpty());
    }

    // Each group of five bytes opens an array with one element, and the next group is that
    // element. The depth limit has to trigger long before the data runs out, or the error would be
    // a different one.
    Bytes deep;
    for (int i = 0; i < 100000; ++i) {
        deep.insert(deep.end(), {1, 1, 0, 0, 0});
    }
    const JsonResult result = Json::FromPacked(deep);
    EXPECT_FALSE(result.Ok());
    EXPECT_NE(result.error.find("deeper"), std::string::npos);
}
