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

template <int direction>
void step() {
    goDirection(direction);
}

void registerMovement() {
    core::setHandler(world::NORTH, step<world::NORTH>);
    core::setHandler(world::NORTHEAST, step<world::NORTHEAST>);
    core::setHandler(world::EAST, step<world::EAST>);
    core::setHandler(world::SOUTHEAST, step<world::SOUTHEAST>);
    core::setHandler(world::SOUTH, step<world::SOUTH>);
    core::setHandler(world::SOUTHWEST, step<world::SOUTHWEST>);
    core::setHandler(world::WEST, step<world::WEST>);
    core::setHandler(world::NORTHWEST, step<world::NORTHWEST>);
    core::setHandler(world::UP, step<world::UP>);
    core::setHandler(world::DOWN, step<world::DOWN>);
    core::setHandler(11, enter);
    core::setHandler(12, leave);
    core::setHandler(18, go);
    core::setHandler(37, row);
    core::setHandler(66, swim);
}

void registerLight() {
    core::setHandler(19, switchLightOn);
    core::setHandler(20, switchLightOff);
    core::setHandler(52, strikeMatch);
    core::setHandler(63, burn);
    core::setHandler(72, blowOutMatch);
}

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
