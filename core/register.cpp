/*
 * Wires the verbs and random events of the core into the dispatch tables, with registerCore as the
 * single entry point. The verb numbers must agree with those the parser yields, and a number wired
 * elsewhere to a different function ends the run in setHandler.
 */
#include "core/events.hpp"
#include "core/light.hpp"
#include "core/movement.hpp"
#include "core/save_restore.hpp"
#include "core/turn_loop.hpp"
#include "core/world.hpp"

namespace bm::core {

namespace {

// A handler takes no arguments, so the direction is fixed at compile time and each direction gets
// a function of its own.
template <int direction>
void step() {
    goDirection(direction);
}

void registerMovement() {
    setHandler(NORTH, step<NORTH>);
    setHandler(NORTHEAST, step<NORTHEAST>);
    setHandler(EAST, step<EAST>);
    setHandler(SOUTHEAST, step<SOUTHEAST>);
    setHandler(SOUTH, step<SOUTH>);
    setHandler(SOUTHWEST, step<SOUTHWEST>);
    setHandler(WEST, step<WEST>);
    setHandler(NORTHWEST, step<NORTHWEST>);
    setHandler(UP, step<UP>);
    setHandler(DOWN, step<DOWN>);
    setHandler(11, enter);
    setHandler(12, leave);
    setHandler(18, go);
    setHandler(37, row);
    setHandler(66, swim);
}

void registerLight() {
    setHandler(19, switchLightOn);
    setHandler(20, switchLightOff);
    setHandler(52, strikeMatch);
    setHandler(63, burn);
    setHandler(72, blowOutMatch);
}

void registerEvents() {
    setEvent(1, 1, thunderEvent);
    setEvent(2, 2, ratAttack);
    setEvent(3, 3, riddle);
    setEvent(8, 8, waspAttack);
    setEvent(15, 15, thief);
    setEvent(30, 35, voicesOrShark);
    // The width of a range sets how often an event comes up: 100 to 200 is 101 of the 500 draws,
    // against a single draw for the thief.
    setEvent(100, 200, cockyChatter);
    setEvent(300, 350, wandMischief);
}

}  // namespace

void registerCore() {
    registerMovement();
    registerLight();
    registerSaveRestore();
    registerEvents();
}

}  // namespace bm::core
