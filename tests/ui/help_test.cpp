/*
 * Checks the help panels, the full-screen text pages and the blank prompt screen, first by calling
 * their game functions directly and then through the keys that open them at the command line. A
 * panel returns at once and stays up until the next key is read, whereas a page or the blank
 * prompt screen reads keys itself until it is left. Both must put the covered screen back. Tests
 * therefore save the cells beforehand, or inspect what the keyboard recorded at the moment of a
 * read.
 */
#include <string>

#include "core/state.hpp"
#include "game/pages.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "tests/support/game_harness.hpp"
#include "ui_fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::toolkit::test {
namespace {

using platform::screen;

const std::string H24(24, '\xCD');  // ═

// The blank world of the game harness (text entry k is "Text k."), shown on
// the full screen through the test's own keyboard.
class HelpTest : public UiTest {
protected:
    // Box rows of the panel at 4004: screen rows 5.., columns 41.. (from 1).
    std::string panelRow(int i, int width) const { return cells(4 + i, 40, width); }

    testing::GameHarness game;
};

// A row is 28 cells: 24 inside the frame, two for the frame and a blank at either side. The panel
// thus covers columns 40 to 67 and rows 4 to 17, counted from 0.
TEST_F(HelpTest, FunctionKeyPanelStandsAt4004WithItsTenLines) {
    const std::string rows[] = {
        " \xC9" + H24 + "\xBB ",
        " \xBA     Function Keys      \xBA ",
        " \xCC" + H24 + "\xB9 ",
        " \xBA F1    = Help           \xBA ",
        " \xBA F2    = Inventory      \xBA ",
        " \xBA F3    = Repeat Line    \xBA ",
        " \xBA F4    = About          \xBA ",
        " \xBA F5    = Save Game      \xBA ",
        " \xBA F6    = Restore Game   \xBA ",
        " \xBA F7    = Restart Game   \xBA ",
        " \xBA Ctl-P = Game Plan      \xBA ",
        " \xBA Ctl-T = Castle Plan    \xBA ",
        " \xBA F10   = Quit Game      \xBA ",
        " \xC8" + H24 + "\xBC ",
    };
    // A filled background makes the later comparison meaningful, since on a blank screen a panel
    // that restored only blanks would pass.
    fillPattern();
    screen().gotoXY(7, 8);
    const Cells before = allCells();
    game::showFunctionKeyPanel();
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(panelRow(i, 28), rows[i]) << "row " << i;
        // attrAt takes the column first, while cells takes the row first.
        EXPECT_EQ(attrAt(40, 4 + i), 0x70);
        EXPECT_EQ(attrAt(67, 4 + i), 0x70);
    }
    // The cells just left of, right of and below the panel must keep their own attribute.
    EXPECT_NE(attrAt(39, 4), 0x70);
    EXPECT_NE(attrAt(68, 4), 0x70);
    EXPECT_NE(attrAt(40, 18), 0x70);
    EXPECT_TRUE(popupPending) << "left on screen until the next key";
    EXPECT_EQ(screen().whereX(), 7);
    EXPECT_EQ(screen().whereY(), 8);

    keyboard.pushKey('x');
    // Reading the key takes the panel down and still returns the key, so it is not used up by
    // closing.
    EXPECT_EQ(readKey(printableKeys), 'x');
    EXPECT_EQ(allCells(), before);
}

// The one line shown is 22 characters long and the width becomes 23, which lets the nine-letter
// title stand exactly in the middle. A blank at either side makes the 25 columns inside the frame.
TEST_F(HelpTest, InventoryPanelWithNothingCarried) {
    game::showInventoryPanel();
    const std::string frame = std::string(25, '\xCD');
    EXPECT_EQ(panelRow(0, 29), " \xC9" + frame + "\xBB ");
    EXPECT_EQ(panelRow(1, 29), " \xBA        INVENTORY        \xBA ");
    EXPECT_EQ(panelRow(2, 29), " \xBA" + std::string(25, ' ') + "\xBA ");
    EXPECT_EQ(panelRow(3, 29), " \xBA a good sense of humour  \xBA ");
    EXPECT_EQ(panelRow(4, 29), " \xC8" + frame + "\xBC ");
    EXPECT_EQ(attrAt(40, 4), 0x74);
    // The panel is five rows high, 4 to 8, so row 9 must still have the startup attribute.
    EXPECT_EQ(attrAt(40, 9), platform::STARTUP_ATTRIBUTE);
}

