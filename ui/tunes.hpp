// The note player and the old radio's tune.
#pragma once

#include <array>

namespace bm::ui {

extern std::array<double, 13> semitoneFactor;  // [1..12]
extern std::array<double, 9> octaveBase;       // [0..8]

void initSound();
int noteFrequency(int octave, int note);
void playNote(int octave, int note, int ms);
void playJollyTune();
void turnOnRadio();

// Enters turnOnRadio as the handler of verb 102.
void registerTunes();

}  // namespace bm::ui
