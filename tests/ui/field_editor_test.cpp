/*
 * Runs scripted keys through editLine and checks the returned text, the key that ended editing,
 * the beeps and the cells on the screen. The edit helper queues the keys, calls the editor on its
 * own copy of the text and returns that copy, leaving the exit key in the fixture for the test to
 * read. Most cases must therefore supply a key that ends editing, such as Enter or Esc. The later
 * tests cover caller-chosen exit keys, random input and where the drawing goes.
 */
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "toolkit/windows.hpp"
#include "ui_fixture.hpp"

namespace bm::toolkit::test {
namespace {

using platform::screen;

// Scan codes of the editing keys.
constexpr int INS = 82, DEL = 83, LEFT = 75, RIGHT = 77, HOME = 71, END = 79, CTRL_HOME = 119, CTRL_END = 117;

// field() reads 12 cells by default, two more than the default field width, so characters left
// behind the field show up in the comparison.
class FieldEditorTest : public UiTest {
protected:
    // Types the keys (characters, or negative numbers for scan codes) into a
    // field of maxLen columns at ScreenPos 1002 (screen column 11, row 3).
    std::string edit(std::string text, const std::vector<int>& typed, int maxLen = 10,
                     const EditKeys& how = {}) {
        for (int k : typed) {
            if (k < 0) {
                keyboard.pushExtended(-k);
            } else {
                keyboard.pushKey(k);
            }
        }
        exitKey = editLine(text, printableKeys, 1002, maxLen, how);
        return text;
    }
    uint8_t exitKey = 0;
    std::string field(int n = 12) const { return cells(2, 10, n); }
};

TEST_F(FieldEditorTest, TypingOvertypesFromTheFirstColumn) {
    EXPECT_EQ(edit("hello", {'J', 13}), "Jello");
    EXPECT_EQ(field(), "Jello       ");
    EXPECT_EQ(exitKey, 13);
    EXPECT_EQ(beeps(), 0);
}

// Only the last key in a case should beep; the keys before it just bring the cursor into place.
// With End pressed twice, for instance, the first moves behind "ab" and the second has nowhere to
// go.
TEST_F(FieldEditorTest, KeysThatHaveNothingToDoBeep) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"Backspace at the first column", "abc", {8}},
        {"Left at the first column", "abc", {-LEFT}},
        {"Home at the first column", "abc", {-HOME}},
        {"Del at the end of the text", "", {-DEL}},
        {"Right at the end of the text", "ab", {-END, -RIGHT}},
        {"End at the end of the text", "ab", {-END, -END}},
        {"Ctrl-End at the end of the text", "", {-CTRL_END}},
        {"a printable key at the last column", "", {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'x'}},
        {"Up arrow", "ab", {-72}},
        {"an unknown extended key", "ab", {-84}},
    };
    for (const Case& c : cases) {
        // Beeps add up over the whole test, so the count has to start from zero for each case.
        recordingSpeaker().reset();
        std::vector<int> keys = c.keys;
        keys.push_back(13);
        const std::string before = c.text;
        const std::string result = edit(c.text, keys);
        EXPECT_EQ(beeps(), 1) << c.name;
        // The case that fills the field is recognised by its eleven keys: ten digits are stored
        // and the "x" is refused. Another case with eleven keys would be held to the same result,
        // so keep other lists at a different length.
        EXPECT_EQ(result, c.keys.size() == 11 ? "1234567890" : before) << c.name;
    }
}

TEST_F(FieldEditorTest, CursorKeysMoveAndDeleteKeysClose) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<int> keys;
        std::string result;
    };
    // Backspace removes the character before the cursor and Del the one under it: from "abcd", two
    // Rights and Backspace give "acd", as do one Right and Del. Typing overtypes until Ins is
    // pressed, and a second Ins switches back.
    const Case cases[] = {
        {"Right then overtype", "abcd", {-RIGHT, -RIGHT, 'X'}, "abXd"},
        {"End then append", "abc", {-END, 'd', 'e'}, "abcde"},
        {"End, Left, overtype", "abc", {-END, -LEFT, 'Z'}, "abZ"},
        {"Home after moving", "abc", {-END, -HOME, 'Z'}, "Zbc"},
        {"Del in the middle", "abcd", {-RIGHT, -DEL}, "acd"},
        {"Backspace in the middle", "abcd", {-RIGHT, -RIGHT, 8}, "acd"},
        {"Backspace at the end", "abcd", {-END, 8, 8}, "ab"},
        {"Ctrl-End cuts behind the cursor", "abcdef", {-RIGHT, -RIGHT, -CTRL_END}, "ab"},
        {"insert in the middle", "abcd", {-RIGHT, -INS, 'X', 'Y'}, "aXYbcd"},
        {"Ins twice is overtype again", "abcd", {-INS, -INS, 'X'}, "Xbcd"},
    };
    for (const Case& c : cases) {
        std::vector<int> keys = c.keys;
        keys.push_back(13);
        EXPECT_EQ(edit(c.text, keys), c.result) << c.name;
        // Padding the expected text to 12 cells proves that a shortened text leaves none of its
        // old letters on the screen.
        EXPECT_EQ(field(), c.result + std::string(12 - c.result.size(), ' ')) << c.name;
    }
    EXPECT_EQ(beeps(), 0);
}

