/*
 * Turns a fuzzer's choices into message bytes through closures that each write one part of a
 * layout. The builders draw nothing when called: they keep copies of their values and fields, and
 * read the input when the finished Field runs. As fields can hold other fields, a whole layout is
 * one closure. A spent input yields zeros, which select the first value of a list.
 */
#include "fuzz/Fields.h"

#include "base/Text.h"
#include "fuzz/TinyWorld.h"

namespace nuvo::fields {

namespace {

/// Of 256. A record has dozens of fields, and has to get through often enough.
constexpr int ODD_SHARE = 5;

constexpr double ODD_NUMBERS[] = {0,      -1,      -2,     -3,      1,          2,       3,        9,      99,
                                  127,    128,     255,    1000,    32767,      -32768,  65535,    1e6,    -1e6,
                                  0x1p30, -0x1p31, 0x1p53, -0x1p53, 2147483647, 1.7e308, -1.7e308, 5e-324, 0.5};

double pickNumber(FuzzInput& input, const Values& expected)
{
    // Bytes 251 to 255, which are 5 of 256, lead to an odd number and cost a second byte. The rest
    // wrap around the list: with 12 values, 250 picks index 10. The list must not be empty, as its
    // size is the divisor.
    const int choice = input.byte();
    return choice >= 256 - ODD_SHARE ? pickOddNumber(input) : expected[choice % expected.size()];
}

} // namespace

Values range(int first, int last, int step)
{
    // Both ends are included: 400 to 1000 by 20 gives 31 values. The step must be positive for the
    // loop to end.
    Values values;
    for (int value = first; value <= last; value += step)
        values.push_back(value);
    return values;
}

double pickOddNumber(FuzzInput& input)
{
    return input.pick(ODD_NUMBERS);
}

std::string pickLink(FuzzInput& input)
{
    static const Values ROWS = range(1, TinyWorld::LAST_ROW);
    static const Values PLACES = range(400, 1000, 20);
    static const std::pair<const char*, const Values*> ACTIONS[] = {
        {"3$1", &TinyWorld::MAPS},
        {"3$2", &ROWS},
        {"3$3", &ROWS},
        {"3$4", &ROWS},
        {"3$5", &ROWS},
        {"4$1", &TinyWorld::MAPS},
        {"4$2", &TinyWorld::MAPS},
        {"4$3", &ROWS},
        {"4$4", &ROWS},
        {"4$5", &ROWS},
        {"4$6", &ROWS},
        {"5$1", &TinyWorld::DUNGEONS},
        {"5$2", &ROWS},
        {"5$3", &ROWS},
        {"5$4", &ROWS},
        {"5$5", &ROWS},
        {"5$6", &ROWS},
        {"7$2002", &ROWS},
        {"7$20011", &ROWS},
        {"9$901", &ROWS},
        {"1$1000", &ROWS},
        {"2$1", &ROWS},
    };
    const auto [action, subjects] = input.pick(ACTIONS);
    std::string link = concat(action, "$0$link");
    // A subject, two places and a row follow. For an action that starts with 7, the second place
    // is a row instead.
    for (const Values* values : {subjects, &PLACES, action[0] == '7' ? &ROWS : &PLACES, &ROWS})
        link += concat('$', pickNumber(input, *values));
    return link;
}

std::string pickText(FuzzInput& input)
{
    constexpr const char* PIECES[] = {"Name", "龙王", "\n", "#01", "[0xFF0000]", "[-]", "{", "}", "$", "%s"};
    constexpr std::size_t LONG_TEXT = 3000;

    std::string text;
    for (int count = input.below(4); count > 0; --count) {
        // 0 to 9 are the pieces, 10 to 14 a link in braces, and 15 is two raw bytes or, one time
        // in 32, the long text.
        const int choice = input.below(16);
        if (choice < std::ssize(PIECES))
            text += PIECES[choice];
        else if (choice < 15)
            text += concat('{', pickLink(input), '}');
        else
            text += input.oneIn(32) ? std::string(LONG_TEXT, 'W') : input.take(2);
    }
    return text;
}

Field number(Width width, Values expected)
{
    return [width, expected = std::move(expected)](FuzzInput& input, ByteWriter& out) {
        (out.*width)(pickNumber(input, expected));
    };
}

Field text()
{
    return [](FuzzInput& input, ByteWriter& out) { out.writeString(pickText(input)); };
}

Field all(std::vector<Field> fields)
{
    return [fields = std::move(fields)](FuzzInput& input, ByteWriter& out) {
        for (const Field& field : fields)
            field(input, out);
    };
}

Field list(Width countWidth, int most, std::vector<Field> entry)
{
    return [countWidth, most, entry = all(std::move(entry))](FuzzInput& input, ByteWriter& out) {
        // The added 1 makes a spent input give one entry rather than none. With `most` at 3, bytes
        // 0, 1, 2 and 3 give 1, 2, 3 and 0.
        const int count = (input.byte() + 1) % (most + 1);
        (out.*countWidth)(count);
        for (int i = 0; i < count; ++i)
            entry(input, out);
    };
}

Field unlessZero(Values values, std::vector<Field> fields)
{
    return [values = std::move(values), rest = all(std::move(fields))](FuzzInput& input, ByteWriter& out) {
        // Picked without the odd share, so that one of the listed values decides whether the rest
        // follows.
        const double value = input.pick(values);
        out.writeByte(value);
        if (value != 0)
            rest(input, out);
    };
}

} // namespace nuvo::fields
