/*
 * Renders the speaker's square wave into memory as game time passes and writes it out as one WAV
 * file. Setting a pitch adds no samples: advance() appends those now due at the pitch in force, so
 * a pitch replaced before the next advance() leaves no trace. save() writes header and samples
 * together, and the destructor calls it if nothing else has.
 */
#include "platform/sound/wav_speaker.hpp"

#include <cstdio>
#include <string>

namespace bm::platform {
namespace {

// Lowest byte first, whatever the host's own order: 22050 (0x5622) in four bytes is 22 56 00 00.
void putLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string wavHeader(uint32_t sampleCount) {
    constexpr uint32_t bytesPerSample = 2;
    const uint32_t dataBytes = sampleCount * bytesPerSample;
    std::string h = "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data heading, then
    // the samples.
    putLittleEndian(h, 36 + dataBytes, 4);
    h += "WAVEfmt ";
    putLittleEndian(h, 16, 4);  // size of the format chunk
    putLittleEndian(h, 1, 2);   // PCM
    putLittleEndian(h, 1, 2);   // mono
    putLittleEndian(h, WavSpeaker::SAMPLE_RATE, 4);
    putLittleEndian(h, WavSpeaker::SAMPLE_RATE * bytesPerSample, 4);
    putLittleEndian(h, bytesPerSample, 2);
    putLittleEndian(h, 16, 2);  // bits per sample
    h += "data";
    putLittleEndian(h, dataBytes, 4);
    return h;
}

}  // namespace

WavSpeaker::~WavSpeaker() {
    if (!saved_) save();
}

void WavSpeaker::advance(int ms) {
    if (ms <= 0) return;
    // Twenty calls of 1 ms end at 441 samples, where 22 per call would make 440.
    elapsedMs_ += ms;
    // Counting from the start of the run keeps rounding from drifting.
    const auto target = static_cast<size_t>(elapsedMs_ * SAMPLE_RATE / 1000);
    const double step = static_cast<double>(hz_) / SAMPLE_RATE;
    while (samples_.size() < target) {
        if (hz_ == 0) {
            samples_.push_back(0);
            phase_ = 0;
            continue;
        }
        samples_.push_back(phase_ < 0.5 ? AMPLITUDE : static_cast<int16_t>(-AMPLITUDE));
        phase_ += step;
        if (phase_ >= 1) phase_ -= 1;
    }
}

bool WavSpeaker::save() {
    // Set before the attempt, so the destructor does not repeat a save that failed.
    saved_ = true;
    std::string data = wavHeader(static_cast<uint32_t>(samples_.size()));
    for (int16_t s : samples_)
        putLittleEndian(data, static_cast<uint16_t>(s), 2);
    std::FILE* out = std::fopen(file_.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), out) == data.size();
    const bool closed = std::fclose(out) == 0;  // the last of the data goes out only here
    return written && closed;
}

}  // namespace bm::platform
