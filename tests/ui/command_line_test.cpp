/*
 * Queues key presses, lets parser::readCommandLine consume them, and compares what the player's
 * line turned into with what was expected. Keys are read in the order they were queued, so a test
 * must call type and press in typing order before it calls read. Results are seen through
 * parser::commandLine (the form handed on), parser::lastLine (the form F3 brings back), the beep
 * count and the screen cells. The parser keeps the key handlers and the last line outside the
 * fixture, so SetUp has to put a known state in place first.
 */
#include "parser/command_line.hpp"

#include <string>
#include <vector>

#include "core/state.hpp"
#include "parser/bad_language.hpp"
#include "parser/parser.hpp"
#include "ui_fixture.hpp"

namespace bm::toolkit::test {
namespace {

using parser::KeyOutcome;

using platform::screen;

// Scan codes for press(). Handlers are registered under the KEY_ constants instead, so the two
// sets are not interchangeable.
constexpr int F1 = 59, F3 = 61, F4 = 62, F6 = 64, F7 = 65, F8 = 66, F9 = 67, ALT_I = 23, UP = 72, DOWN = 80,
              PGUP = 73, PGDN = 81;

int actionCalls = 0;

KeyOutcome countCall(std::string&) {
    ++actionCalls;
    return parser::KeyOutcome::stay;
}

// Leaves its argument untouched, so a test can see which text the editor hands to a handler and
// then accepts.
KeyOutcome endAsIfEnter(std::string&) {
    ++actionCalls;
    return parser::KeyOutcome::endLine;
}

KeyOutcome restoreAndLook(std::string& work) {
    work = "look";
    return parser::KeyOutcome::endLine;
}

class CommandLineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Handlers set by one test would otherwise still be there in the next, and
        // KeysWithoutAnActionBeep counts on F1, F4 and the others having none.
        for (int key = 0; key < 256; ++key)
            parser::setFunctionKey(static_cast<uint8_t>(key), nullptr);
        actionCalls = 0;
        core::resetForNewGame();
        parser::buildBadWordList();
        // The main window with the cursor on its bottom row, as the turn loop keeps it.
        screen().setWindow({2, 3, 80, 24});
        setBaseWindow(102, 79, 22);
        screen().gotoXY(1, 22);
    }

    void type(const std::string& text) { keyboard.pushKeys(text); }
    void press(int scanCode) { keyboard.pushExtended(scanCode); }

    bool read(const std::string& prompt = "Your Command?") { return parser::readCommandLine(prompt); }
};

// The line is lower-cased, loses its hyphens and outer blanks, and ends in exactly one blank, so
// an empty line becomes " " and "X-RAY-" becomes "xray ". Other punctuation stays. lastLine gets
// no such closing blank.
TEST_F(CommandLineTest, LineIsNormalisedForTheParser) {
    struct Case {
        std::string typed;
        std::string commandLine;
    };
    const Case cases[] = {
        {"", " "},           {"Go North-West", "go northwest "},  {"   look", "look "},
        {"X-RAY-", "xray "}, {"Hello, World!", "hello, world! "}, {"take the knife   ", "take the knife "},
    };
    for (const Case& c : cases) {
        type(c.typed + "\r");
        EXPECT_TRUE(read());
        EXPECT_EQ(parser::commandLine, c.commandLine) << c.typed;
    }
    EXPECT_EQ(parser::lastLine, "take the knife");
    EXPECT_EQ(beeps(), 0);
}

// "Take what?" takes ten columns and the blank one more, so the typed word starts in the twelfth:
// 11 + 5 letters + 1 blank gives the 17 cells compared.
TEST_F(CommandLineTest, PromptIsCapitalisedAndTheFieldFollowsOneBlankColumn) {
    type("knife\r");
    read("take what?");
    // The two line ends after the command moved the prompt's row up by two.
    EXPECT_EQ(cells(21, 1, 17), "Take what? knife ");
    EXPECT_EQ(cells(23, 0, 80), std::string(80, ' '));
}

// The 51st letter is refused with a beep, while the fifty before it are kept. The closing blank
// comes on top, so commandLine can be 51 characters long.
TEST_F(CommandLineTest, FieldHoldsFiftyCharacters) {
    type(std::string(51, 'a') + "\r");
    read();
    EXPECT_EQ(parser::commandLine, std::string(50, 'a') + " ");
    EXPECT_EQ(beeps(), 1);
}

// The recalled text replaces "xyz" instead of joining it, and " now" lands behind it. The extended
// line then becomes the one that the next F3 recalls.
TEST_F(CommandLineTest, F3RecallsTheLastLineWithTheCursorBehindIt) {
    type("take knife\r");
    read();
    type("xyz");
    press(F3);
    type(" now\r");
    read();
    EXPECT_EQ(parser::commandLine, "take knife now ");
    EXPECT_EQ(parser::lastLine, "take knife now");

    press(F3);
    type("\r");
    read();
    EXPECT_EQ(parser::commandLine, "take knife now ");
    EXPECT_EQ(beeps(), 0);
}

