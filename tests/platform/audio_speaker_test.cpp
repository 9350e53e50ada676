#include "platform/sound/audio_speaker.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <thread>
#include <vector>

namespace bm::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string PLAYER = BM_BINARY_DIR "/brindlemoor-sound";

std::filesystem::path scratch(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("bm_" + std::to_string(getpid()) + "_" + name);
}

// The sound library's driver, for the player that the test's speaker starts.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;
};

TEST(AudioSpeaker, WithoutASoundDeviceIsSilentAndSaysSo) {
    AudioDriver driver("no-such-driver");
    AudioSpeaker speaker(PLAYER);
    EXPECT_FALSE(speaker.audible());
    speaker.toneOn(500);  // nothing to play on, and no harm done
    speaker.toneOff();
}

TEST(AudioSpeaker, PlaysOnADevice) {
    AudioDriver driver("dummy");
    AudioSpeaker speaker(PLAYER);
    EXPECT_TRUE(speaker.audible());
    speaker.toneOn(880);
    speaker.toneOff();
}

// Lengths of the runs of equal samples: half periods of a square wave.
std::vector<size_t> halfPeriods(const std::vector<int16_t>& s) {
    std::vector<size_t> runs;
    size_t start = 0;
    for (size_t i = 1; i <= s.size(); ++i) {
        if (i < s.size() && s[i] == s[start]) continue;
        if (s[start] != 0) runs.push_back(i - start);
        start = i;
    }
    return runs;
}

// The disk driver writes what it plays into a file, in real time.
TEST(AudioSpeaker, PlaysEachPitchAsItComesAsASquareWave) {
    const std::filesystem::path file = scratch("tones.raw");
    AudioDriver driver("disk");
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioSpeaker speaker(PLAYER);
        ASSERT_TRUE(speaker.audible());
        speaker.toneOn(440);
        std::this_thread::sleep_for(200ms);
        speaker.toneOn(880);
        std::this_thread::sleep_for(200ms);
        speaker.toneOff();
        std::this_thread::sleep_for(100ms);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);

    ASSERT_FALSE(samples.empty());
    for (const int16_t s : samples)
        ASSERT_TRUE(s == 0 || s == 3000 || s == -3000) << s;
    EXPECT_EQ(samples.back(), 0);  // the tone was turned off

    // At 44,100 Hz a half period of 440 Hz is 50.1 samples, of 880 Hz 25.1.
    const std::vector<size_t> runs = halfPeriods(samples);
    size_t low = 0, high = 0, lastLow = 0, firstHigh = runs.size();
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i] >= 49 && runs[i] <= 52) {
            ++low;
            lastLow = i;
        } else if (runs[i] >= 24 && runs[i] <= 27) {
            ++high;
            firstHigh = std::min(firstHigh, i);
        }
    }
    EXPECT_GE(low, 100u);   // 176 in 200 ms
    EXPECT_GE(high, 200u);  // 352 in 200 ms
    EXPECT_LT(lastLow, firstHigh);
}

// Players that go wrong: the game's speaker stays silent, and neither blocks
// for long nor leaves the player behind.
struct BadPlayer {
    const char* what;
    const char* script;  // "" for no player at all
    bool answers;        // audible at first: it said it plays
    bool lives;          // still audible after a while of tones
};

void PrintTo(const BadPlayer& p, std::ostream* os) { *os << p.what; }

class AudioSpeakerWithBadPlayer : public ::testing::TestWithParam<BadPlayer> {
protected:
    void SetUp() override {
        if (GetParam().script[0] == '\0') return;
        std::ofstream(player_) << "#!/bin/sh\necho $$ >" << pidFile_.string() << "\n"
                               << GetParam().script << "\n";
        chmod(player_.c_str(), 0700);
    }
    void TearDown() override {
        std::filesystem::remove(player_);
        std::filesystem::remove(pidFile_);
    }
    // Once the speaker is gone, so is the player's process, reaped.
    void expectPlayerGone() {
        std::ifstream in(pidFile_);
        pid_t pid = 0;
        if (in >> pid) {
            EXPECT_NE(kill(pid, 0), 0) << "the player lives on";
        }
    }
    std::filesystem::path player_ = scratch("player");
    std::filesystem::path pidFile_ = scratch("player.pid");
};

TEST_P(AudioSpeakerWithBadPlayer, IsSilentWithoutHanging) {
    const Clock::time_point start = Clock::now();
    {
        AudioSpeaker speaker(player_);
        // The game goes on at once: the answer is waited for only when asked.
        EXPECT_LT(Clock::now() - start, 1s);
        EXPECT_EQ(speaker.audible(), GetParam().answers);
        // Half a second of beeps: a player that has died is found out by one
        // of them, without a SIGPIPE.
        for (int i = 0; i < 50; ++i) {
            speaker.toneOn(440);
            std::this_thread::sleep_for(10ms);
            speaker.toneOff();
        }
        EXPECT_EQ(speaker.audible(), GetParam().lives);
    }
    EXPECT_LT(Clock::now() - start, 5s);
    expectPlayerGone();
}

INSTANTIATE_TEST_SUITE_P(Players, AudioSpeakerWithBadPlayer,
                         ::testing::Values(BadPlayer{"missing", "", false, false},
                                           BadPlayer{"ends at once", "exit 0", false, false},
                                           BadPlayer{"answers no", "printf 0", false, false},
                                           BadPlayer{"never answers", "exec sleep 30", false, false},
                                           BadPlayer{"ends after its answer", "printf 1", true, false},
                                           BadPlayer{"never ends", "printf 1; exec sleep 30", true, true}));

// The game's end, even when it dies, ends the player's input; the player then ends.
TEST(SoundPlayer, EndsWhenItsInputEnds) {
    AudioDriver driver("dummy");
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&files, ends[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(PLAYER.c_str()), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, PLAYER.c_str(), &files, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&files);
    close(ends[1]);

    char answer = 0;
    EXPECT_EQ(read(ends[0], &answer, 1), 1);
    EXPECT_EQ(answer, '1');
    const int32_t hz = 440;
    EXPECT_EQ(write(ends[0], &hz, sizeof hz), static_cast<ssize_t>(sizeof hz));
    close(ends[0]);

    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 500 && ended == 0; ++i) {
        ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) std::this_thread::sleep_for(10ms);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    ASSERT_EQ(ended, pid) << "the player did not end within 5 s";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace bm::platform
