/*
 * Turns an octave and a note number into a frequency and sounds it for a given time; initSound()
 * has to run first, because the tables it fills start as zeros.
 */
#include "toolkit/notes.hpp"

#include <cmath>
#include <cstdint>

#include "platform/platform.hpp"

namespace bm::toolkit {

std::array<double, 13> semitoneFactor{};
std::array<double, 9> octaveBase{};

void initSound() {
    semitoneFactor[1] = 1.0;
    for (std::size_t k = 2; k <= 12; ++k)
        semitoneFactor[k] = semitoneFactor[k - 1] * 1.0594630944;
    octaveBase[0] = 32.7031956600;
    for (std::size_t o = 1; o <= 8; ++o)
        octaveBase[o] = octaveBase[o - 1] * 2;
    platform::toneOff();
}

int noteFrequency(int octave, int note) {
    if (note < 1 || note > 12 || octave < 0 || octave > 8) return 0;
    // Octave 3, note 10 is 261.63 Hz raised by nine semitones, which rounds to 440.
    return static_cast<int>(std::lround(semitoneFactor[static_cast<std::size_t>(note)] *
                                        octaveBase[static_cast<std::size_t>(octave)]));
}

void playNote(int octave, int note, int ms) {
    // Note 0 is a rest: silence that still lasts ms.
    if (note == 0) {
        platform::toneOff();
    } else {
        platform::toneOn(noteFrequency(octave, note));
    }
    platform::delay(ms);
    platform::toneOff();
}

}  // namespace bm::toolkit
