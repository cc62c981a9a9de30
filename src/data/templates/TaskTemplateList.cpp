/*
 * Reads task rows, each ending in a counted list of missions: the Short before the list is read
 * first, as an argument, and readMission then takes two Ints per mission.
 */
#include "data/templates/TaskTemplateList.h"

namespace nuvo {

namespace {

TaskMissionInfo readMission(ByteArray& in)
{
    return {.finishNpc = in.readInt(), .needCount = in.readInt()};
}

} // namespace

TaskTemplateInfo TaskTemplateInfo::read(ByteArray& in, const TemplateContext&)
{
    return {
        .taskId = in.readInt(),
        .name = in.readString(),
        .acceptNpc = in.readInt(),
        .minLevel = in.readShort(),
        .preTaskId = in.readInt(),
        .missions = readList(in, in.readShort(), readMission),
    };
}

} // namespace nuvo
