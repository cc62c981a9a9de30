// Careers and their head pictures.
#pragma once

#include <string_view>

namespace nuvo::CareerType {

inline constexpr int WARRIOR = 1;
inline constexpr int MAGE = 2;
// These three only choose a head picture.
inline constexpr int NPC = 100;
inline constexpr int MONSTER = 101;
inline constexpr int BOSS = 102;

/// The base career of an advanced one.
constexpr int getCareer(int career)
{
    constexpr int ADVANCED = 10;
    return career > ADVANCED ? career - ADVANCED : career;
}

/// A frame of the UI sheet.
constexpr std::string_view getHeadPath(int career)
{
    switch (career) {
    case WARRIOR: return "headIcons/ZhanHeadIcon.png";
    case MAGE: return "headIcons/FaHeadIcon.png";
    case NPC: return "headIcons/NPCHeadIcon.png";
    case BOSS: return "headIcons/BossHeadIcon.png";
    default: return "headIcons/MonsterHeadIcon.png";
    }
}

} // namespace nuvo::CareerType
