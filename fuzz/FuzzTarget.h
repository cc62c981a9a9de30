// One target for each way by which outside input reaches the client. README.md describes them.
#pragma once

#include "fuzz/FuzzInput.h"

#include <array>
#include <string>
#include <vector>

namespace nuvo {

struct FuzzTarget {
    /// With the log silenced. A fault ends the process.
    void run(std::string_view bytes) const;

    std::string_view name;
    void (*body)(FuzzInput& input);
    std::vector<std::string> (*makeSeeds)();
};

extern const FuzzTarget REPLIES_TARGET;
extern const FuzzTarget TABLES_TARGET;
extern const FuzzTarget RICH_TEXT_TARGET;
extern const FuzzTarget UPDATE_TARGET;
extern const FuzzTarget ASSETS_TARGET;

inline constexpr std::array FUZZ_TARGETS{&REPLIES_TARGET, &TABLES_TARGET, &RICH_TEXT_TARGET, &UPDATE_TARGET,
                                         &ASSETS_TARGET};

/// Ends the process, as a crash would, unless the promise holds.
void require(bool holds, const char* promise);

/// Seeds for a target that reads its input as choices. They are the same in every run.
std::vector<std::string> makeNoise(int count, std::size_t length);

} // namespace nuvo
