/*
 * Drives the screen through writes, scrolls, inserted lines and control characters, then compares
 * the cells, the cursor and the text stream with what they should be. Text goes in through a
 * Screen and is read back two ways: cell() gives the grid, and the installed HeadlessBackend gives
 * rows, streamed text, bells and a clock. Cells and rows count from 0, while windows and cursor
 * positions count from 1, the cursor within its window, hence the shifts by one. Back end,
 * speaker, fast mode and bell fallback are global settings, so what one test leaves set reaches
 * the next.
 */
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/headless/headless.hpp"

namespace bm::platform {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        install(backend_);
        // screen() is one object for the whole program: without the reset, the window, colours and
        // cells of the test before would carry over.
        screen().reset();
    }
    HeadlessBackend backend_;
};

TEST_F(ScreenTest, StartsAsSpacesInLightGrey) {
    EXPECT_EQ(screen().cell(0, 0), makeCell(' ', 0x07));
    // Column 79, row 24 is the far corner of the 80 by 25 grid.
    EXPECT_EQ(screen().cell(79, 24), makeCell(' ', 0x07));
    EXPECT_EQ(screen().attr(), 0x07);
}

TEST_F(ScreenTest, WritesWrapAtTheWindowEdgeAndScrollAtItsBottom) {
    Screen& s = screen();
    s.setWindow({11, 3, 15, 4});  // 5 columns, 2 rows
    s.setAttr(0x1E);
    // Five letters fill the first row and "fgh" leaves the cursor at column 4 of the second, so
    // "ij" takes exactly the last two places. The wrap comes as soon as the row is full, not with
    // the next character: the window has scrolled although nothing follows the "j".
    s.write("abcdefgh");
    EXPECT_EQ(backend_.row(2).substr(10, 5), "abcde");
    EXPECT_EQ(backend_.row(3).substr(10, 5), "fgh  ");
    s.write("ij");  // fills the last row; the wrap scrolls the window
    EXPECT_EQ(backend_.row(2).substr(10, 5), "fghij");
    EXPECT_EQ(backend_.row(3).substr(10, 5), "     ");
    EXPECT_EQ(s.whereX(), 1);
    EXPECT_EQ(s.whereY(), 2);
    EXPECT_EQ(backend_.row(2).substr(9, 1), " ");  // nothing outside the window moved
    EXPECT_EQ(cellAttr(s.cell(10, 2)), 0x1E);
}

// Every cell of the window moves up one row and the last row is cleared; no
// cell outside the window changes, for windows of every shape.
TEST_F(ScreenTest, ScrollingMovesTheWindowsCellsAndNoOthers) {
    // The shapes include a full screen, a window one column wide, one only a single row high
    // (where a scroll is nothing but a clear) and some that touch just one side of the screen.
    for (Rect w : {Rect{1, 1, 80, 25}, Rect{2, 3, 80, 24}, Rect{11, 3, 15, 4}, Rect{5, 5, 5, 9},
                   Rect{1, 10, 80, 10}, Rect{40, 1, 80, 2}, Rect{1, 20, 79, 25}}) {
        Screen& s = screen();
        // Each cell gets a value of its own: characters repeat after 256, but the attribute is the
        // row number and the 80 characters within a row differ. A cell from the wrong place
        // therefore cannot pass for the right one.
        for (int r = 0; r < SCREEN_ROWS; ++r) {
            for (int c = 0; c < SCREEN_COLUMNS; ++c)
                s.setCell(c, r, makeCell(static_cast<uint8_t>(r * 80 + c), static_cast<uint8_t>(r)));
        }
        s.setWindow(w);
        s.setAttr(0x1E);
        s.scrollUp();
        for (int r = 0; r < SCREEN_ROWS; ++r) {
            for (int c = 0; c < SCREEN_COLUMNS; ++c) {
                const bool inside =
                    c + 1 >= w.left && c + 1 <= w.right && r + 1 >= w.top && r + 1 <= w.bottom;
                // Inside the window a cell should now hold what stood one row below. With window
                // 2,3-80,24, cell 1,2 expects character 3 * 80 + 1 = 241 with attribute 3. The
                // window's bottom row has no source and is blank in the current attribute.
                const int from = inside ? r + 1 : r;
                const Cell expected =
                    inside && r + 1 == w.bottom
                        ? makeCell(' ', 0x1E)
                        : makeCell(static_cast<uint8_t>(from * 80 + c), static_cast<uint8_t>(from));
                ASSERT_EQ(s.cell(c, r), expected) << "window " << w.left << "," << w.top << "-" << w.right
                                                  << "," << w.bottom << " cell " << c << "," << r;
            }
        }
    }
}

