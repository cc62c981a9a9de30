// Runs each fuzz target on its seeds, and on the inputs that once found a fault.
#include "fuzz/FuzzTarget.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nuvo {
namespace {

namespace fs = std::filesystem;

using FuzzTest = testing::TestWithParam<const FuzzTarget*>;

TEST_P(FuzzTest, SurvivesItsSeedsAndCases)
{
    const FuzzTarget& target = *GetParam();
    for (const std::string& seed : target.makeSeeds())
        target.run(seed);

    std::error_code noCases;
    for (const auto& file : fs::directory_iterator(fs::path(NUVO_FUZZ_CASES) / target.name, noCases)) {
        // A fault ends the process, so the last name that was printed is its case.
        std::cout << file.path().filename().string() << std::endl;
        target.run(readFile(file.path()));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzTest, testing::ValuesIn(FUZZ_TARGETS),
                         [](const auto& test) { return std::string(test.param->name); });

} // namespace
} // namespace nuvo
