/*
 * Looks up what happens when the player uses mouth or nose on an object, with one table of answers
 * per verb. A handler first lets the parser resolve the noun, which leaves its number in
 * parser::objectNumber, and then hands its table to answerFrom. That prints the row's line, runs
 * the row's effect and reports whether a row was found; if none was, the handler prints a general
 * reply. Drinking and eating also demand that the object be held. Effects work on shared state:
 * object locations, the dog's calm count, or the death sequence.
 */
#include "game/answers/senses.hpp"

#include <span>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/actions.hpp"
#include "game/verbs/combat.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {
namespace {

using core::objects;
using parser::nounText;
namespace obj = world::obj;

// An answer by object: its line (nullptr: none of its own), then its effect.
struct SenseAnswer {
    // Compared with parser::objectNumber. The first matching row wins, so a second row for the
    // same object in one table would never be reached.
    int object;
    const char* text;
    void (*effect)();
};

// An object has a single location, so overwriting it takes the thing out of the player's hands as
// well as out of play.
void useUp(int n) { objects[n].location = world::LOC_GONE; }

// While this count is above zero, dogBlocks() lets the player pass even with the dog in the room.
void calmDog() { core::dogCalmTurns = 7; }
void octopusKiss() { deathSequence(world::text::OCTOPUS_KISS); }

// Reached only for objects that core::isAlive accepts, because kiss() turns the others away first.
// The octopus has no line here, since its effect is the whole answer.
const SenseAnswer kissAnswers[] = {
    {obj::FISH, "Gosh....that was just like kissing a wet fish !", nullptr},
    {obj::PELICAN, "That beak looks too dangerous to kiss.", nullptr},
    {obj::DOG, "Yuk...she slobbers worse than your high-school sweetheart!", calmDog},
    {obj::WOMAN, "She hates you already, don't make it worse !", nullptr},
    {obj::WIZARD, "It's lad buck to wiss a kizard, you cight match spoonerism \xA8", nullptr},  // ¿
    {obj::MERMAID, "\"I'm not that kind of girl !\"", nullptr},
    {obj::FISHERMAN, "\"I'm not that kind of boy !\"", nullptr},
    {obj::OCTOPUS, nullptr, octopusKiss},
    {obj::COCKY, "\"I'm not that kind of bird !\"", nullptr},
    {obj::FROG, "The frog endures the unwanted kiss and angrily hops away.", frogHopsAway},
    {obj::POODLE, "This little poodle has obviously been kissed before......", nullptr},
};

// The wine leaves its bottle in the player's hands, wherever it was.
void drinkWine() {
    useUp(obj::WINE);
    objects[obj::EMPTY_BOTTLE].location = world::LOC_CARRIED;
}

// NONE stands where the other deaths name their text entry, and the row in drinkAnswers has no
// line either.
void drinkPotion() { deathSequence(world::text::NONE); }
void drinkBrandy() { useUp(obj::BRANDY); }

// Open or closed, the King's Scotch is fatal after a pause.
void drinkScotch() {
    // The warning needs an open hoard; with a closed one the player gets only the pause and then
    // the death.
    if (objects[obj::HOARD].open != 0) toolkit::writeLine("Drinking the King's Scotch is a DEADLY sin !");
    platform::delay(3000);
    deathSequence(world::text::KINGS_SCOTCH);
}

// The vial and the potion are separate objects with separate fates: drinking the vial only prints
// a joke, while drinking the potion runs the death sequence.
const SenseAnswer drinkAnswers[] = {
    {obj::WINE, "As you guzzle this superb red you feel a little guilty and a bit drunk!", drinkWine},
    {obj::VIAL, "It said \"vile\", ok, and you are not a fish !", nullptr},
    {obj::POTION, nullptr, drinkPotion},
    {obj::BRANDY, "That wash vealy noice ...hic !", drinkBrandy},
    {obj::HOARD, nullptr, drinkScotch},
};

// A location equal to a negated object number means inside that object, so this asks whether the
// filth is in the dunny, not which room it is in.
void smellDunny() {
    toolkit::writeLine(objects[obj::FILTH].location == -obj::DUNNY
                           ? "Yuk...pooh...faint...you regret doing that !"
                           : "Not exactly rosy, but not offensive.");
}

void smellAir() {
    toolkit::writeLine(core::currentRoom == world::room::ENTRANCE_HALL ? "The air in here smells musty."
                                                                       : "Smells like air...");
}

// The dunny and the air have no fixed line because their answers depend on the state of the game;
// their effects choose the wording and print it.
const SenseAnswer smellAnswers[] = {
    {obj::WINE, "The bouquet of this superb red reminds you of your life before gout !", nullptr},
    {obj::ORCHIDS, "The flower's aroma is superb !", nullptr},
    {obj::FLOWER, "The flower's aroma is superb !", nullptr},
    {obj::POTION, "Your nose detects a faint smell of bitter almonds.", nullptr},
    {obj::FISH, "It's really Eve's fault, you know !", nullptr},
    {obj::MERMAID, "That's odd, the lower half of this woman smells like fish.", nullptr},
    {obj::BRANDY, "An OK Bouquet for a Duck Brand Brandy !", nullptr},
    {obj::DUNNY, nullptr, smellDunny},
    {obj::SOCKS, ".........that's off !!!!", nullptr},
    {obj::DIRTY_DISHES, "They smell of slightly rotten food.", nullptr},
    {obj::SIGN, "The smell of non-existent exotic plants isn't very exotic !", nullptr},
    {obj::OCTOPUS, "Who ever heard of sniffing octopus ?", nullptr},
    {obj::CAGE, "Just like the bottom of a bird-cage !", nullptr},
    {obj::ROSES, "Ahh...what a wonderful bouquet !", nullptr},
    {obj::BERLEY, "Yuk....poor bloody fish !", nullptr},
    {obj::AIR, nullptr, smellAir},
};

// No row has an effect, so tasting leaves the world as it was. Even the potion, deadly to drink,
// only gives its hint of almonds here.
const SenseAnswer tasteAnswers[] = {
    {obj::WINE, "This superb red reminds you of your life before gout !", nullptr},
    {obj::ORCHIDS, "This is not a carnation, and it doesn't taste like one !", nullptr},
    {obj::FLOWER, "This is not a carnation, and it doesn't taste like one !", nullptr},
    {obj::POTION, "You taste a trace of bitter almonds.", nullptr},
    {obj::WORMS, "You tasted better worms.....", nullptr},
    {obj::DOG_FOOD, "Now you know why dogs lick their dicks, to get rid of the taste of food!", nullptr},
    {obj::FISH, "This is definitely not sashimi quality !", nullptr},
    {obj::MERMAID, "That's odd, the lower half of this woman tastes like tuna.", nullptr},
    {obj::BRANDY, "Tastes just like you would expect from a Duck Brand Brandy !", nullptr},
    {obj::TAHINI, "Tastes just like real Tahini from Lebanon", nullptr},
    {obj::LEMON, "A particularly tasteless lemon...you could say a lemon of a lemon !", nullptr},
    {obj::SIGN, "To taste non-existent exotic plants is slightly eccentric !", nullptr},
    {obj::OCTOPUS, "Who ever heard of trying raw octopus.....yuk !?!", nullptr},
    {obj::CAGE, "Just like the bottom of a bird-cage !", nullptr},
    {obj::FROG, "That's tasteless ! This frog is rather attached to his legs....", nullptr},
    {obj::BERLEY, "Yuk....absolutely vile !", nullptr},
};

void eatWorms() { useUp(obj::WORMS); }
void eatDogFood() { useUp(obj::DOG_FOOD); }
void eatTahini() { useUp(obj::TAHINI); }
// The refusal is a numbered text entry, which a row's text pointer cannot name, so it is printed
// by an effect.
void eatMermaid() { core::printTextEntry(world::text::MERMAID_REFUSES); }

// Worms, dog food and tahini are used up and the frog hops away; the other rows only answer and
// leave the object in the player's hands.
const SenseAnswer eatAnswers[] = {
    {obj::WINE, "Close, but wrong method of consumption !", nullptr},
    {obj::BRANDY, "Close, but wrong method of consumption !", nullptr},
    {obj::ORCHIDS, "I prefer carnations !", nullptr},
    {obj::CONE, "I prefer carnations !", nullptr},
    {obj::FLOWER, "I prefer carnations !", nullptr},
    {obj::WORMS, "You can do it..they look like spaghetti but.. don't taste like spaghetti!", eatWorms},
    {obj::DOG_FOOD, "The dog-food proved both edible and non-poisonous, yet hardly haute-cuisine!",
     eatDogFood},
    {obj::MERMAID, nullptr, eatMermaid},
    {obj::FISH, "No way...you never did like sashimi !", nullptr},
    {obj::OCTOPUS, "No way...you never did like sashimi !", nullptr},
    {obj::TAHINI, "Yuck...you hope to God it'll come out better than it went in !", eatTahini},
    {obj::LEMON, "This lemon has been squeezed dry, and is beyond consumption.", nullptr},
    {obj::COMMON_SENSE, "You would !", nullptr},
    {obj::COCKY, "Boil for 3 days with 2 rocks, throw parrot away and eat rocks...not worth it!", nullptr},
    {obj::FROG, "You don't have the heart to rip the frog's legs off...and let him go.", frogHopsAway},
};

// Answers the command's object from the table; false when it has no row.
bool answerFrom(std::span<const SenseAnswer> table) {
    // Kissing the dog, for example, finds its row, prints the slobber line, sets the calm count to
    // 7 and returns true, so kiss() adds no "Blech!" of its own.
    for (const SenseAnswer& row : table) {
        if (row.object != parser::objectNumber) continue;
        // The line comes before the effect, so that a row with both has its words on the screen
        // before anything the effect prints.
        if (row.text != nullptr) toolkit::writeLine(row.text);
        if (row.effect != nullptr) row.effect();
        return true;
    }
    // Nothing has been printed at this point; the caller must supply the general reply.
    return false;
}

// The order matters: parseObject sets the objectNumber that checkHeld is given, and a failed parse
// skips the second test. On false the callers stop without adding a line.
bool objectHeld() { return parser::parseObject() && parser::checkHeld(parser::objectNumber); }

}  // namespace

