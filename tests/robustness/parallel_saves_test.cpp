// Two games saving into one folder at once, and a third program reading
// every savegame.dat it finds there meanwhile.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/robustness/saves.hpp"
#include "tests/support/failing_disk.hpp"

namespace bm::robustness {
namespace {

using testing::GameHarness;

constexpr int SAVES_PER_GAME = 3000;

// Saves `count` times through the save command; the exit status is the
// number of saves that failed.
[[noreturn]] void saveMany(GameHarness& game, int g, int count) {
    // Each save carries its own number k beside the game's number, so two files from different
    // saves never hold the same mark.
    int failed = 0;
    for (int k = 1; k <= count; ++k) {
        markWorld({g, k});
        if (!contains(game.command("save", {"y"}), "Game saved successfully")) ++failed;
    }
    // _Exit runs no destructors, so the child does not remove the game directory of the harness it
    // inherited through fork while the parent and the other child still use it. An exit status
    // keeps eight bits: without the cap, 256 failures would arrive as 0.
    std::_Exit(std::min(failed, 255));
}

TEST(ParallelSaves, TwoGamesInOneFolderBothSaveAndEveryFileIsOneWholeSave) {
    GameHarness game;
    markWorld({0, 0});
    // A save made before the fork means that reads coming ahead of the children's first saves find
    // the mark of game 0 and not a missing file, which would count as broken.
    game.command("save", {"y"});
    const int count = SAVES_PER_GAME;
    pid_t children[2];
    for (int g : {1, 2}) {
        children[g - 1] = ::fork();
        ASSERT_GE(children[g - 1], 0);
        if (children[g - 1] == 0) saveMany(game, g, count);
    }

    int reads = 0, broken = 0, seen[3] = {0, 0, 0};
    int running = 2, failed = 0;
    while (running > 0) {
        const std::optional<Mark> mark = markOf(readBytes(saveFile(game)));
        ++reads;
        if (!mark || mark->game < 0 || mark->game > 2) {
            ++broken;
        } else {
            ++seen[mark->game];
        }
        for (pid_t& child : children) {
            int status = 0;
            // WNOHANG lets the parent go on reading while the children save. A reaped child is set
            // to 0 so it is not waited for again.
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                // A child ended by a signal has no exit status; it counts as 1000 so that failed
                // cannot stay 0.
                failed += WIFEXITED(status) ? WEXITSTATUS(status) : 1000;
                child = 0;
                --running;
            }
        }
    }
    std::printf("2 x %d saves: %d failed; %d reads, %d of game 1, %d of game 2, %d broken\n", count, failed,
                reads, seen[1], seen[2], broken);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(broken, 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(testing::strayFiles(game.directory()), std::vector<std::string>{});
}

}  // namespace
}  // namespace bm::robustness
