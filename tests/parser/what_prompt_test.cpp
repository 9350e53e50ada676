// A command without its object asks for it: "Take what?".
#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "parser/command_line.hpp"
#include "parser/parser.hpp"
#include "parser_fixture.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"

namespace bm::parser::testing {
namespace {

// Puts a knife within reach and plays the two steps of an incomplete command: the verb alone, then
// the answer to the question it raises.
class WhatPromptTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        toolkit::initWindows();
        core::resetForNewGame();
        place(world::obj::KNIFE, HERE);
        // The table takes its object words from the objects as they stand at this moment, so this
        // follows the placing.
        rebuild();
    }

    // The verb typed alone, then the reply to the prompt.
    void askWith(const std::string& verb, const std::string& reply) {
        // With nothing typed after the verb, parseObject() asks for the object and reads a new
        // line. The reply must therefore be queued before that call.
        type(verb);
        parseVerb();
        backend.pushLine(reply);
        parseObject();
    }
};

// A repeated verb, in either case, and leading articles are dropped before the noun is looked up,
// even two different articles in a row.
TEST_F(WhatPromptTest, RepliesThatNameTheObject) {
    const std::pair<const char*, const char*> cases[] = {
        {"take", "knife"},         {"take", "the knife"},       {"take", "take the knife"},
        {"take", "the a knife"},   {"take", "Take Take knife"}, {"pick up", "pick up the knife"},
        {"take", "an some knife"},
    };
    for (const auto& [verb, reply] : cases) {
        SCOPED_TRACE(reply);
        // The knife is not placed again, since the reset leaves it where SetUp() put it.
        core::resetForNewGame();
        askWith(verb, reply);
        EXPECT_TRUE(core::commandOk);
        EXPECT_EQ(objectNumber, world::obj::KNIFE);
        EXPECT_EQ(nounText, "knife");
        // Reading the output also empties it, so one round's prompt does not run into the next.
        printed();
    }
}

TEST_F(WhatPromptTest, ThePromptShowsTheVerbWithACapital) {
    askWith("pick up", "knife");
    EXPECT_EQ(printed(), "\nPick up what? \n");
}

// The replies fail at different stages: nothing typed, a word not in the table, a known word that
// names no object, and an object that is not here. In "the a the knife" the second "the" is no
// longer skipped and is looked up as a word.
TEST_F(WhatPromptTest, RepliesThatDoNot) {
    const std::pair<const char*, std::string> cases[] = {
        {"", "You're not making sense!!\n"},
        {"   ", "You're not making sense!!\n"},
        {"xyzzy", "Sorry. \"xyzzy\" is not in the vocabulary you can use.\n"},
        {"the a the knife", "Sorry. \"the\" is not in the vocabulary you can use.\n"},
        {"drop", "You're not making sense!!\n"},
        {"cape", "You can't see any cape here.\n"},
    };
    for (const auto& [reply, message] : cases) {
        SCOPED_TRACE(reply);
        askWith("take", reply);
        EXPECT_FALSE(core::commandOk);
        EXPECT_EQ(printed(), "\nTake what? \n" + message);
    }
}

TEST_F(WhatPromptTest, AReplyWithBadLanguageIsAnsweredAndStillParsed) {
    // A fixed seed makes the randomly chosen answer repeatable; the check looks only at how it
    // ends.
    platform::seedRandom(3);
    askWith("take", "knife, shit");
    EXPECT_TRUE(core::commandOk);
    EXPECT_EQ(objectNumber, world::obj::KNIFE);
    EXPECT_NE(printed().find("!  \n"), std::string::npos);
}

TEST_F(WhatPromptTest, ThePromptOpensTwoLinesNearTheTopAndAsksOnTheLastLine) {
    // askWith() would queue its reply on the fixture's backend, so this test carries out the same
    // steps by hand.
    platform::HeadlessBackend keys;  // the full screen, with the keyboard
    platform::install(keys);
    platform::Screen& s = platform::screen();
    s.setWindow({2, 3, 80, 24});
    for (int line = 1; line <= 22; ++line) {
        s.gotoXY(1, line);
        s.write("line " + std::to_string(line));
    }
    type("take");
    parseVerb();
    keys.pushKeys("knife\r");
    parseObject();
    EXPECT_EQ(objectNumber, world::obj::KNIFE);
    // Lines 2 to 20 moved down by two and the prompt's three line ends
    // scrolled the window up by three: line 1 is gone, the prompt and its
    // answer sit below line 20.
    EXPECT_EQ(keys.row(2).substr(1, 7), "line 2 ");
    EXPECT_EQ(keys.row(20).substr(1, 7), "line 20");
    EXPECT_EQ(keys.row(21).substr(1, 16), "Take what? knife");
    EXPECT_EQ(keys.row(22).substr(1, 7), "       ");
}

}  // namespace
}  // namespace bm::parser::testing
