// The full-screen game on the headless grid: the title screen and the two windows.
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "game/events.hpp"
#include "game/turn_loop.hpp"
#include "platform/platform.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using platform::cellAttr;
using platform::screen;

// A harness for the world and the handlers, with a keyboard instead of lines.
class FullScreen : public ::testing::Test {
protected:
    FullScreen() { platform::install(keys); }
    ~FullScreen() override { platform::install(game.backend()); }

    // Runs until the keys run out.
    void run(void (*step)()) {
        try {
            step();
        } catch (const platform::RunEnded&) {
        }
    }

    bm::testing::GameHarness game;
    platform::HeadlessBackend keys{false};
};

TEST_F(FullScreen, TitleScreenWaitsWithTheBannerScrolledIntoPlace) {
    run(game::startGame);
    // The line of 80 "=" fills its row, so its line end leaves an empty row and
    // the last lines scroll the banner up by three rows.
    EXPECT_EQ(keys.row(1),
              std::string(12, ' ') + "\xDB" + std::string(55, '\xDF') + "\xDB" + std::string(11, ' '));
    EXPECT_EQ(keys.row(2).substr(12, 57),
              "\xDB" + std::string(17, ' ') + "B R I N D L E M O O R" + std::string(17, ' ') + "\xDB");
    EXPECT_EQ(keys.row(10).substr(12, 57), std::string(57, '\xDF'));
    EXPECT_EQ(keys.row(19), std::string(80, '='));
    EXPECT_EQ(keys.row(22).substr(0, 41), " Press ENTER to start the adventure......");
    for (int row = 0; row < 24; ++row)
        EXPECT_EQ(cellAttr(screen().cell(79, row)), 116) << row;
    EXPECT_EQ(cellAttr(screen().cell(0, 24)), platform::STARTUP_ATTRIBUTE)
        << "the bottom row is not the title's";
}

TEST_F(FullScreen, FirstTurnDrawsStatusAndMainWindows) {
    keys.pushKeys("\r");
    run(game::startGame);
    keys.pushKeys("n\r");
    run(game::playTurn);
    EXPECT_EQ(keys.row(0), "Room 1" + std::string(74, ' '));
    EXPECT_EQ(cellAttr(screen().cell(0, 0)), 116);
    EXPECT_EQ(cellAttr(screen().cell(79, 1)), 116);
    for (int row = 2; row < 24; ++row)
        EXPECT_EQ(cellAttr(screen().cell(40, row)), 30) << row;
    // The cursor set at column 2 of the game area becomes column 2 of the main
    // window, one further right: the first line of the turn is indented by one.
    EXPECT_EQ(keys.row(16).substr(0, 21), "  Room 1 description.");
    EXPECT_EQ(keys.row(20).substr(0, 16), " Your Command? n");
    EXPECT_EQ(keys.row(22).substr(0, 22), " You can't go that way");
}

TEST_F(FullScreen, RiddleAnswerIsTypedOnItsOwnLine) {
    keys.pushKeys("\r");
    run(game::startGame);
    keys.pushKeys("ab\bc\r");
    run(game::riddle);
    EXPECT_EQ(keys.row(21).substr(0, 3), "ac ");
    EXPECT_EQ(keys.row(22).substr(0, 41), "Wrong....ah well,  better luck next time.");
}

}  // namespace
}  // namespace bm::core
