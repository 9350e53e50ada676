// --sound wav:FILE: every tone and silence rendered into a WAV file in the
// game's own time, which advances only through the platform's waits.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.hpp"

namespace bm::platform {

class WavSpeaker : public Speaker {
public:
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr int16_t AMPLITUDE = 8000;

    explicit WavSpeaker(std::string file) : file_(std::move(file)) {}
    // Writes the file if save() has not.
    ~WavSpeaker() override;
    WavSpeaker(const WavSpeaker&) = delete;
    WavSpeaker& operator=(const WavSpeaker&) = delete;

    void toneOn(int hz) override { hz_ = hz > 0 ? hz : 0; }
    void toneOff() override { hz_ = 0; }
    void advance(int ms) override;
    bool audible() const override { return true; }

    // Writes the rendering so far (22,050 Hz, mono, 16-bit); false when the
    // file cannot be written.
    bool save();

    const std::string& file() const { return file_; }
    const std::vector<int16_t>& samples() const { return samples_; }

private:
    std::string file_;
    std::vector<int16_t> samples_;
    long long elapsedMs_ = 0;
    double phase_ = 0;  // 0..1 within one period of the square wave
    int hz_ = 0;
    bool saved_ = false;
};

}  // namespace bm::platform
