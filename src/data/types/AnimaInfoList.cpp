/*
 * Works out which picture a character shows and what may interrupt it. A frame list is cut into
 * blocks of `dirFrameCount` frames; `blockOf` picks the block for a direction, `getFrameByIndex`
 * turns it into a place in the list, and `getFrameEntry` turns a place into the end of a file
 * name.
 */
#include "data/types/AnimaInfoList.h"

#include "base/Text.h"

namespace nuvo {

namespace {

bool facesUp(DirectType dir)
{
    return dir == DirectType::leftTop || dir == DirectType::rightTop;
}

int blockOf(FrameListKind kind, DirectType dir)
{
    switch (kind) {
    case FrameListKind::countOne: return 0;
    case FrameListKind::countTwo: return facesUp(dir) ? 1 : 0;
    case FrameListKind::countThree: break;
    }
    if (dir == DirectType::top)
        return 2;
    // Sides share the middle block, and so does `none`.
    return dir == DirectType::bottom ? 0 : 1;
}

} // namespace

std::string CharacterAnimaInfo::getFrameEntry(int place) const
{
    // The hundreds name the block: 0 for a list of one block, 2 facing down, 4 facing up.
    const int block = place / dirFrameCount;
    // Place 8 of `walk1`, with 6 frames in a block, is block 1 and frame 2: "402.png".
    const int hundreds = 2 * (directType == FrameListKind::countTwo ? block + 1 : block);
    const int frame = place % dirFrameCount;
    return concat(hundreds, frame / 10, frame % 10, ".png");
}

std::optional<int> CharacterAnimaInfo::getFrameByIndex(int index, DirectType dir) const
{
    if (index < 1 || index > dirFrameCount)
        return std::nullopt;
    // Frame 3 of `walk1` facing up: 1 * 6 + 3 - 1 = 8.
    return blockOf(directType, dir) * dirFrameCount + index - 1;
}

bool CharacterAnimaInfo::canReplace(const CharacterAnimaInfo& other) const
{
    // Compared by address, so a copy of a listed animation would not match. The list wins over
    // `replaceSame`.
    if (std::ranges::find(unreplaceList, &other) != unreplaceList.end())
        return false;
    return animaType != other.animaType || replaceSame;
}

std::span<const CharacterLayer> CharacterAnimaInfo::careerLayers(DirectType dir)
{
    // Static, because the returned span only points at the array.
    static constexpr std::array FACING_UP{MOUNT_LAYER, CLOTHES_LAYER, WEAPON_LAYER, WINGS_LAYER};
    static constexpr std::array FACING_DOWN{MOUNT_LAYER, WINGS_LAYER, WEAPON_LAYER, CLOTHES_LAYER};
    if (facesUp(dir))
        return FACING_UP;
    if (dir == DirectType::leftBottom || dir == DirectType::rightBottom)
        return FACING_DOWN;
    return {};
}

} // namespace nuvo
