// A FIFO in the place of a data file or of the save: opening one would wait
// for the other end for ever. A link where the save writes would be followed.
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

// Whatever stands where the save writes its temporary file, the old save
// stays, nothing is written through it, and the game does not wait.
TEST(SpecialFiles, AFifoOrALinkInThePlaceOfTheTemporaryFileFailsTheSave) {
    GameHarness game(BM_BINARY_DIR, 2);
    game.command("save", {"y"});
    const std::string oldSave = readBytes(saveFile(game));
    const std::filesystem::path temporary = game.directory() / "savegame.dat.tmp";
    const std::filesystem::path elsewhere = game.directory() / "elsewhere";
    writeBytes(elsewhere, "not a save");
    makeFifo(temporary);
    EXPECT_TRUE(contains(game.command("save", {"y"}), "* The game could not be saved *"));
    std::filesystem::remove(temporary);
    std::filesystem::create_symlink(elsewhere, temporary);
    EXPECT_TRUE(contains(game.command("save", {"y"}), "* The game could not be saved *"));
    EXPECT_EQ(readBytes(elsewhere), "not a save");
    EXPECT_EQ(readBytes(saveFile(game)), oldSave);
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
