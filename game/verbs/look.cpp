// Sight: looking round, at, in, on, under, through and behind things, reading,
// examining and searching.
#include <array>
#include <string>
#include <string_view>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/light.hpp"
#include "game/movement.hpp"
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
namespace particle = world::particle;
using core::objects;
using parser::lastMatch;
using parser::nounText;
using world::WordKind;

// Ties the particle after "look" to its action. The lambdas in the table capture nothing, which
// lets them convert to the same plain function pointer as the named handlers.
struct LookParticle {
    int particle;
    void (*action)();
};

// The named actions are the ordinary verb handlers: they parse the rest of the line themselves, so
// "look at lamp" goes on in examine() as if the player had typed that verb. The IT row reads
// lastMatch when it runs, not when the table is built.
const std::array lookParticles{
    LookParticle{
        particle::IT,
        [] { toolkit::writeLine("\"look " + lastMatch.word + "\"!?!   Your English is getting worse!"); }},
    LookParticle{particle::AT, examine},
    LookParticle{particle::ON, [] { toolkit::writeLine("Gosh look at that!"); }},
    LookParticle{particle::UNDER, [] { toolkit::writeLine("Gee whiz...nothing under here!"); }},
    LookParticle{particle::IN, lookIn},
    LookParticle{particle::THROUGH, [] { toolkit::writeLine("Golly! Wow!"); }},
    LookParticle{particle::BEHIND, lookBehind},
    LookParticle{particle::FOR, searchFor},
};

// A particle without a row, such as TO, ends in notMakingSense().
void lookWithParticle(int p) {
    for (const LookParticle& entry : lookParticles) {
        if (entry.particle == p) {
            entry.action();
            return;
        }
    }
    parser::notMakingSense();
}

// What it takes to read or look through an object.
enum class Need {
    held,          // in hand
    always,        // nothing
    inRoomOrHeld,  // standing in `room`, or in hand
    inRoomOnly,    // standing in `room`; elsewhere nothing is printed
    // The two mirror conditions are opposites, so exactly one of the mirror's rows applies at any
    // time.
    capeWorn,      // the rows of the mirror
    capeNotWorn,
};

// One row of the reading table: the answer is `line`, or else text entry
// `entry`, or else (no entry) the object's own text.
struct Reading {
    int object;
    Need need;
    int room;
    int entry;
    std::string_view line;
};

// Rows of one object are tried from the top, and a row is passed over only when its cape condition
// fails. An object may therefore need several rows, as the mirror does. The room column counts
// only for inRoomOrHeld and inRoomOnly and is 0 elsewhere.
const std::array readings{
    Reading{obj::BINOCULARS, Need::held, 0, world::text::NONE,
            "Everything you look at suddenly seems to be much closer!"},
    Reading{obj::LICENCE, Need::held, 0, world::text::LICENCE, {}},
    Reading{obj::CRYSTAL_BALL, Need::held, 0, world::text::CRYSTAL_BALL, {}},
    Reading{obj::SCROLL, Need::held, 0, world::text::NONE, {}},
    Reading{obj::TRUNK, Need::always, 0, world::text::NONE,
            "That is not possible, this trunk is definitely closed!"},
    Reading{obj::MIRROR, Need::capeWorn, 0, world::text::NONE, "You can't see yourself in the mirror!"},
    Reading{obj::MIRROR, Need::capeNotWorn, 0, world::text::NONE,
            "The face of a very handsome adventurer is reflected in the mirror !"},
    Reading{obj::DIARY, Need::held, 0, world::text::DIARY, {}},
    Reading{obj::POSTCARD, Need::held, 0, world::text::POSTCARD, {}},
    Reading{obj::SIGNPOST, Need::inRoomOrHeld, world::room::CROSSROADS, world::text::SIGNPOST, {}},
    Reading{obj::SCRAP_OF_PAPER, Need::held, 0, world::text::SCRAP_OF_PAPER, {}},
    Reading{obj::NEWSPAPER, Need::held, 0, world::text::NEWSPAPER, {}},
    Reading{obj::MAG, Need::held, 0, world::text::MAG, {}},
    Reading{obj::BETTING_SLIP, Need::held, 0, world::text::BETTING_SLIP, {}},
    Reading{obj::TELESCOPE, Need::inRoomOnly, world::room::TOWER_TOP, world::text::TELESCOPE, {}},
    Reading{obj::BROCHURE, Need::held, 0, world::text::BROCHURE, {}},
};

const std::array magazineLines{
    "You are amazed by some of the incredible physical attributes displayed in",
    "this publications. From big and bouncy to short and thick, it's all there",
    "and it's being used in a very expertly fashion. You can tell, being some-",
    "what of an expert yourself, having practiced sex a couple of times in your",
    "life........... !",
};

// The first source that is filled wins. The binoculars have a line, the licence has an entry, and
// the scroll has neither, so the scroll shows its own description.
void answer(const Reading& r) {
    if (!r.line.empty())
        toolkit::writeLine(r.line);
    else if (r.entry != world::text::NONE)
        core::printTextEntry(r.entry);
    else
        core::printTextBlock(objects[r.object].descriptionLine);
}

// Both answered and refused end the search in readObject(); nextRow alone lets it go on to a later
// row of the same object.
enum class Outcome { answered, refused, nextRow };

