/*
 * Moves the player about: compass steps, special exits, the hut and the boat. A step looks up the
 * exit of the current room in goDirection: a positive value is the next room, 0 is no way, and -1
 * to -10 select a function from SPECIAL_EXITS. The wordier commands read the rest of the line
 * through the parser, check commandOk after each parse, and mostly end in goDirection. Exits, boat
 * location and currentRoom are shared state, so changes made here are part of the world that is
 * saved.
 */
#include "core/movement.hpp"

#include <array>
#include <string>

#include "core/text_blocks.hpp"
#include "core/turn_loop.hpp"
#include "core/world.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "parser/vocabulary.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

constexpr int SHORE = 19, IN_BOAT_AT_SHORE = 24, OUT_ON_THE_OARS = 25;
constexpr int HUT_ENTRANCE = 41, HUT = 42;
constexpr int HUT_WAIT_MS = 3000;

// Lets the player through to a fixed room only while the door, trapdoor or gate is open; otherwise
// prints the given refusal and leaves currentRoom as it was.
void passage(int object, int16_t room, const char* closed) {
    if (objects[object].open != 0) {
        currentRoom = room;
    } else {
        ui::writeLine(closed);
    }
}

void randomDrop() {
    describeRoom = true;
    printTextEntry(14);
    // The text is printed first, then the player lands in one of rooms 1 to 19, which may be the
    // room just left.
    currentRoom = randomNearRoom();
}

void ladysBedroom() {
    ui::writeLine("Entering a lady's bedroom uninvited is not very polite !");
    ui::endLine();
    currentRoom = 5;
}

void rowOut() {
    // Presence is enough here, while the row command asks for the oars to be held.
    if (parser::isPresent(obj::OARS)) {
        currentRoom = OUT_ON_THE_OARS;
    } else {
        ui::writeLine("You need some form of propulsion !");
    }
}

// The special exits -1 .. -10, indexed by the negated code.
const std::array<Handler, 11> SPECIAL_EXITS = {
    nullptr,
    randomDrop,
    [] { ui::writeLine("You now regret never learning to swim!"); },
    [] { passage(obj::ENTRANCE_DOOR, 2, "The door is closed!"); },
    [] { passage(obj::TRAPDOOR, 9, "That's difficult with the trap door closed!"); },
    [] { passage(obj::GATE, 13, "The gate is closed!"); },
    ladysBedroom,
    [] { ui::writeLine("What do you think you are....a sugar glider ?"); },
    [] { ui::writeLine("You are already as far up the pine tree as you dare !"); },
    approachHut,
    rowOut,
};

// Indexed by the attempt number, which approachHut raises before use, so the empty entry 0 only
// fills the place and 1 to 5 are the texts shown.
const std::array<const char*, 6> HUT_WARNINGS = {
    "",
    "This could be really dangerous !",
    "Jorb's magic might just prevent you from entering his hut ! (or doesn't it ?)",
    "I don't think you really want to go in there !",
    "Entering Jorb's Hut might be the last thing you'll ever do !",
    "Didn't I tell you that this would be too dangerous ?",
};

void enterHut() {
    ui::write("Uh..oh.....");
    platform::delay(HUT_WAIT_MS);
    ui::endLine();
    ui::writeLine("Well...it wasn't really dangerous, was it !");
    ui::endLine();
    // Overwrites the special exit with the plain room number 42. From then on a step west from
    // this room is an ordinary move and no longer reaches approachHut. It must come before
    // currentRoom changes, or the hut's own exit would be rewritten.
    rooms[currentRoom].exits[WEST] = HUT;
    currentRoom = HUT;
    describeRoom = true;
}

// Works from the shore only, room 19. Player and boat move together to room 24, which stands for
// sitting in the boat at the shore.
void boardBoat() {
    if (currentRoom != SHORE) {
        ui::writeLine("You are already in it, dummy!");
        return;
    }
    ui::writeLine("You are now in the " + parser::nounText + ".");
    currentRoom = IN_BOAT_AT_SHORE;
    objects[obj::BOAT].location = IN_BOAT_AT_SHORE;
    // Marks the boat room as already visited at boarding.
    rooms[IN_BOAT_AT_SHORE].visited = 1;
}

// "enter" alone: the obvious entrance of a few rooms, or the boat at the shore.
// Returns true when that already was the whole answer.
bool enterObviousEntrance() {
    switch (currentRoom) {
        case 1:
            goDirection(EAST);
            return true;
        case HUT_ENTRANCE:
            goDirection(WEST);
            return true;
        case 44:
            goDirection(SOUTH);
            return true;
        case SHORE:
            // Puts the missing noun on the empty line and returns false, so that enter goes on to
            // parse it just as if "enter boat" had been typed.
            parser::prependWord("boat");
            return false;
        default:
            return false;
    }
}

void leaveBoat() {
    // Getting out is possible only in room 24; in the other boat rooms the player is refused. The
    // boat goes back to room 19 with the player, where boardBoat expects it.
    if (currentRoom != IN_BOAT_AT_SHORE) {
        ui::writeLine("That would not be a wise move!");
        return;
    }
    ui::writeLine("You are now out of the boat.");
    currentRoom = SHORE;
    objects[obj::BOAT].location = SHORE;
}