// The objects are placed as 16, 1, 15 but listed as 1, 15, 16, so the order comes from their
// numbers and not from when they were taken. The names are shorter than the title, which therefore
// sets the width: 9 plus two blanks gives 11 inside the frame. Unlike the empty-handed panel, a
// blank row follows the list.
TEST_F(HelpTest, InventoryPanelListsWhatIsInHandInNumberOrder) {
    game.place(16, "egg", world::LOC_CARRIED);
    game.place(1, "knife", world::LOC_CARRIED);
    game.place(15, "box", world::LOC_CARRIED);
    game.place(36, "ring", -15);  // inside the carried box: not listed
    game.place(2, "wine", 1);
    game::showInventoryPanel();
    const std::string frame = std::string(11, '\xCD');
    EXPECT_EQ(panelRow(0, 15), " \xC9" + frame + "\xBB ");
    EXPECT_EQ(panelRow(1, 15), " \xBA INVENTORY \xBA ");
    EXPECT_EQ(panelRow(3, 15), " \xBA a knife   \xBA ");
    EXPECT_EQ(panelRow(4, 15), " \xBA a box     \xBA ");
    EXPECT_EQ(panelRow(5, 15), " \xBA an egg    \xBA ");
    EXPECT_EQ(panelRow(6, 15), " \xBA           \xBA ");
    EXPECT_EQ(panelRow(7, 15), " \xC8" + frame + "\xBC ");
}

TEST_F(HelpTest, InventoryTitleGrowsToTheLongestName) {
    game.place(5, "pair of binoculars", world::LOC_CARRIED);  // "a pair of binoculars": 20
    game::showInventoryPanel();
    EXPECT_EQ(panelRow(1, 27), " \xBA       INVENTORY       \xBA ") << "21 wide, one more than the name";
    EXPECT_EQ(panelRow(3, 27), " \xBA a pair of binoculars  \xBA ");
}

// "x" and the blank each beep and leave the page up; Esc then closes it and brings back both the
// screen and the cursor.
TEST_F(HelpTest, TextPageShowsItsBlockAndWaitsForEnterOrEsc) {
    fillPattern();
    screen().gotoXY(9, 9);
    const Cells before = allCells();
    keyboard.pushKeys("x ");
    keyboard.pushKey(27);
    game::showTextScreen(0x4F, 30);
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(allCells(), before);
    EXPECT_EQ(screen().whereX(), 9);
}

// The recorded attribute and cursor belong to the moment the page waits for its key. Checking
// after the call would be too late, because the old screen is back by then. The cursor pair is
// column, then row, counted from 1.
TEST_F(HelpTest, PageIsDrawnBeforeTheKeyIsRead) {
    keyboard.pushKey(13);
    game::showTextScreen(0x1B, 29);
    ASSERT_EQ(keyboard.attrAtRead.size(), 1u);
    EXPECT_EQ(keyboard.attrAtRead[0], 0x1B);
    EXPECT_EQ(keyboard.cursorAtRead[0], std::make_pair(1, 2)) << "behind the block's one line";
}

TEST_F(HelpTest, BlankPromptScreen) {
    fillPattern();
    const Cells before = allCells();
    keyboard.pushKey('a');
    keyboard.pushKey(27);
    game::showBlankPrompt();
    ASSERT_EQ(keyboard.cursorAtRead.size(), 2u);
    EXPECT_EQ(keyboard.cursorAtRead[0], std::make_pair(4, 1)) << "the cursor stays behind C:>";
    EXPECT_EQ(keyboard.attrAtRead[0], 0x0F);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(allCells(), before);
}

