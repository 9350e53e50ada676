// A FIFO in the place of a data file or of the save: opening one to read
// would wait for a writer for ever.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/robustness/saves.hpp"

namespace bm::robustness {
namespace {

using testing::GameHarness;

void makeFifo(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

TEST(SpecialFiles, AFifoInThePlaceOfTheSaveIsRefusedAtOnce) {
    GameHarness game(BM_BINARY_DIR, 2);
    makeFifo(saveFile(game));
    const std::string before = snapshot();
    EXPECT_TRUE(contains(game.command("restore", {"y"}), "The saved game is damaged"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
    EXPECT_TRUE(std::filesystem::is_regular_file(saveFile(game)));
}

// A run in a copy of the game's world whose file `name` is a FIFO.
int runWithFifo(const char* name) {
    const std::filesystem::path dir = fuzz::scratchDirectory(std::string("fifo_") + name, BM_BINARY_DIR);
    makeFifo(dir / name);
    platform::HeadlessBackend backend(true);
    fuzz::setUpRun(backend, dir, 1, false);
    for (const char* line : {"", "look", "inventory"})
        backend.pushLine(line);
    return fuzz::playRun();
}

TEST(SpecialFiles, AFifoInThePlaceOfTheWorldFileStopsTheGame) { EXPECT_EQ(runWithFifo("gamefile.dat"), 2); }

TEST(SpecialFiles, AFifoInThePlaceOfTheTextFileReadsAsAnEmptyText) {
    EXPECT_EQ(runWithFifo("gametext.dat"), 0);
}

}  // namespace
}  // namespace bm::robustness
