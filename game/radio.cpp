// The old radio and its three-voice arpeggio of the jolly tune.
#include "game/radio.hpp"

#include <array>
#include <cstdint>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "toolkit/notes.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"

namespace bm::game {

namespace {

// Applies to one voice, not to a whole step: three notes make a step of 270 ms, and 96 steps last
// about 26 seconds.
constexpr int NOTE_MS = 90;

// A note of the tune: note 1..12 from C to B, octave 0..8; note 0 is a rest.
struct Note {
    // The note comes first here, while playNote takes the octave first. Both are small integers,
    // so the compiler would not notice a swap.
    uint8_t note;
    uint8_t octave;
};
using Step = std::array<Note, 3>;  // melody, middle voice, bass

// Notes count in semitones from C at 1, so a sharp is one more than its natural: A is 10 and AS is
// 11. R has note 0, which marks a rest.
constexpr Note R{0, 0};
constexpr Note A3{10, 3}, AS3{11, 3};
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

// Plays the three voices of a step one after another, melody first, which gives the broken chord.
// A long note is written as repeated steps: the opening chord fills two. Rests go through playNote
// as well.
void playJollyTune() {
    toolkit::writeLine("FOR YOU'RE A JOLLY GOOD FELLOW!");
    for (const Step& step : jollyTune) {
        for (const Note& n : step)
            toolkit::playNote(n.octave, n.note, NOTE_MS);
    }
}

// The tune is played before the closing line is written, so the radio falls silent on screen only
// after the last note.
void turnOnRadio() {
    if (core::objects[world::obj::RADIO].location == core::currentRoom) {
        playJollyTune();
        toolkit::writeLine("The old radio plays this jolly tune, grinds to a halt and switches itself off!");
    } else {
        toolkit::writeLine("There is no radio here!");
    }
}

void registerTunes() { core::setHandlers({{world::verb::TURN_ON_RADIO, turnOnRadio}}); }

}  // namespace bm::game
