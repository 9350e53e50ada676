/*
 * Answers the player who talks to, asks, feels or shouts at something. Each of the four handlers
 * lets the parser find the object, then chooses a reply by whether it is alive, by the table of
 * special answers, or by a general sentence built from the noun. Talking, asking and shouting
 * share one path that also tests the worn cape, while feeling goes to the table directly. The
 * handlers take no arguments: they work on the parser's current line, match, noun and object
 * number, so they make sense only while a command is being carried out.
 */
#include "game/answers/conversation.hpp"

#include <array>
#include <string>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "game/events.hpp"
#include "game/light.hpp"
#include "game/turn_loop.hpp"
#include "parser/parser.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {
namespace {

using core::objects;
using parser::nounText;
namespace obj = world::obj;

// The values index byManner, so their order must stay that of its columns: TALK is 0 and SHOUT is
// 3.
enum Manner { TALK, ASK, FEEL, SHOUT };

// The answers of the living, by object; nullptr means the manner's general
// answer. The cocky answers everything with its chatter instead.
struct ObjectAnswers {
    int object;
    std::array<const char*, 4> byManner;  // talk, ask, feel, shout
};

// The order of the rows does not matter, as each object has one row and is searched by number. The
// size must grow with a new row, or the list will not compile. The kangaroos have an answer to
// shouting only, so the other three manners fall through to the general sentence.
const std::array<ObjectAnswers, 12> answersByObject = {{
    {obj::PLAYER,
     {"Talking to yourself is a sure sign of senility!",
      "Asking yourself might not get you the answer you might expect !",
      "I am sure your mother told you not to do that !", nullptr}},
    {obj::FISH,
     {"This fish is beyond conversation!", "This fish is beyond answering questions !",
      "This fish feels clammy, cold and slimey !", "This fish doesn't like to be shouted at !"}},
    {obj::PELICAN,
     {"\"Wrraaaark!\"", "\"Wrraaaark ?!?\"", "When you try to touch the parrot it bites your hand !",
      "\"Wrraaaark.......!\""}},
    {obj::DOG,
     {"Hmmm.. No response. (Dr. Doolittle you aint!)", "Hmmm.. No response. (Dr. Doolittle you aint!)",
      "Hmmm....not a good idea, look at those theeth !)", "Hmmm.. No response. (Dr. Doolittle you aint!)"}},
    {obj::WOMAN,
     {"Unfortunately she is as deaf as a post !", "Unfortunately she is as deaf as a post !",
      "I expected a more refined taste in women from you !",
      "Unfortunately she really is as deaf as a post !"}},
    {obj::WIZARD,
     {"\"Get out of here before I lose my temper !\"", "\"Ask and you will never receive !\"",
      "\"I have been touched by the likes of you before...\"",
      "\"Get out of here before I lose my temper !\""}},
    {obj::MERMAID,
     {"You're not that fluent in Mermaneese !", "You're not that fluent in Mermaneese !",
      "You would like that, wouldn't you !", "You're not that fluent in Mermaneese !"}},
    {obj::FISHERMAN,
     {"\"G'Day to you....thirsty weather, isn't it ?\"",
      "\"G'Day to you....well..I don't know much about such things.....!\"",
      "\"Hey..what do you think you're doing ?\"", "Shouting at the poor fisherman has no effect !"}},
    {obj::OCTOPUS,
     {"That could be a real tangled up conversation....", "That could be a real tangled up conversation....",
      "The octopus is very slimey to touch.",
      "The octopus sticks a couple of tentacles in its ears...you bully !"}},
    {obj::KANGAROOS, {nullptr, nullptr, nullptr, "They are unimpressed......"}},
    {obj::FROG,
     {"Sh.. next you'll probably try to kiss me !",
      "Sh.. next you'll probably try to kiss me to get an answer !",
      "Sh.. next you'll probably try to kiss me...go away !", "Sh.. next you'll probably ask to marry me !"}},
    {obj::POODLE,
     {"This might be the Wizard's Poodle....still...no use talking to it !", "This is not a talking poodle !",
      "Feeling up a poodle....well, there are all sorts...!",
      "The little poodle is instantly frightened ! Gee..you are brave !"}},
}};

// Uses the noun as it stands at the moment of the call, so the handlers call it only after
// parseObject has succeeded.
std::string withArticle() { return parser::withIndefiniteArticle(nounText); }

// Expects a living object, which the callers have checked. Shouting at the frog finds its row and
// prints the fourth text; a creature without a row gets `general`.
void answerByObject(Manner manner, const std::string& general) {
    const int n = parser::objectNumber;
    // Tested before the table, so a row added there for the cocky would never be used.
    if (n == obj::COCKY) {
        cockyChatter();
        return;
    }
    for (const ObjectAnswers& row : answersByObject) {
        // A nullptr does not end the search; the loop runs out and the general answer follows.
        if (row.object == n && row.byManner[manner] != nullptr) {
            toolkit::writeLine(row.byManner[manner]);
            return;
        }
    }
    toolkit::writeLine(general);
}

// Talk, ask and shout, once the object is known: the lifeless get `lifeless`,
// the living hear a voice from nowhere while the cape is worn.
void answerAddressed(Manner manner, const std::string& lifeless, const std::string& general) {
    // Life is tested before the cape, so a lifeless thing gets the same reply whether the cape is
    // worn or not.
    if (!core::isAlive(parser::objectNumber)) {
        toolkit::writeLine(lifeless);
        return;
    }
    // Returning here keeps the table and the cocky's chatter out of reach while the cape is worn.
    if (objects[obj::CAPE].worn != 0) {
        toolkit::writeLine("The " + nounText + " is startled by a voice from nowhere !");
        return;
    }
    answerByObject(manner, general);
}

}  // namespace

