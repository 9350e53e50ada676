// The parser in the running game: the editor's line, the turn loop's parseVerb
// and the handlers' parseObject.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"

namespace bm::parser {
namespace {

class ParserInTheGameTest : public ::testing::Test {
protected:
    // The knife lies where the player can take it at once. The boat is put in a different room, so
    // that its name is known but "take boat" is refused.
    void SetUp() override {
        game.place(world::obj::KNIFE, "knife", 1).listed = 1;
        game.place(world::obj::BOAT, "boat", 19);
    }
    testing::GameHarness game;
};

TEST_F(ParserInTheGameTest, BadLanguageIsAnsweredBeforeParsing) {
    const std::string answer = game.command("Take the SHIT");
    // The answer is drawn at random, so the test looks for the ending that the ten answers have in
    // common.
    EXPECT_NE(answer.find("!  \n"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("vocabulary"), std::string::npos) << answer;
}

TEST_F(ParserInTheGameTest, TheMermaidTextAnswersBadLanguageAboutHer) {
    EXPECT_EQ(game.command("kick ass mermaid"), "Text 23.\n");
}

TEST_F(ParserInTheGameTest, AMissingObjectIsAskedFor) {
    // The second argument is the reply to the question; its article is skipped just as in a full
    // command.
    const std::string said = game.command("take", {"the knife"});
    EXPECT_NE(said.find("Take what? "), std::string::npos) << said;
    EXPECT_EQ(game.object(world::obj::KNIFE).location, world::LOC_CARRIED) << said;
}

TEST_F(ParserInTheGameTest, RefusalsOfTheParser) {
    // A refused word is quoted up to the next space, so "xyzzy," keeps its comma. One article is
    // skipped, which leaves the "a" after "the" to be looked up as a word.
    const std::pair<const char*, const char*> cases[] = {
        {"Xyzzy, now", "Sorry. \"xyzzy,\" is not in the vocabulary you can use.\n"},
        {"knife take", "You're not making sense!!\n"},
        {"open all", "Sorry, you can't use \"all\" with \"open\".\n"},
        {"take the a knife", "Sorry. \"a\" is not in the vocabulary you can use.\n"},
        {"take boat", "You can't see any boat here.\n"},
    };
    for (const auto& [line, message] : cases)
        EXPECT_EQ(game.command(line), message) << line;
}

}  // namespace
}  // namespace bm::parser
