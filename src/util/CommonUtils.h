// Rich texts that several screens build.
#pragma once

#include <string>

namespace nuvo {

struct BasePlayerInfo;

/// A player's name: in yellow for the own player, and a link for any other.
std::string getPlayerTriggerStr(const BasePlayerInfo& player);

} // namespace nuvo
