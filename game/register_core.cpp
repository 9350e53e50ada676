/*
 * Binds the movement and light verbs to their handlers and the random events to the draws that set
 * them off, then lets the save code enter its own verbs and keys. During play the turn loop finds
 * a handler by verb number and an event by the number drawn.
 */
#include "core/dispatch.hpp"
#include "game/events.hpp"
#include "game/light.hpp"
#include "game/movement.hpp"
#include "game/save_restore.hpp"
#include "game/turn_loop.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {

namespace {

// Handlers take no arguments, so each direction becomes a function of its own: step<world::NORTH>
// calls goDirection(world::NORTH).
template <int direction>
void step() {
    goDirection(direction);
}

void registerMovement() {
    namespace verb = world::verb;
    core::setHandlers({
        {verb::GO_NORTH, step<world::NORTH>},
        {verb::GO_NORTHEAST, step<world::NORTHEAST>},
        {verb::GO_EAST, step<world::EAST>},
        {verb::GO_SOUTHEAST, step<world::SOUTHEAST>},
        {verb::GO_SOUTH, step<world::SOUTH>},
        {verb::GO_SOUTHWEST, step<world::SOUTHWEST>},
        {verb::GO_WEST, step<world::WEST>},
        {verb::GO_NORTHWEST, step<world::NORTHWEST>},
        {verb::GO_UP, step<world::UP>},
        {verb::GO_DOWN, step<world::DOWN>},
        {verb::ENTER, enter},
        {verb::EXIT, leave},
        {verb::GO, go},
        {verb::ROW, row},
        {verb::SWIM, swim},
    });
}

void registerLight() {
    namespace verb = world::verb;
    core::setHandlers({
        {verb::SWITCH_LIGHT_ON, switchLightOn},
        {verb::SWITCH_LIGHT_OFF, switchLightOff},
        {verb::STRIKE, strikeMatch},
        {verb::BURN, burn},
        {verb::EXTINGUISH, blowOutMatch},
    });
}

// Both ends of a range count: 1 to 1 is a single draw, 30 to 35 is six and 100 to 200 is 101.
void registerEvents() {
    core::setEvent(1, 1, thunderEvent);
    core::setEvent(2, 2, ratAttack);
    core::setEvent(3, 3, riddle);
    core::setEvent(8, 8, waspAttack);
    core::setEvent(15, 15, thief);
    core::setEvent(30, 35, voicesOrShark);
    core::setEvent(100, 200, cockyChatter);
    core::setEvent(300, 350, wandMischief);
}

}  // namespace

void registerCore() {
    registerMovement();
    registerLight();
    registerSaveRestore();
    registerEvents();
}

}  // namespace bm::game
