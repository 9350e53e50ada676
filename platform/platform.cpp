/*
 * Passes the game's sound, waits, keyboard and seeding on to one installed back end and one
 * speaker, both held as plain pointers that this code never frees. A back end must be installed
 * first, since backend() throws without one, while the speaker starts out silent. Tone sequences
 * take their time through delay, and readKey presents the screen before it asks for a key.
 */
#include "platform/platform.hpp"

#include <chrono>
#include <random>

#include "platform/screen.hpp"

namespace bm::platform {
namespace {

class SilentSpeaker : public Speaker {
public:
    void toneOn(int) override {}
    void toneOff() override {}
};

SilentSpeaker silentSpeaker;
Backend* theBackend = nullptr;
Speaker* theSpeaker = &silentSpeaker;
bool fastMode = false;
bool bellFallback = true;

std::mt19937 generator;
std::optional<uint32_t> fixedSeed;
uint32_t reseeds = 0;

}  // namespace

uint32_t systemClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the upper half of the tick count into the lower, so that the cast to 32 bits does not
    // simply drop it.
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

void install(Backend& b) { theBackend = &b; }

Backend& backend() {
    if (theBackend == nullptr) throw std::logic_error("no platform back end installed");
    return *theBackend;
}

bool plainMode() { return theBackend != nullptr && theBackend->plain(); }

void installSpeaker(Speaker& s) { theSpeaker = &s; }
void installSilentSpeaker() { theSpeaker = &silentSpeaker; }
Speaker& speaker() { return *theSpeaker; }

void setFast(bool fast) { fastMode = fast; }

void setBellFallback(bool enabled) { bellFallback = enabled; }

void bellIfSilent() {
    if (bellFallback && !theSpeaker->audible()) backend().bell();
}

void toneOn(int hz) { theSpeaker->toneOn(hz); }
void toneOff() { theSpeaker->toneOff(); }

void delay(int ms) {
    if (ms <= 0) return;
    // The speaker's timeline and the screen move on in fast mode too; only the real wait is
    // skipped.
    theSpeaker->advance(ms);
    backend().present();
    if (!fastMode) backend().sleep(ms);
}

void playTones(std::initializer_list<Tone> tones) {
    bool sounding = false;
    for (const Tone& t : tones) {
        sounding = t.hz != 0;
        if (sounding) {
            toneOn(t.hz);
        } else {
            toneOff();
        }
        delay(t.ms);
    }
    if (sounding) toneOff();
}

void commandPrompt() { backend().commandPrompt(); }

bool keyWaiting() { return backend().keyWaiting(); }

int readKey() {
    backend().present();
    return backend().readKey();
}

void seedRandom(std::optional<uint32_t> seed) {
    fixedSeed = seed;
    reseeds = 0;
    generator.seed(seed ? *seed : backend().clockSeed());
}

void reseedRandom() {
    ++reseeds;
    // With a fixed seed of 5 the first reseed takes 6 and the second 7; the unsigned sum wraps on
    // overflow.
    generator.seed(fixedSeed ? *fixedSeed + reseeds : backend().clockSeed());
}

// The result is the upper half of a 32-bit draw times n: a draw of 0x80000000 with n = 6 gives 3,
// and even the largest draw stays below n.
int random(int n) {
    if (n <= 0) return 0;
    // Scaling rather than std::uniform_int_distribution keeps a seeded run
    // identical whichever standard library built it.
    return static_cast<int>((static_cast<uint64_t>(generator()) * static_cast<uint64_t>(n)) >> 32);
}

namespace {
RunEnder runEnder = nullptr;
}

void setRunEnder(RunEnder ender) { runEnder = ender; }

void endRun(int status, const std::string& message) {
    // Should the ender return, the throw below still keeps control from going back to the caller.
    if (runEnder != nullptr) runEnder(status, message);
    throw RunEnded(status, message);
}

std::string readPlainLine() {
    if (plainMode()) {
        std::optional<std::string> line = backend().readLine();
        if (!line) endRun(0);
        return *line;
    }
    std::string line;
    Screen& s = screen();
    for (;;) {
        int key = readKey();
        if (key == 0) {
            readKey();  // the scan code of an extended key: ignored here
            continue;
        }
        if (key == 13) return line;
        if (key == 8) {
            if (line.empty()) continue;
            line.pop_back();
            // Code 8 only moves the cursor, so a space blanks the glyph and a second 8 steps back
            // onto it.
            s.write(8);
            s.write(' ');
            s.write(8);
        } else if (key >= 32 && key != 127 && line.size() < 255) {
            line.push_back(static_cast<char>(key));
            s.write(static_cast<uint8_t>(key));
        }
    }
}

}  // namespace bm::platform
