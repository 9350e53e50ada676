/*
 * Moves the player between rooms on foot, through doors and by boat. Most routes end in
 * goDirection(), which reads one exit of the current room: zero is a wall, a positive number is
 * the next room, and a negative one selects a special action from a table. The words "go", "row"
 * and "enter" read the rest of the command line and reduce it to a direction where they can. The
 * boat is an object whose location has to follow the player, so code that boards, leaves or moves
 * it changes both together.
 */
#include "game/movement.hpp"

#include <array>
#include <string>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/turn_loop.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/room_sets.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

namespace {

constexpr int HUT_WAIT_MS = 3000;

// Stays in the current room when the object is closed; opening it is left to other verbs.
void passage(int object, int16_t room, const char* closed) {
    if (core::objects[object].open != 0) {
        core::currentRoom = room;
    } else {
        toolkit::writeLine(closed);
    }
}

void randomDrop() {
    core::describeRoom = true;
    core::printTextEntry(world::text::RANDOM_DROP);
    core::currentRoom = core::randomNearRoom();
}

void ladysBedroom() {
    toolkit::writeLine("Entering a lady's bedroom uninvited is not very polite !");
    toolkit::endLine();
    core::currentRoom = world::room::LADYS_BEDROOM;
}

void rowOut() {
    // Oars that are merely present will do here, whereas row() insists that they are held.
    if (parser::isPresent(world::obj::OARS)) {
        core::currentRoom = world::room::OPEN_LAKE;
    } else {
        toolkit::writeLine("You need some form of propulsion !");
    }
}

// The special exits -1 .. -10, indexed by the negated code.
const std::array<core::Handler, 11> SPECIAL_EXITS = {
    nullptr,
    randomDrop,
    [] { toolkit::writeLine("You now regret never learning to swim!"); },
    [] { passage(world::obj::ENTRANCE_DOOR, world::room::ENTRANCE_HALL, "The door is closed!"); },
    [] { passage(world::obj::TRAPDOOR, world::room::CELLAR, "That's difficult with the trap door closed!"); },
    [] { passage(world::obj::GATE, world::room::WALLED_GARDEN, "The gate is closed!"); },
    ladysBedroom,
    [] { toolkit::writeLine("What do you think you are....a sugar glider ?"); },
    [] { toolkit::writeLine("You are already as far up the pine tree as you dare !"); },
    approachHut,
    rowOut,
};

// Indexed by hutWarnings after it has been raised, so the first attempt reads entry 1 and the
// fifth entry 5. Entry 0 only fills the place of a count that never gets here.
const std::array<const char*, 6> HUT_WARNINGS = {
    "",
    "This could be really dangerous !",
    "Jorb's magic might just prevent you from entering his hut ! (or doesn't it ?)",
    "I don't think you really want to go in there !",
    "Entering Jorb's Hut might be the last thing you'll ever do !",
    "Didn't I tell you that this would be too dangerous ?",
};

void enterHut() {
    toolkit::write("Uh..oh.....");
    platform::delay(HUT_WAIT_MS);
    toolkit::endLine();
    toolkit::writeLine("Well...it wasn't really dangerous, was it !");
    toolkit::endLine();
    // Replaces the exit with a plain room number, so that going west from here leads straight in
    // next time, without approachHut(). It has to happen before currentRoom changes, or the hut's
    // own exit would be overwritten.
    core::rooms[core::currentRoom].exits[world::WEST] = world::room::HUT;
    core::currentRoom = world::room::HUT;
    core::describeRoom = true;
}

void boardBoat() {
    if (core::currentRoom != world::room::SHORE) {
        toolkit::writeLine("You are already in it, dummy!");
        return;
    }
    toolkit::writeLine("You are now in the " + parser::nounText + ".");
    core::currentRoom = world::room::IN_BOAT_AT_SHORE;
    // The boat goes along with the player, as leaveBoat() does in reverse.
    core::objects[world::obj::BOAT].location = world::room::IN_BOAT_AT_SHORE;
    core::rooms[world::room::IN_BOAT_AT_SHORE].visited = 1;
}

// "enter" alone: the obvious entrance of a few rooms, or the boat at the shore.
// Returns true when that already was the whole answer.
bool enterObviousEntrance() {
    switch (core::currentRoom) {
        case world::room::FRONT_VERANDAH:
            goDirection(world::EAST);
            return true;
        case world::room::HUT_ENTRANCE:
            goDirection(world::WEST);
            return true;
        case world::room::OUTSIDE_GARAGE:
            goDirection(world::SOUTH);
            return true;
        case world::room::SHORE:
            // Puts the missing noun back on the line. Returning false then lets enter() parse it
            // as if the player had typed "enter boat".
            parser::prependWord("boat");
            return false;
        default:
            return false;
    }
}

void leaveBoat() {
    // Only the boat room at the shore has land beside it; elsewhere on the water the player stays
    // aboard.
    if (core::currentRoom != world::room::IN_BOAT_AT_SHORE) {
        toolkit::writeLine("That would not be a wise move!");
        return;
    }
    toolkit::writeLine("You are now out of the boat.");
    core::currentRoom = world::room::SHORE;
    core::objects[world::obj::BOAT].location = world::room::SHORE;
}

void leaveByTheOnlyWay() {
    int ways = 0;
    int16_t room = 0;
    // Relies on the directions being numbered without gaps from NORTH to DOWN.
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int16_t e = core::rooms[core::currentRoom].exits[d];
        // Special exits are negative and do not count as ways. With exits 7 and -3 and the rest 0,
        // ways is 1 and the player goes to room 7; with 7 and 9 he is asked which way.
        if (e > 0) {
            ++ways;
            room = e;
        }
    }
    if (ways != 1) {
        toolkit::writeLine("OK, but which way?");
        return;
    }
    core::currentRoom = room;
    core::describeRoom = true;
    // Walking out this way ends an attack, which the events start by setting this flag.
    core::underAttack = false;
}