void talkTo() {
    if (parser::lineIsBlank()) {
        toolkit::writeLine("    ...is cheap!");
        return;
    }
    // Either particle will do. If neither is found the handler ends without printing anything
    // itself.
    if (!parser::expectParticle({world::particle::TO, world::particle::WITH})) return;
    parser::verbText = parser::lastMatch.word;  // so a missing object is asked "To what?"
    if (!parser::parseObject()) return;
    // Both sentences are built before answerAddressed picks one, which is why they must come after
    // parseObject has run.
    answerAddressed(TALK, "The art of conversation is lost on " + withArticle() + "!",
                    "Talking to the " + nounText + " doesn't achieve anything.");
}

// Unlike talking and shouting, asking takes its object without a particle. The reply depends on
// the object alone; the topic of the question plays no part in choosing it.
void askAbout() {
    if (parser::lineIsBlank()) {
        toolkit::writeLine("    ...whom about what ?");
        return;
    }
    parser::verbText = parser::lastMatch.word;
    if (!parser::parseObject()) return;
    answerAddressed(ASK, "You can't ask " + withArticle() + " anything...!",
                    "Asking the " + nounText + " a question  doesn't get you an answer.");
}

void shoutAt() {
    if (parser::lineIsBlank()) {
        toolkit::writeLine("    ...that's pretty silly!");
        return;
    }
    // Only AT is accepted here, and it must be taken before the object is parsed, as it stands in
    // front of it.
    if (!parser::expectParticle({world::particle::AT})) return;
    parser::verbText = parser::lastMatch.word;
    if (!parser::parseObject()) return;
    answerAddressed(SHOUT, "The effect of shouting is lost on " + withArticle() + "!",
                    "Shouting at the " + nounText + " achieves nothing !");
}

// Feeling works in the dark too, with a warning; there is no cape test.
void feel() {
    // The dark only adds a warning and does not stop the command. There is no reply of its own for
    // a blank line, so parseObject meets the empty line directly.
    if (tooDark())
        toolkit::writeLine("Watch it, feeling around like this in the dark can get you arrested !");
    else
        parser::verbText = parser::lastMatch.word;
    if (!parser::parseObject()) return;
    if (!core::isAlive(parser::objectNumber)) {
        toolkit::writeLine("The " + nounText + " feels just like " + withArticle() + " should.");
        return;
    }
    // Calling the table directly, without answerAddressed, means that a creature reacts to the
    // touch even while the cape is worn, and the cocky still chatters.
    answerByObject(FEEL, "Touching the " + nounText + "  doesn't give you a thrill.");
}

// Ties each verb number to its handler. A new manner needs an entry here, a value in Manner and a
// column in the table.
void registerConversation() {
    namespace verb = world::verb;
    core::setHandlers({
        {verb::TALK, talkTo},
        {verb::ASK, askAbout},
        {verb::FEEL, feel},
        {verb::SHOUT, shoutAt},
    });
}

}  // namespace bm::game
