/*
 * Packs a text attribute's two colours into one curses pair number and unpacks it again; both
 * directions must use the same depth, which sets how many foregrounds each background takes.
 */
#include "platform/terminal/colours.hpp"

#include <curses.h>

namespace bm::platform {
namespace {

// The PC's colours 0..7 in curses' numbering; 8..15 are the same plus 8.
constexpr short CURSES_COLOUR[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

int foregroundCount(ColourDepth depth) { return depth == ColourDepth::SIXTEEN ? 16 : 8; }

}  // namespace

// Light grey on black, the screen's start, is pair 0.
CellLook cellLook(uint8_t attr, ColourDepth depth) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    CellLook look;
    look.blink = (attr & 0x80) != 0;
    if (depth == ColourDepth::NONE) {
        look.reverse = bg != 0;
        look.bold = fg >= 8;
        return look;
    }
    const int shownFg = depth == ColourDepth::SIXTEEN ? fg : fg & 7;
    // The xor moves light grey (7) to 0, so attribute 0x07 gets pair 0; the same xor in
    // pairColours() undoes it. For 0x1E at 16 colours: 1 * 16 + (14 ^ 7) = 25, and back, 25 % 16 =
    // 9, 9 ^ 7 = 14, 25 / 16 = 1.
    look.pair = bg * foregroundCount(depth) + (shownFg ^ 7);
    look.bold = depth == ColourDepth::EIGHT && fg >= 8;
    return look;
}

int pairCount(ColourDepth depth) { return depth == ColourDepth::NONE ? 0 : 8 * foregroundCount(depth); }

PairColours pairColours(int pair, ColourDepth depth) {
    const int count = foregroundCount(depth);
    const int fg = (pair % count) ^ 7;
    const int bg = pair / count;
    return {static_cast<short>(CURSES_COLOUR[fg & 7] + (fg & 8)), CURSES_COLOUR[bg & 7]};
}

}  // namespace bm::platform
