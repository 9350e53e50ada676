/*
 * Exercises the full-screen boxes, windows, key reading and markup by comparing cells, attributes,
 * cursor and sounds before and after each call. Windows form a stack: opening one saves what it
 * covers, closing restores it, popping leaves it drawn, and a pending one goes at the next key
 * read. Keys must be queued before the call that reads them. Positions are given as column offset
 * times 100 plus row offset; grid checks count from 0, cursor checks from 1.
 */
#include "toolkit/windows.hpp"

#include "ui_fixture.hpp"

namespace bm::toolkit::test {
namespace {

using platform::cellChar;
using platform::screen;

using WindowsTest = UiTest;

struct BoxCase {
    const char* text;
    uint8_t messageAttr;
    uint8_t questionAttr;
    int beeps;
};

class AlarmTexts : public UiTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(AlarmTexts, ColourTheBoxAndBeep) {
    const BoxCase& c = GetParam();
    messageBox(0, c.text);  // kind 0 leaves the box drawn
    EXPECT_EQ(attrAt(40, 11), c.messageAttr);
    EXPECT_EQ(beeps(), c.beeps);

    // Message and question beep separately, so the count starts again for the question.
    recordingSpeaker().reset();
    // Esc ends the question although only y is offered, and it adds no beep of its own.
    keyboard.pushKey(27);
    askKey(c.text, keys({'y'}));
    ASSERT_EQ(keyboard.attrAtRead.size(), 1u);
    // The colour is noted at the moment the key is read, because the question's box is gone when
    // askKey returns.
    EXPECT_EQ(keyboard.attrAtRead[0], c.questionAttr);
    EXPECT_EQ(beeps(), c.beeps);
    EXPECT_EQ(attrAt(40, 11), c.messageAttr) << "the question's box is closed again";
}

// An asterisk at the start brings the alarm colour 0x4F to both boxes. One further in only beeps,
// and a double asterisk beeps twice.
INSTANTIATE_TEST_SUITE_P(Texts, AlarmTexts,
                         ::testing::Values(BoxCase{"Game saved successfully", 0x0E, 0x70, 0},
                                           BoxCase{"* Quit the game (Y/N) ? *", 0x4F, 0x4F, 1},
                                           BoxCase{"** Danger **", 0x4F, 0x4F, 2},
                                           BoxCase{"Note the * here", 0x0E, 0x70, 1}));

TEST_F(WindowsTest, QuestionBoxIsColouredAndWaitsWithTheCursorOnTheQuestionMark) {
    keyboard.pushKey('n');
    const std::string question = "Save game (Y/N) ?";  // 17 characters
    EXPECT_FALSE(askYesNo(question));
    // (40 - 24 div 2) x 100 + 10: screen column 29, row 11 is the box's corner.
    ASSERT_EQ(keyboard.cursorAtRead.size(), 1u);
    // The text begins after a margin, a border and a blank, at screen column 32, so its 17th
    // character, the question mark, is at column 48.
    EXPECT_EQ(keyboard.cursorAtRead[0], std::make_pair(28 + 17 + 3, 12));
}

TEST_F(WindowsTest, OneLineBoxSitsOnRowsElevenToThirteen) {
    messageBox(0, "Game saved successfully");  // 23 characters: width 29 at column 25 (from 0)
    // The 29 columns are the 23 of the text plus a blank, a border and a margin on either side;
    // the bar between the corners is 25 long.
    EXPECT_EQ(keyboard.row(10).substr(25, 29), " \xC9" + std::string(25, '\xCD') + "\xBB ");
    EXPECT_EQ(keyboard.row(11).substr(25, 29), " \xBA Game saved successfully \xBA ");
    EXPECT_EQ(keyboard.row(12).substr(25, 29), " \xC8" + std::string(25, '\xCD') + "\xBC ");
    EXPECT_EQ(attrAt(25, 10), 0x0E);
    EXPECT_EQ(attrAt(53, 12), 0x0E);
    // Columns 24 and 54 lie just outside the box, which covers 25 to 53, and must keep their old
    // colour.
    EXPECT_EQ(attrAt(24, 10), platform::STARTUP_ATTRIBUTE);
    EXPECT_EQ(attrAt(54, 12), platform::STARTUP_ATTRIBUTE);
}

TEST_F(WindowsTest, MessageBoxStaysForOnePointThreeSecondsAndIsRemoved) {
    fillPattern();
    const Cells before = allCells();
    messageBox(1, "Game restored successfully");
    EXPECT_EQ(keyboard.clock(), 1300);
    EXPECT_EQ(allCells(), before);
}

TEST_F(WindowsTest, MessageBoxKindSaysWhatBecomesOfTheBox) {
    struct Case {
        int kind;
        bool drawn;
        bool pending;
    };
    // Kind 1 goes after its pause and kind 3 after a key. Kinds 0, 2 and 4 stay drawn, but only 2
    // is marked for removal by the next key.
    const Case cases[] = {
        {0, true, false}, {1, false, false}, {2, true, true}, {3, false, false}, {4, true, false}};
    for (const Case& c : cases) {
        // Some kinds leave a box or a pending mark behind, so each round starts with fresh
        // windows.
        initWindows();
        fillPattern();
        screen().gotoXY(2, 2);
        const Cells before = allCells();
        if (c.kind == 3) keyboard.pushKeys("x ");  // waits for Backspace, Enter, Esc or Space
        recordingSpeaker().reset();
        messageBox(c.kind, "Game saved successfully");
        EXPECT_EQ(allCells() != before, c.drawn) << c.kind;
        EXPECT_EQ(popupPending, c.pending) << c.kind;
        EXPECT_EQ(beeps(), c.kind == 3 ? 1 : 0) << "only kind 3 reads a key";
        // Kind 4 is left out because the cursor's place after it is not tested here.
        if (c.kind != 4) {
            EXPECT_EQ(screen().whereX(), 2) << "output is back below the box";
        }
    }
}

TEST_F(WindowsTest, AskYesNoAnswers) {
    const std::pair<int, bool> answers[] = {
        {'y', true}, {'Y', true}, {'n', false}, {'N', false}, {27, false}};
    for (const auto& [key, yes] : answers) {
        keyboard.pushKey(key);
        EXPECT_EQ(askYesNo("Save game (Y/N) ?"), yes) << key;
    }
    EXPECT_EQ(beeps(), 0);
}

TEST_F(WindowsTest, AskYesNoBeepsAtOtherKeysAndWaitsOn) {
    keyboard.pushKeys("xq");
    keyboard.pushExtended(59);  // F1
    keyboard.pushKey('Y');
    EXPECT_TRUE(askYesNo("Restore saved game (Y/N) ?"));
    // The function key arrives as two codes but counts as one wrong key, so x, q and F1 give three
    // beeps.
    EXPECT_EQ(beeps(), 3);
}

TEST_F(WindowsTest, ClosedBoxLeavesEveryCellCursorAndAttributeAsBefore) {
    fillPattern();
    screen().setWindow({2, 3, 80, 24});
    setBaseWindow(102, 79, 22);
    // Window, attribute and cursor all differ from their starting values, so a close that merely
    // reset them would be noticed.
    screen().setAttr(0x1E);
    screen().gotoXY(17, 9);
    const Cells before = allCells();

    openBox(0x70, "    Function Keys     ", 12, 4004);
    writeAt("scribble", 305);
    gotoPos(1010);
    openWindow(0x4F, 80, 25, 0);  // a page over the box
    screen().write("page text");
    // The first close takes away the page and brings back the scribbled box; the second brings
    // back the screen as it was before the box.
    closeWindow();
    closeWindow();

    EXPECT_EQ(allCells(), before);
    EXPECT_EQ(screen().whereX(), 17);
    EXPECT_EQ(screen().whereY(), 9);
    EXPECT_EQ(screen().attr(), 0x1E);
    EXPECT_EQ(screen().window().left, 2);
    EXPECT_EQ(screen().window().top, 3);
    EXPECT_EQ(screen().window().bottom, 24);
}

TEST_F(WindowsTest, OpenWindowClearsItsAreaInItsAttribute) {
    fillPattern();
    openWindow(0x1B, 3, 2, 1005);  // screen columns 11..13, rows 6..7
    EXPECT_EQ(cells(5, 10, 3), "   ");
    EXPECT_EQ(cells(6, 10, 3), "   ");
    EXPECT_EQ(attrAt(10, 5), 0x1B);
    // The fill pattern uses characters 33 to 122 and never a blank, so a blank here would mean the
    // window cleared too much.
    EXPECT_NE(cells(5, 9, 1), " ");
    EXPECT_NE(cells(7, 10, 1), " ");
    EXPECT_EQ(screen().whereX(), 1);
    EXPECT_EQ(screen().whereY(), 1);
}

TEST_F(WindowsTest, PoppedWindowStaysDrawnAndOutputReturnsBelow) {
    screen().gotoXY(5, 20);
    openBox(0x0E, "title", 1, 1010);
    popWindow();
    // The box's corner is at column 10, row 10, and its text starts three columns and one row
    // further in.
    EXPECT_EQ(cells(11, 13, 5), "title");
    EXPECT_EQ(screen().whereX(), 5);
    EXPECT_EQ(screen().whereY(), 20);
    EXPECT_EQ(screen().window().right, 80);
}

TEST_F(WindowsTest, PendingPopupIsTakenAwayByTheNextKey) {
    struct Case {
        std::vector<int> keys;
        uint8_t result;
    };
    // Esc or Space only take the pop-up away; any other key is used as well.
    const Case cases[] = {
        {{27, 'a'}, 'a'}, {{' ', 'b'}, 'b'}, {{'c'}, 'c'}, {{0, 75}, KEY_LEFT}, {{27, 27}, 27}};
    for (const Case& c : cases) {
        fillPattern();
        screen().gotoXY(3, 4);
        const Cells before = allCells();
        openBox(0x70, "pending", 2, 4004);
        // The box stays on the screen while cursor and output go back to where they were before it
        // opened.
        leavePending();
        EXPECT_TRUE(popupPending);
        EXPECT_EQ(screen().whereX(), 3);
        EXPECT_EQ(screen().whereY(), 4);
        for (int k : c.keys)
            keyboard.pushKey(k);
        EXPECT_EQ(readKey(keyRange(0, 255)), c.result);
        EXPECT_FALSE(popupPending);
        EXPECT_EQ(allCells(), before);
    }
}

TEST_F(WindowsTest, ExtendedKeysBecomeOneCode) {
    // Scan codes without a key of their own, 84 and 133, become 0. The range offered starts at 0,
    // so that result is accepted too.
    const std::pair<int, uint8_t> table[] = {
        {82, KEY_INS},  {83, KEY_DEL},  {75, KEY_LEFT},       {77, KEY_RIGHT},
        {72, KEY_UP},   {80, KEY_DOWN}, {71, KEY_HOME},       {79, KEY_END},
        {73, KEY_PGUP}, {81, KEY_PGDN}, {119, KEY_CTRL_HOME}, {117, KEY_CTRL_END},
        {59, KEY_F1},   {68, KEY_F10},  {23, KEY_ALT_I},      {84, 0},
        {133, 0},
    };
    for (const auto& [scan, code] : table) {
        keyboard.pushExtended(scan);
        EXPECT_EQ(readKey(keyRange(0, 255)), code) << scan;
    }
}

TEST_F(WindowsTest, ReadKeyEchoWritesOnlyPrintableKeys) {
    keyboard.pushKey('x');
    keyboard.pushKey(13);
    readKeyEcho(keyRange(0, 255));
    readKeyEcho(keyRange(0, 255));
    EXPECT_EQ(cells(0, 0, 2), "x ");
    // Only the x moved the cursor; Enter was read but not written.
    EXPECT_EQ(screen().whereX(), 2);
}

TEST_F(WindowsTest, BeepThrowsAwayKeysTypedAhead) {
    keyboard.typeAhead(true);
    keyboard.pushKeys("abc");
    beep();
    EXPECT_FALSE(keyboard.keyWaiting());
    ASSERT_EQ(recordingSpeaker().sounds().size(), 1u);
    EXPECT_EQ(recordingSpeaker().sounds()[0], std::make_pair(500, 15));
}

TEST_F(WindowsTest, BeepRingsTheBellOnlyWhenTonesCannotBeHeard) {
    beep();
    EXPECT_EQ(keyboard.bells(), 1);
    // Once tones are audible the bell stays at one ring. The reset also clears the first beep, so
    // the count below is the second beep's.
    recordingSpeaker().reset(true);
    beep();
    EXPECT_EQ(keyboard.bells(), 1);
    EXPECT_EQ(beeps(), 1);
}

TEST_F(WindowsTest, MarkupShowsArrowsAndAltersTheAttribute) {
    screen().setAttr(0x1B);
    // The literal is split because a hex escape takes in every hex digit after it: "\xF3b" would
    // be read as one number.
    writeMarked(
        "<-a->^|\xF3"
        "b\xF2"
        "c\xF1"
        "d\xF1"
        "e");
    EXPECT_EQ(cells(0, 0, 11),
              "\x1B-a-\x1A\x18\x19"
              "bcde");
    // The five cells are the last arrow and b to e. \xF3 turns the highlight on for b, \xF2 turns
    // it off for c, and \xF1 flips bit 0x80, giving 0x9B for d and 0x1B again for e.
    const uint8_t attrs[] = {0x1B, 0x1E, 0x1B, 0x9B, 0x1B};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(attrAt(6 + i, 0), attrs[i]) << i;
}

TEST_F(WindowsTest, HighlightSwapsOnlyItsPairs) {
    const std::pair<uint8_t, uint8_t> table[] = {{0x1B, 0x1E}, {0x70, 0x30}, {0x4F, 0x4F}, {0x1E, 0x1E}};
    for (const auto& [before, highlighted] : table) {
        screen().setAttr(before);
        highlightOn();
        EXPECT_EQ(screen().attr(), highlighted);
        highlightOff();
        // highlightOff does not remember the earlier colour. It turns 0x1E into 0x1B even where
        // highlightOn had changed nothing.
        EXPECT_EQ(screen().attr(), before == 0x1E ? 0x1B : before);
    }
}

TEST_F(WindowsTest, FrameRunsAlongTheGivenRectangle) {
    drawFrame(4, 3, 102);  // columns 2..5, rows 3..5 of the window
    EXPECT_EQ(cells(2, 0, 6), " \xC9\xCD\xCD\xBB ");
    EXPECT_EQ(cells(3, 0, 6), " \xBA  \xBA ");
    EXPECT_EQ(cells(4, 0, 6), " \xC8\xCD\xCD\xBC ");
}

TEST_F(WindowsTest, BoxDrawingStaysOutOfTheTextStream) {
    messageBox(1, "Game saved successfully");
    openBox(0x70, "title", 3, 4004);
    drawFrame(4, 3, 102);
    closeWindow();
    // Boxes are drawn into the grid only, so nothing of them may show up as printed text.
    EXPECT_EQ(keyboard.text(), "");
}

TEST_F(WindowsTest, BoxTooBigForTheScreenIsCutAtItsEdge) {
    fillPattern();
    const Cells before = allCells();
    openBox(0x74, "INVENTORY", 20, 4010);  // 22 rows from row 11
    // Twenty rows and two borders from row 11 would end at row 32; the window stops at the
    // screen's last row instead.
    EXPECT_EQ(screen().window().bottom, 25);
    closeWindow();
    EXPECT_EQ(allCells(), before);
    closeWindow();  // nothing above the base window: nothing happens
    EXPECT_EQ(allCells(), before);
}

}  // namespace
}  // namespace bm::toolkit::test
