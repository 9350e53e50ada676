// How a PC text attribute (background x 16 + foreground, bit 7 blink) looks
// on a terminal: a curses colour pair and the video attributes around it.
#pragma once

#include <cstdint>

namespace bm::platform {

enum class ColourDepth {
    NONE,     // monochrome: reverse video for a coloured background, bold for bright
    EIGHT,    // 8 colours: the bright foregrounds 8..15 are bold
    SIXTEEN,  // 16 colours: every foreground its own colour
};

struct CellLook {
    int pair = 0;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
};

CellLook cellLook(uint8_t attr, ColourDepth depth);

// The colour pairs a depth needs: pairs 1 .. pairCount() - 1 are defined with
// pairColours; pair 0 is the terminal's default, made light grey on black.
int pairCount(ColourDepth depth);

struct PairColours {
    short foreground;  // curses colour numbers
    short background;
};
PairColours pairColours(int pair, ColourDepth depth);

}  // namespace bm::platform
