// The machine the game runs on: the one interface between the game and a back
// end (terminal, plain text stream, headless test harness).
//
// The game never touches a terminal, a sound device or the clock directly. The
// 80 x 25 cell screen with its DOS text-window rules is our own code (screen.hpp)
// and is the same for every back end; a back end only presents it, supplies
// keys and lines, and makes the tones.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bm::platform {

// What a back end provides. One instance is installed for the run.
class Backend {
public:
    virtual ~Backend() = default;

    // Plain mode: the toolkit reads whole lines instead of keys and writes
    // pop-ups as plain lines (the plain-mode contract of the design).
    virtual bool plain() const { return false; }

    // Show the current grid (the terminal redraws what changed).
    virtual void present() {}

    // Keyboard. readKey returns one byte per call; an extended key arrives as
    // 0 followed, at the next call, by its PC scan code.
    virtual bool keyWaiting() = 0;
    virtual int readKey() = 0;

    // Plain mode only: one line of input converted to code page 437, without
    // its line end; nullopt at the end of input.
    virtual std::optional<std::string> readLine() { return std::nullopt; }

    // Plain mode only: the game echoes each line it reads after its prompt
    // (stdin is not a terminal, so nothing else shows what was typed).
    virtual bool echoInput() const { return false; }

    // Plain mode only: a code page 437 character of the text stream.
    virtual void textOut(uint8_t /*ch*/) {}

    // A run of characters, control characters included: the same as textOut
    // of each of them, in one call.
    virtual void textRun(std::string_view run) {
        for (char c : run)
            textOut(static_cast<uint8_t>(c));
    }

    // A line end, CR LF: the same as textOut of 13 and of 10.
    virtual void textLineEnd() {
        textOut(13);
        textOut(10);
    }

    // What the text stream holds back goes out now (the program is about to
    // end, or to say something on stderr).
    virtual void flush() {}

    // Wait ms milliseconds of real time (a headless back end or --fast only
    // advances its virtual clock).
    virtual void sleep(int ms) = 0;

    // A seed taken from the clock.
    virtual uint32_t clockSeed() = 0;

    // The terminal's own bell, for a beep when there is no sound device.
    virtual void bell() {}

    // The last step of every save: the file at `path` is whole, renamed into
    // place and flushed to this machine's disk. A back end whose disk does
    // not last by itself puts the file into lasting storage here. 0, or the
    // system error number that fails the save.
    virtual int savedFileStored(const std::string& /*path*/) { return 0; }

    // The game is about to read a new command and nothing of an earlier input
    // is still going on: a back end may switch between the screen and the
    // plain text stream here.
    virtual void commandPrompt() {}
};

// What makes the tones: an audio device, a WAV file, or nothing.
class Speaker {
public:
    virtual ~Speaker() = default;
    virtual void toneOn(int hz) = 0;
    virtual void toneOff() = 0;
    // The platform's waits pass through here so a rendering keeps the timeline.
    virtual void advance(int /*ms*/) {}
    // False when tones are silent: a beep then rings the terminal's bell instead.
    virtual bool audible() const { return false; }
};

// A seed from the system clock, for the back ends' clockSeed.
uint32_t systemClockSeed();

void install(Backend& backend);
Backend& backend();
bool plainMode();

void installSpeaker(Speaker& speaker);  // default: silent
void installSilentSpeaker();

// --sound off: no tones and no terminal bell either.
void setBellFallback(bool enabled);

// Rings the terminal's bell when the tones cannot be heard (and sound is not off).
void bellIfSilent();
Speaker& speaker();

// --fast: waits, tones and pop-up timers take no real time.
void setFast(bool fast);

// Speaker and delay as the game sees them.
void toneOn(int hz);
void toneOff();
void delay(int ms);

// One step of a tone sequence: the speaker at hz for ms milliseconds, or with
// hz 0 switched off (for ms milliseconds).
struct Tone {
    int hz;
    int ms;
};
inline constexpr Tone SILENCE{0, 0};

// Plays the steps one after another, the pitch changing directly from tone to
// tone, and leaves the speaker off. Keys typed meanwhile stay waiting.
void playTones(std::initializer_list<Tone> tones);

// The back end's commandPrompt, as the game calls it.
void commandPrompt();

// Keyboard as the game sees it.
bool keyWaiting();
int readKey();

// The PC's scan codes of the extended keys the game knows, as readKey gives
// them after the 0.
namespace scan {
inline constexpr uint8_t ALT_I = 23, F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66,
                         F9 = 67, F10 = 68, HOME = 71, UP = 72, PGUP = 73, LEFT = 75, RIGHT = 77, END = 79,
                         DOWN = 80, PGDN = 81, INS = 82, DEL = 83, CTRL_END = 117, CTRL_HOME = 119;
}

// The run's one random generator. seedRandom(nullopt) seeds from the clock;
// with a fixed seed N every later reseed takes N + the number of reseeds so far.
void seedRandom(std::optional<uint32_t> seed);
void reseedRandom();
int random(int n);  // 0 .. n-1

// Ending the run goes through the platform: it throws RunEnded, which main()
// (or a test harness) catches after unwinding the game.
struct RunEnded : std::runtime_error {
    RunEnded(int exitStatus, const std::string& message) : std::runtime_error(message), status(exitStatus) {}
    int status;
};
[[noreturn]] void endRun(int status, const std::string& message = {});

// A program whose stack holds nothing that must be taken down may end the
// process where the run ends instead (the ender must not return). Without
// one, endRun throws.
using RunEnder = void (*)(int status, const std::string& message);
void setRunEnder(RunEnder ender);

// The plain line input of the keyboard (title screen, riddle): printable keys
// echoed at the cursor, Backspace erases but not past the start, Enter ends
// the line, other keys ignored, at most 255 characters. In plain mode one
// line of input; at its end the run ends with status 0.
std::string readPlainLine();

}  // namespace bm::platform
