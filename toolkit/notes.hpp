// The note player: notes 1..12 of octaves 0..8 on the speaker.
#pragma once

#include <array>

namespace bm::toolkit {

extern std::array<double, 13> semitoneFactor;  // [1..12]
extern std::array<double, 9> octaveBase;       // [0..8]

void initSound();
int noteFrequency(int octave, int note);
void playNote(int octave, int note, int ms);

}  // namespace bm::toolkit
