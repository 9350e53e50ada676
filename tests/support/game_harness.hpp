// GameHarness: a whole game in the test process, for every subsystem's tests.
//
// What a harness is:
// - The headless back end in plain mode (text stream as --plain prints it,
//   lines instead of keys), --fast (waits only advance the virtual clock),
//   the random generator seeded with `seed`, random events off (turn them on
//   with events(true)).
// - Every subsystem's handlers and keys registered (core, actions, responses,
//   help keys, tunes), the run started and one game started: the title screen
//   has been passed and its output discarded.
// - The blank world, written as gamefile.dat / gametext.dat into a fresh
//   temporary directory (the game directory, also where savegame.dat goes;
//   removed again by the destructor):
//     rooms 1..55: named "Room N", lit, no exits, no switch, not visited;
//       the description block of room N is "Room N description."
//     objects 1..150: empty names, at LOC_GONE, everything else 0; the
//       description block of object n is "Object n description."
//     object 0 (the player): in room 1, weight 999; the player is in room 1
//     text entry k (1..50) is the block "Text k."
//   Or a world of your own: GameHarness(dir, seed) copies gamefile.dat and
//   gametext.dat from dir (e.g. the game's own world in BM_BINARY_DIR).
// - Change the world through room(n), object(n) and place(n, name, location).
//   place() sets only the name and the location (set `listed`, `open`, etc.
//   yourself on the returned object) and rebuilds the vocabulary, so the name
//   can be typed at once. After changing a name by hand call rebuildVocabulary().
//
// Driving it:
// - command(line): one command exactly as typed at the prompt: the command
//   line editor (normalisation, bad-language check), parseVerb and the
//   dispatch with its under-attack filter; no timers, no event, no room
//   description. Returns what the command printed after the editor's own
//   prompt line (code page 437, CRs removed). `replies` are the lines the
//   command will read afterwards (a yes/no answer, the reply to "Take what?",
//   the riddle): they are queued behind `line`. Lines still queued from
//   before are read first, so queue nothing else by hand before a command.
// - play(lines): whole turns of the turn loop (status window, timers, event
//   draw, room description, prompt, command) until the lines run out; a
//   restart plays the title screen (it reads one of the lines) and goes on
//   with a new game. Returns everything printed, prompts included.
// - tones(): every speaker step since the harness started (or clearTones()),
//   as "on 440", "wait 200", "off": the harness's speaker records them. Waits
//   without a tone (pauses, pop-up timers) show as "wait N" too.
// - runEnded(): the exit status when the last command() or play() ended the
//   run (quit; play() always ends this way, through the end of the lines).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "platform/headless/headless.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {

// A speaker that writes down what it is asked to do.
class ToneRecorder : public platform::Speaker {
public:
    void toneOn(int hz) override { steps.push_back("on " + std::to_string(hz)); }
    void toneOff() override { steps.push_back("off"); }
    void advance(int ms) override { steps.push_back("wait " + std::to_string(ms)); }
    std::vector<std::string> steps;
};

class GameHarness {
public:
    explicit GameHarness(uint32_t seed = 1);
    GameHarness(const std::filesystem::path& worldDir, uint32_t seed);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    world::Room& room(int n);
    world::GameObject& object(int n);
    world::GameObject& place(int n, std::string name, int16_t location);
    void rebuildVocabulary();

    void events(bool on);

    std::string command(const std::string& line, const std::vector<std::string>& replies = {});
    std::string play(const std::vector<std::string>& lines);

    std::optional<int> runEnded() const { return ended_; }
    platform::HeadlessBackend& backend() { return backend_; }
    const std::vector<std::string>& tones() const { return speaker_.steps; }
    void clearTones() { speaker_.steps.clear(); }
    const std::filesystem::path& directory() const { return dir_; }

    // The blank world's image and text file, for tests that write their own files.
    static world::WorldImage blankWorld();
    static std::string blankText();
    // Line numbers of the blank world's blocks.
    static int32_t roomTextLine(int room);
    static int32_t entryTextLine(int k);
    static int32_t objectTextLine(int object);

private:
    void startUp(uint32_t seed);

    platform::HeadlessBackend backend_{true};
    ToneRecorder speaker_;
    std::filesystem::path dir_;
    std::optional<int> ended_;
};

}  // namespace bm::testing
