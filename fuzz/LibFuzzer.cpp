// libFuzzer's entries. It passes over options with two dashes, which are ours: --target=NAME and --seeds=FOLDER.
#include "base/Text.h"
#include "fuzz/FuzzTarget.h"

#include <fstream>

namespace {

const nuvo::FuzzTarget* target = nullptr;

// Gives what follows the prefix in the first argument that has it, or else an empty view. The view
// points into that argument.
std::string_view findOption(std::span<char*> arguments, std::string_view prefix)
{
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const std::span arguments(*argv, static_cast<std::size_t>(*argc));
    for (const nuvo::FuzzTarget* candidate : nuvo::FUZZ_TARGETS) {
        if (candidate->name == findOption(arguments, "--target="))
            target = candidate;
    }
    nuvo::require(target != nullptr, "--target names a target");

    // The folder has to exist, as a stream creates none. The seeds become seed-1, seed-2 and so
    // on, in binary mode so that no byte is translated.
    if (const std::string_view folder = findOption(arguments, "--seeds="); !folder.empty()) {
        int number = 0;
        for (const std::string& seed : target->makeSeeds())
            std::ofstream(nuvo::concat(folder, "/seed-", ++number), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    target->run({data, size});
    // libFuzzer expects 0 here; -1 would keep the input out of its corpus.
    return 0;
}
