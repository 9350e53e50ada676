#include "platform/sound/audio_speaker.hpp"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace bm::platform {
namespace {

// The sound library is opened only when a speaker is made, so a run without
// one (--sound off or wav:FILE) starts without loading it and the dozens of
// libraries it needs. Without it the speaker stays silent.
struct Sdl {
    decltype(&SDL_LogSetOutputFunction) logSetOutputFunction;
    decltype(&SDL_SetHint) setHint;
    decltype(&SDL_InitSubSystem) initSubSystem;
    decltype(&SDL_QuitSubSystem) quitSubSystem;
    decltype(&SDL_OpenAudioDevice) openAudioDevice;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice;
};

template <typename F>
bool resolve(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(dlsym(library, name));
    return f != nullptr;
}

// The library stays open for the rest of the run once it has been found.
const Sdl* sdl() {
    static const std::optional<Sdl> loaded = []() -> std::optional<Sdl> {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return std::nullopt;
        Sdl s{};
        if (resolve(library, "SDL_LogSetOutputFunction", s.logSetOutputFunction) &&
            resolve(library, "SDL_SetHint", s.setHint) &&
            resolve(library, "SDL_InitSubSystem", s.initSubSystem) &&
            resolve(library, "SDL_QuitSubSystem", s.quitSubSystem) &&
            resolve(library, "SDL_OpenAudioDevice", s.openAudioDevice) &&
            resolve(library, "SDL_PauseAudioDevice", s.pauseAudioDevice) &&
            resolve(library, "SDL_CloseAudioDevice", s.closeAudioDevice)) {
            return s;
        }
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

constexpr int16_t AMPLITUDE = 3000;

void fillCallback(void* speaker, Uint8* stream, int bytes) {
    static_cast<AudioSpeaker*>(speaker)->fill(reinterpret_cast<int16_t*>(stream), bytes / 2);
}

void discardLog(void*, int, SDL_LogPriority, const char*) {}

// The sound libraries may complain on stderr about missing devices; the
// terminal belongs to the game, so their words go nowhere while we open one.
class QuietStderr {
public:
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

}  // namespace

AudioSpeaker::AudioSpeaker() {
    QuietStderr quiet;
    const Sdl* lib = sdl();
    if (lib == nullptr) return;
    lib->logSetOutputFunction(discardLog, nullptr);
    lib->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (lib->initSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 12 ms, so a 15 ms beep is heard
    wanted.callback = fillCallback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = lib->openAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        lib->quitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = got.freq;
    lib->pauseAudioDevice(device_, 0);
}

AudioSpeaker::~AudioSpeaker() {
    if (device_ == 0) return;
    sdl()->closeAudioDevice(device_);
    sdl()->quitSubSystem(SDL_INIT_AUDIO);
}

void AudioSpeaker::fill(int16_t* samples, int count) {
    const int hz = hz_;
    const double step = sampleRate_ > 0 ? static_cast<double>(hz) / sampleRate_ : 0;
    for (int i = 0; i < count; ++i) {
        if (hz == 0) {
            samples[i] = 0;
            continue;
        }
        samples[i] = phase_ < 0.5 ? AMPLITUDE : static_cast<int16_t>(-AMPLITUDE);
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
    }
}

}  // namespace bm::platform
