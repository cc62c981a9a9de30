// Describes the layout of a reply or a row as fields that write themselves: mostly as expected, now and then not.
#pragma once

#include "base/Bytes.h"
#include "fuzz/FuzzInput.h"

#include <functional>

namespace nuvo::fields {

using Field = std::function<void(FuzzInput&, ByteWriter&)>;
/// What is expected in a field. One that stands twice is chosen twice as often.
using Values = std::vector<double>;
using Width = void (ByteWriter::*)(double);

inline constexpr Width BYTE = &ByteWriter::writeByte;
inline constexpr Width SHORT = &ByteWriter::writeShort;
inline constexpr Width INT = &ByteWriter::writeInt;
inline constexpr Width NUMBER = &ByteWriter::writeNumber;

Values range(int first, int last, int step = 1);

/// A value near 0 or near the limit of some type.
double pickOddNumber(FuzzInput& input);
/// Markup with links that lead somewhere, ill-formed bytes, or something very long.
std::string pickText(FuzzInput& input);
/// What stands between the braces of a link.
std::string pickLink(FuzzInput& input);

Field number(Width width, Values expected);
Field text();
Field all(std::vector<Field> fields);
/// A count of up to `most`, and so many entries.
Field list(Width countWidth, int most, std::vector<Field> entry);
/// A Byte, and the fields unless that is 0.
Field unlessZero(Values values, std::vector<Field> fields);

} // namespace nuvo::fields
