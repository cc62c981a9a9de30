// Keeps one of SDL's subsystems running.
#pragma once

#include <cstdint>
#include <memory>

namespace nuvo {

/// The subsystem runs as long as a copy of the answer lives. Null when it cannot start.
std::shared_ptr<void> startSubsystem(std::uint32_t flag);

} // namespace nuvo
