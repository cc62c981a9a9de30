// The animations of characters: which frames each layer shows, in which order and how fast.
#pragma once

#include "data/types/DirectType.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace nuvo {

/// The layers of a character. A figure that is not a player has only the first, its body.
enum CharacterLayer : std::size_t { CLOTHES_LAYER, WEAPON_LAYER, MOUNT_LAYER, WINGS_LAYER, LAYER_COUNT };

/// How a frame list is split by direction: one block for all; facing down, then up; or bottom, sides, top.
enum class FrameListKind { countOne = 1, countTwo, countThree };

/// An animation is known by its address.
struct CharacterAnimaInfo {
    int animaType = 0;
    int dirFrameCount = 0;
    /// The action value in frame names.
    std::string_view sourceValue;
    /// The first so many layers have a frame list, and it is the same for all of them.
    std::size_t layerCount = 1;
    bool doRepeat = true;
    /// Tick calls for each step.
    int timePerFrame = 8;
    FrameListKind directType = FrameListKind::countTwo;
    bool replaceSame = false;
    std::span<const CharacterAnimaInfo* const> unreplaceList = {};

    /// The length of the frame list.
    int getFrameCount() const { return dirFrameCount * static_cast<int>(directType); }
    /// The end of the name of the frame at a place of the list, such as "203.png".
    std::string getFrameEntry(int place) const;
    /// The place in the list of frame `index`, counted from 1, of a direction's block. Nothing outside the block.
    std::optional<int> getFrameByIndex(int index, DirectType dir) const;
    bool canReplace(const CharacterAnimaInfo& other) const;

    /// The layers from the bottom to the top. Empty for a direction that is not a diagonal.
    static std::span<const CharacterLayer> careerLayers(DirectType dir);
};

namespace AnimaInfoList {

// clang-format off
//                                                 type frames action layers   repeats ticks
inline constexpr CharacterAnimaInfo hitDown       {103, 1,     "5", LAYER_COUNT, true,  8};
inline constexpr CharacterAnimaInfo stand1        {105, 6,     "6", LAYER_COUNT, true,  8};
inline constexpr CharacterAnimaInfo stand2        {106, 4,     "8", LAYER_COUNT, true,  8};
inline constexpr CharacterAnimaInfo walk1         {108, 6,     "2", LAYER_COUNT, true,  8};
inline constexpr CharacterAnimaInfo walk2         {109, 6,     "7", LAYER_COUNT, true,  8};
inline constexpr CharacterAnimaInfo attack1       {111, 6,     "3", LAYER_COUNT, false, 6};
inline constexpr CharacterAnimaInfo npcStand      {201, 4,     "",  1,           true,  8, FrameListKind::countOne};
inline constexpr CharacterAnimaInfo monsterStand  {301, 3,     "6", 1,           true,  8};
inline constexpr CharacterAnimaInfo monsterWalk   {302, 4,     "2", 1,           true,  8};
inline constexpr CharacterAnimaInfo monsterAttack {303, 4,     "3", 1,           false, 6};
inline constexpr CharacterAnimaInfo monsterHitDown{304, 1,     "5", 1,           true,  8};
inline constexpr CharacterAnimaInfo petStand      {401, 4,     "6", 1,           true,  8};
inline constexpr CharacterAnimaInfo petWalk       {402, 6,     "2", 1,           true,  6};
inline constexpr CharacterAnimaInfo petAttack     {403, 6,     "3", 1,           false, 8};
inline constexpr CharacterAnimaInfo collectStand  {501, 4,     "",  1,           true,  8, FrameListKind::countOne};
// clang-format on

} // namespace AnimaInfoList

} // namespace nuvo
