/*
 * Handles fishing and a set of small verbs whose answers depend on the room, on what is held, or
 * on one object lying nearby. Fishing passes three gates, the place, the rod and then the one spot
 * with the full gear; failing the last gives a random excuse. Most of the other handlers just
 * print a line, but landing the fish, patting the dog and flushing change the shared game state.
 * Several verbs never parse an object, so further words on the command do not affect them.
 */
#include "game/verbs/fishing.hpp"

#include <array>
#include <string_view>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/light.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {
namespace {

using core::currentRoom;
using core::objects;
namespace obj = world::obj;

// Landing the fish takes all of it: the net, the fishoil, the licence, the
// worms, the box and the crystal ball.
constexpr std::array<int, 6> fishingGear = {obj::NET,   obj::VIAL, obj::LICENCE,
                                            obj::WORMS, obj::BOX,  obj::CRYSTAL_BALL};

// Several of these end in spaces, and the spaces are printed.
constexpr std::array<std::string_view, 10> noCatch = {
    "No luck! Maybe you're doing something wrong.",
    "You might not have the necessary fishing experience....!  ",
    "All the fish have gone swim-abouts...!  ",
    "Congratulations...You just caught a bit of useless seaweed....!  ",
    "You just snagged your line and lost your bait...!  ",
    "You've just caught an old leather shoe... Why not try for a leather-jacket!",
    "That's great..you just caught an old useless bit of plastic ...!  ",
    "Patience is a virtue, but in this case its a waste of time...!  ",
    "Nothing so far! (Wish I'd brought the Esky!) ",
    "OK, but you're not likely to catch anything useful.....!  ",
};

// rudeAct() draws over the size of this array, so a line can be added here without touching the
// code.
constexpr std::array<std::string_view, 3> rudeAnswers = {
    "You'll go blind doing that !",
    "Whatever turns you on !",
    "Take a firm grip on yourself !",
};

// True for an object lying in the room itself. One that is carried or inside a container has
// another location and does not count.
bool liesHere(int n) { return objects[n].location == currentRoom; }

// One missing piece is enough to fail. The rod is not in the list because fish() has already asked
// for it in hand.
bool gearAtHand() {
    for (int n : fishingGear) {
        if (!parser::isPresent(n)) return false;
    }
    return true;
}

// The fish bites only once: after that it is no longer out of play.
void fishTheSpot() {
    if (objects[obj::FISH].location == world::LOC_GONE) {
        toolkit::writeLine("Wow......you've just landed a good size fish !");
        // A negative location means "inside that object", so the fish becomes part of the boat's
        // load and listContents(BOAT) shows it.
        objects[obj::FISH].location = -obj::BOAT;
    } else {
        toolkit::writeLine("This spot is all fished out!");
    }
}

void patDog() {
    // The dog lets itself be patted only while the dog food is out of play.
    if (objects[obj::DOG_FOOD].location == world::LOC_GONE) {
        core::printTextEntry(world::text::DOG_PATTED);
        // Set, not added: patting again with one turn left gives 3, not 4.
        core::dogCalmTurns = 3;
    } else {
        toolkit::writeLine("This dog doesn't fancy being patted by you although your hand looks appetizing!");
    }
}

}  // namespace

void fish() {
    // The shore passes this test although no fish can be landed there; it leads to the excuses at
    // the end.
    if (currentRoom != world::room::SHORE && !core::inBoatRoom()) {
        toolkit::writeLine("This isn't a good spot for fishing!");
        return;
    }
    if (!core::inHand(obj::ROD)) {
        toolkit::writeLine("You're not equipped for fishing !");
        return;
    }
    // The one boat room where the fish bites.
    if (currentRoom == world::room::FISHING_SPOT && gearAtHand()) {
        fishTheSpot();
        return;
    }
    // platform::random(10) gives 0..9, and taking the range from the array keeps the index valid
    // when lines are added.
    toolkit::writeLine(noCatch[platform::random(static_cast<int>(noCatch.size()))]);
}

void pat() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    const int n = parser::objectNumber;
    // Lifeless objects stop here, so the cases below deal with living creatures only.
    if (!core::isAlive(n)) {
        toolkit::writeLine("Fiddling with the " + parser::nounText + " has no effect.");
        return;
    }
    switch (n) {
        case obj::DOG:
            patDog();
            break;
        case obj::PELICAN:
            toolkit::writeLine("Who ever heard of a Pelican being patted!");
            break;
        case obj::POODLE:
            toolkit::writeLine("The little poodle seems to have no objection to your affection.");
            break;
        default:
            toolkit::writeLine("Don't be so patronising !");
            break;
    }
}

// 'push' and 'press' ring the bell too, whatever the player names.
void ringBell() {
    // The bell must be in the room.
    if (!liesHere(obj::DOORBELL)) {
        toolkit::writeLine("You can't do that here !");
        return;
    }
    toolkit::writeLine("Ding Dong.......");
    platform::playTones({{830, 700}, {659, 1200}});
}

void flush() {
    if (!liesHere(obj::DUNNY)) {
        toolkit::writeLine("Nothing to flush around here!");
        return;
    }
    toolkit::writeLine("You successfully flushed the toilet!");
    objects[obj::FILTH].location = world::LOC_GONE;
    // The negative number places the object inside the dunny, where a look at its contents finds
    // it.
    objects[obj::BLOO_LOO].location = -obj::DUNNY;
}

void sit() {
    toolkit::writeLine(currentRoom == world::room::LOO
                           ? "Sitting on the toot is not recommended."
                           : "Don't waste your time sitting on your arse, keep adventuring !");
}

void waitTurn() {
    // There is no return here, so in a boat room this line is followed by one of the two below.
    if (core::inBoatRoom()) toolkit::writeLine("Patience makes a good fisherman!");
    toolkit::writeLine(currentRoom == world::room::LOO ? "Hurry up, someone else might want to use the loo !"
                                                       : "Time passes!");
}

void clean() {
    // The first match decides, and the boat rooms are tested as a group before the single rooms.
    if (core::inBoatRoom())
        toolkit::writeLine("Stop cleaning the boat, it isn't even yours.....!");
    else if (currentRoom == world::room::BARBIE_LAWN)
        toolkit::writeLine("Grand gesture but really quite wasted on this BBQ !");
    else if (currentRoom == world::room::KITCHEN)
        toolkit::writeLine("We're a good little house-keeper, aren't we ?");
    else
        toolkit::writeLine("That's good clean fun !");
}

void rudeAct() {
    // Holding the magazine settles the answer before any draw is made.
    if (core::inHand(obj::MAG)) {
        toolkit::writeLine("This magazine is quite sticky already !");
        return;
    }
    toolkit::writeLine(rudeAnswers[platform::random(static_cast<int>(rudeAnswers.size()))]);
}

}  // namespace bm::game
