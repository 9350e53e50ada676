/*
 * Handles light: the dark check used by other commands, the light switch of a room, and the match.
 * A room counts as lit when its dark field is 0 or while matchTurns is not 0. The switch changes
 * the room itself, whereas the match changes only the shared counter and so lights whatever room
 * the player is in.
 */
#include "core/light.hpp"

#include "core/world.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "parser/vocabulary.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

constexpr int16_t MATCH_LIFE = 5;

Room& here() { return rooms[currentRoom]; }

}  // namespace

bool tooDark() {
    // Silent when there is light. A true result means the player has already been told, so a
    // caller only has to return.
    if (here().dark == 0 || matchTurns != 0) return false;
    ui::writeLine("It's too dark.");
    darknessReported = true;
    return true;
}

void switchLightOn() {
    Room& room = here();
    if (room.dark == 0) {
        ui::writeLine("There's plenty of light already.");
    } else if (room.hasLightSwitch == 0) {
        ui::writeLine("You feel around for a light switch, but find none.");
    } else {
        room.dark = 0;
        // Marked as unvisited along with the request to describe it, so the newly lit room is
        // treated as one not seen before.
        room.visited = 0;
        describeRoom = true;
        ui::writeLine("click....  ");
        ui::endLine();
    }
}

// Without a line end: the turn loop's "It's dark in here!" follows on the same line.
void switchLightOff() {
    Room& room = here();
    if (room.dark != 0) {
        ui::writeLine("Isn't it dark enough for you already?");
    } else if (room.hasLightSwitch != 0) {
        room.dark = 1;
        ui::write("click....  ");
    } else {
        ui::writeLine("There's no lightswitch here!");
    }
}

void strikeMatch() {
    parser::parseObject();
    if (!commandOk) return;
    if (parser::objectNumber != obj::MATCH) {
        ui::writeLine("Sorry, I don't know how to " + parser::verbText + " " +
                      parser::withIndefiniteArticle(parser::nounText));
        return;
    }
    // The match is checked before the matchbox, and both must be directly in hand; a matchbox
    // inside a carried container does not count.
    if (!parser::checkHeld(obj::MATCH)) return;
    if (!inHand(obj::MATCHBOX)) {
        ui::writeLine("You don't seem to be holding anything to strike it on.");
        return;
    }
    ui::writeLine("You carefully strike the only match you've got. Success!");
    // Sets the counter rather than adding to it, so striking again while the match burns only
    // brings it back to 5.
    matchTurns = MATCH_LIFE;
    if (here().dark != 0) {
        describeRoom = true;
        here().visited = 0;
    }
}

void blowOutMatch() {
    // A burning match gets past this check even in a dark room: with matchTurns at 3, tooDark
    // returns false and the match can be blown out. With matchTurns at 0 the player hears about
    // the dark instead.
    if (tooDark()) return;
    if (inHand(obj::MATCH) && matchTurns > 0) {
        ui::writeLine("You blow out the burning match amd throw it away.");
        matchTurns = 0;
        objects[obj::MATCH].location = LOC_GONE;
    } else {
        ui::writeLine("Really ?");
    }
}

void burn() {
    if (tooDark()) return;
    if (inHand(obj::MATCHBOX)) {
        // None of the three replies changes anything; without the matchbox, chance picks between
        // the other two.
        ui::writeLine("Pyro-bloody-maniac !");
    } else if (platform::random(2) == 1) {
        ui::writeLine("You are not holding any kind of fire !");
    } else {
        ui::writeLine("You're not that hot !");
    }
}

}  // namespace bm::core
