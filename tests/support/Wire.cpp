/*
 * Appends fields to one byte buffer, integers going out with the highest byte first. The field
 * methods return the wire itself, so calls chain in the order of the bytes. The records in
 * namespace `wire` are laid out the same way, nested ones being written separately and then added,
 * so the order and width of the calls are the format.
 */
#include "support/Wire.h"

#include <bit>
#include <iomanip>
#include <ostream>

namespace nuvo {

Wire& Wire::number(double value)
{
    // The bits of the double go out unchanged: 1.0 becomes 3f f0 and six zero bytes.
    return whole(std::bit_cast<std::int64_t>(value), 8);
}

Wire& Wire::text(std::string_view value)
{
    // The count is of bytes, not characters, and keeps only its low 16 bits.
    i16(std::ssize(value));
    bytes.insert(bytes.end(), value.begin(), value.end());
    return *this;
}

Wire& Wire::point(Point value)
{
    return i16(static_cast<int>(value.x)).i16(static_cast<int>(value.y));
}

Wire& Wire::widePoint(Point value)
{
    return i32(static_cast<int>(value.x)).i32(static_cast<int>(value.y));
}

Wire& Wire::path(const Path& points)
{
    i16(std::ssize(points));
    for (const Point each : points)
        point(each);
    return *this;
}

Wire& Wire::add(const Wire& more)
{
    bytes.insert(bytes.end(), more.bytes.begin(), more.bytes.end());
    return *this;
}

Wire& Wire::whole(std::int64_t value, int width)
{
    // The test lowers `width` before the body uses it: 0x1234 in two bytes is shifted by 8 for 12,
    // then by 0 for 34. Higher bits are dropped.
    while (width-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
    return *this;
}

void PrintTo(const Wire& wire, std::ostream* out)
{
    // An int prints as a number, where the byte type itself would print as a character.
    for (const int byte : wire.bytes)
        *out << std::hex << std::setw(2) << std::setfill('0') << byte << ' ';
}

namespace wire {

Wire Look::write() const
{
    Wire out;
    out.i8(std::ssize(slots));
    for (const auto& [slot, value] : slots)
        out.i8(slot).i32(value);
    return out.i8(riding).i32(shape).i8(shapeTable);
}

Wire Figure::write() const
{
    Wire out;
    out.text(nick).i16(level).i8(career).i16(server).i16(server).i8(0).i32(1000);
    return out.number(guild).text(guildName).i8(job).i8(pkMode).i8(rank).add(look.write());
}

Wire User::write() const
{
    Wire out;
    out.number(id).i32(camp).i32(100).i32(hp).add(figure.write()).i8(speed).point(at).i16(title);
    out.i8(!spouse.empty());
    if (!spouse.empty())
        out.number(77).text(spouse);
    out.i8(oathPlace > 0);
    if (oathPlace > 0)
        out.i8(oathPlace).text("Oath");
    out.i16(0).i32(state).i8(std::ssize(buffs));
    for (const int buff : buffs)
        out.i32(buff);
    return out.i16(pathIndex).path(path).i16(pet).i32(partner);
}

Wire Monster::write() const
{
    return Wire().i32(id).i32(row).i8(camp).widePoint(at).number(100).number(hp).i8(speed).i32(state).path(path);
}

Wire Hit::write() const
{
    Wire out;
    out.number(id).kind(kind).i16(std::ssize(hps));
    for (const double hp : hps)
        out.number(hp).i16(1);
    out.i8(jumpKind);
    if (jumpKind > 0)
        out.point(jumpEnd);
    return out.i32(state);
}

} // namespace wire

} // namespace nuvo
