// Fights and the death sequence.
#pragma once

namespace bm::game {

// The frog escapes to a random room 1..19, never into the player's hands.
void frogHopsAway();

// One exchange with a fighting creature (117, 118, 120 or 121) for the draw
// r = 0..13 of Random(14).
void fightExchange(int creature, int r);

void kill();
void stab();
void die();

}  // namespace bm::game
