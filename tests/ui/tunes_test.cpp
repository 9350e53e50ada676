/*
 * Checks note pitches, single notes and the radio's tune by what reaches a recording speaker and
 * the backend's clock, so nothing has to be heard. A note passes from noteFrequency through
 * playNote to the speaker as a pair of hertz and milliseconds, with 0 hertz for silence. The radio
 * tests add the room and the radio's location, which decide whether the tune starts at all.
 */
#include <numeric>

#include "core/dispatch.hpp"
#include "core/state.hpp"
#include "game/radio.hpp"
#include "game/turn_loop.hpp"
#include "toolkit/notes.hpp"
#include "ui_fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::toolkit::test {
namespace {

class TunesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        initSound();
        // Drops whatever initSound may have recorded, so counts begin with the test's own notes.
        recordingSpeaker().reset();
    }
};

TEST_F(TunesTest, PitchTablesGiveWholeHertz) {
    struct Case {
        const char* name;
        int octave, note, hz;
    };
    // Notes run from 1 (C) to 12 (B) and the result is rounded to the nearest hertz: D5 is 32.703
    // x 32 x 1.1225 = 1174.66, hence 1175.
    const Case cases[] = {
        {"A3", 3, 10, 440}, {"C4", 4, 1, 523},   {"A4", 4, 10, 880}, {"C0", 0, 1, 33},
        {"F4", 4, 6, 698},  {"A#3", 3, 11, 466}, {"D5", 5, 3, 1175}, {"B8", 8, 12, 15804},
    };
    for (const Case& c : cases)
        EXPECT_EQ(noteFrequency(c.octave, c.note), c.hz) << c.name;
    EXPECT_DOUBLE_EQ(semitoneFactor[1], 1.0);
    EXPECT_DOUBLE_EQ(octaveBase[8], 32.70319566 * 256);
}

TEST_F(TunesTest, NoteOutsideTheTablesIsSilent) {
    EXPECT_EQ(noteFrequency(9, 1), 0);
    EXPECT_EQ(noteFrequency(-1, 1), 0);
    EXPECT_EQ(noteFrequency(4, 13), 0);
    playNote(4, 0, 50);  // a rest
    ASSERT_EQ(recordingSpeaker().sounds().size(), 1u);
    EXPECT_EQ(recordingSpeaker().sounds()[0], std::make_pair(0, 50));
    // A rest takes its 50 ms without ever switching a tone on; a tone of 0 hertz would count as a
    // start.
    EXPECT_EQ(recordingSpeaker().starts(), 0);
}

TEST_F(TunesTest, JollyTunePlaysTwoHundredAndEightyEightNotes) {
    game::playJollyTune();
    EXPECT_EQ(keyboard.lines(), "FOR YOU'RE A JOLLY GOOD FELLOW!\n");
    const auto& sounds = recordingSpeaker().sounds();
    ASSERT_EQ(sounds.size(), 288u);
    for (const auto& [hz, ms] : sounds)
        EXPECT_EQ(ms, 90);
    EXPECT_EQ(keyboard.clock(), 288 * 90);
    const auto rests =
        std::count_if(sounds.begin(), sounds.end(), [](const auto& s) { return s.first == 0; });
    EXPECT_EQ(rests, 60);
    // 288 notes less 60 rests: a repeated note such as F4 F4 starts its tone anew.
    EXPECT_EQ(recordingSpeaker().starts(), 228);
    // F4 F4 C4 / F4 F4 C4 / A4 F4 C4 at the start, F4 C4 A3 at the end.
    const int start[] = {698, 698, 523, 698, 698, 523, 880, 698, 523};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(sounds[static_cast<std::size_t>(i)].first, start[i]) << i;
    EXPECT_EQ(sounds[285].first, 698);
    EXPECT_EQ(sounds[286].first, 523);
    EXPECT_EQ(sounds[287].first, 440);
}

TEST_F(TunesTest, KeysTypedDuringTheTuneWaitForThePrompt) {
    keyboard.typeAhead(true);
    keyboard.pushKeys("look");
    game::playJollyTune();
    EXPECT_TRUE(keyboard.keyWaiting());
}

TEST_F(TunesTest, RadioPlaysOnlyWhereItStands) {
    game::registerTunes();
    ASSERT_EQ(core::handlerFor(world::verb::TURN_ON_RADIO), &game::turnOnRadio);
    core::currentRoom = 7;
    core::objects[world::obj::RADIO].location = 7;
    // The second round shows that a radio which has switched itself off can be turned on again.
    for (int time = 0; time < 2; ++time) {
        keyboard.clearText();
        game::turnOnRadio();
        EXPECT_EQ(keyboard.lines(),
                  "FOR YOU'RE A JOLLY GOOD FELLOW!\n"
                  "The old radio plays this jolly tune, grinds to a halt and switches itself off!\n");
    }
    EXPECT_EQ(keyboard.clock(), 2 * 288 * 90);

    // A carried radio does not count as standing in the room, and 8 is simply a room other than
    // the current 7.
    for (int16_t elsewhere : {world::LOC_CARRIED, int16_t{8}}) {
        core::objects[world::obj::RADIO].location = elsewhere;
        keyboard.clearText();
        game::turnOnRadio();
        EXPECT_EQ(keyboard.lines(), "There is no radio here!\n");
    }
}

}  // namespace
}  // namespace bm::toolkit::test
