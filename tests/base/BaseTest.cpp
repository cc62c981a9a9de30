/*
 * Pins down the helpers for text, bytes and object lifetime at their edges, such as empty fields,
 * numbers out of range, ill-formed UTF-8 and reads past the end. Each test builds its own small
 * input. The byte tests write fields with one class and read the result back with the other.
 */
#include "base/Bytes.h"
#include "base/Object.h"
#include "base/Text.h"

#include <gmock/gmock.h>

namespace nuvo {
namespace {

using testing::ElementsAre;

TEST(TextTest, SplitDropsEmptyFields)
{
    EXPECT_THAT(split("a,,b,", ","), ElementsAre("a", "b"));
    // Each character of the second argument separates by itself.
    EXPECT_THAT(split("\r\none\ntwo\r\r", "\r\n"), ElementsAre("one", "two"));
    EXPECT_THAT(split("", ","), ElementsAre());
}

TEST(TextTest, OnlyWholeNumbersParse)
{
    EXPECT_EQ(parseInt(" -12 "), -12);
    for (const char* text : {"", " ", "1x", "1.5", "99999999999"})
        EXPECT_EQ(parseInt(text), std::nullopt) << text;
}

TEST(TextTest, ATableTextIsNoFormat)
{
    // Only the first %s is filled, and what was put in is not read as a format again.
    EXPECT_EQ(fillText("%n %s and %s", "%d"), "%n %d and %s");
}

TEST(TextTest, CharactersSurviveIllFormedBytes)
{
    // \xE9 opens a three-byte character that `z` does not continue, so it alone becomes U+FFFD and
    // `z` is kept.
    std::string_view text = "a龙\xE9z";
    std::vector<char32_t> points;
    while (!text.empty())
        points.push_back(toCodePoint(takeCharacter(text)));
    EXPECT_THAT(points, ElementsAre(U'a', U'龙', U'\uFFFD', U'z'));
    EXPECT_FALSE(isWellFormedUtf8(std::string_view("a\0b", 3)));
    EXPECT_FALSE(isWellFormedUtf8("\xED\xA0\x80"));
}

TEST(BytesTest, FieldsAreBigEndianAndCutTowardZero)
{
    ByteWriter out;
    // -1.9 becomes -1, which is FF FF, and 258.9 becomes 258, which is 1 * 256 + 2.
    out.writeShort(-1.9);
    out.writeInt(258.9);
    out.writeNumber(1);
    out.writeString("é");
    EXPECT_EQ(out.bytes(), (Bytes{0xFF, 0xFF, 0, 0, 1, 2, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 2, 0xC3, 0xA9}));

    ByteArray in(out.bytes());
    EXPECT_EQ(in.readShort(), -1);
    EXPECT_EQ(in.readInt(), 258);
    EXPECT_EQ(in.readId(), 1);
    EXPECT_EQ(in.readString(), "é");
    EXPECT_TRUE(in.ok());
}

TEST(BytesTest, TheFirstFailureSticks)
{
    ByteArray in({1, 2, 3});
    in.readByte();
    // Four bytes are wanted and two are left; the later one-byte read fails too, though a byte is
    // there.
    EXPECT_EQ(in.readInt(), 0);
    EXPECT_EQ(in.readByte(), 0);
    EXPECT_EQ(in.error(), "a read past the end at offset 1");

    for (const int count : {-1, 1'000'000'000}) {
        ByteArray list({1, 2, 3});
        EXPECT_TRUE(readList(list, count, [](ByteArray& reader) { return reader.readByte(); }).empty());
        EXPECT_FALSE(list.ok());
    }

    ByteArray notANumber({0x7F, 0xF8, 0, 0, 0, 0, 0, 0});
    notANumber.readNumber();
    EXPECT_FALSE(notANumber.ok());
}

TEST(ObjectTest, IsDisposedAtOnceAndFreedLater)
{
    struct Thing : Object {
        void onDispose() override { ++*disposals; }
        std::shared_ptr<int> disposals = std::make_shared<int>(0);
    };
    auto thing = makeOwned<Thing>();
    const auto disposals = thing->disposals;
    const Weak<Thing> weak(*thing);
    const Action callback = bindWeak(thing.get(), [](Thing&) { FAIL(); });

    thing->dispose();
    thing.reset();
    callback();
    EXPECT_FALSE(weak);
    EXPECT_EQ(*disposals, 1);
    // The test's copy and the member's: the object is disposed, but its memory is still held.
    EXPECT_EQ(disposals.use_count(), 2);

    freeDisposed();
    EXPECT_EQ(disposals.use_count(), 1);
}

} // namespace
} // namespace nuvo
