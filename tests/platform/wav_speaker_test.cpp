/*
 * Renders tones into samples and measures the result: length, pitch, level and the bytes of the
 * saved file. The tests call toneOn, delay and toneOff as the game would; these reach the
 * installed WavSpeaker, and it is delay that adds samples, of the tone now on or of silence.
 * Expected lengths follow from 22050 samples a second.
 */
#include "platform/sound/wav_speaker.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless/headless.hpp"

namespace bm::platform {
namespace {

// Sign changes of a stretch of samples: two per period of a square wave.
int crossings(const std::vector<int16_t>& s, size_t from, size_t to) {
    // Zero counts as positive, so silence has no crossings. The range leaves out its end, and the
    // first sample is compared only with the one after it.
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) {
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    }
    return n;
}

// One second of 440 Hz has about 880 crossings, halved to 440. The stretch must not be empty. A
// crossing missed at an end weighs more in a short stretch: about 5.6 Hz in 90 ms, hence the wider
// tolerance there.
double frequency(const std::vector<int16_t>& s, size_t from, size_t to) {
    const double seconds = static_cast<double>(to - from) / WavSpeaker::SAMPLE_RATE;
    return crossings(s, from, to) / 2.0 / seconds;
}

// Takes the highest byte first: 22050 is stored as 22 56 in hex, giving 0x56 and then 0x5622.
// Without the cast a byte from 0x80 up could be negative and spoil the bits above it.
uint32_t readLittleEndian(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

class WavSpeakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        install(backend_);
        installSpeaker(wav_);
        setFast(true);
    }
    void TearDown() override {
        // The speaker is uninstalled before wav_ is destroyed, and the file is removed after the
        // last save, which would otherwise create it again.
        installSilentSpeaker();
        setFast(false);
        wav_.save();
        std::filesystem::remove(file_);
    }
    HeadlessBackend backend_;
    // Declared before wav_, which is built from it; the process number keeps test runs side by
    // side out of each other's file.
    std::filesystem::path file_ =
        std::filesystem::path(::testing::TempDir()) / ("bm_tones_" + std::to_string(getpid()) + ".wav");
    WavSpeaker wav_{file_};
};

TEST_F(WavSpeakerTest, RendersEachToneAndSilenceForItsTimeAtItsPitch) {
    toneOn(440);
    delay(1000);
    toneOff();
    delay(500);
    toneOn(880);
    delay(250);
    toneOn(523);  // straight on to the next note
    delay(90);
    toneOff();

    const std::vector<int16_t>& s = wav_.samples();
    // 1840 ms make 40572 samples. The 250 ms note is 5512.5 samples long and ends in the middle of
    // sample 38587, so that sample is left out of both measurements.
    ASSERT_EQ(s.size(), 1840u * 22050 / 1000);
    EXPECT_NEAR(frequency(s, 0, 22050), 440, 2);
    for (size_t i = 22050; i < 33075; ++i)
        ASSERT_EQ(s[i], 0) << "silence at sample " << i;
    EXPECT_NEAR(frequency(s, 33075, 38587), 880, 4);
    EXPECT_NEAR(frequency(s, 38588, s.size()), 523, 12);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), WavSpeaker::AMPLITUDE);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), -WavSpeaker::AMPLITUDE);
}

TEST_F(WavSpeakerTest, HalfOfEachPeriodIsHigh) {
    // One second holds 441 whole periods with 25 high samples each: 11025 of 22050.
    toneOn(441);  // exactly 50 samples a period
    delay(1000);
    const std::vector<int16_t>& s = wav_.samples();
    const auto high = std::count(s.begin(), s.end(), WavSpeaker::AMPLITUDE);
    EXPECT_EQ(high, static_cast<long>(s.size()) / 2);
}

// Dropping the fraction at each call would give only 22000 samples, so the 0.05 has to be carried
// over: one more sample every 20 waits.
TEST_F(WavSpeakerTest, ShortWaitsAddUpWithoutDrift) {
    toneOn(500);
    for (int i = 0; i < 1000; ++i)
        delay(1);  // 22.05 samples each
    EXPECT_EQ(wav_.samples().size(), 22050u);
}

TEST_F(WavSpeakerTest, WritesA22kMono16BitFile) {
    toneOn(1000);
    delay(100);
    toneOff();
    delay(100);
    ASSERT_TRUE(wav_.save());
    std::ifstream in(file_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // 44 bytes of header, then 2205 samples of tone and 2205 of silence at two bytes each: 8864
    // bytes. The size stored at offset 4 leaves out the first eight, giving 8856.
    ASSERT_EQ(bytes.size(), 44u + 2 * 4410);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(readLittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(readLittleEndian(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(readLittleEndian(bytes, 22, 2), 1u);  // mono
    EXPECT_EQ(readLittleEndian(bytes, 24, 4), 22050u);
    EXPECT_EQ(readLittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(readLittleEndian(bytes, 40, 4), 2u * 4410);
    EXPECT_EQ(static_cast<int16_t>(readLittleEndian(bytes, 44, 2)), WavSpeaker::AMPLITUDE);
    EXPECT_EQ(readLittleEndian(bytes, bytes.size() - 2, 2), 0u);  // ends in the silence
}

// Where the file cannot be opened, and where it can but the disk is full: the
// header alone waits in the buffer, so that is found out only on closing.
TEST(WavSpeakerSave, IsFalseWhenTheFileCannotBeWritten) {
    // On Linux /dev/full opens normally and refuses what is written as if the disk were full, so a
    // save that checked only the opening would return true.
    for (const char* file : {"/nonexistent-folder/tones.wav", "/dev/full"}) {
        WavSpeaker wav{file};
        EXPECT_FALSE(wav.save()) << file;
    }
}

}  // namespace
}  // namespace bm::platform
