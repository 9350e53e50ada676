/*
 * Holds the tables and flags that the rest of the game reads and writes directly, with a few small
 * questions about them. A world enters through setWorld and leaves through currentWorld, both as
 * full copies. These copies carry only the tables: currentRoom and safeCombination travel in the
 * player's object record, which the caller fills before saving and reads after loading.
 */
#include "core/state.hpp"

#include "platform/platform.hpp"
#include "world/ids.hpp"
#include "world/room_sets.hpp"

namespace bm::core {

// One element more than there are rooms, so that room numbers from 1 index it directly.
std::array<world::Room, world::ROOM_COUNT + 1> rooms;
std::array<world::GameObject, world::OBJECT_COUNT> objects;
world::TextIndex textIndex;

int16_t currentRoom = world::room::FRONT_VERANDAH;
int16_t safeCombination = 0;
bool describeRoom = false;
bool commandOk = false;
int16_t matchTurns = 0;
int16_t dogCalmTurns = 0;
int16_t hutWarnings = 0;
bool underAttack = false;
bool darknessReported = false;
bool stopGame = false;
bool restartRequested = false;
uint8_t startupTextAttr = world::attr::GREY_ON_BLACK;

std::string lastLine;
std::string nounText;
int16_t objectNumber = 0;

void resetForNewGame() {
    constexpr int COMBINATIONS = 1000;  // the dial's 0..999
    safeCombination = static_cast<int16_t>(platform::random(COMBINATIONS));
    lastLine.clear();
    nounText.clear();
    objectNumber = 0;
    describeRoom = true;
    restartRequested = false;
    stopGame = false;
    darknessReported = false;
    underAttack = false;
    matchTurns = 0;
    dogCalmTurns = 0;
}

bool inBoatRoom() { return world::inBoatRooms(currentRoom); }

int16_t randomNearRoom() {
    constexpr int NEAR_ROOMS = 19;
    return static_cast<int16_t>(platform::random(NEAR_ROOMS) + 1);
}

// Indexes without a range check, so the caller must pass a valid object number; isAlive checks the
// number first.
bool inHand(int object) { return objects[object].location == world::LOC_CARRIED; }

bool isAlive(int object) { return object >= 0 && object < world::OBJECT_COUNT && objects[object].alive != 0; }

world::WorldImage currentWorld() {
    world::WorldImage world;
    world.rooms = rooms;
    world.objects = objects;
    world.textIndex = textIndex;
    return world;
}

void setWorld(const world::WorldImage& world) {
    rooms = world.rooms;
    objects = world.objects;
}

}  // namespace bm::core