// Scrolls, inserted lines and cleared windows one after another, in windows of
// different shapes, leave every cell where a plain grid of cells would have it.
TEST_F(ScreenTest, ScrollsAndInsertedLinesInTurnKeepEveryCellInPlace) {
    Screen& s = screen();
    // The model: it gets the same moves as the screen, done by plain copying, and the two must
    // agree after each round.
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> grid{};
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            grid[r][c] = makeCell(static_cast<uint8_t>(r * 7 + c), static_cast<uint8_t>(r));
            s.setCell(c, r, grid[r][c]);
        }
    }
    const Rect windows[] = {{2, 3, 80, 24}, {1, 1, 80, 2}, {41, 5, 68, 18}, {2, 3, 80, 24}, {1, 1, 80, 25}};
    uint8_t attr = 0x10;
    for (int round = 0; round < 40; ++round) {
        const Rect w = windows[round % 5];
        s.setWindow(w);
        // A new attribute each round, from 0x11 up to 0x38, tells the blanks of one round from
        // those of another.
        s.setAttr(++attr);
        const Cell blank = makeCell(' ', attr);
        // True in rounds 3, 10, 17, 24, 31 and 38, which between them insert a line in each of the
        // five windows; the other rounds scroll.
        if (round % 7 == 3) {
            s.gotoXY(1, 2);
            s.insertLine();  // at the window's second row
            // Runs from the bottom up, so that a row is copied before it is overwritten. As an
            // index from 0, w.top is the window's second row. In the window of two rows the loop
            // does nothing and only the blanking below remains.
            for (int r = w.bottom - 1; r > w.top; --r) {
                for (int c = w.left - 1; c < w.right; ++c)
                    grid[r][c] = grid[r - 1][c];
            }
            for (int c = w.left - 1; c < w.right; ++c)
                grid[w.top][c] = blank;
        } else {
            s.scrollUp();
            for (int r = w.top - 1; r < w.bottom - 1; ++r) {
                for (int c = w.left - 1; c < w.right; ++c)
                    grid[r][c] = grid[r + 1][c];
            }
            for (int c = w.left - 1; c < w.right; ++c)
                grid[w.bottom - 1][c] = blank;
        }
        // A cell written straight after the move must land in the corner as it now stands; a write
        // that still went by the old position of the row would show in the comparison.
        s.setCell(w.left - 1, w.top - 1, makeCell('*', static_cast<uint8_t>(round)));
        grid[w.top - 1][w.left - 1] = makeCell('*', static_cast<uint8_t>(round));
        for (int r = 0; r < SCREEN_ROWS; ++r) {
            for (int c = 0; c < SCREEN_COLUMNS; ++c)
                ASSERT_EQ(s.cell(c, r), grid[r][c]) << "round " << round << " cell " << c << "," << r;
        }
    }
}

// A text written at once lands on the grid and in the text stream exactly as
// its characters written one by one: wrapping, scrolling and control
// characters included.
TEST_F(ScreenTest, ATextWrittenAtOnceIsItsCharactersWrittenOneByOne) {
    std::string text = "There is a knife here.\r\nNo\x08\x08X";
    // Multiples of 7 become line feeds, other multiples of 11 carriage returns and the rest
    // letters, so 77 is a line feed. The breaks fall at uneven distances and meet the window's
    // edge in many ways.
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>(i % 7 == 0 ? '\n' : i % 11 == 0 ? '\r' : 'a' + i % 26);
    text += std::string(200, '#') + "\x07 \xDB\x01";
    text +=
        "\r0123456789abcdefghij\rklmnopqrstuvwxyzABCDEFGHIJKLMNOP";  // a control between glyphs a row long
    for (int n = 1; n <= 82; ++n)  // runs of every length up to past a whole row, ended every way
        text +=
            std::string(static_cast<std::size_t>(n), static_cast<char>('A' + n % 26)) + (n % 3 == 0   ? "\r\n"
                                                                                         : n % 3 == 1 ? "\x08"
                                                                                                      : "\r");
    // The last window is a single column, where each printed character wraps at once.
    for (Rect w : {Rect{2, 3, 80, 24}, Rect{11, 3, 15, 4}, Rect{1, 1, 80, 25}, Rect{40, 10, 40, 12}}) {
        Screen whole, single;
        for (Screen* s : {&whole, &single}) {
            s->setWindow(w);
            s->setAttr(0x1E);
            // Starting at column 3 makes the first run begin within a row; the window one column
            // wide has only column 1.
            s->gotoXY(w.width() > 3 ? 3 : 1, 1);
        }
        backend_.clearText();
        whole.write(text);
        const std::string streamed = backend_.text();
        // Both screens stream into the same back end, so the first text is saved and cleared
        // before the second is written.
        backend_.clearText();
        for (char c : text)
            single.write(static_cast<uint8_t>(c));
        EXPECT_EQ(backend_.text(), streamed);
        EXPECT_EQ(whole.whereX(), single.whereX());
        EXPECT_EQ(whole.whereY(), single.whereY());
        for (int r = 0; r < SCREEN_ROWS; ++r) {
            for (int c = 0; c < SCREEN_COLUMNS; ++c)
                ASSERT_EQ(whole.cell(c, r), single.cell(c, r))
                    << "window " << w.left << "," << w.top << " cell " << c << "," << r;
        }
    }
}