// Adds the registered help keys and a main window with a cleared background, so that panels and
// pages can be opened from within readCommandLine.
class HelpKeysTest : public HelpTest {
protected:
    void SetUp() override {
        HelpTest::SetUp();
        game::registerHelpKeys();
        core::resetForNewGame();
        screen().setWindow({2, 3, 80, 24});
        setBaseWindow(102, 79, 22);
        // Attribute 30 differs from both panel colours, so the cells can show that a panel has
        // been replaced by the window's background.
        screen().setAttr(30);
        screen().clearWindow();
        screen().gotoXY(1, 22);
    }
};

// An ordinary key both closes the panel and goes into the line, so "look" keeps its "l". A blank
// or Esc is used up by closing, and here Esc does not open the blank prompt screen. Enter closes
// the panel and also ends the empty line.
TEST_F(HelpKeysTest, PanelGoesAtTheNextKeyWhichIsThenUsed) {
    struct Case {
        int scan;
        std::string keys;
        std::string commandLine;
    };
    // Space or Esc only take the panel away.
    const Case cases[] = {
        {59, "look\r", "look "}, {59, " x\r", "x "}, {60, "\x1bx\r", "x "}, {60, "\r", " "}};
    for (const Case& c : cases) {
        keyboard.pushExtended(c.scan);
        keyboard.pushKeys(c.keys);
        parser::readCommandLine("Your Command?");
        EXPECT_EQ(parser::commandLine, c.commandLine);
        EXPECT_FALSE(popupPending);
        // Row 5 lies inside both panels, so one check serves F1 and F2 alike.
        EXPECT_EQ(cells(5, 40, 28), std::string(28, ' ')) << "the panel is gone";
        EXPECT_EQ(attrAt(40, 5), 30);
    }
    EXPECT_EQ(beeps(), 0);
}

// The first Esc opens the screen and the second leaves it; the third opens it again and the first
// Enter leaves it. Only the last Enter reaches the command line and ends it.
TEST_F(HelpKeysTest, EscOpensTheBlankPromptScreenAgainAndAgain) {
    keyboard.pushKey(27);
    keyboard.pushKey(27);
    keyboard.pushKey(27);
    keyboard.pushKey(13);
    keyboard.pushKey(13);
    EXPECT_TRUE(parser::readCommandLine("Your Command?"));
    int blankScreens = 0;
    // Counts the reads made with the cursor behind the C:> prompt. There is one for each visit,
    // because the key that leaves the screen is the only one read there.
    for (const auto& at : keyboard.cursorAtRead)
        blankScreens += at == std::make_pair(4, 1) ? 1 : 0;
    EXPECT_EQ(blankScreens, 2);
}

TEST_F(HelpKeysTest, PagesAreOnTheirKeys) {
    struct Case {
        std::vector<int> keys;
        uint8_t attr;
        const char* text;
    };
    // An extended key is queued as 0 followed by its scan code, so {0, 62} is F4; 16 and 20 are
    // the plain codes of Ctrl-P and Ctrl-T.
    const Case cases[] = {{{0, 62}, 0x4F, "Text 30."}, {{16}, 0x1B, "Text 28."}, {{20}, 0x1B, "Text 29."}};
    for (const Case& c : cases) {
        // Both records keep growing, so an earlier page's text or attributes could otherwise
        // satisfy a later case.
        keyboard.clearText();
        keyboard.attrAtRead.clear();
        for (int k : c.keys)
            keyboard.pushKey(k);
        keyboard.pushKey(13);  // leaves the page
        keyboard.pushKey(13);  // the empty command
        parser::readCommandLine("Your Command?");
        EXPECT_NE(keyboard.text().find(c.text), std::string::npos) << c.text;
        ASSERT_GE(keyboard.attrAtRead.size(), 2u);
        // Counting from the back avoids depending on how many reads the opening key needs: the
        // last read is the Enter for the empty command, and the one before it is the Enter that
        // leaves the page.
        EXPECT_EQ(keyboard.attrAtRead[keyboard.attrAtRead.size() - 2], c.attr)
            << c.text;  // before the last Enter
    }
}

}  // namespace
}  // namespace bm::toolkit::test