// The "e" is dropped without a beep, unlike a character typed at the last column. The two extra
// cells show that it is not drawn behind the field either.
TEST_F(FieldEditorTest, InsertIntoAFullFieldPushesTheLastCharacterOut) {
    EXPECT_EQ(edit("abcde", {-INS, 'X', 13}, 5), "Xabcd");
    EXPECT_EQ(field(7), "Xabcd  ");
    EXPECT_EQ(beeps(), 0);
}

// No Enter is queued, so editLine runs out of keys and leaves through RunEnded. The screen is thus
// examined in the middle of editing, before a final redraw could hide a missing update. The field
// begins at column 11, so the cursor belongs in column 12 after one character.
TEST_F(FieldEditorTest, InsertShowsTheShiftedTextAtOnce) {
    keyboard.pushExtended(INS);
    keyboard.pushKey('X');
    std::string text = "abc";
    try {
        editLine(text, printableKeys, 1002, 10);
    } catch (const platform::RunEnded&) {
    }
    EXPECT_EQ(field(5), "Xabc ");
    EXPECT_EQ(screen().whereX(), 12) << "the cursor stays behind the typed character";
}

// "look" shrinks to "lo" and grows to "lox" before Ctrl-Home restores it. The cursor returns to
// the first column as well, which is why Right and "Z" change the second letter.
TEST_F(FieldEditorTest, CtrlHomeBringsBackTheTextEditingBeganWith) {
    EXPECT_EQ(edit("look", {-END, 8, 8, 'x', -CTRL_HOME, -RIGHT, 'Z', 13}), "lZok");
}

TEST_F(FieldEditorTest, AcceptedTextLosesItsSpaces) {
    EXPECT_EQ(edit("   ", {13}), "");
    EXPECT_EQ(edit(" ", {13}), "");
    EXPECT_EQ(edit("  go  ", {13}), "go");
}

TEST_F(FieldEditorTest, CancelKeyKeepsTheOldTextAndRedrawsIt) {
    EXPECT_EQ(edit("old", {'n', 'e', 'w', 27}), "old");
    EXPECT_EQ(exitKey, 27);
    EXPECT_EQ(field(5), "old  ");
}

// An accept key returns the edited text and a cancel key the original, so the same typed "x" gives
// "xb" with F3 and "ab" with F1. The single beep comes from the last call, where the default keys
// do not include F3.
TEST_F(FieldEditorTest, TheCallerChoosesTheExitKeys) {
    EditKeys widened;
    widened.accept.set(KEY_F3);
    widened.cancel.set(KEY_F1);
    EXPECT_EQ(edit("ab", {'x', -61}, 10, widened), "xb");
    EXPECT_EQ(exitKey, KEY_F3);
    EXPECT_EQ(edit("ab", {'x', -59}, 10, widened), "ab");
    EXPECT_EQ(exitKey, KEY_F1);
    EXPECT_EQ(edit("ab", {-61, 13}), "ab") << "F3 is not offered by default";
    EXPECT_EQ(beeps(), 1);
}

TEST_F(FieldEditorTest, TheCursorCanStartBehindTheText) {
    EditKeys atEnd;
    atEnd.cursorAtEnd = true;
    EXPECT_EQ(edit("look", {'s', 13}, 10, atEnd), "looks");
    EXPECT_EQ(edit("look", {8, 13}, 10, atEnd), "loo");
}

// The markup affects only the display: "->" is drawn with character 0x1A in place of the ">",
// while the returned string keeps what was typed.
TEST_F(FieldEditorTest, FinishedTextIsShownWithItsMarkup) {
    EXPECT_EQ(edit("", {'a', '-', '>', '*', 13}), "a->*");
    EXPECT_EQ(field(5),
              "a-\x1A*"
              " ");
    EXPECT_EQ(beeps(), 1) << "the final redraw beeps for the asterisk";
}

TEST_F(FieldEditorTest, AnyKeysKeepTheTextInsideTheField) {
    const int scanCodes[] = {INS, DEL, LEFT, RIGHT, HOME, END, CTRL_HOME, CTRL_END, 72, 80, 59, 1};
    // A fixed seed makes a failing sequence repeatable.
    std::mt19937 random(7);
    // The text is carried from round to round, so later rounds begin with whatever the earlier
    // keys left.
    std::string text = "start";
    for (int round = 0; round < 200; ++round) {
        for (int i = 0; i < 40; ++i) {
            const unsigned pick = random() % 3;
            if (pick == 0) {
                keyboard.pushExtended(scanCodes[random() % std::size(scanCodes)]);
            } else {
                keyboard.pushKey(static_cast<int>(random() % 256));
            }
        }
        keyboard.pushKey(13);
        editLine(text, printableKeys, 1002, 8);  // keys behind an early Enter or Esc go to the next round
        EXPECT_LE(text.size(), 8u);
        // The field starts at cell 10 and is 8 wide, so cells 18 and 19 are the first two behind
        // it.
        EXPECT_EQ(cells(2, 18, 2), "  ") << "nothing is drawn behind the field";
    }
}

// The fixture collects printed text separately from the screen cells. Editing must add nothing to
// it, neither typed characters nor redraws.
TEST_F(FieldEditorTest, EditorDrawingStaysOutOfTheTextStream) {
    edit("text", {'a', -END, 8, 13});
    EXPECT_EQ(keyboard.text(), "");
}

}  // namespace
}  // namespace bm::toolkit::test