// A control character at every place of short texts of every length.
TEST_F(ScreenTest, AShortTextWrittenAtOnceIsItsCharactersWrittenOneByOne) {
    for (std::size_t n = 1; n <= 20; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {  // at == n: none
            std::string text(n, 'x');
            if (at < n) text[at] = '\r';
            Screen whole, single;
            // Far enough right that the return moves the cursor a long way. With n = 5 and at = 2,
            // two letters go to columns 40 and 41 and two to columns 1 and 2, leaving the cursor
            // at 3. Cell 40,0 is column 41: it is written only if the return comes at index 2 or
            // later, or not at all in a text of at least two letters.
            whole.gotoXY(40, 1);
            single.gotoXY(40, 1);
            whole.write(text);
            for (char c : text)
                single.write(static_cast<uint8_t>(c));
            ASSERT_EQ(whole.whereX(), single.whereX()) << n << " " << at;
            ASSERT_EQ(whole.cell(40, 0), single.cell(40, 0)) << n << " " << at;
        }
    }
}

// From column 3 the first two backspaces reach column 1 and the third stays there. The window
// begins at screen column 5, so it is the window's edge that stops the cursor, with room still
// left on the screen.
TEST_F(ScreenTest, BackspaceMovesLeftWithoutErasingAndStopsAtTheEdge) {
    Screen& s = screen();
    s.setWindow({5, 1, 20, 5});
    s.write("ab");
    s.write(8);
    s.write(8);
    s.write(8);
    EXPECT_EQ(s.whereX(), 1);
    EXPECT_EQ(backend_.row(0).substr(4, 2), "ab");
    s.write('X');
    EXPECT_EQ(backend_.row(0).substr(4, 2), "Xb");
}

// The whole row is inserted although the cursor stands at column 4. "three" drops off the window's
// last row; it would turn up in row 3 if the move ran past the window.
TEST_F(ScreenTest, InsertLinePushesTheRowsBelowDown) {
    Screen& s = screen();
    s.setWindow({1, 1, 10, 3});
    s.write("one\r\ntwo\r\nthree");
    s.gotoXY(4, 2);
    s.insertLine();
    EXPECT_EQ(backend_.row(0).substr(0, 5), "one  ");
    EXPECT_EQ(backend_.row(1).substr(0, 5), "     ");
    EXPECT_EQ(backend_.row(2).substr(0, 5), "two  ");
    EXPECT_EQ(backend_.row(3).substr(0, 5), "     ");  // below the window: untouched
}

TEST_F(ScreenTest, MutedTextStaysOffTheTextStream) {
    screen().write("seen ");
    {
        // Muting lasts as long as this object, so the text after the closing brace streams again.
        Muted quiet;
        screen().write("hidden ");
    }
    screen().write("seen");
    EXPECT_EQ(backend_.text(), "seen seen");
}

// Keeps the calls it receives as one string, so that a test can check their order as well as their
// values. It reports itself audible, which makes the bell character use tones instead of the back
// end's bell.
class RecordingSpeaker : public Speaker {
public:
    void toneOn(int hz) override { log += "on " + std::to_string(hz) + ";"; }
    void toneOff() override { log += "off;"; }
    void advance(int ms) override { log += "wait " + std::to_string(ms) + ";"; }
    bool audible() const override { return true; }
    std::string log;
};

TEST_F(ScreenTest, TheBellCharacterSoundsAndPrintsNothing) {
    RecordingSpeaker speaker;
    installSpeaker(speaker);
    setFast(true);
    screen().write("a\x07");
    // The speaker is a local object, so it has to be replaced before the test returns; fast mode
    // would likewise stay on for later tests.
    installSilentSpeaker();
    setFast(false);
    EXPECT_EQ(speaker.log, "on 800;wait 50;off;");
    EXPECT_EQ(backend_.row(0).substr(0, 2), "a ");
    EXPECT_EQ(screen().whereX(), 2);
    EXPECT_EQ(backend_.bells(), 0);
}

// With no audible speaker the back end's bell takes over, and no time passes: the 50 ms of the
// tone are not waited for.
TEST_F(ScreenTest, TheBellCharacterRingsTheTerminalWhenTonesAreSilent) {
    screen().write(7);
    EXPECT_EQ(backend_.bells(), 1);
    EXPECT_EQ(backend_.clock(), 0);
}

TEST_F(ScreenTest, SoundOffSilencesTheTerminalBellToo) {
    setBellFallback(false);
    screen().write(7);
    // Put back before the check, since the setting outlives the test.
    setBellFallback(true);
    EXPECT_EQ(backend_.bells(), 0);
}

// Does without the fixture because its back end has to be made in plain mode, where neither a tone
// nor the terminal's bell is wanted.
TEST(PlainScreen, TheBellCharacterIsSilentInPlainMode) {
    HeadlessBackend plain(true);
    install(plain);
    screen().reset();
    screen().write(7);
    EXPECT_EQ(plain.bells(), 0);
}

}  // namespace
}  // namespace bm::platform
