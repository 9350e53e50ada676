// Wearing the cape and the ring, taking them off, and the gifts and food that
// move the story on.
#include <array>
#include <string>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/light.hpp"
#include "game/verbs/actions.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

namespace obj = world::obj;
using core::objects;
using parser::nounText;
using parser::objectNumber;

// A gift that someone accepts: the text entry printed, whether the taker is
// too shy to come near a visible player, and what else it brings about.
struct Gift {
    int item;
    int recipient;
    int entry;
    // The refusal in makeGift names the pelican, so setting this for another recipient needs a new
    // text there as well.
    bool needsCape;
    void (*effect)();
};

// The esky is mentioned in the room once the man has had his drink.
void revealReward() { objects[obj::ESKY].listed = 1; }
// The ring goes directly into the player's hands, past the limits in take.
void ringForOrchids() { objects[obj::RING].location = world::LOC_CARRIED; }
void tellCombination() {
    // This finishes a sentence begun by the text entry, which is why makeGift prints the entry
    // before it runs the effect.
    toolkit::writeLine("   remember is " + std::to_string(core::safeCombination) + ".");
}
// The count is set, not added to, so calm turns left over from before don't pile up.
void calmDog() { core::dogCalmTurns = 5; }
void keyIntoBoat() {
    objects[obj::BRASS_KEY].location = -obj::BOAT;
    // With the pelican gone the fish can't be given twice. The octopus row has no such effect and
    // leaves the bird in place.
    objects[obj::PELICAN].location = world::LOC_GONE;
}
// makeGift calls the effect without a null test, so rows with no further result need this empty
// function.
void nothingMore() {}

// Each row is one accepted pair of item and recipient, and a new gift needs only a new row. A
// second row for the same pair would never be reached, since findGift returns the first match.
const std::array gifts{
    Gift{obj::WINE, obj::FISHERMAN, world::text::FISHERMAN_DRINKS, false, revealReward},
    Gift{obj::MERMAID, obj::FISHERMAN, world::text::MERMAID_TO_FISHERMAN, false, revealReward},
    Gift{obj::BRANDY, obj::FISHERMAN, world::text::FISHERMAN_DRINKS, false, revealReward},
    Gift{obj::ORCHIDS, obj::MERMAID, world::text::MERMAID_TAKES_ORCHIDS, false, ringForOrchids},
    Gift{obj::EGG, obj::WOMAN, world::text::WOMAN_TAKES_EGG, false, tellCombination},
    Gift{obj::DOG_FOOD, obj::DOG, world::text::DOG_FED, false, calmDog},
    Gift{obj::DOG_FOOD, obj::POODLE, world::text::POODLE_FED, false, nothingMore},
    Gift{obj::FISH, obj::PELICAN, world::text::PELICAN_TAKES_FISH, true, keyIntoBoat},
    Gift{obj::OCTOPUS, obj::PELICAN, world::text::PELICAN_TAKES_OCTOPUS, true, nothingMore},
};

// The pointer leads into the constant table, so it stays valid and nobody frees it. A null result
// means that the pair isn't a known gift.
const Gift* findGift(int item, int recipient) {
    for (const Gift& g : gifts) {
        if (g.item == item && g.recipient == recipient) return &g;
    }
    return nullptr;
}

void makeGift(const Gift& gift) {
    // The cape has to be worn, not just carried. The refusal comes before anything is printed or
    // used up, so the player can put the cape on and offer the same gift again.
    if (gift.needsCape && !objects[obj::CAPE].worn) {
        toolkit::writeLine("The Pelican looks interested, but seems scared at the sight of you!");
        return;
    }
    core::printTextEntry(gift.entry);
    gift.effect();
    objects[gift.item].location = world::LOC_GONE;
}

