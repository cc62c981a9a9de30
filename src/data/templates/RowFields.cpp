/*
 * Turns the raw fields of table rows into numbers, points and factors. The list readers build on
 * each other: a random point is drawn from readPoints, which splits at "|" and hands each entry to
 * parseNumbers.
 */
#include "data/templates/RowFields.h"

#include "base/Random.h"

namespace nuvo {

namespace {

constexpr int USUAL_WIDTH = 80;
constexpr int USUAL_HEIGHT = 100;

int readSize(ByteArray& in, int usual)
{
    const int size = in.readInt();
    // Only 0 is replaced; a negative size passes through.
    return size != 0 ? size : usual;
}

} // namespace

std::vector<int> parseNumbers(std::string_view text)
{
    std::vector<int> numbers;
    // Dropped pieces close the gap, so "1,x,3" gives {1, 3} and positions may shift.
    for (const std::string& piece : split(text, ",")) {
        if (const auto number = parseInt(piece))
            numbers.push_back(*number);
    }
    return numbers;
}

int readNumberText(ByteArray& in)
{
    return parseInt(in.readString()).value_or(0);
}

Path readPoints(ByteArray& in)
{
    Path points;
    for (const std::string& entry : split(in.readString(), "|")) {
        if (const auto numbers = parseNumbers(entry); numbers.size() == 2)
            points.push_back({static_cast<double>(numbers[0]), static_cast<double>(numbers[1])});
    }
    return points;
}

Point readRandomPoint(ByteArray& in, Random& random)
{
    const Path points = readPoints(in);
    // The empty list is caught before a number is drawn. The draw counts from 1, hence the
    // subtraction to get an index.
    return points.empty() ? Point{} : points[random.upTo(static_cast<int>(points.size())) - 1];
}

double readPercent(ByteArray& in)
{
    // 150 becomes 1.5.
    return in.readShort() * 0.01;
}

int readPicWidth(ByteArray& in)
{
    return readSize(in, USUAL_WIDTH);
}

int readPicHeight(ByteArray& in)
{
    return readSize(in, USUAL_HEIGHT);
}

} // namespace nuvo
