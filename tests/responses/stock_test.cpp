/*
 * Checks the stock answers to typed commands by comparing whole texts, down to spacing and final
 * newlines. Some tests send words through game.command and so cover parsing as well; others hand a
 * verb and a draw straight to answerForDraw or answerYesNo, which makes every answer reachable
 * without depending on the random generator. The answer tables are indexed by draw, so their order
 * is part of what is tested. Sound and pauses are compared through the list of tones the game
 * records.
 */
#include "game/answers/stock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "tests/responses/fixture.hpp"
#include "world/ids.hpp"

namespace bm::game::test {
namespace {

struct FixedCase {
    const char* typed;
    const char* expected;
};

// The output must equal the entry exactly, so odd spellings and the blank before an exclamation
// mark are part of the expected answer.
const FixedCase fixedCases[] = {
    {"go to the shop",
     "Please use directions, (eg \" go west\" or \"walk north\" or \"south\" or just \"s\").\n"},
    {"walk to", "Please use directions, (eg \" go west\" or \"walk north\" or \"south\" or just \"s\").\n"},
    {"help", "Please press F1 for HELP !\n"},
    {"?", "Please press F1 for HELP !\n"},
    {"swear", "YOU swear.....not me, I'm a very well behaved little computer !\n"},
    {"turn", "Another turn wasted !\n"},
    {"listen", "You listen very carefully but hear nothing unusual.\n"},
    {"because", "because because !!!\n"},
    {"again", "What do you think you're playing...... Zork ?\n"},
    {"good", "If you say so....!\n"},
    {"fart",
     "A vile brown cloud slowly detatches itself from your body and wafts slowly,\n"
     "away, nauseating everyone and everything in its path. Phoooeeyyy!\n"},
};

TEST_F(ResponsesTest, FixedAnswers) {
    for (const FixedCase& c : fixedCases)
        EXPECT_EQ(game.command(c.typed), c.expected) << c.typed;
}

TEST_F(ResponsesTest, AboutNamesTheVersionAndItsCredits) {
    for (const char* typed : {"about", "version", "ver"}) {
        const std::string out = game.command(typed);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(out.rfind("BRINDLEMOOR version 1.0 (c) 2026\n", 0), 0u) << typed;
        // Two newlines mean the version line and one more line, whose wording is left free here.
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << typed;
    }
}

TEST_F(ResponsesTest, VomitPausesTwoSecondsBetweenItsLines) {
    EXPECT_EQ(game.command("chunder"),
              "Youeeeeeeeeeeaaaaaaaaaach.....ch....ch...ttthhhh...!\nFeeling better now ?\n");
    // Comparing the whole list also proves that no tone sounds and that there is no second pause.
    EXPECT_EQ(game.tones(), std::vector<std::string>{"wait 2000"});
}

TEST_F(ResponsesTest, YodelSingsInCodePage437AndPlaysItsTones) {
    const std::string yodel =
        "Yodelieeee--hooo--t\x94t\x94r\x94t\x84t\x81\x81\x81hh......!\n";  // tötörötätüüühh
    EXPECT_EQ(game.command("yodel"), yodel + "Vorballi you ain't !\n");
    // Each pair becomes two entries: {220, 300} turns into "on 220" and "wait 300". The fourteen
    // pairs and the closing "off" make 29 entries.
    const int tones[][2] = {{220, 300}, {440, 300},  {523, 300},  {587, 300},  {784, 200},
                            {880, 200}, {220, 200},  {1046, 500}, {523, 300},  {110, 300},
                            {55, 300},  {1760, 500}, {3320, 500}, {3520, 1000}};
    std::vector<std::string> expected;
    for (const auto& t : tones) {
        expected.push_back("on " + std::to_string(t[0]));
        expected.push_back("wait " + std::to_string(t[1]));
    }
    // A single "off" at the end means each tone runs straight into the next, with no silence
    // between them.
    expected.push_back("off");
    EXPECT_EQ(game.tones(), expected);
}

// The same case serves two routes: verb goes directly to answerForDraw, while typed has to reach
// the same answers through the parser.
struct RandomCase {
    int verb;
    const char* typed;
    // The index is the draw and the size is the range drawn from, so adding or reordering answers
    // here changes what both tests expect. The final newline is left out and added by the tests.
    std::vector<std::string> byDraw;
};

const std::vector<RandomCase> randomCases = {
    {27,
     "cheat",
     {"I don't think cheating is the aim of this game !",
      "Good try....but cheating doesn't work in this game !"}},
    {40, "g'day", {"Hi", "Hello"}},
    {45, "thanks", {"That's quite alright!", "You're welcome!"}},
    {64, "knock", {"No one can hear your knocking.......", "Knock....Knock............"}},
    {67, "o.k.", {"Don't be so agreable !", "That's short for \"okey dokey\", isn't it ?"}},
    {69,
     "who's there",
     {"This is an Irish knock-knock joke.....you start !",
      "A ghost....at most....not your host.....get lost !"}},
    {70, "grin", {"It's good to see you're still smiling !", "Wipe that silly grin off your face !"}},
    {82, "why", {"Because !", "Why not ?"}},
    {89, "giggle", {"Happy little vegemite aren't you !", "Ha,ha,ha,ha,ha,ha,ha,ha....ha !"}},
    {71,
     "whose there",
     {"I know what you mean, but I'm afraid you've spelt it incorrectly!",
      "Thats knot how ewe spell it, wog!", "Spelling never was your fort\x82, was it."}},  // é
    {77,
     "dummkopf",
     {"Dieser Computer versteht kein Deutsch !",
      "Das ist aber nicht sehr h\x94"
      "flich !",  // ö
      "H\x94r auf zu fluchen Du dummes Arschloch !"}},
    {78, "salaud", {"Ta gueule !", "Je t'aime aussi !", "Pardon, mais je ne comprend pas !"}},
    {90,
     "lie down",
     {"That's not necessary, get on with the game !", "Lazy bastard, aren't you.",
      "Laying down on the job is not recommended."}},
    {92,
     "pray",
     {"Come off it, HE will not help you here !", "Sorry, outside help is not allowed !",
      "Turning religious now just because you want help is not very sincere !"}},
    {101,
     "ol",
     {"You are obviously an avid user of the Quarrabin BBS !", "Hi Dorrin !",
      "What do you mean \"ol\" ? A bit esoteric don't you think ?"}},
    {83,
     "burp",
     {"That's not very polite !", "Perhaps some ENO might help !", "Very basic !", "Shame, shame !"}},
};

TEST_F(ResponsesTest, RandomAnswersByDraw) {
    for (const RandomCase& c : randomCases) {
        for (std::size_t d = 0; d < c.byDraw.size(); ++d) {
            // Without this, text of the previous draw could still stand in front of the answer
            // being compared.
            game.backend().clearText();
            answerForDraw(c.verb, static_cast<int>(d));
            EXPECT_EQ(game.backend().lines(), c.byDraw[d] + "\n") << c.typed << " draw " << d;
        }
    }
}

// Each command draws Random(n) once, and the draw picks the answer.
TEST_F(ResponsesTest, RandomAnswersTakeOneDrawPerCommand) {
    for (const RandomCase& c : randomCases) {
        // The range comes from the table, so a list shorter or longer than the game's own gives
        // other draws and shows up as a mismatch.
        const int n = static_cast<int>(c.byDraw.size());
        platform::seedRandom(77);
        std::vector<int> draws;
        for (int i = 0; i < 12; ++i)
            draws.push_back(platform::random(n));
        // Seeding again with the same number replays the twelve draws just noted. A command that
        // drew twice, or not at all, would put the later answers out of step with the list.
        platform::seedRandom(77);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(game.command(c.typed), c.byDraw[draws[i]] + "\n") << c.typed << " command " << i;
    }
}

TEST_F(ResponsesTest, GermanAndFrenchSwearingIsAnsweredInKind) {
    // Comparing sets checks both directions: no foreign answer appears, and none of the three is
    // missing. With even draws, a given answer stays unseen in thirty tries about five times in a
    // million.
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i)
        seen.insert(game.command("scheisse"));
    // The literal is split after \x94 because a hex escape takes in every hex digit that follows,
    // and the f of "flich" is one.
    EXPECT_EQ(seen, (std::set<std::string>{"Dieser Computer versteht kein Deutsch !\n",
                                           "Das ist aber nicht sehr h\x94"
                                           "flich !\n",  // ö
                                           "H\x94r auf zu fluchen Du dummes Arschloch !\n"}));
    // The German answers must go first, or the French comparison would find six texts instead of
    // three.
    seen.clear();
    for (int i = 0; i < 30; ++i)
        seen.insert(game.command("merde"));
    EXPECT_EQ(seen, (std::set<std::string>{"Ta gueule !\n", "Je t'aime aussi !\n",
                                           "Pardon, mais je ne comprend pas !\n"}));
}

// Must stay above the two tables, which copy it while the file's globals are initialised in order.
// It starts and ends with a newline, so joined to "\n\n" on either side it stands two blank lines
// away from the other text.
const std::string thunder =
    "\nThe ground beneath your feet suddenly seems to shake and you are frightened\n"
    "by an enormous thunderclap. Big rolling clouds obscure the sun and a strong\n"
    "wind has come up. You can hear the corellas making a racket overhead and the\n"
    "whole atmosphere is so strongly charged, the hair on your neck is standing up.\n";

const std::vector<std::string> yesByDraw = {
    "At least you have a positive attitude!\n",
    "That's what I like to hear!\n",
    "Agreable little bastard, aren't you!\n",
    "The question was rhetorical, or is that too big a word for you?\n",
    "Are you sure?\n",
    "I once knew a girl who used to say that! (long time ago though)\n",
    thunder + "\n\nThe Gods didn't like that answer,  try another.\n",
    "Really?\n",
};

// Draws 3, 4 and 7 give the same text as for yes, so only the other five can reveal a mix-up of
// the two verbs.
const std::vector<std::string> noByDraw = {
    "Don't be so negative!\n",
    "No one ever refused me before !\n",
    "Can't change your mind, can I ?\n",
    "The question was rhetorical, or is that too big a word for you?\n",
    "Are you sure?\n",
    "Damn, that's what all you girls say.....!\n",
    "Don't say \"NO\" to me, I'm a God !\n\n" + thunder,
    "Really?\n",
};

TEST_F(ResponsesTest, YesAndNoByDraw) {
    // Both tables need an entry for each of the eight draws, since their indexing is not
    // range-checked.
    for (int d = 0; d < 8; ++d) {
        game.backend().clearText();
        answerYesNo(world::verb::YES, d);
        EXPECT_EQ(game.backend().lines(), yesByDraw[d]) << "yes, draw " << d;
        game.backend().clearText();
        answerYesNo(world::verb::NO, d);
        EXPECT_EQ(game.backend().lines(), noByDraw[d]) << "no, draw " << d;
    }
}

TEST_F(ResponsesTest, TheGodsThunderOnlyAtDrawSix) {
    for (int d = 0; d < 8; ++d) {
        // Cleared once for both answers, so the size below counts yes and no together. A run is
        // three tones of "on" and "wait" plus one "off", 7 entries; two runs make 14 for a
        // thunder, and the two answers 28 at draw 6.
        game.clearTones();
        answerYesNo(world::verb::YES, d);
        answerYesNo(world::verb::NO, d);
        // Each thunder is two falling runs of three tones, each run silenced.
        EXPECT_EQ(game.tones().size(), d == 6 ? 2 * 14u : 0u) << "draw " << d;
    }
}

TEST_F(ResponsesTest, YesAndNoAnswerWithoutAQuestion) {
    // The draw is not known on this route, so an answer only has to be one of the eight. The
    // synonyms must lead to the same table.
    for (const char* typed : {"yes", "affirmative"}) {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(isOneOf(game.command(typed), yesByDraw)) << typed;
    }
    for (const char* typed : {"no", "negative", "pfui"}) {
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(isOneOf(game.command(typed), noByDraw)) << typed;
    }
}

}  // namespace
}  // namespace bm::game::test
