/*
 * Reads effect rows from the byte stream, with the fields taken in member order. The frame list
 * arrives as one text, and the piece count and type are limited while reading.
 */
#include "data/templates/EffectTemplateList.h"

#include "data/templates/RowFields.h"

namespace nuvo {

namespace {

/// An emitter keeps its pieces until it ends.
constexpr int MAX_PIECES = 256;

// An entry that does not parse keeps its place as an empty optional, so "3,x,5" gives three
// entries, where parseNumbers would give two.
std::vector<std::optional<int>> readFrames(ByteArray& in)
{
    std::vector<std::optional<int>> frames;
    for (const std::string& entry : split(in.readString(), ","))
        frames.push_back(parseInt(entry));
    return frames;
}

} // namespace

EffectTemplateInfo EffectTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    // A count of 1000 becomes 256, and a scale of 1500 becomes 1.5.
    return {
        .id = in.readInt(),
        .frames = readFrames(in),
        .xoffset = in.readInt(),
        .yoffset = in.readInt(),
        .picPath = in.readInt(),
        .count = std::min(in.readInt(), MAX_PIECES),
        .bound = in.readInt(),
        .time = in.readInt(),
        .addMode = in.readInt(),
        .isMove = in.readBoolean(),
        .completeEffect = in.readInt(),
        .type = checkCode(in, "type", in.readShort(), EffectType::frame, EffectType::area),
        .param1 = in.readShort(),
        .param2 = in.readShort(),
        .param3 = in.readShort(),
        .param4 = in.readShort(),
        .scale = in.readShort() / 1000.0,
    };
}

} // namespace nuvo
