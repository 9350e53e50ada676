// Every committed input of every fuzz target, played again: the seed corpora
// and each input that once found a fault (regressions/<target>/).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/fuzz_targets.hpp"

namespace bm::fuzz {
namespace {

std::vector<std::filesystem::path> inputsOf(std::string_view target) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"corpus", "regressions"}) {
        const std::filesystem::path dir = std::filesystem::path(BM_SOURCE_DIR) / "tests/fuzz" / kind / target;
        // A target without a regressions folder is normal: the error is stored, the range is
        // empty, and the loop moves on.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Gives the same replay order on every machine, with corpus files ahead of regressions.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators hand over raw bytes, whitespace included, which formatted reading
    // would skip.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public ::testing::TestWithParam<Target> {};

TEST_P(Replay, EveryCommittedInputPlaysThrough) {
    const std::vector<std::filesystem::path> files = inputsOf(GetParam().name);
    // Without this check a wrong path or an unknown target name would pass by replaying nothing.
    ASSERT_FALSE(files.empty()) << "no seed corpus for " << GetParam().name;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> input = contents(file);
        // A broken promise aborts the whole test process inside run; this line checks just the
        // return value.
        EXPECT_EQ(GetParam().run(input.data(), input.size()), 0);
    }
}

// The target's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, Replay, ::testing::ValuesIn(targets),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace bm::fuzz