void kiss() {
    if (!parser::parseObject()) return;
    // Tested before the table, so a row added to kissAnswers for a lifeless thing would have no
    // effect.
    if (!core::isAlive(parser::objectNumber)) {
        toolkit::writeLine("The " + nounText + " is slightly startled by your amourous advances!");
        return;
    }
    // random(2) yields 0 or 1; 1 gives "Blech!" and 0 gives "Yuck!". The draw is taken only when
    // no row has answered.
    if (!answerFrom(kissAnswers)) toolkit::writeLine(platform::random(2) == 1 ? "Blech!" : "Yuck!");
}

void drink() {
    if (!objectHeld()) return;
    if (!answerFrom(drinkAnswers)) toolkit::writeLine("You can't drink that!");
}

// Unlike drink() and eat(), this does not call checkHeld, so things that cannot be picked up, such
// as the air, can be smelled too. taste() works the same way.
void smell() {
    if (!parser::parseObject()) return;
    if (!answerFrom(smellAnswers)) toolkit::writeLine("Ahhhh ! The subtle aroma of " + nounText);
}

void taste() {
    if (!parser::parseObject()) return;
    if (!answerFrom(tasteAnswers))
        toolkit::writeLine("Not unlike you would expect the " + nounText + " to taste, as such !");
}

// The table has the first word; only an object without a row gets one of the two general refusals,
// chosen by a draw of 0 or 1.
void eat() {
    if (!objectHeld()) return;
    if (answerFrom(eatAnswers)) return;
    if (platform::random(2) == 1)
        toolkit::writeLine("The " + nounText + " hardly looks appetizing !");
    else
        toolkit::writeLine("I don't think the " + nounText + " would agree with you!");
}

void registerSenses() {
    namespace verb = world::verb;
    // These handlers take no arguments. They read the object from the parser, so they must run
    // while the rest of the command line is still waiting there.
    core::setHandlers({
        {verb::KISS, kiss},
        {verb::DRINK, drink},
        {verb::SMELL, smell},
        {verb::TASTE, taste},
        {verb::EAT, eat},
    });
}

}  // namespace bm::game
