/*
 * Decides whether the player can see and handles the switches and the match that change this. A
 * room carries its own dark flag, while a burning match is the global count matchTurns; tooDark()
 * combines the two, and the switches look at the flag alone. Whatever brings light to a dark room
 * also clears its visited mark and asks for a description.
 */
#include "game/light.hpp"

#include "core/state.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

constexpr int16_t MATCH_LIFE = 5;

// Returns a reference, so that changes reach the stored room and last after the player leaves.
world::Room& here() { return core::rooms[core::currentRoom]; }

}  // namespace

bool tooDark() {
    // Any nonzero match count outweighs the dark flag: dark = 1 with matchTurns = 3 counts as lit.
    if (here().dark == 0 || core::matchTurns != 0) return false;
    toolkit::writeLine("It's too dark.");
    core::darknessReported = true;
    return true;
}

void switchLightOn() {
    world::Room& room = here();
    // A burning match does not count here; the switch can still be used by its light.
    if (room.dark == 0) {
        toolkit::writeLine("There's plenty of light already.");
    } else if (room.hasLightSwitch == 0) {
        toolkit::writeLine("You feel around for a light switch, but find none.");
    } else {
        room.dark = 0;
        // The room now counts as unseen, since it could not be looked at in the dark.
        room.visited = 0;
        core::describeRoom = true;
        toolkit::writeLine("click....  ");
        toolkit::endLine();
    }
}

// Without a line end: the turn loop's "It's dark in here!" follows on the same line.
void switchLightOff() {
    world::Room& room = here();
    if (room.dark != 0) {
        toolkit::writeLine("Isn't it dark enough for you already?");
    } else if (room.hasLightSwitch != 0) {
        room.dark = 1;
        toolkit::write("click....  ");
    } else {
        toolkit::writeLine("There's no lightswitch here!");
    }
}

void strikeMatch() {
    if (!parser::parseObject()) return;
    if (parser::objectNumber != world::obj::MATCH) {
        toolkit::writeLine("Sorry, I don't know how to " + parser::verbText + " " +
                           parser::withIndefiniteArticle(parser::nounText));
        return;
    }
    // Match first, then matchbox: both must be in hand before anything changes.
    if (!parser::checkHeld(world::obj::MATCH)) return;
    if (!core::inHand(world::obj::MATCHBOX)) {
        toolkit::writeLine("You don't seem to be holding anything to strike it on.");
        return;
    }
    toolkit::writeLine("You carefully strike the only match you've got. Success!");
    core::matchTurns = MATCH_LIFE;
    if (here().dark != 0) {
        core::describeRoom = true;
        here().visited = 0;
    }
}

void blowOutMatch() {
    // A burning match makes this false, so in a dark room the match can still be blown out by its
    // own light.
    if (tooDark()) return;
    if (core::inHand(world::obj::MATCH) && core::matchTurns > 0) {
        toolkit::writeLine("You blow out the burning match amd throw it away.");
        core::matchTurns = 0;
        // The match is gone for good, so strikeMatch() will fail its checkHeld from now on.
        core::objects[world::obj::MATCH].location = world::LOC_GONE;
    } else {
        toolkit::writeLine("Really ?");
    }
}

// Never looks at the object of the command and sets nothing alight; the matchbox only decides
// which joke is told.
void burn() {
    if (tooDark()) return;
    if (core::inHand(world::obj::MATCHBOX)) {
        toolkit::writeLine("Pyro-bloody-maniac !");
    } else if (platform::random(2) == 1) {
        toolkit::writeLine("You are not holding any kind of fire !");
    } else {
        toolkit::writeLine("You're not that hot !");
    }
}

}  // namespace bm::game
