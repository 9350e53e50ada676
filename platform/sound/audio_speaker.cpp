#include "platform/sound/audio_speaker.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

namespace bm::platform {
namespace {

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
    SDL_LogSetOutputFunction(discardLog, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 12 ms, so a 15 ms beep is heard
    wanted.callback = fillCallback;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    sampleRate_ = got.freq;
    SDL_PauseAudioDevice(device_, 0);
}

AudioSpeaker::~AudioSpeaker() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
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
