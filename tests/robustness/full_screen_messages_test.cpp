// The full-screen game tells a refused restore or a failed save in a message
// box of its own colours, and the box leaves nothing behind on the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.hpp"
#include "game/turn_loop.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "platform/headless/headless.hpp"
#include "platform/screen.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/robustness/saves.hpp"
#include "tests/support/failing_disk.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::robustness {
namespace {

// What the screen showed where a one-line message box stands (screen rows 11
// to 13), and the colours in the middle of its text row.
struct Shown {
    std::string rows;
    uint8_t attr = 0;
};

// Keys from a queue; every time the screen is shown, the box's place is
// written down.
class WatchedScreen : public platform::HeadlessBackend {
public:
    WatchedScreen() : HeadlessBackend(false) {}
    void present() override {
        std::string rows;
        for (int row = 10; row <= 12; ++row)
            rows += this->row(row) + "\n";
        shown.push_back({rows, platform::cellAttr(platform::screen().cell(40, 11))});
    }
    std::vector<Shown> shown;
};

class FullScreenMessages : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fuzz::scratchDirectory("full_screen_messages", BM_BINARY_DIR);
        fuzz::setUpRun(backend_, dir_, 1, false);
        backend_.pushKey(13);
        game::startRun();
        game::startGame();
        command("look");
    }

    // One command typed at the prompt and answered with y.
    void command(const std::string& line, bool answerYes = false) {
        backend_.pushKeys(line + "\r");
        if (answerYes) backend_.pushKey('y');
        backend_.shown.clear();
        parser::readCommandLine("Your Command?");
        parser::parseVerb();
        game::dispatchCommand();
    }

    // The box as shown while `text` was on the screen; empty rows if never.
    Shown boxWith(const std::string& text) const {
        for (const Shown& s : backend_.shown) {
            if (contains(s.rows, text)) return s;
        }
        return {};
    }

    // Nothing of a frame is left in the main window.
    static bool noFrameLeft() {
        for (int row = 2; row < 24; ++row) {
            for (int column = 1; column < platform::SCREEN_COLUMNS; ++column) {
                const uint8_t ch = platform::cellChar(platform::screen().cell(column, row));
                if (ch == 0xC9 || ch == 0xBB || ch == 0xC8 || ch == 0xBC) return false;  // ╔ ╗ ╚ ╝
            }
        }
        return true;
    }

    WatchedScreen backend_;
    std::filesystem::path dir_;
};

TEST_F(FullScreenMessages, ADamagedSaveIsToldInAYellowBox) {
    writeBytes(dir_ / "savegame.dat", std::string(100, '\0'));
    const std::string before = snapshot();
    command("restore", true);
    const Shown box = boxWith("The saved game is damaged");
    ASSERT_FALSE(box.rows.empty());
    EXPECT_TRUE(contains(box.rows, "\xC9")) << box.rows;  // the frame's corner
    EXPECT_EQ(box.attr, 0x0E);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(noFrameLeft());
}

TEST_F(FullScreenMessages, NoSaveIsToldInAYellowBox) {
    const std::string before = snapshot();
    command("restore", true);
    EXPECT_EQ(boxWith("No saved game to restore").attr, 0x0E);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(noFrameLeft());
}

TEST_F(FullScreenMessages, AFailedSaveIsToldInARedBox) {
    command("save", true);
    const std::string good = readBytes(dir_ / "savegame.dat");
    testing::FailingDisk full(testing::FailingDisk::write1);
    core::currentRoom = 3;
    const std::string before = snapshot();
    command("save", true);
    EXPECT_EQ(boxWith("* The game could not be saved: No space left on device *").attr, 0x4F);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(readBytes(dir_ / "savegame.dat"), good);
    EXPECT_TRUE(noFrameLeft());
}

}  // namespace
}  // namespace bm::robustness
