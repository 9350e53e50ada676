/*
 * Checks how a PC text attribute byte becomes what curses can show. cellLook() turns the byte into
 * a pair number and the bold, blink and reverse flags for a given colour depth, and pairColours()
 * turns the pair number back into two curses colours. The tests follow bytes through both steps
 * and check the numbering of the pairs as a whole.
 */
#include "platform/terminal/colours.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <set>

namespace bm::platform {
namespace {

TEST(TerminalColours, TheGamesAttributesGetTheirColours) {
    struct Case {
        uint8_t attr;
        ColourDepth depth;
        short fg, bg;
        bool bold;
    };
    // The low four bits are the foreground, the next three the background. 0x1E is foreground 14,
    // bright yellow, on background 1, blue. With eight colours the brightness becomes bold; with
    // sixteen it becomes COLOR_YELLOW + 8 and bold stays off. PC and curses number colours
    // differently: red is 4 on the PC but COLOR_RED is 1.
    const Case cases[] = {
        {0x74, ColourDepth::EIGHT, COLOR_RED, COLOR_WHITE, false},   // the status window
        {0x1E, ColourDepth::EIGHT, COLOR_YELLOW, COLOR_BLUE, true},  // the main window
        {0x1E, ColourDepth::SIXTEEN, COLOR_YELLOW + 8, COLOR_BLUE, false},
        {0x4F, ColourDepth::EIGHT, COLOR_WHITE, COLOR_RED, true},  // an alarm box
        {0x4F, ColourDepth::SIXTEEN, COLOR_WHITE + 8, COLOR_RED, false},
        {0x1B, ColourDepth::SIXTEEN, COLOR_CYAN + 8, COLOR_BLUE, false},
        {0x30, ColourDepth::EIGHT, COLOR_BLACK, COLOR_CYAN, false},
        {0x08, ColourDepth::EIGHT, COLOR_BLACK, COLOR_BLACK, true},      // dark grey
        {0x06, ColourDepth::SIXTEEN, COLOR_YELLOW, COLOR_BLACK, false},  // brown
    };
    for (const Case& c : cases) {
        const CellLook look = cellLook(c.attr, c.depth);
        const PairColours colours = pairColours(look.pair, c.depth);
        EXPECT_EQ(colours.foreground, c.fg) << std::hex << int{c.attr};
        EXPECT_EQ(colours.background, c.bg) << std::hex << int{c.attr};
        EXPECT_EQ(look.bold, c.bold) << std::hex << int{c.attr};
        EXPECT_FALSE(look.blink);
    }
}

// The 128 values leave out the blink bit. With eight colours, bright and normal foregrounds share
// a pair, giving 8 * 8 = 64; with sixteen there are 16 * 8 = 128. As many distinct pairs as the
// count, each within range, means there are no gaps.
TEST(TerminalColours, EveryColourCombinationHasItsOwnPair) {
    for (ColourDepth depth : {ColourDepth::EIGHT, ColourDepth::SIXTEEN}) {
        std::set<int> pairs;
        for (int attr = 0; attr < 128; ++attr) {
            const int pair = cellLook(static_cast<uint8_t>(attr), depth).pair;
            EXPECT_GE(pair, 0);
            EXPECT_LT(pair, pairCount(depth));
            pairs.insert(pair);
        }
        EXPECT_EQ(static_cast<int>(pairs.size()), pairCount(depth));
    }
    EXPECT_EQ(pairCount(ColourDepth::EIGHT), 64);
    EXPECT_EQ(pairCount(ColourDepth::SIXTEEN), 128);
}

// Curses reserves pair 0 for the terminal's default colours and init_pair() cannot set it, so the
// ordinary text attribute has to land there.
TEST(TerminalColours, LightGreyOnBlackIsTheDefaultPair) {
    EXPECT_EQ(cellLook(0x07, ColourDepth::EIGHT).pair, 0);
    EXPECT_EQ(cellLook(0x07, ColourDepth::SIXTEEN).pair, 0);
}

TEST(TerminalColours, Bit7Blinks) {
    // 0x9E is 0x1E with bit 7 set; that bit must not leak into the background colour.
    const CellLook look = cellLook(0x9E, ColourDepth::SIXTEEN);
    EXPECT_TRUE(look.blink);
    EXPECT_EQ(look.pair, cellLook(0x1E, ColourDepth::SIXTEEN).pair);
}

// Background 7 in 0x74 gives reverse video. 0x0F has background 0 and a bright foreground, so it
// gives bold alone.
TEST(TerminalColours, WithoutColoursABackgroundIsReverseVideo) {
    const CellLook status = cellLook(0x74, ColourDepth::NONE);
    EXPECT_TRUE(status.reverse);
    EXPECT_FALSE(status.bold);
    const CellLook plain = cellLook(0x0F, ColourDepth::NONE);
    EXPECT_FALSE(plain.reverse);
    EXPECT_TRUE(plain.bold);
}

}  // namespace
}  // namespace bm::platform