// checkHeld prints its own refusal when the object is not in hand.
Outcome tryReading(const Reading& r) {
    const bool capeWorn = objects[world::obj::CAPE].worn;
    bool readable = false;
    switch (r.need) {
        case Need::held:
            readable = parser::checkHeld(r.object);
            break;
        case Need::always:
            readable = true;
            break;
        case Need::inRoomOrHeld:
            // The order matters: in the right room checkHeld() is not called, so its refusal is
            // not printed for a signpost the player is standing beside.
            readable = core::currentRoom == r.room || parser::checkHeld(r.object);
            break;
        case Need::inRoomOnly:
            // checkHeld() is left out here, which is why a failure stays silent.
            readable = core::currentRoom == r.room;
            break;
        case Need::capeWorn:
            // Not a refusal: the mirror's other row is still to come and will answer.
            if (!capeWorn) return Outcome::nextRow;
            readable = true;
            break;
        case Need::capeNotWorn:
            if (capeWorn) return Outcome::nextRow;
            readable = true;
            break;
    }
    if (!readable) return Outcome::refused;
    answer(r);
    return Outcome::answered;
}

// The closing line is for objects without a row. A refused row returns before it, so the player
// does not get a second complaint.
void readObject(int object) {
    for (const Reading& r : readings) {
        if (r.object != object) continue;
        if (tryReading(r) != Outcome::nextRow) return;
    }
    toolkit::writeLine("You can't do that with the " + nounText + ".");
}

}  // namespace

void look() {
    if (parser::lineIsBlank()) {
        // A bare "look" prints nothing itself. It marks the room as not yet visited and asks for a
        // description, which describeCurrentRoom() acts on according to these flags.
        core::rooms[core::currentRoom].visited = 0;
        core::describeRoom = true;
        return;
    }
    if (!parser::lookupWord()) return;
    // lookupWord() leaves its result in lastMatch, and the kind of word decides the answer. A noun
    // straight after "look" gets a hint about "look AT" and is not examined.
    switch (lastMatch.kind) {
        case WordKind::particle:
            lookWithParticle(lastMatch.number);
            break;
        case WordKind::noun:
            toolkit::writeLine("\"look " + lastMatch.word + "\" indeed!  Perhaps you mean \"look AT " +
                               lastMatch.word + "\"?");
            break;
        case WordKind::verb:
            parser::notMakingSense();
            break;
    }
}

void examine() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    // A reference, because the boat's listed flag is written below and has to reach the shared
    // table.
    world::GameObject& thing = objects[parser::objectNumber];
    core::printTextBlock(thing.descriptionLine);
    // Once looked at, the boat is mentioned with the room.
    if (parser::objectNumber == world::obj::BOAT) thing.listed = 1;
    // A closed container is passed over in silence here. lookIn() instead calls listContents() for
    // any container and lets it say "It isn't open."
    if (thing.isContainer() && thing.open) listContents(parser::objectNumber);
}

void lookIn() {
    if (tooDark()) return;
    // Tested on the text of the command before any object is parsed, so a line with this word gets
    // the magazine lines and does not reach the MAG row of the readings.
    if (parser::commandLine.find("magazine") != std::string::npos) {
        for (const char* line : magazineLines)
            toolkit::writeLine(line);
        return;
    }
    if (!parser::parseObject()) return;
    // Contents go before reading: a container lists what it holds even if it also has a row in the
    // readings.
    if (objects[parser::objectNumber].isContainer()) {
        listContents(parser::objectNumber);
        return;
    }
    // "look in" doubles as reading or looking through things, which is how the mirror, the
    // telescope and the papers get their answers.
    readObject(parser::objectNumber);
}

void lookBehind() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    // Three cases follow: in hand, not in this room, and in this room. An object inside a
    // container has a negative location and so falls under the second, even if the container
    // stands here.
    const int16_t location = objects[parser::objectNumber].location;
    if (location == world::LOC_CARRIED) {
        toolkit::writeLine("There is an adventurer behind the " + nounText + ".");
        return;
    }
    if (location != core::currentRoom) {
        toolkit::writeLine("You can't see any " + nounText + " here!");
        return;
    }
    switch (parser::objectNumber) {
        case world::obj::PAINTING:
            // Asked before anything is printed or moved, so while the dog is in the way the panel
            // stays where it was.
            if (dogBlocks()) return;
            toolkit::writeLine("You see a CLEVERLY hidden panel!");
            // This puts the panel in the room. Looking again just sets the same location once
            // more.
            objects[world::obj::PANEL].location = core::currentRoom;
            break;
        case obj::CURTAIN:
            toolkit::writeLine("You slowly move the curtain, but you can't see into the hut.");
            break;
        default:
            toolkit::writeLine("There's nothing behind the " + nounText + "!");
    }
}

// What the player searches for is never parsed. The room is tested first, so checkHeld() and its
// refusal come into play in the bedroom only. The answer is a hint and moves nothing; the scroll
// stays where it is.
void searchFor() {
    if (tooDark()) return;
    if (core::currentRoom == world::room::LADYS_BEDROOM &&  // the diary tells of the bed here
        parser::checkHeld(world::obj::DIARY))
        toolkit::writeLine("There seems to be a spell-buster scroll hidden under the blankets in the bed!");
    else
        toolkit::writeLine("That's your job, not mine!");
}

}  // namespace bm::game
