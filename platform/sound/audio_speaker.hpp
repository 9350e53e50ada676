// The speaker's tones on the sound card: a square wave at the current
// frequency, played by brindlemoor-sound, the small program installed with the
// game (the game itself is linked statically and cannot load the sound library).
// Without that program, or without a sound device, the speaker stays silent
// and says so. The player starts in the background: the game does not wait
// for it to open its device, and one that never answers is taken for silent.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "platform/platform.hpp"

namespace bm::platform {

class AudioSpeaker : public Speaker {
public:
    AudioSpeaker();  // with the player installed with the running program
    explicit AudioSpeaker(const std::string& player);
    ~AudioSpeaker() override;
    AudioSpeaker(const AudioSpeaker&) = delete;
    AudioSpeaker& operator=(const AudioSpeaker&) = delete;

    void toneOn(int hz) override { send(hz > 0 ? hz : 0); }
    void toneOff() override { send(0); }
    // Waits for the player's answer, at most until it is overdue.
    bool audible() const override;

private:
    void send(int32_t hz);
    // audible() is const to the game, but finding the player silent stops it.
    void stop(int graceMs) const;
    void takeAnswer(int waitMs) const;

    mutable int socket_ = -1;  // to the player, while it plays
    mutable pid_t player_ = -1;
    mutable bool answered_ = false;
    bool sent_ = false;  // a pitch went to the player
    std::chrono::steady_clock::time_point answerDue_;
};

}  // namespace bm::platform