void leaveByTheOnlyWay() {
    int ways = 0;
    int16_t room = 0;
    for (int d = NORTH; d <= DOWN; ++d) {
        const int16_t e = rooms[currentRoom].exits[d];
        // Counts only plain exits. Special ones are negative and do not count, so a room with one
        // plain exit and one closed gate still has a single way out.
        if (e > 0) {
            ++ways;
            room = e;
        }
    }
    // With no plain exit, or with two or more, the player is asked for a direction; room then
    // holds 0 or merely the last one found.
    if (ways != 1) {
        ui::writeLine("OK, but which way?");
        return;
    }
    currentRoom = room;
    describeRoom = true;
    underAttack = false;
}

bool isDirection(int verb) { return verb >= NORTH && verb <= DOWN; }

}  // namespace

void goDirection(int direction) {
    const int16_t e = rooms[currentRoom].exits[direction];
    if (e == 0) {
        ui::writeLine("You can't go that way");
    } else if (e > 0) {
        currentRoom = e;
        // Tested after the move, so it is the new room that counts: when that is a boat room, the
        // boat comes along with the player.
        if (inBoatRoom()) objects[obj::BOAT].location = currentRoom;
        describeRoom = true;
    } else if (e >= -10) {
        SPECIAL_EXITS[-e]();
    }
}

// Past the sixth attempt nothing more happens; the count stops at seven so
// that endless attempts cannot wrap it round to the warnings again.
void approachHut() {
    // From 0, the first five attempts count 1 to 5 and print a warning each, the sixth enters the
    // hut, and the seventh and later ones print nothing.
    if (hutWarnings < 7) ++hutWarnings;
    if (hutWarnings < 6) {
        ui::writeLine(HUT_WARNINGS[hutWarnings]);
    } else if (hutWarnings == 6) {
        enterHut();
    }
}

void enter() {
    // The order matters: a blank line is first tried as an obvious entrance, and only if that does
    // not settle it is an object parsed from the line.
    if (parser::lineIsBlank() && enterObviousEntrance()) return;
    parser::parseObject();
    if (!commandOk) return;
    switch (parser::objectNumber) {
        case obj::BOAT:
            boardBoat();
            break;
        case obj::MERMAID:
            ui::writeLine("This is not an X - rated game and a mermaid can't go weak in the knees !");
            break;
        case 40:
            ui::writeLine("It's not a walk-in pantry.");
            break;
        case 55:
        case 56:
            ui::writeLine("This is not a German model !");
            break;
        default:
            ui::writeLine("Get real! You can't enter " + parser::withIndefiniteArticle(parser::nounText) +
                          "!");
    }
}

void leave() {
    if (inBoatRoom()) {
        leaveBoat();
    } else {
        leaveByTheOnlyWay();
    }
}

void go() {
    if (parser::lineIsBlank()) {
        ui::writeLine("Please use directions (N,S,E,W,NE etc. or UP,DOWN)");
        return;
    }
    // The word after "go" is parsed as a verb of its own, so "go north" ends in the same
    // goDirection call as "north".
    parser::parseVerb();
    if (!commandOk) return;
    const int verb = parser::verbNumber;
    if (isDirection(verb)) {
        goDirection(verb);
    } else if (verb == 11) {
        enter();
    } else if (verb == 12) {
        leave();
    } else if (verb == 22) {
        // Called through the dispatch table, so this code need not know which function handles the
        // verb.
        runHandler(22);
    } else {
        parser::notMakingSense();
    }
}

void row() {
    if (!parser::lineIsBlank()) {
        parser::lookupWord();
        if (!commandOk) return;
        const parser::VocabEntry word = parser::lastMatch;
        // The word has been taken off the line to look at it. "boat" is dropped, and anything else
        // is put back: "row boat north" and "row north" both leave "north" for parseVerb below.
        if (!(word.kind == parser::WordKind::noun && word.number == obj::BOAT))
            parser::prependWord(word.word);
    }
    // Boat, oars and direction are checked in this order, so a player on land is not asked about
    // oars or a way to go.
    if (!inBoatRoom()) {
        ui::writeLine("Bloody land-lubber!");
    } else if (!parser::checkHeld(obj::OARS)) {
        ui::writeLine("Aren't you missing something?");
    } else if (parser::lineIsBlank()) {
        ui::writeLine("ok...but which way?");
    } else {
        parser::parseVerb();
        if (!commandOk) return;
        if (isDirection(parser::verbNumber)) {
            goDirection(parser::verbNumber);
        } else {
            parser::notMakingSense();
        }
    }
}

void swim() {
    // Only chooses between two refusals; the player never moves.
    if (inSwimmingRooms(currentRoom)) {
        ui::writeLine("Not recommendable, as no one ever taught you how to swim !");
    } else {
        ui::writeLine("Swimming generally needs a body of water to do it in !");
    }
}

}  // namespace bm::core
