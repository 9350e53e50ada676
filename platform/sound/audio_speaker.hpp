// The speaker's tones on the sound card: a square wave at the current
// frequency. Without a sound device it stays silent and says so.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/platform.hpp"

namespace bm::platform {

class AudioSpeaker : public Speaker {
public:
    AudioSpeaker();
    ~AudioSpeaker() override;
    AudioSpeaker(const AudioSpeaker&) = delete;
    AudioSpeaker& operator=(const AudioSpeaker&) = delete;

    void toneOn(int hz) override { hz_ = hz > 0 ? hz : 0; }
    void toneOff() override { hz_ = 0; }
    bool audible() const override { return device_ != 0; }

    // Fills an audio buffer of 16-bit samples (called on the audio thread).
    void fill(int16_t* samples, int count);

private:
    uint32_t device_ = 0;
    int sampleRate_ = 0;
    std::atomic<int> hz_{0};
    double phase_ = 0;  // touched only by the audio thread
};

}  // namespace bm::platform
