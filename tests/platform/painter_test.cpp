#include "platform/terminal/painter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/cp437.hpp"
#include "platform/headless/headless.hpp"

// Last: the terminal description's header defines names such as lines.
#include <curses.h>
#include <term.h>

namespace bm::platform {
namespace {

// The painter with a real terminal description, without a terminal.
class PainterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        int status = 0;
        described = setupterm("xterm-256color", -1, &status) == OK;
    }
    static void TearDownTestSuite() {
        if (described) del_curterm(cur_term);
    }
    void SetUp() override {
        if (!described) GTEST_SKIP() << "no terminfo for xterm-256color";
        install(backend_);  // the screen passes its text to a back end
        painter_ = std::make_unique<Painter>(terminalCapabilities(), ColourDepth::SIXTEEN);
        screen_.setAttr(0x1E);
        screen_.clearWindow();
        screen_.setWindow({2, 3, 80, 24});
        screen_.write("Your Command? ");
        paint();
    }
    std::string paint() {
        std::string out;
        painter_->paint(screen_, screen_.takeChanges(), out);
        return out;
    }

    static inline bool described = false;
    HeadlessBackend backend_;
    Screen screen_;
    std::unique_ptr<Painter> painter_;
};

TEST_F(PainterTest, ATypedKeyWithTheCursorInPlaceIsTheCharacterAlone) {
    EXPECT_EQ(paint(), "");  // nothing changed, nothing sent
    for (const char* key : {"t", "a", "k", "e", "\xDB"}) {
        screen_.write(key);
        EXPECT_EQ(paint(), cp437ToUtf8(key));
    }
    screen_.write("\x08 \x08");  // Backspace: back, a blank, back again
    EXPECT_EQ(paint(), "\b \b");
}

// A scrolled window is scrolled by the terminal, in one go: only the rows
// written into it afterwards go out again.
TEST_F(PainterTest, AScrolledWindowIsScrolledByTheTerminal) {
    screen_.gotoXY(1, 22);
    screen_.write("Your Command? north");
    paint();
    for (const char* line : {"", "You are in the chook yard.", "", "There is a golden egg here.", "", ""}) {
        screen_.write(line);
        screen_.newLine();
    }
    screen_.write("Your Command? ");
    const std::string out = paint();
    EXPECT_NE(out.find(tiparm(tigetstr("indn"), 6)), std::string::npos) << out;
    EXPECT_LT(out.size(), 26u + 27u + 14u + 40u) << out;  // the text and a little more
}

}  // namespace
}  // namespace bm::platform
