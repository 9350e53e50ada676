// The toolkit in plain mode: whole lines in, plain lines out.
#include <string>

#include "core/state.hpp"
#include "game/pages.hpp"
#include "parser/bad_language.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "tests/support/game_harness.hpp"
#include "ui_fixture.hpp"

namespace bm::toolkit::test {
namespace {

using platform::screen;

// stdin a terminal: the terminal shows what is typed and the Enter.
class PlainTest : public UiTest {
protected:
    // The first argument puts the backend in plain mode; echo is what it answers when asked
    // whether typed input must be echoed.
    explicit PlainTest(bool echo = false) : UiTest(true, echo) {}

    void SetUp() override {
        UiTest::SetUp();
        // Every key slot is emptied first, so only the keys bound by registerHelpKeys work. The
        // test that presses F8 counts on that key being unbound.
        for (int key = 0; key < 256; ++key)
            parser::setFunctionKey(static_cast<uint8_t>(key), nullptr);
        game::registerHelpKeys();
        core::resetForNewGame();
        parser::buildBadWordList();
        screen().setWindow({2, 3, 80, 24});
        // A position is column offset times 100 plus row offset. 102 with 79 columns and 22 rows
        // is therefore screen columns 2 to 80 and rows 3 to 24, the same area as the window set
        // just above; the two must agree.
        setBaseWindow(102, 79, 22);
        screen().gotoXY(1, 22);
    }

    // Queues all lines before the one read, because a key name such as {F1} uses up a line and the
    // reading goes on with the next. Returns what was printed since clearText and leaves the
    // reader's answer in accepted. The line itself is found in parser::commandLine.
    std::string command(const std::vector<std::string>& lines) {
        keyboard.clearText();
        for (const std::string& line : lines)
            keyboard.pushLine(line);
        accepted = parser::readCommandLine("Your Command?");
        return keyboard.lines();
    }

    bool accepted = false;  // what the last command's line reading answered

