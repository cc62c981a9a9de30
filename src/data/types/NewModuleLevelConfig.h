// The levels at which features open.
#pragma once

namespace nuvo::NewModuleLevelConfig {

/// From this level on the arena fight movie can be skipped.
inline constexpr int arenaJumpLevel = 50;

} // namespace nuvo::NewModuleLevelConfig
