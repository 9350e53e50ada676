/*
 * Checks what the game prints when the player talks to, asks, feels or shouts at something. The
 * fixture puts creatures and a knife in reach, and a table of typed lines and expected answers
 * runs through game.command. The table serves twice: once to compare the text, once to show that
 * the commands leave the world as it was. The other tests cover what the table can't hold, such as
 * missing words, lifeless things, the worn cape, the cocky's varying chatter and a dark room.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "tests/responses/fixture.hpp"
#include "tests/support/cocky_chatter.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game::test {
namespace {

namespace obj = world::obj;

// The game's living creatures, each within reach under a name the player can type.
class ConversationTest : public ResponsesTest {
protected:
    // gtest calls this before each test, so the answer table can name these creatures without
    // placing them. The cocky is left out because its answer varies; the tests that need it add it
    // themselves. The knife goes in through thing(), which doesn't set the alive flag.
    void SetUp() override {
        game.object(obj::PLAYER).alive = 1;
        creature(obj::FISH, "fish");
        creature(obj::PELICAN, "bird");
        creature(obj::DOG, "dog");
        creature(obj::WOMAN, "woman");
        creature(obj::WIZARD, "wizard");
        creature(obj::MERMAID, "mermaid");
        creature(obj::FISHERMAN, "man");
        creature(obj::OCTOPUS, "octopus");
        creature(93, "kookaburras");
        creature(obj::FROG, "frog");
        creature(obj::POODLE, "poodle");
        creature(obj::SNAKE, "snake");
        thing(obj::KNIFE, "knife");
    }
};

// The expected text is held without its closing newline, which the test adds. The unnamed
// namespace keeps this struct apart from the AnswerCase in the senses tests.
struct AnswerCase {
    const char* typed;
    const char* expected;
};

// Odd spelling and spacing are part of the expected text, down to the two spaces in "a question
// doesn't". Some entries use another word for the same verb: "speak" for talk, "touch" and
// "fondle" for feel, "yell", "scream" and "holler" for shout. When talked to, the kookaburras and
// the snake get one sentence that differs only in the name.
const AnswerCase answerCases[] = {
    // talk
    {"talk to me", "Talking to yourself is a sure sign of senility!"},
    {"talk to fish", "This fish is beyond conversation!"},
    {"talk to bird", "\"Wrraaaark!\""},
    {"talk with dog", "Hmmm.. No response. (Dr. Doolittle you aint!)"},
    {"talk to woman", "Unfortunately she is as deaf as a post !"},
    {"talk to wizard", "\"Get out of here before I lose my temper !\""},
    {"talk to mermaid", "You're not that fluent in Mermaneese !"},
    {"speak to man", "\"G'Day to you....thirsty weather, isn't it ?\""},
    {"talk to octopus", "That could be a real tangled up conversation...."},
    {"talk to kookaburras", "Talking to the kookaburras doesn't achieve anything."},
    {"talk to frog", "Sh.. next you'll probably try to kiss me !"},
    {"talk to poodle", "This might be the Wizard's Poodle....still...no use talking to it !"},
    {"talk to snake", "Talking to the snake doesn't achieve anything."},
    // ask
    {"ask myself", "Asking yourself might not get you the answer you might expect !"},
    {"ask fish", "This fish is beyond answering questions !"},
    {"ask bird", "\"Wrraaaark ?!?\""},
    {"ask dog", "Hmmm.. No response. (Dr. Doolittle you aint!)"},
    {"ask woman", "Unfortunately she is as deaf as a post !"},
    {"ask wizard", "\"Ask and you will never receive !\""},
    {"ask mermaid", "You're not that fluent in Mermaneese !"},
    {"ask man", "\"G'Day to you....well..I don't know much about such things.....!\""},
    {"ask octopus", "That could be a real tangled up conversation...."},
    {"ask kookaburras", "Asking the kookaburras a question  doesn't get you an answer."},
    {"ask frog", "Sh.. next you'll probably try to kiss me to get an answer !"},
    {"ask poodle", "This is not a talking poodle !"},
    // feel
    {"feel me", "I am sure your mother told you not to do that !"},
    {"touch fish", "This fish feels clammy, cold and slimey !"},
    {"feel bird", "When you try to touch the parrot it bites your hand !"},
    {"fondle dog", "Hmmm....not a good idea, look at those theeth !)"},
    {"feel woman", "I expected a more refined taste in women from you !"},
    {"feel wizard", "\"I have been touched by the likes of you before...\""},
    {"feel mermaid", "You would like that, wouldn't you !"},
    {"feel man", "\"Hey..what do you think you're doing ?\""},
    {"feel octopus", "The octopus is very slimey to touch."},
    {"feel kookaburras", "Touching the kookaburras  doesn't give you a thrill."},
    {"feel frog", "Sh.. next you'll probably try to kiss me...go away !"},
    {"feel poodle", "Feeling up a poodle....well, there are all sorts...!"},
    // shout
    {"shout at me", "Shouting at the yourself achieves nothing !"},
    {"shout at fish", "This fish doesn't like to be shouted at !"},
    {"yell at bird", "\"Wrraaaark.......!\""},
    {"shout at dog", "Hmmm.. No response. (Dr. Doolittle you aint!)"},
    {"scream at woman", "Unfortunately she really is as deaf as a post !"},
    {"shout at wizard", "\"Get out of here before I lose my temper !\""},
    {"shout at mermaid", "You're not that fluent in Mermaneese !"},
    {"holler at man", "Shouting at the poor fisherman has no effect !"},
    {"shout at octopus", "The octopus sticks a couple of tentacles in its ears...you bully !"},
    {"shout at kookaburras", "They are unimpressed......"},
    {"shout at frog", "Sh.. next you'll probably ask to marry me !"},
    {"shout at poodle", "The little poodle is instantly frightened ! Gee..you are brave !"},
    {"shout at snake", "Shouting at the snake achieves nothing !"},
};

TEST_F(ConversationTest, AnswersByObject) {
    for (const AnswerCase& c : answerCases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
}

TEST_F(ConversationTest, TheVerbAloneHasItsOwnAnswer) {
    EXPECT_EQ(game.command("talk"), "    ...is cheap!\n");
    EXPECT_EQ(game.command("ask"), "    ...whom about what ?\n");
    EXPECT_EQ(game.command("shout"), "    ...that's pretty silly!\n");
}

// "talk dog" lacks a particle and "shout to dog" has the wrong one, since shout takes "at". Ask
// and feel need none, as "ask dog" and "feel dog" in the table show.
TEST_F(ConversationTest, TalkAndShoutNeedTheirParticle) {
    EXPECT_EQ(game.command("talk dog"), "You're not making sense!!\n");
    EXPECT_EQ(game.command("shout to dog"), "You're not making sense!!\n");
}

TEST_F(ConversationTest, TalkToAloneAsksToWhat) {
    // The list in the second argument holds the reply to the question the game asks back, and the
    // result must be the answer to "talk to dog". The two parts are searched for separately, so
    // the test doesn't depend on what is printed between them.
    const std::string out = game.command("talk to", {"dog"});
    EXPECT_NE(out.find("To what?"), std::string::npos) << out;
    EXPECT_NE(out.find("Hmmm.. No response. (Dr. Doolittle you aint!)\n"), std::string::npos) << out;
}

TEST_F(ConversationTest, TheLifelessGetTheirOwnAnswers) {
    EXPECT_EQ(game.command("talk to knife"), "The art of conversation is lost on a knife!\n");
    EXPECT_EQ(game.command("ask knife"), "You can't ask a knife anything...!\n");
    EXPECT_EQ(game.command("shout at knife"), "The effect of shouting is lost on a knife!\n");
    EXPECT_EQ(game.command("feel knife"), "The knife feels just like a knife should.\n");
}

TEST_F(ConversationTest, NoArticleForTheNounsThatTakeNone) {
    // Object 65 is placed as "bench" but typed as "benches", and the answer must then leave out
    // the article that "a knife" has.
    thing(65, "bench");
    EXPECT_EQ(game.command("talk to benches"), "The art of conversation is lost on benches!\n");
}

TEST_F(ConversationTest, AWornCapeMakesAVoiceFromNowhere) {
    // The cape takes precedence over the answers by creature: the "talk to dog" that gets the Dr.
    // Doolittle line elsewhere now gets the voice, and even the cocky's chatter gives way to it
    // when asked.
    thing(obj::CAPE, "cape", 0).worn = 1;
    creature(obj::COCKY, "cocky");
    EXPECT_EQ(game.command("talk to dog"), "The dog is startled by a voice from nowhere !\n");
    EXPECT_EQ(game.command("ask cocky"), "The cocky is startled by a voice from nowhere !\n");
    EXPECT_EQ(game.command("shout at me"), "The yourself is startled by a voice from nowhere !\n");
    // Feeling has no cape test, and the lifeless are not startled.
    EXPECT_TRUE(testing::isCockyChatter(game.command("feel cocky")));
    EXPECT_EQ(game.command("feel dog"), "Hmmm....not a good idea, look at those theeth !)\n");
    EXPECT_EQ(game.command("talk to knife"), "The art of conversation is lost on a knife!\n");
}

TEST_F(ConversationTest, TheCockyChattersToEveryone) {
    creature(obj::COCKY, "cocky");
    // The cocky is placed as "cocky" but also answers to "polly". Its words vary, so each phrase
    // is tried five times and the reply is checked with isCockyChatter instead of against one
    // text.
    for (const char* typed : {"talk to cocky", "ask polly", "feel cocky", "shout at polly"}) {
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(testing::isCockyChatter(game.command(typed))) << typed;
    }
}

TEST_F(ConversationTest, FeelingInTheDarkWarnsButStillAnswers) {
    // Room 1 is where creature() and thing() put things by default. Darkness adds two lines in
    // front of the usual answer, whereas patting the bird in the dark stops after the first of
    // them.
    game.room(1).dark = 1;
    EXPECT_EQ(game.command("feel dog"),
              "It's too dark.\n"
              "Watch it, feeling around like this in the dark can get you arrested !\n"
              "Hmmm....not a good idea, look at those theeth !)\n");
    EXPECT_EQ(game.command("feel knife"),
              "It's too dark.\n"
              "Watch it, feeling around like this in the dark can get you arrested !\n"
              "The knife feels just like a knife should.\n");
}

TEST_F(ConversationTest, NothingInTheWorldChanges) {
    // The snapshot is taken after SetUp has placed the creatures, so only changes made by the
    // commands can show up as a difference.
    const world::WorldImage before = core::currentWorld();
    for (const AnswerCase& c : answerCases)
        game.command(c.typed);
    EXPECT_EQ(world::encodeWorld(core::currentWorld()), world::encodeWorld(before));
}

}  // namespace
}  // namespace bm::game::test
