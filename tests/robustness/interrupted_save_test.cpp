// Saves that fail part of the way, and saves whose process is killed: the
// last good savegame.dat survives byte for byte, or the new one is whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <random>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "game/save_restore.hpp"
#include "tests/robustness/saves.hpp"
#include "tests/support/failing_disk.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/save_file.hpp"

namespace bm::robustness {
namespace {

using testing::GameHarness;

using testing::FailingDisk;

// All steps up to and including the rename; a failure at any of them must leave the old file in
// place.
constexpr FailingDisk::Step partWay[] = {FailingDisk::creating, FailingDisk::write1,   FailingDisk::write2,
                                         FailingDisk::write3,   FailingDisk::flushing, FailingDisk::closing,
                                         FailingDisk::renaming};

struct Route {
    const char* line;
    std::vector<std::string> replies;
};
// After the F5 key and its y the input goes on with a command, which the typed save does not need.
const Route routes[] = {{"save", {"y"}}, {"{F5}", {"y", "inventory"}}};

TEST(InterruptedSaves, AFailedStepKeepsTheOldSaveByteForByteAndSaysSo) {
    for (FailingDisk::Step step : partWay) {
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(route.line) + " failing at step " + std::to_string(step));
            GameHarness game;
            core::currentRoom = 6;
            game.command("save", {"y"});
            const std::string oldSave = readBytes(saveFile(game));

            // Room and combination now differ from the saved ones, so a save that got through
            // would change the file's bytes and be noticed.
            core::currentRoom = 9;
            core::safeCombination = 321;
            const std::string before = snapshot();
            std::string out;
            {
                // The disk fails only inside this block, so the checks below read the folder
                // normally. EIO is what gives the "Input/output error" in the message.
                FailingDisk broken(step, EIO);
                out = game.command(route.line, route.replies);
            }
            EXPECT_TRUE(contains(out, "* The game could not be saved: Input/output error *")) << out;
            EXPECT_FALSE(contains(out, "Game saved successfully")) << out;
            EXPECT_EQ(readBytes(saveFile(game)), oldSave);
            // A save that breaks off must also clear away any file it had begun.
            EXPECT_EQ(testing::strayFiles(game.directory()), std::vector<std::string>{});
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST(InterruptedSaves, AFailedFirstSaveLeavesNoSaveAndTheNextSaveWorks) {
    for (FailingDisk::Step step : partWay) {
        SCOPED_TRACE(step);
        GameHarness game;
        {
            FailingDisk broken(step);
            EXPECT_TRUE(contains(game.command("save", {"y"}), "* The game could not be saved"));
        }
        EXPECT_FALSE(std::filesystem::exists(saveFile(game)));
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "No saved game to restore"));

        core::currentRoom = 4;
        EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
        // Leaves room 4 in memory, so that getting it back can only come from the file.
        core::currentRoom = 1;
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully"));
        EXPECT_EQ(core::currentRoom, 4);
    }
}

// Never returns, so a forked child cannot run on into the rest of the test. The count k gives each
// save a mark of its own.
[[noreturn]] void saveForever(int game) {
    for (int k = 1;; ++k) {
        markWorld({game, k});
        game::saveGame();
    }
}

// Two games saving into one folder, both killed at a random moment: what is
// left is one whole save of one of them (or the first one).
TEST(InterruptedSaves, GamesKilledDuringSavesLeaveOneWholeSave) {
    GameHarness game;
    markWorld({0, 0});
    game.command("save", {"y"});
    // The fixed seed repeats the same waits of up to 20 milliseconds, but where in a save a kill
    // lands still depends on the system's scheduling.
    std::mt19937 moments(12345);
    int newer = 0;
    for (int kill = 0; kill < 40; ++kill) {
        pid_t children[2];
        for (int g : {1, 2}) {
            children[g - 1] = ::fork();
            ASSERT_GE(children[g - 1], 0);
            // The child inherits the running game and its folder, so both children write to the
            // same savegame.dat.
            if (children[g - 1] == 0) saveForever(g);
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(moments));
        for (const pid_t child : children) {
            ::kill(child, SIGKILL);
            // Waiting for each killed child makes sure it is gone before the file is read, and
            // leaves no zombie processes behind.
            int status = 0;
            ::waitpid(child, &status, 0);
        }
        const std::optional<Mark> mark = markOf(readBytes(saveFile(game)));
        ASSERT_TRUE(mark) << "kill " << kill << " left a damaged savegame.dat";
        // Game 0 is the parent's own save, so any other number means a child finished one before
        // it was killed.
        if (mark->game != 0) ++newer;
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully")) << kill;
        // Puts the parent's mark back on the disk, so that the next round does not count a save
        // from this one.
        markWorld({0, 0});
        game.command("save", {"y"});
    }
    // If no child ever got a save through, the rounds above would have proved nothing about
    // replacing the file.
    EXPECT_GT(newer, 0) << "no kill came after a save had finished";
}

}  // namespace
}  // namespace bm::robustness