// The recalled line replaces all of a longer half-typed one on the screen too.
TEST_F(CommandLineTest, F3OverALongerLineShowsTheRecalledLineAlone) {
    type("Go North-West\r");
    read();
    type("abcdefghijklmnopq");
    press(F3);
    type("\r");
    keyboard.rowAtRead.clear();
    read();
    EXPECT_EQ(parser::commandLine, "go northwest ");
    ASSERT_FALSE(keyboard.rowAtRead.empty());
    // The prompt and its blank take 14 columns and the field 50, which gives the 64 compared. The
    // recalled line fills 13 of the field, so 37 blanks must follow; the 17 letters typed before
    // would leave four behind if the rest were not cleared. The capitals and the hyphen show that
    // F3 recalls the line as typed, not commandLine.
    EXPECT_EQ(keyboard.rowAtRead.back().substr(1, 64), "Your Command? Go North-West" + std::string(37, ' '));
}

// An empty line overwrites lastLine too, so the earlier "look" is gone and F3 beeps like a key
// without an action.
TEST_F(CommandLineTest, F3IsNotOfferedAfterAnEmptyLine) {
    type("look\r");
    read();
    type("\r");
    read();
    EXPECT_EQ(parser::lastLine, "");
    press(F3);
    type("\r");
    read();
    EXPECT_EQ(parser::commandLine, " ");
    EXPECT_EQ(beeps(), 1);
}

TEST_F(CommandLineTest, KeysWithoutAnActionBeep) {
    for (int scan : {F1, F4, F8, F9, ALT_I, UP, DOWN, PGUP, PGDN})
        press(scan);
    type("\r");
    read();
    EXPECT_EQ(beeps(), 9);
    EXPECT_EQ(parser::commandLine, " ");
}

// After a handler returns stay, editing starts over with an empty field: "half" is dropped and
// only "go" reaches the parser.
TEST_F(CommandLineTest, FunctionKeyLosesTheHalfTypedLineAndStaysAtThePrompt) {
    parser::setFunctionKey(KEY_F4, countCall);
    parser::setFunctionKey(KEY_CTRL_P, countCall);
    type("half");
    press(F4);
    type(
        "\x10"
        "go\r");  // Ctrl-P, then a line
    read();
    EXPECT_EQ(actionCalls, 2);
    EXPECT_EQ(parser::commandLine, "go ");
    EXPECT_EQ(beeps(), 0);
}

// With endLine, the handler's string is accepted in place of the field's contents. The F7 handler
// leaves it empty, so "abc" is lost; the F6 handler writes "look", which also becomes lastLine.
TEST_F(CommandLineTest, ActionCanEndTheLineAsIfEnterHadBeenPressed) {
    parser::setFunctionKey(KEY_F7, endAsIfEnter);
    parser::setFunctionKey(KEY_F6, restoreAndLook);
    type("abc");
    press(F7);
    EXPECT_TRUE(read());
    EXPECT_EQ(actionCalls, 1);
    EXPECT_EQ(parser::commandLine, " ") << "the work of the pass, not the typed text";

    press(F6);
    read();
    EXPECT_EQ(parser::commandLine, "look ");
    EXPECT_EQ(parser::lastLine, "look");
}

TEST_F(CommandLineTest, EnterAndF3StayTheEditorsOwn) {
    parser::setFunctionKey(KEY_ENTER, countCall);
    parser::setFunctionKey(KEY_F3, countCall);
    type("look\r");
    read();
    press(F3);
    type("\r");
    read();
    EXPECT_EQ(actionCalls, 0);
    EXPECT_EQ(parser::commandLine, "look ");
}

TEST_F(CommandLineTest, BadLanguageIsAnsweredAndTheLineIsNotAccepted) {
    struct Case {
        const char* typed;
        bool accepted;
    };
    // Neighbouring blanks decide several cases: "ass" is refused behind a blank, even as the start
    // of "assistant", but passes alone or inside "class". "poo" and "screw" are refused at the end
    // of the line, yet pass when more letters follow, as in "poodle".
    const Case cases[] = {
        {"kick ass", false}, {"ass", true},          {"pat the poodle", true},         {"eat poo", false},
        {"screw", false},    {"screwdriver", true},  {"look at the assistant", false}, {"class", true},
        {"SHIT", false},     {"Bloody-hell", false},
    };
    for (const Case& c : cases) {
        // The printed text accumulates, so without this an answer to an earlier case would be
        // found again for a line that was accepted.
        keyboard.clearText();
        type(std::string(c.typed) + "\r");
        EXPECT_EQ(read(), c.accepted) << c.typed;
        const std::string printed = keyboard.lines();
        const bool answered = printed.find("...!  \n") != std::string::npos;  // every answer ends so
        EXPECT_EQ(answered, !c.accepted) << c.typed << ": " << printed;
    }
}

}  // namespace
}  // namespace bm::toolkit::test
