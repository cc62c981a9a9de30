/*
 * Runs a target over one input with the log silenced, ends the process over a broken promise, and
 * makes repeatable noise as seeds.
 */
#include "fuzz/FuzzTarget.h"

#include "base/Log.h"
#include "base/Random.h"

#include <cstdio>
#include <cstdlib>

namespace nuvo {

void FuzzTarget::run(std::string_view bytes) const
{
    LogSink previous = setLogSink([](std::string_view) {});
    FuzzInput input(bytes);
    body(input);
    setLogSink(std::move(previous));
}

void require(bool holds, const char* promise)
{
    if (holds)
        return;
    // Written straight to stderr, because the log drops its lines while a target runs.
    std::fprintf(stderr, "A promise is broken: %s\n", promise);
    std::abort();
}

std::vector<std::string> makeNoise(int count, std::size_t length)
{
    SeededRandom random(1);
    std::vector<std::string> seeds(count, std::string(length, 0));
    for (std::string& seed : seeds) {
        for (char& byte : seed)
            byte = static_cast<char>(random.upTo(256));
    }
    return seeds;
}

} // namespace nuvo