    testing::GameHarness game;  // the text file of the pages
};

// stdin a pipe: the game echoes each line after its prompt.
class PipedPlainTest : public PlainTest {
protected:
    PipedPlainTest() : PlainTest(true) {}
};

TEST_F(PlainTest, QuestionIsALineOfItsOwnAnsweredByALine) {
    struct Case {
        const char* answer;
        bool yes;
    };
    // The first character decides: "yes" counts as y, but " y" is a no because leading blanks are
    // not skipped. An empty line is a no as well, and no case asks again.
    const Case cases[] = {{"y", true}, {"Y", true},  {"yes", true}, {"n", false},
                          {"", false}, {"x", false}, {" y", false}, {"No", false}};
    for (const Case& c : cases) {
        keyboard.clearText();
        keyboard.pushLine(c.answer);
        EXPECT_EQ(askYesNo("Save game (Y/N) ?"), c.yes) << c.answer;
        EXPECT_EQ(keyboard.lines(), "Save game (Y/N) ?\n");
    }
    // With the cursor in the middle of a line, the question must first start a new one.
    keyboard.clearText();
    write("half a line");
    keyboard.pushLine("n");
    askYesNo("* Quit the game (Y/N) ? *");
    EXPECT_EQ(keyboard.lines(), "half a line\n* Quit the game (Y/N) ? *\n");
    // The asterisks in the quit question cause this beep. The count runs from SetUp, so it also
    // shows that the eight answers above, even "x", made none.
    EXPECT_EQ(beeps(), 1);
}

// The box's 1.3 seconds pass on the platform clock as on the full screen: a
// rendering of the sound keeps the silence, and --fast takes no time.
TEST_F(PlainTest, MessageBoxIsALineOfItsOwnAndWaitsOnTheClock) {
    for (bool fast : {false, true}) {
        platform::setFast(fast);
        recordingSpeaker().reset();
        const long long before = keyboard.clock();
        for (int kind = 0; kind <= 3; ++kind) {
            keyboard.clearText();
            messageBox(kind, "Game saved successfully");
            EXPECT_EQ(keyboard.lines(), "Game saved successfully\n");
        }
        // Four silences of 1300 ms are recorded in both modes; only the clock differs, by 5200 ms
        // or by 0.
        EXPECT_EQ(recordingSpeaker().sounds(), (std::vector<std::pair<int, int>>(4, {0, 1300})));
        EXPECT_EQ(keyboard.clock() - before, fast ? 0 : 4 * 1300) << fast;
    }
    platform::setFast(false);
    // On the full screen kind 2 leaves a pop-up pending; in plain mode nothing is left for a later
    // key to remove.
    EXPECT_FALSE(popupPending);
}

TEST_F(PlainTest, CommandIsOneLineAfterThePrompt) {
    EXPECT_EQ(command({"Look North"}), "\nYour Command? \n");
    // The stored line is in lower case and ends in one blank, which an empty line gets too.
    EXPECT_EQ(parser::commandLine, "look north ");
    EXPECT_TRUE(accepted);
}

TEST_F(PipedPlainTest, CommandIsEchoedAfterThePrompt) {
    EXPECT_EQ(command({"Look North"}), "\nYour Command? Look North\n\n");
    EXPECT_EQ(command({""}), "\nYour Command? \n\n");
    EXPECT_EQ(parser::commandLine, " ");
}

// The echo is made after filtering, so a player sees the 50 characters that were kept and not the
// 60 that were sent.
TEST_F(PipedPlainTest, TheEchoIsWhatTheFieldTook) {
    EXPECT_EQ(command({std::string(60, 'a')}), "\nYour Command? " + std::string(50, 'a') + "\n\n");
    EXPECT_EQ(command({"caf\x82!"}), "\nYour Command? caf!\n\n");  // é is not a key of the field
}

TEST_F(PlainTest, LineIsWhatTheFieldAccepts) {
    struct Case {
        std::string line;
        std::string commandLine;
    };
    // Characters the field refuses are dropped without ending the line, and the blank is added
    // after the cut at 50. A key name must match exactly and fill the whole line: "{f1}" and "{F1}
    // " are taken as ordinary text.
    const Case cases[] = {
        {std::string(60, 'a'), std::string(50, 'a') + " "},
        {"lo\tok", "look "},
        {"caf\x82", "caf "},  // é is not a key of the field
        {"{f1}", "{f1} "},
        {"{F1} ", "{f1} "},
    };
    for (const Case& c : cases) {
        command({c.line});
        EXPECT_EQ(parser::commandLine, c.commandLine) << c.line;
    }
}

// The key uses up the first line and the second answers the repeated prompt. The blank line stands
// before the first prompt only.
TEST_F(PipedPlainTest, KeyNamePressesTheKeyAndThePromptComesAgain) {
    EXPECT_EQ(command({"{F1}", "look"}),
              "\nYour Command? {F1}\n"
              "Function Keys\n"
              "F1    = Help\n"
              "F2    = Inventory\n"
              "F3    = Repeat Line\n"
              "F4    = About\n"
              "F5    = Save Game\n"
              "F6    = Restore Game\n"
              "F7    = Restart Game\n"
              "Ctl-P = Game Plan\n"
              "Ctl-T = Castle Plan\n"
              "F10   = Quit Game\n"
              "Your Command? look\n\n");
    EXPECT_EQ(parser::commandLine, "look ");
    EXPECT_FALSE(popupPending);
}

TEST_F(PipedPlainTest, InventoryPanelIsItsRows) {
    EXPECT_EQ(command({"{F2}", ""}),
              "\nYour Command? {F2}\nINVENTORY\na good sense of humour\nYour Command? \n\n");
    // Carried objects replace the line about humour, and the article follows the name: "a knife",
    // "an egg".
    game.place(1, "knife", world::LOC_CARRIED);
    game.place(16, "egg", world::LOC_CARRIED);
    EXPECT_EQ(command({"{F2}", ""}), "\nYour Command? {F2}\nINVENTORY\na knife\nan egg\nYour Command? \n\n");
}

// The line "dir" goes to the C:> prompt. It is neither echoed nor kept as the command.
TEST_F(PipedPlainTest, BlankPromptScreenReadsOneLine) {
    EXPECT_EQ(command({"{ESC}", "dir", "look"}), "\nYour Command? {ESC}\nC:>\nYour Command? look\n\n");
    EXPECT_EQ(parser::commandLine, "look ");
}

TEST_F(PipedPlainTest, PagesPrintTheirBlockAndReadOneLine) {
    // Each page swallows one line before the prompt returns, hence the empty strings. Without them
    // the next key name would be taken as the page's answer.
    EXPECT_EQ(command({"{F4}", "", "{CTRL-P}", "", "{CTRL-T}", "", "look"}),
              "\nYour Command? {F4}\nText 30.\n"
              "Your Command? {CTRL-P}\nText 28.\n"
              "Your Command? {CTRL-T}\nText 29.\n"
              "Your Command? look\n\n");
}

TEST_F(PlainTest, F3AppendsTheNextLineToTheLastOne) {
    command({"take knife"});
    // The recalled line comes back without its final blank, so " now" has to bring its own. The
    // extended line then becomes the one F3 recalls next.
    command({"{F3}", " now"});
    EXPECT_EQ(parser::commandLine, "take knife now ");
    command({"{F3}", ""});
    EXPECT_EQ(parser::commandLine, "take knife now ");
}

TEST_F(PipedPlainTest, F3ShowsTheRecalledLineAfterThePrompt) {
    command({"take knife"});
    EXPECT_EQ(command({"{F3}", " now"}), "\nYour Command? {F3}\nYour Command? take knife now\n\n");
}

TEST_F(PipedPlainTest, KeyThatIsNotOfferedBeepsAndTheNextLineIsRead) {
    // F3 has nothing to recall yet and F8 is unbound. Each costs a beep, and the next line is read
    // without a new prompt.
    EXPECT_EQ(command({"{F3}", "{F8}", "look"}), "\nYour Command? {F3}\n{F8}\nlook\n\n");
    EXPECT_EQ(beeps(), 2);
    EXPECT_EQ(parser::commandLine, "look ");
}

TEST_F(PipedPlainTest, BadLanguageIsAnsweredAfterTheLine) {
    const std::string out = command({"kick ass"});
    // The first 25 characters are the newline, the 14 of the prompt, the 8 typed and two newlines.
    // The reply after them is checked only by its ending.
    EXPECT_EQ(out.substr(0, 25), "\nYour Command? kick ass\n\n");
    EXPECT_NE(out.find("...!  \n"), std::string::npos);
    EXPECT_FALSE(accepted);
}

TEST_F(PlainTest, EndOfInputEndsTheRunQuietly) {
    try {
        // No line is queued, so the read meets the end of input at once and must leave by throwing
        // RunEnded with status 0.
        command({});
        FAIL() << "the run goes on without input";
    } catch (const platform::RunEnded& end) {
        EXPECT_EQ(end.status, 0);
    }
}

TEST_F(PlainTest, NothingTypedAheadIsThrownAway) {
    // Without this the fixture hides queued keys and keyWaiting would be false whatever beep does.
    // On the full screen a beep does flush them; here they are input still to be read.
    keyboard.typeAhead(true);
    keyboard.pushKey('a');
    beep();
    EXPECT_TRUE(keyboard.keyWaiting());
}

}  // namespace
}  // namespace bm::toolkit::test
