// Take and drop: the only limits on what the player can carry.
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

namespace bm::game {

namespace {

using core::objects;
using parser::objectNumber;

// The two sums are separate limits in take: count is held against MAX_CARRIED and weight against
// MAX_LOAD.
struct Load {
    int count = 0;
    int weight = 0;
};

// Only what lies directly in hand counts; a container's contents weigh nothing.
Load loadInHand() {
    Load load;
    for (int j = 1; j < world::OBJECT_COUNT; ++j) {
        if (objects[j].location != world::LOC_CARRIED) continue;
        ++load.count;
        load.weight += objects[j].weight;
    }
    return load;
}

// Runs `handler` once for every object that `selected` picks, each answer on
// the line after the object's name. Returns how many there were.
template <typename Select>
int forEachObject(Select selected, void (*handler)()) {
    int count = 0;
    for (int j = 1; j < world::OBJECT_COUNT; ++j) {
        // The test is made when the loop reaches each object, so it sees whatever the handlers run
        // before it have changed.
        if (!selected(objects[j])) continue;
        const std::string_view name = objects[j].name.view();
        toolkit::write(name);
        toolkit::write(": ");
        // The handler parses its object from the line, so the name is put there first. It then
        // sees a single object and doesn't start another 'all'.
        parser::prependWord(name);
        handler();
        // Counts the objects picked, not the successes. If the one thing in the room is too heavy,
        // the result is 1 and takeAll doesn't claim that the room is empty.
        ++count;
    }
    return count;
}

void takeAll() {
    const int taken = forEachObject(
        [](const world::GameObject& o) { return o.location == core::currentRoom && o.listed; }, take);
    if (taken == 0) toolkit::writeLine("There doesn't seem to be anything here to take!");
    // The handlers leave the number of the last object behind, or ALL_OBJECTS remains if there was
    // none. Clearing it keeps either from passing for the object of this command.
    objectNumber = 0;
}

void dropAll() {
    // Things inside a carried container aren't picked. Their location names the container, so they
    // go down with it.
    const int dropped =
        forEachObject([](const world::GameObject& o) { return o.location == world::LOC_CARRIED; }, drop);
    if (dropped == 0)
        toolkit::writeLine("All you have is your sense of humour, and you're going to need that!");
    objectNumber = 0;
}

}  // namespace

void take() {
    if (!parser::parseObject()) return;
    // Taking something out of a carried container needs neither light nor the dog's leave.
    if (objectNumber == parser::ALL_OBJECTS || !parser::isCarried(objectNumber)) {
        if (tooDark() || dogBlocks()) return;
    }
    // Darkness and the dog were tested just above, so a refusal comes once for the whole command
    // and not after each object's name.
    if (objectNumber == parser::ALL_OBJECTS) {
        takeAll();
        return;
    }

    world::GameObject& thing = objects[objectNumber];
    if (thing.location == world::LOC_CARRIED) {
        toolkit::writeLine("You've got that already!");
        return;
    }
    // The same marker can stand in weight or in size, and each gets its own answer. Testing the
    // weight here keeps the marker out of the load sum below.
    if (thing.weight == world::UNLIFTABLE) {
        toolkit::writeLine("Not likely!");
        return;
    }
    if (thing.size == world::UNLIFTABLE) {
        toolkit::writeLine("It's much too big to carry!");
        return;
    }
    // The bird is handled before the load limits, so it flies off even when the player's hands are
    // full.
    if (objectNumber == world::obj::COCKY) {
        core::printTextEntry(world::text::COCKY_FLIES_OFF);
        thing.location = world::LOC_GONE;
        return;
    }

    const Load load = loadInHand();
    // The count doesn't include the new object yet, hence >=: if the limit were 5, a player
    // holding 5 things is refused. An object in a carried container isn't counted either, so
    // taking it out can fail here.
    if (load.count >= world::MAX_CARRIED) {
        toolkit::writeLine("You can't carry another thing!");
        return;
    }
    // The new object counts towards the load.
    if (load.weight + thing.weight > world::MAX_LOAD) {
        toolkit::writeLine("Your load is too heavy!");
        return;
    }
    toolkit::writeLine("Taken.");
    // An object has only one location, so this also removes it from any container it was in.
    thing.location = world::LOC_CARRIED;
}

void drop() {
    if (!parser::parseObject()) return;
    if (objectNumber == parser::ALL_OBJECTS) {
        dropAll();
        return;
    }
    if (!parser::checkHeld(objectNumber)) return;

    world::GameObject& thing = objects[objectNumber];
    if (objectNumber == world::obj::OARS && core::inBoatRoom()) {
        toolkit::writeLine("I wouldn't do that here!");
        return;
    }
    // Only a burning match is lost; an unlit one drops like anything else. The turns are cleared
    // too, or heatSpellBuster would still find a flame.
    if (objectNumber == world::obj::MATCH && core::matchTurns > 0) {
        toolkit::writeLine("The match flutters to the ground and burns out.");
        thing.location = world::LOC_GONE;
        core::matchTurns = 0;
        return;
    }
    toolkit::writeLine("Dropped.");
    // In a boat room the thing becomes part of the boat's contents instead of being tied to that
    // room.
    thing.location = core::inBoatRoom() ? static_cast<int16_t>(-world::obj::BOAT) : core::currentRoom;
}

}  // namespace bm::game
