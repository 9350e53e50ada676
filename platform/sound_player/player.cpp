// brindlemoor-sound: plays the game's tones on the sound card.
//
// The game starts it with one socket as its standard input and output. It
// answers one byte, '1' when it opened a sound device (the tones will be
// heard) or '0' when it could not, then plays a square wave at the pitch of
// each message it reads (an int32_t in Hz, 0 for silence) until its input
// ends.
#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int16_t AMPLITUDE = 3000;

// The square wave: the pitch is set from the main thread, the samples are
// made on the audio thread.
struct SquareWave {
    std::atomic<int> hz{0};
    int sampleRate = 0;
    double phase = 0;  // touched only by the audio thread

    void fill(int16_t* samples, int count) {
        const int now = hz;
        const double step = sampleRate > 0 ? static_cast<double>(now) / sampleRate : 0;
        for (int i = 0; i < count; ++i) {
            if (now == 0) {
                samples[i] = 0;
                continue;
            }
            samples[i] = phase < 0.5 ? AMPLITUDE : static_cast<int16_t>(-AMPLITUDE);
            phase += step;
            if (phase >= 1) phase -= 1;
        }
    }
};

void fillCallback(void* wave, Uint8* stream, int bytes) {
    static_cast<SquareWave*>(wave)->fill(reinterpret_cast<int16_t*>(stream), bytes / 2);
}

void discardLog(void*, int, SDL_LogPriority, const char*) {}

// The default sound device, already playing the wave; 0 when there is none.
SDL_AudioDeviceID openDevice(SquareWave& wave) {
    SDL_LogSetOutputFunction(discardLog, nullptr);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 12 ms, so a 15 ms beep is heard
    wanted.callback = fillCallback;
    wanted.userdata = &wave;
    SDL_AudioSpec got{};
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    wave.sampleRate = got.freq;
    SDL_PauseAudioDevice(device, 0);
    return device;
}

bool answer(bool audible) {
    const char byte = audible ? '1' : '0';
    return write(STDOUT_FILENO, &byte, 1) == 1;
}

// The game waits between its changes of pitch, so each is played as it comes.
void playUntilInputEnds(SquareWave& wave) {
    for (;;) {
        int32_t hz = 0;
        const ssize_t n = read(STDIN_FILENO, &hz, sizeof hz);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        if (n == sizeof hz) wave.hz = hz > 0 ? hz : 0;
    }
}

}  // namespace

int main() {
    // Keys such as Ctrl-C signal every process on the game's terminal: the game
    // decides what they mean, and when it ends, so does this program's input.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGQUIT, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);

    SquareWave wave;
    const SDL_AudioDeviceID device = openDevice(wave);
    if (answer(device != 0) && device != 0) playUntilInputEnds(wave);
    if (device != 0) {
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return 0;
}
