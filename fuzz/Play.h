// The whole client between a hostile server and a restless player, both steered by a fuzzer's input.
#pragma once

#include "fuzz/FuzzInput.h"

#include <string>

namespace nuvo {

/// Plays the tiny world until the input is spent. The files of `writable` take the place of the world's.
void play(FuzzInput& input, const std::string& writable = {});

} // namespace nuvo