// Handles 'feed pelican' with no food named, and chooses the food itself: fish for the pelican,
// dog food for the poodle. The results of findGift are used without a null test, so these two rows
// have to stay in the table.
void feedAlone(int creature) {
    if (creature == obj::PELICAN) {
        if (!parser::checkHeld(obj::FISH))
            toolkit::writeLine("You don't seem to have anything a pelican would fancy!");
        else
            makeGift(*findGift(obj::FISH, obj::PELICAN));
    } else if (creature == obj::POODLE) {
        if (parser::checkHeld(obj::DOG_FOOD))
            makeGift(*findGift(obj::DOG_FOOD, obj::POODLE));
        else
            toolkit::writeLine("You don't have anything that would interest a little poodle.");
    } else if (objects[creature].alive) {
        toolkit::writeLine("The " + nounText + " doesn't appear to be hungry.");
    } else {
        toolkit::writeLine("I seriously doubt that " + parser::withIndefiniteArticle(nounText) +
                           " is likely to be hungry!");
    }
}

}  // namespace

void wear() {
    if (!parser::parseObject()) return;
    world::GameObject& thing = objects[objectNumber];
    // Tested before checkHeld, so something already worn gets this answer whatever the held test
    // would say.
    if (thing.worn) {
        toolkit::writeLine("You already have that on, nit!");
        return;
    }
    if (!parser::checkHeld(objectNumber)) return;
    if (objectNumber == obj::CAPE) {
        toolkit::writeLine("You are now invisible!");
        // Wearing is a flag beside the location. The cape stays among the carried things and still
        // counts towards the load.
        thing.worn = 1;
    } else if (objectNumber == obj::RING) {
        toolkit::writeLine("You are now wearing a gold ring!");
        thing.worn = 1;
    } else {
        toolkit::writeLine("Wearing " + parser::withIndefiniteArticle(nounText) +
                           " is not very fashionable!");
    }
}

void takeOff() {
    if (!parser::parseObject()) return;
    world::GameObject& thing = objects[objectNumber];
    if (!thing.worn) {
        toolkit::writeLine("You're not wearing " + parser::withIndefiniteArticle(nounText) + "!");
        return;
    }
    // wear sets the flag for the cape and the ring alone, so these two cases are enough. A new
    // wearable thing needs a branch in both functions.
    if (objectNumber == obj::CAPE) {
        toolkit::writeLine("You are now visible again!");
        thing.worn = 0;
    } else if (objectNumber == obj::RING) {
        toolkit::writeLine("OK.");
        thing.worn = 0;
    }
}

void give() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    if (!parser::lineIsBlank()) {
        if (!parser::lookupWord()) return;
        if (parser::lastMatch.kind == world::WordKind::noun) {
            // 'give dog food': the recipient came first.
            parser::prependWord(parser::lastMatch.word + " to " + nounText);
            if (!parser::parseObject()) return;
        } else {
            // The word wasn't a noun, probably the 'to', so it goes back for expectParticle to
            // read.
            parser::prependWord(parser::lastMatch.word);
        }
    }
    // Saved now because parsing the recipient overwrites objectNumber.
    const int item = objectNumber;
    if (!parser::checkHeld(item)) return;
    if (!parser::lineIsBlank()) parser::expectParticle({world::particle::TO});
    parser::verbText = "to";
    if (!core::commandOk) return;
    if (!parser::parseObject()) return;  // with nothing left this asks 'To what?'

    const int recipient = objectNumber;
    // This comes before the table is searched, so a row whose recipient isn't alive would have no
    // effect through give.
    if (!objects[recipient].alive) {
        toolkit::writeLine("Interesting concept!!");
        core::commandOk = false;
        return;
    }
    if (const Gift* gift = findGift(item, recipient)) {
        makeGift(*gift);
        return;
    }
    core::commandOk = false;
    toolkit::writeLine("The " + nounText + " seems unimpressed.");
}

void feed() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    if (parser::lineIsBlank()) {
        feedAlone(objectNumber);
        return;
    }
    // 'feed dog food' and 'feed dog with food' are 'give dog food'.
    if (!parser::lookupWord()) return;
    // 'with' is dropped and any other word goes back. 'feed pelican with fish' becomes 'pelican
    // fish', which give then turns round into 'fish to pelican'.
    if (parser::lastMatch.word != "with") parser::prependWord(parser::lastMatch.word);
    parser::prependWord(nounText);
    give();
}

}  // namespace bm::game
