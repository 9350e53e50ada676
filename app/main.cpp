// brindlemoor: reads the options, sets up the machine the game runs on and
// runs games until the player quits.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/devices.hpp"
#include "app/options.hpp"
#include "app/places.hpp"
#include "core/data_files.hpp"
#include "core/save_folder.hpp"
#include "game/register.hpp"
#include "game/turn_loop.hpp"
#include "platform/plain/plain.hpp"
#include "platform/platform.hpp"
#include "platform/sound/wav_speaker.hpp"
#include "world/records.hpp"

namespace {

using namespace bm;

// What was set up for the run, taken down in reverse order on the way out.
struct Machine {
    std::unique_ptr<platform::Backend> backend;
    std::unique_ptr<platform::Speaker> speaker;
    platform::WavSpeaker* wav = nullptr;

    // The terminal back as it was, what was printed out, the rendering on
    // disk and the sound player ended, before anything is said on stderr.
    void shutDown() {
        app::restoreTerminal();
        if (backend != nullptr) backend->flush();
        std::fflush(stdout);
        if (wav != nullptr && !wav->save()) {
            std::fprintf(stderr, "brindlemoor: cannot write %s\n", wav->file().c_str());
        }
        wav = nullptr;
        platform::installSilentSpeaker();
        speaker.reset();
    }
};

Machine* theMachine = nullptr;

// The run ends where it stands: all that needs taking down is the machine,
// and unwinding the game's stack would only page in the unwind tables, a
// tenth of the program's memory.
[[noreturn]] void endHere(int status, const std::string& message) {
    theMachine->shutDown();
    if (!message.empty()) std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(status);
}

void setUpBackend(Machine& m, const app::Options& o) {
    if (o.plain) {
        m.backend = std::make_unique<platform::PlainBackend>();
    } else {
        m.backend = app::openTerminal();
    }
    platform::install(*m.backend);
}

void setUpSpeaker(Machine& m, const app::Options& o) {
    if (o.sound == app::Sound::OFF) {
        platform::setBellFallback(false);
        return;
    }
    if (o.sound == app::Sound::WAV) {
        auto wav = std::make_unique<platform::WavSpeaker>(o.wavFile);
        m.wav = wav.get();
        m.speaker = std::move(wav);
    } else {
        m.speaker = app::openSoundDevice();
    }
    if (m.speaker != nullptr) platform::installSpeaker(*m.speaker);
}

int play(const app::Options& o, const app::Places& places) {
    Machine m;
    theMachine = &m;
    platform::setRunEnder(endHere);
    try {
        core::setGameDirectory(places.data);
        core::setSaveFolder(places.save);
        setUpBackend(m, o);
        setUpSpeaker(m, o);
        platform::setFast(o.fast);
        platform::seedRandom(o.seed);
        game::setEventsEnabled(o.events);
        game::registerSubsystems();
        game::startRun();
        game::runGames();
    } catch (const std::exception& e) {
        m.shutDown();
        std::fprintf(stderr, "brindlemoor: %s\n", e.what());
        return 1;
    } catch (...) {
        m.shutDown();
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options;
    if (std::optional<int> status = app::parseOptions(argc, argv, options)) return *status;
    const std::variant<app::Places, std::string> places = app::findPlaces(app::surroundings(options.dir));
    if (const std::string* tried = std::get_if<std::string>(&places)) {
        std::fprintf(stderr, "%s\n", tried->c_str());
        return 2;
    }
    return play(options, std::get<app::Places>(places));
}
