// The speaker's tones on the sound card: a square wave at the current
// frequency, played by brindlemoor-sound, the small program beside the game
// (the game itself is linked statically and cannot load the sound library).
// Without that program, or without a sound device, the speaker stays silent
// and says so.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/platform.hpp"

namespace bm::platform {

class AudioSpeaker : public Speaker {
public:
    AudioSpeaker();  // with the player beside the running program
    explicit AudioSpeaker(const std::string& player);
    ~AudioSpeaker() override;
    AudioSpeaker(const AudioSpeaker&) = delete;
    AudioSpeaker& operator=(const AudioSpeaker&) = delete;

    void toneOn(int hz) override { send(hz > 0 ? hz : 0); }
    void toneOff() override { send(0); }
    bool audible() const override { return socket_ >= 0; }

private:
    void send(int32_t hz);
    void stop(int graceMs);

    int socket_ = -1;  // to the player, while it plays
    pid_t player_ = -1;
};

}  // namespace bm::platform
