/*
 * Replies to remarks that need no object, choosing the words by the verb number alone. Three
 * tables hold the texts: fixed lines, lines picked by a random draw, and the yes and no answers,
 * where one draw calls up thunder instead of a line. The shared handlers find their row again
 * through parser::verbNumber, while yes and no pass their own verb. Registration walks the first
 * two tables, so a row there is enough to give its verb a handler.
 */
#include "game/answers/stock.hpp"

#include <array>
#include <string_view>

#include "core/dispatch.hpp"
#include "game/events.hpp"
#include "game/turn_loop.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"

namespace bm::game {
namespace {

// A row may give just one line; the second element is then an empty view, which fixedAnswer()
// skips.
struct FixedAnswer {
    int verb;
    std::array<std::string_view, 2> lines;  // an empty second line is not printed
};

// The array size must match the number of rows. Too many rows do not compile, but too few leave a
// zeroed row that registerStockAnswers would enter under verb 0.
const std::array<FixedAnswer, 10> fixedAnswers = {{
    {world::verb::GO_TO,
     {"Please use directions, (eg \" go west\" or \"walk north\" or \"south\" or just \"s\")."}},
    {world::verb::HELP, {"Please press F1 for HELP !"}},
    {world::verb::SWEAR, {"YOU swear.....not me, I'm a very well behaved little computer !"}},
    {world::verb::TURN, {"Another turn wasted !"}},
    {world::verb::LISTEN, {"You listen very carefully but hear nothing unusual."}},
    {world::verb::BECAUSE, {"because because !!!"}},
    {world::verb::AGAIN, {"What do you think you're playing...... Zork ?"}},
    {world::verb::GOOD, {"If you say so....!"}},
    {world::verb::FART,
     {"A vile brown cloud slowly detatches itself from your body and wafts slowly,",
      "away, nauseating everyone and everything in its path. Phoooeeyyy!"}},
    {world::verb::ABOUT,
     {"BRINDLEMOOR version 1.0 (c) 2026",
      "A text adventure in ZILLABONG, Australia, written by the BRINDLEMOOR team."}},
}};

// n must equal the number of lines given and can be at most 4. With n = 2, as for HELLO, draw 0 is
// "Hi", draw 1 is "Hello" and the last two slots stay unused; a larger n would let blank answers
// through.
struct RandomAnswer {
    int verb;
    int n;                                   // the draw is Random(n)
    std::array<std::string_view, 4> byDraw;  // the answer for each value of the draw
};

// The escapes are single bytes of the DOS character set. One literal is split right after its
// escape because the following "f" is also a hex digit and would be read as part of the number.
const std::array<RandomAnswer, 16> randomAnswers = {{
    {world::verb::CHEAT,
     2,
     {"I don't think cheating is the aim of this game !",
      "Good try....but cheating doesn't work in this game !"}},
    {world::verb::HELLO, 2, {"Hi", "Hello"}},
    {world::verb::THANK_YOU, 2, {"That's quite alright!", "You're welcome!"}},
    {world::verb::KNOCK, 2, {"No one can hear your knocking.......", "Knock....Knock............"}},
    {world::verb::OK, 2, {"Don't be so agreable !", "That's short for \"okey dokey\", isn't it ?"}},
    {world::verb::WHOS_THERE,
     2,
     {"This is an Irish knock-knock joke.....you start !",
      "A ghost....at most....not your host.....get lost !"}},
    {world::verb::SMILE,
     2,
     {"It's good to see you're still smiling !", "Wipe that silly grin off your face !"}},
    {world::verb::WHY, 2, {"Because !", "Why not ?"}},
    {world::verb::LAUGH, 2, {"Happy little vegemite aren't you !", "Ha,ha,ha,ha,ha,ha,ha,ha....ha !"}},
    {world::verb::WHOSE_THERE,
     3,
     {"I know what you mean, but I'm afraid you've spelt it incorrectly!",
      "Thats knot how ewe spell it, wog!", "Spelling never was your fort\x82, was it."}},  // é
    {world::verb::SCHEISSE,
     3,
     {"Dieser Computer versteht kein Deutsch !",
      "Das ist aber nicht sehr h\x94"
      "flich !",                                        // ö
      "H\x94r auf zu fluchen Du dummes Arschloch !"}},  // ö
    {world::verb::MERDE, 3, {"Ta gueule !", "Je t'aime aussi !", "Pardon, mais je ne comprend pas !"}},
    {world::verb::SLEEP,
     3,
     {"That's not necessary, get on with the game !", "Lazy bastard, aren't you.",
      "Laying down on the job is not recommended."}},
    {world::verb::PRAY,
     3,
     {"Come off it, HE will not help you here !", "Sorry, outside help is not allowed !",
      "Turning religious now just because you want help is not very sincere !"}},
    {world::verb::OL,
     3,
     {"You are obviously an avid user of the Quarrabin BBS !", "Hi Dorrin !",
      "What do you mean \"ol\" ? A bit esoteric don't you think ?"}},
    {world::verb::BURP,
     4,
     {"That's not very polite !", "Perhaps some ENO might help !", "Very basic !", "Shame, shame !"}},
}};

// Both the range of the draw and the length of byDraw, so a draw from 0 to 7 always has its slot.
constexpr int YES_NO_DRAWS = 8;
constexpr int ANGRY_GODS = 6;  // the draw whose answer is the thunder

// Slot 6 is never printed, since answerYesNo calls angerGods for that draw. It must stay in the
// list all the same, or "Really?" would slide from draw 7 to draw 6.
struct YesNoAnswers {
    int verb;
    std::array<std::string_view, YES_NO_DRAWS> byDraw;  // draw 6 is the Gods' own
    void (*angerGods)();
};

// Here the thunder comes first and the Gods speak afterwards; for "no" they speak first and the
// thunder follows.
void godsDislikeYes() {
    thunderEvent();
    toolkit::endLine();
    toolkit::endLine();
    toolkit::writeLine("The Gods didn't like that answer,  try another.");
}

void godsDislikeNo() {
    toolkit::writeLine("Don't say \"NO\" to me, I'm a God !");
    toolkit::endLine();
    thunderEvent();
}

const std::array<YesNoAnswers, 2> yesNoAnswers = {{
    {world::verb::YES,
     {"At least you have a positive attitude!", "That's what I like to hear!",
      "Agreable little bastard, aren't you!",
      "The question was rhetorical, or is that too big a word for you?", "Are you sure?",
      "I once knew a girl who used to say that! (long time ago though)", "", "Really?"},
     godsDislikeYes},
    {world::verb::NO,
     {"Don't be so negative!", "No one ever refused me before !", "Can't change your mind, can I ?",
      "The question was rhetorical, or is that too big a word for you?", "Are you sure?",
      "Damn, that's what all you girls say.....!", "", "Really?"},
     godsDislikeNo},
}};

// Works for any row type with a verb member. The pointer leads into the table itself, which lives
// as long as the program, so callers may keep it.
template <typename Row, std::size_t N>
const Row* rowFor(const std::array<Row, N>& table, int verb) {
    for (const Row& row : table) {
        if (row.verb == verb) return &row;
    }
    // The callers take this as "no answer" and print nothing.
    return nullptr;
}

}  // namespace

// Depends on verbNumber still holding the verb that was dispatched, because one handler serves the
// whole table.
void fixedAnswer() {
    const FixedAnswer* row = rowFor(fixedAnswers, parser::verbNumber);
    if (row == nullptr) return;
    for (std::string_view line : row->lines) {
        if (!line.empty()) toolkit::writeLine(line);
    }
}

void answerForDraw(int verb, int draw) {
    const RandomAnswer* row = rowFor(randomAnswers, verb);
    // The limit is the row's own n, not the four slots: draw 2 for HELLO is refused although the
    // array has an element there.
    if (row == nullptr || draw < 0 || draw >= row->n) return;
    toolkit::writeLine(row->byDraw[draw]);
}

void randomAnswer() {
    const RandomAnswer* row = rowFor(randomAnswers, parser::verbNumber);
    if (row == nullptr) return;
    // The row is needed before the draw because n sets its range: BURP draws from 0 to 3, HELLO
    // only 0 or 1. The verb is then looked up a second time, but no second draw is made.
    answerForDraw(row->verb, platform::random(row->n));
}

// Takes the draw as a parameter, so a given answer can be asked for directly; yes() and no()
// supply a random one.
void answerYesNo(int verb, int draw) {
    const YesNoAnswers* row = rowFor(yesNoAnswers, verb);
    if (row == nullptr || draw < 0 || draw >= YES_NO_DRAWS) return;
    // This test must come before the text is used, because slot 6 has nothing to say.
    if (draw == ANGRY_GODS)
        row->angerGods();
    else
        toolkit::writeLine(row->byDraw[draw]);
}

// Names its verb instead of reading parser::verbNumber, so it answers "yes" however it was called.
void yes() { answerYesNo(world::verb::YES, platform::random(YES_NO_DRAWS)); }
void no() { answerYesNo(world::verb::NO, platform::random(YES_NO_DRAWS)); }

void vomit() {
    toolkit::writeLine("Youeeeeeeeeeeaaaaaaaaaach.....ch....ch...ttthhhh...!");
    // Holds back the question for two seconds after the noise.
    platform::delay(2000);
    toolkit::writeLine("Feeling better now ?");
}

// The speaker's tones leave the keys typed meanwhile waiting for the next prompt.
void yodel() {
    toolkit::writeLine("Yodelieeee--hooo--t\x94t\x94r\x94t\x84t\x81\x81\x81hh......!");  // tötörötätüüühh
    platform::playTones({{220, 300},
                         {440, 300},
                         {523, 300},
                         {587, 300},
                         {784, 200},
                         {880, 200},
                         {220, 200},
                         {1046, 500},
                         {523, 300},
                         {110, 300},
                         {55, 300},
                         {1760, 500},
                         {3320, 500},
                         {3520, 1000}});
    toolkit::writeLine("Vorballi you ain't !");
}

void registerStockAnswers() {
    // Every row gets the same handler, which works out from the verb number which row was meant.
    for (const FixedAnswer& row : fixedAnswers)
        core::setHandler(row.verb, fixedAnswer);
    for (const RandomAnswer& row : randomAnswers)
        core::setHandler(row.verb, randomAnswer);
    namespace verb = world::verb;
    // These four verbs have handlers of their own. The yesNoAnswers table is not walked, so a new
    // row there would also need an entry here.
    core::setHandlers({
        {verb::YES, yes},
        {verb::NO, no},
        {verb::VOMIT, vomit},
        {verb::SING, yodel},
    });
}

}  // namespace bm::game
