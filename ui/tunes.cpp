// The note player and the old radio's three-voice arpeggio of the jolly tune.
#include "ui/tunes.hpp"

#include <cmath>
#include <cstdint>

#include "core/turn_loop.hpp"
#include "core/world.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::ui {

// Both tables are zero until initSound fills them, and until then noteFrequency returns 0 for any
// note. Element 0 here stays unused, as notes count from 1.
std::array<double, 13> semitoneFactor{};
std::array<double, 9> octaveBase{};

namespace {

constexpr int RADIO = core::obj::RADIO;
constexpr int TURN_ON_RADIO = 102;
// Length of one note, not of a step: three voices make a step 270 ms, and the 96 steps about 26
// seconds.
constexpr int NOTE_MS = 90;

// A note of the tune: note 1..12 from C to B, octave 0..8; note 0 is a rest.
struct Note {
    uint8_t note;
    uint8_t octave;
};
using Step = std::array<Note, 3>;  // melody, middle voice, bass

constexpr Note R{0, 0};
constexpr Note A3{10, 3}, AS3{11, 3};
// The octave numbers are indexes into octaveBase. Octave 4 starts at 32.7032 * 16 = 523.25 Hz, so
// A4 sounds at 880 Hz.
constexpr Note C4{1, 4}, D4{3, 4}, E4{5, 4}, F4{6, 4}, G4{8, 4}, A4{10, 4}, AS4{11, 4};
constexpr Note C5{1, 5}, D5{3, 5};

// clang-format off
constexpr std::array<Step, 96> jollyTune{{
    {F4, F4, C4},  {F4, F4, C4},  {A4, F4, C4},  {A4, F4, C4},  {R, R, R},     {R, R, R},     {A4, F4, C4},  {A4, R, C4},
    {A4, F4, C4},  {R, R, R},     {G4, F4, AS3}, {R, R, R},     {A4, F4, C4},  {R, F4, R},    {AS4, F4, D4}, {AS4, F4, D4},
    {AS4, F4, D4}, {AS4, F4, D4}, {AS4, F4, D4}, {AS4, F4, D4}, {A4, F4, C4},  {A4, F4, C4},  {A4, F4, C4},  {A4, F4, C4},
    {A4, F4, C4},  {A4, F4, C4},  {G4, E4, C4},  {G4, E4, C4},  {R, R, R},     {R, R, R},     {G4, E4, C4},  {G4, E4, C4},
    {G4, E4, C4},  {R, R, R},     {F4, F4, D4},  {R, R, R},     {G4, E4, C4},  {R, R, R},     {A4, F4, C4},  {A4, F4, C4},
    {A4, F4, C4},  {A4, F4, C4},  {A4, F4, C4},  {A4, F4, C4},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},
    {F4, F4, F4},  {F4, F4, F4},  {A4, F4, C4},  {A4, F4, C4},  {R, R, R},     {R, R, R},     {A4, F4, C4},  {A4, F4, C4},
    {A4, F4, C4},  {R, R, R},     {G4, G4, C4},  {R, R, R},     {A4, F4, C4},  {R, R, R},     {AS4, F4, D4}, {AS4, F4, D4},
    {AS4, F4, D4}, {AS4, F4, D4}, {AS4, F4, D4}, {AS4, F4, D4}, {D5, AS4, F4}, {D5, AS4, F4}, {D5, AS4, F4}, {D5, AS4, F4},
    {D5, AS4, F4}, {D5, AS4, F4}, {C5, AS4, E4}, {R, R, R},     {D5, AS4, E4}, {R, R, R},     {C5, AS4, E4}, {R, R, R},
    {AS4, E4, D4}, {AS4, E4, D4}, {R, R, R},     {R, R, R},     {G4, E4, AS3}, {G4, E4, AS3}, {F4, C4, A3},  {F4, C4, A3},
    {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},  {F4, C4, A3},
}};
// clang-format on

static_assert(sizeof(jollyTune) == 576, "two bytes a note, three notes a step, 96 steps");

}  // namespace

void initSound() {
    semitoneFactor[1] = 1.0;
    // Each semitone is the one before times the twelfth root of two, so note 10 has the factor
    // 1.6818.
    for (std::size_t k = 2; k <= 12; ++k)
        semitoneFactor[k] = semitoneFactor[k - 1] * 1.0594630944;
    octaveBase[0] = 32.7031956600;
    for (std::size_t o = 1; o <= 8; ++o)
        octaveBase[o] = octaveBase[o - 1] * 2;
    platform::toneOff();
}

int noteFrequency(int octave, int note) {
    // Must come before the tables are indexed; a rest or a note out of range has frequency 0.
    if (note < 1 || note > 12 || octave < 0 || octave > 8) return 0;
    return static_cast<int>(std::lround(semitoneFactor[static_cast<std::size_t>(note)] *
                                        octaveBase[static_cast<std::size_t>(octave)]));
}

void playNote(int octave, int note, int ms) {
    if (note == 0) {
        // A rest takes as long as a note, which keeps the beat.
        platform::toneOff();
    } else {
        platform::toneOn(noteFrequency(octave, note));
    }
    platform::delay(ms);
    platform::toneOff();
}

void playJollyTune() {
    writeLine("FOR YOU'RE A JOLLY GOOD FELLOW!");
    for (const Step& step : jollyTune) {
        // The speaker holds one tone at a time, so the voices of a step follow one another from
        // melody to bass. The call returns only when the whole tune has been played.
        for (const Note& n : step)
            playNote(n.octave, n.note, NOTE_MS);
    }
}

void turnOnRadio() {
    // What counts is that the radio's location equals the current room. The closing message comes
    // after the tune, since playJollyTune blocks.
    if (core::objects[RADIO].location == core::currentRoom) {
        playJollyTune();
        writeLine("The old radio plays this jolly tune, grinds to a halt and switches itself off!");
    } else {
        writeLine("There is no radio here!");
    }
}

void registerTunes() { core::setHandler(TURN_ON_RADIO, turnOnRadio); }

}  // namespace bm::ui
