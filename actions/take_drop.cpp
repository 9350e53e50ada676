// Take and drop: the only limits on what the player can carry.
#include <string_view>

#include "actions/actions.hpp"
#include "core/light.hpp"
#include "core/text_blocks.hpp"
#include "core/world.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "ui/windows.hpp"

namespace bm::actions {

namespace {

constexpr int COCKY_FLIES_OFF = 21;

using core::objects;
using parser::objectNumber;

// What is directly in hand; take tests the count and the weight against separate limits.
struct Load {
    int count = 0;
    int weight = 0;
};

// Only what lies directly in hand counts; a container's contents weigh nothing.
Load loadInHand() {
    Load load;
    for (int j = 1; j < core::OBJECT_COUNT; ++j) {
        if (objects[j].location != core::LOC_CARRIED) continue;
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
    for (int j = 1; j < core::OBJECT_COUNT; ++j) {
        // Tested as each object's turn comes, so it sees what earlier handler calls have changed.
        if (!selected(objects[j])) continue;
        const std::string_view name = objects[j].name.view();
        ui::write(name);
        ui::write(": ");
        // The handler begins with parseObject, so the name goes ahead of the remaining input for
        // it to read.
        parser::prependWord(name);
        handler();
        ++count;
    }
    return count;
}

void takeAll() {
    // Unlisted objects are passed over here, though take itself does not test for that. Refused
    // objects count too, so the message below means that nothing was even tried.
    const int taken = forEachObject(
        [](const core::GameObject& o) { return o.location == core::currentRoom && o.listed; }, take);
    if (taken == 0) ui::writeLine("There doesn't seem to be anything here to take!");
    // The inner takes work through the same objectNumber, so it is cleared rather than left at the
    // last object.
    objectNumber = 0;
}

void dropAll() {
    // Oars refused in the boat room stay in hand but still count here.
    const int dropped =
        forEachObject([](const core::GameObject& o) { return o.location == core::LOC_CARRIED; }, drop);
    if (dropped == 0) ui::writeLine("All you have is your sense of humour, and you're going to need that!");
    objectNumber = 0;
}

}  // namespace

void take() {
    parser::parseObject();
    if (!core::commandOk) return;
    // Taking something out of a carried container needs neither light nor the dog's leave.
    if (objectNumber == parser::ALL_OBJECTS || !parser::isCarried(objectNumber)) {
        if (core::tooDark() || core::dogBlocks()) return;
    }
    if (objectNumber == parser::ALL_OBJECTS) {
        takeAll();
        return;
    }

    core::GameObject& thing = objects[objectNumber];
    if (thing.location == core::LOC_CARRIED) {
        ui::writeLine("You've got that already!");
        return;
    }
    if (thing.weight == core::UNLIFTABLE) {
        ui::writeLine("Not likely!");
        return;
    }
    if (thing.size == core::UNLIFTABLE) {
        ui::writeLine("It's much too big to carry!");
        return;
    }
    // Tested before the load, so it flies off even when the player's hands are full.
    if (objectNumber == core::obj::COCKY) {
        core::printTextEntry(COCKY_FLIES_OFF);
        thing.location = core::LOC_GONE;
        return;
    }

    // With MAX_LOAD - 3 in hand, a weight of 3 is taken and 4 refused. Something from a carried
    // container adds its full weight, since the load did not include it before.
    const Load load = loadInHand();
    if (load.count >= core::MAX_CARRIED) {
        ui::writeLine("You can't carry another thing!");
        return;
    }
    // The new object counts towards the load.
    if (load.weight + thing.weight > core::MAX_LOAD) {
        ui::writeLine("Your load is too heavy!");
        return;
    }
    ui::writeLine("Taken.");
    thing.location = core::LOC_CARRIED;
}

void drop() {
    parser::parseObject();
    if (!core::commandOk) return;
    if (objectNumber == parser::ALL_OBJECTS) {
        dropAll();
        return;
    }
    if (!parser::checkHeld(objectNumber)) return;

    core::GameObject& thing = objects[objectNumber];
    if (objectNumber == core::obj::OARS && core::inBoatRoom()) {
        ui::writeLine("I wouldn't do that here!");
        return;
    }
    // Only a burning match is lost; at matchTurns 0 it drops like other objects. Clearing the
    // counter keeps it from running on for a match that is gone.
    if (objectNumber == core::obj::MATCH && core::matchTurns > 0) {
        ui::writeLine("The match flutters to the ground and burns out.");
        thing.location = core::LOC_GONE;
        core::matchTurns = 0;
        return;
    }
    ui::writeLine("Dropped.");
    // A negative location means inside that object, so listContents shows things dropped here as
    // the boat's contents.
    thing.location = core::inBoatRoom() ? static_cast<int16_t>(-core::obj::BOAT) : core::currentRoom;
}

}  // namespace bm::actions
