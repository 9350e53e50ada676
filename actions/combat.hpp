// Fights, the death sequence, and the speaker tones they share with the
// other answers.
#pragma once

#include <initializer_list>

namespace bm::actions {

struct Tone {
    int hz;
    int ms;
};

// Plays the tones one after another without a gap and silences the speaker
// after the last. Typed-ahead keys stay waiting.
void playTones(std::initializer_list<Tone> tones);

// The frog escapes to a random room 1..19, never into the player's hands.
void frogHopsAway();

// One exchange with a fighting creature (117, 118, 120 or 121) for the draw
// r = 0..13 of Random(14).
void fightExchange(int creature, int r);

void kill();
void stab();
void die();

}  // namespace bm::actions