// Direction verbs share their numbers with the exit indices, which is why a verb that passes this
// test can go straight into goDirection().
bool isDirection(int verb) { return verb >= world::NORTH && verb <= world::DOWN; }

}  // namespace

// The direction is used as an array index without a check, so callers must pass a value from NORTH
// to DOWN.
void goDirection(int direction) {
    const int16_t e = core::rooms[core::currentRoom].exits[direction];
    if (e == 0) {
        toolkit::writeLine("You can't go that way");
    } else if (e > 0) {
        core::currentRoom = e;
        // Asked after the move, so it tests the new room: going from one boat room to another
        // takes the boat along.
        if (core::inBoatRoom()) core::objects[world::obj::BOAT].location = core::currentRoom;
        core::describeRoom = true;
    } else if (e >= world::special_exit::LAST) {
        // An exit of -5 calls entry 5, the garden gate. Codes below LAST fall through without a
        // word, which keeps the index inside the table.
        SPECIAL_EXITS[-e]();
    }
}

// Past the sixth attempt nothing more happens; the count stops at seven so
// that endless attempts cannot wrap it round to the warnings again.
void approachHut() {
    // Raised before it is used: the first five attempts warn, the sixth opens the hut.
    if (core::hutWarnings < 7) ++core::hutWarnings;
    if (core::hutWarnings < 6) {
        toolkit::writeLine(HUT_WARNINGS[core::hutWarnings]);
    } else if (core::hutWarnings == 6) {
        enterHut();
    }
}

void enter() {
    // The order matters, because only a bare "enter" may try the obvious entrance. Where that
    // returns false, the noun is still needed and parsing goes on.
    if (parser::lineIsBlank() && enterObviousEntrance()) return;
    if (!parser::parseObject()) return;
    switch (parser::objectNumber) {
        case world::obj::BOAT:
            boardBoat();
            break;
        case world::obj::MERMAID:
            toolkit::writeLine("This is not an X - rated game and a mermaid can't go weak in the knees !");
            break;
        case world::obj::PANTRY:
            toolkit::writeLine("It's not a walk-in pantry.");
            break;
        case world::obj::UTE:
        case world::obj::TRACTOR:
            toolkit::writeLine("This is not a German model !");
            break;
        default:
            toolkit::writeLine("Get real! You can't enter " +
                               parser::withIndefiniteArticle(parser::nounText) + "!");
    }
}

void leave() {
    // In the boat "leave" means getting out; on land it means taking the only exit.
    if (core::inBoatRoom()) {
        leaveBoat();
    } else {
        leaveByTheOnlyWay();
    }
}

void go() {
    if (parser::lineIsBlank()) {
        toolkit::writeLine("Please use directions (N,S,E,W,NE etc. or UP,DOWN)");
        return;
    }
    // Reads the word after "go" as a verb and so replaces the verb number of "go" itself.
    if (!parser::parseVerb()) return;
    const int verb = parser::verbNumber;
    if (isDirection(verb)) {
        goDirection(verb);
    } else if (verb == world::verb::ENTER) {
        // The rest of the line is still unread, so "go enter boat" reaches enter() with its noun
        // in place.
        enter();
    } else if (verb == world::verb::EXIT) {
        leave();
    } else if (verb == world::verb::FISH) {
        // Goes through the dispatch table, where registerResponses() entered the handler.
        core::runHandler(world::verb::FISH);
    } else {
        parser::notMakingSense();
    }
}

void row() {
    if (!parser::lineIsBlank()) {
        // Takes one word off the line to see whether it is the boat. In "row boat north" the noun
        // is dropped and "north" remains; in "row north" the word is put back, so both end up the
        // same.
        if (!parser::lookupWord()) return;
        // A copy, so the match is kept whatever the parser looks up afterwards.
        const world::VocabEntry word = parser::lastMatch;
        if (!(word.kind == world::WordKind::noun && word.number == world::obj::BOAT))
            parser::prependWord(word.word);
    }
    // The checks run from place to oars to direction, so a player on land hears about that first,
    // whatever else is missing.
    if (!core::inBoatRoom()) {
        toolkit::writeLine("Bloody land-lubber!");
    } else if (!parser::checkHeld(world::obj::OARS)) {
        toolkit::writeLine("Aren't you missing something?");
    } else if (parser::lineIsBlank()) {
        toolkit::writeLine("ok...but which way?");
    } else {
        if (!parser::parseVerb()) return;
        if (isDirection(parser::verbNumber)) {
            goDirection(parser::verbNumber);
        } else {
            parser::notMakingSense();
        }
    }
}

// Changes nothing; the room only decides which refusal is printed.
void swim() {
    if (world::inSwimmingRooms(core::currentRoom)) {
        toolkit::writeLine("Not recommendable, as no one ever taught you how to swim !");
    } else {
        toolkit::writeLine("Swimming generally needs a body of water to do it in !");
    }
}

bool dogBlocks() {
    // The dog blocks only in her own room and only while the calm count is not above zero. Kissing
    // her sets that count to 7.
    if (core::dogCalmTurns > 0 || core::objects[world::obj::DOG].location != core::currentRoom) return false;
    toolkit::writeLine("The dog's angry growl changes your mind for you !");
    // True means the refusal has already been printed and the caller should give up the action.
    return true;
}

}  // namespace bm::game
