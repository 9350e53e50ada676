#include "platform/sound/audio_speaker.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace bm::platform {
namespace {

TEST(AudioSpeaker, WithoutASoundDeviceIsSilentAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSpeaker speaker;
    EXPECT_FALSE(speaker.audible());
    speaker.toneOn(500);  // nothing to play on, and no harm done
    speaker.toneOff();
    unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioSpeaker, PlaysOnADevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        AudioSpeaker speaker;
        EXPECT_TRUE(speaker.audible());
        speaker.toneOn(880);
        speaker.toneOff();
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace bm::platform
