// Reads the fields that rows of several tables have: lists inside texts, percentages and checked codes.
#pragma once

#include "base/Text.h"
#include "data/templates/TemplateList.h"

namespace nuvo {

/// The numbers of "1,2,3". What is not a number is left out.
std::vector<int> parseNumbers(std::string_view text);

/// A number held as a text; 0 when it is none.
int readNumberText(ByteArray& in);
/// "x,y|x,y". An entry of another form is left out.
Path readPoints(ByteArray& in);
/// One of a list of points, by chance; (0, 0) for an empty list.
Point readRandomPoint(ByteArray& in, Random& random);
/// A Short percentage, as a factor.
double readPercent(ByteArray& in);
// An Int in which 0 stands for the size of a usual figure.
int readPicWidth(ByteArray& in);
int readPicHeight(ByteArray& in);

/// Fails the reader for a value outside `first` to `last`, and then answers `first`.
template <class Code>
Code checkCode(ByteArray& in, std::string_view field, int value, Code first, Code last)
{
    if (value >= static_cast<int>(first) && value <= static_cast<int>(last))
        return static_cast<Code>(value);
    in.fail(concat("unknown ", field, ' ', value));
    return first;
}

} // namespace nuvo
