// The state of the game in play: the world's tables as the game changes
// them, and the counters and flags of the rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "world/records.hpp"

namespace bm::core {

extern std::array<world::Room, world::ROOM_COUNT + 1> rooms;
extern std::array<world::GameObject, world::OBJECT_COUNT> objects;
extern world::TextIndex textIndex;

extern int16_t currentRoom;
extern int16_t safeCombination;
extern bool describeRoom;
extern bool commandOk;
extern int16_t matchTurns;
extern int16_t dogCalmTurns;
extern int16_t hutWarnings;
extern bool underAttack;
extern bool darknessReported;
extern bool stopGame;
extern bool restartRequested;
extern uint8_t startupTextAttr;

// What the command line and the parser keep from one command to the next:
// the line F3 brings back, and the object "it" refers to. The parser names
// them as its own.
extern std::string lastLine;
extern std::string nounText;
extern int16_t objectNumber;

// Everything a new game starts afresh, after its world is loaded: a new safe
// combination, no line to recall, no object referred to, the first room
// described, no attack, no light, no calm dog. commandOk and hutWarnings
// carry over from the game before.
void resetForNewGame();

bool inBoatRoom();  // currentRoom is a boat room
// One of rooms 1..19, where the random drops, the wand's mischief and the frog send things.
int16_t randomNearRoom();

// Directly in the player's hands; what lies in a carried container is not.
bool inHand(int object);
// A living creature; false for a number that is no object.
bool isAlive(int object);

// The world as a whole, for save and restore.
world::WorldImage currentWorld();
void setWorld(const world::WorldImage& world);  // rooms and objects; the text index is kept

}  // namespace bm::core
