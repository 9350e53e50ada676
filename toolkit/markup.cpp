// Writing at positions of the current window, the markup of the game's
// pop-up texts, and the double-line frame.
#include <algorithm>
#include <array>
#include <string>

#include "platform/screen.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"

namespace bm::toolkit {

namespace {

constexpr std::size_t MAX_TEXT = 255;

constexpr uint8_t ARROW_UP = 24, ARROW_DOWN = 25, ARROW_RIGHT = 26, ARROW_LEFT = 27;
// Bytes within a text that switch the attribute and print no glyph themselves.
constexpr uint8_t BLINK_TOGGLE = 0xF1, HIGHLIGHT_OFF = 0xF2, HIGHLIGHT_ON = 0xF3;
constexpr uint8_t BLINK_BIT = 0x80;

// Frame glyphs of code page 437.
constexpr uint8_t TOP_LEFT = 201, TOP_RIGHT = 187, BOTTOM_LEFT = 200, BOTTOM_RIGHT = 188, HORIZONTAL = 205,
                  VERTICAL = 186;

// Overwrites one character of each pair and keeps the other, so the text's length stays the same.
// Each search starts from the beginning again and ends because the glyph has broken the pair; a
// glyph that left the pair intact would loop for ever.
void replaceAll(std::string& text, std::string_view pair, std::size_t at, char glyph) {
    for (std::size_t i = text.find(pair); i != std::string::npos; i = text.find(pair))
        text[i + at] = glyph;
}

// The whole attribute byte has to match, blink bit included; otherwise nothing changes.
void swapAttr(uint8_t from, uint8_t to) {
    if (platform::screen().attr() == from) platform::screen().setAttr(to);
}

void writeMarkedChar(uint8_t ch) {
    platform::Screen& s = platform::screen();
    switch (ch) {
        case '^':
            s.write(ARROW_UP);
            break;
        case '|':
            s.write(ARROW_DOWN);
            break;
        case BLINK_TOGGLE:
            // Toggling means a second such byte ends the blinking. Nothing resets it at the end of
            // a text, so an unpaired one carries over into what is written next.
            s.setAttr(static_cast<uint8_t>(s.attr() ^ BLINK_BIT));
            break;
        case HIGHLIGHT_ON:
            highlightOn();
            break;
        case HIGHLIGHT_OFF:
            highlightOff();
            break;
        default:
            s.write(ch);
    }
}

// A row's worth at a time.
void writeRepeated(uint8_t ch, int n) {
    // With 80 columns, n = 200 goes out as 80, 80 and 40. For n of zero or less the loop does not
    // run, which also keeps a negative n from turning into a huge unsigned length in min().
    std::array<char, platform::SCREEN_COLUMNS> run;
    run.fill(static_cast<char>(ch));
    for (; n > 0; n -= platform::SCREEN_COLUMNS)
        platform::screen().write(std::string_view(run.data(), std::min<std::size_t>(n, run.size())));
}

// The characters that make a marked text more than its glyphs: the arrows,
// the attribute switches and the alarm.
constexpr std::array<bool, 256> markup = [] {
    std::array<bool, 256> is{};
    // '<' and '>' are listed because they may be half of an arrow; alone they still print as
    // themselves.
    for (uint8_t ch : {'^', '|', '*', '<', '>'})
        is[ch] = true;
    is[BLINK_TOGGLE] = is[HIGHLIGHT_OFF] = is[HIGHLIGHT_ON] = true;
    return is;
}();

bool hasMarkup(std::string_view text) {
    // Without the cast a byte such as 0xF1 could be a negative index where char is signed.
    return std::any_of(text.begin(), text.end(), [](char ch) { return markup[static_cast<uint8_t>(ch)]; });
}

}  // namespace

// A position is column * 100 + row, both from 0, while gotoXY counts from 1: 305 goes to column 4,
// row 6. Adding 1 therefore moves down a row and adding 100 moves right a column.
void gotoPos(ScreenPos p) { platform::screen().gotoXY(p / 100 + 1, p % 100 + 1); }

void putCharAt(uint8_t ch, ScreenPos p) {
    gotoPos(p);
    platform::screen().write(ch);
}

void writeSpaces(int n) { writeRepeated(' ', n); }

void blankAt(int n, ScreenPos p) {
    gotoPos(p);
    writeSpaces(n);
}

void writeMarked(std::string_view text) {
    text = text.substr(0, MAX_TEXT);
    if (!hasMarkup(text)) {  // most texts: their glyphs as they stand
        platform::screen().write(text);
        return;
    }
    std::string marked(text);
    // An alarm text calls attention to itself: "*" beeps, "**" twice.
    if (marked.find('*') != std::string::npos) beep();
    // The stars must be adjacent: "* *" beeps once. They are also printed, and the beeps sound
    // before the first glyph appears.
    if (marked.find("**") != std::string::npos) beep();
    replaceAll(marked, "<-", 0, static_cast<char>(ARROW_LEFT));
    // The two replacements can share a dash: "<->" has its '<' replaced first, then its '>', and
    // becomes a double-headed arrow.
    replaceAll(marked, "->", 1, static_cast<char>(ARROW_RIGHT));
    for (char ch : marked)
        writeMarkedChar(static_cast<uint8_t>(ch));
}

void writeAt(std::string_view text, ScreenPos p) {
    gotoPos(p);
    writeMarked(text);
}

void redrawField(std::string_view text, int maxLen, ScreenPos p) {
    // Blanking the full width first removes what a longer earlier text would leave behind.
    blankAt(maxLen, p);
    writeAt(text, p);
}

void drawFrame(int width, int height, ScreenPos p) {
    platform::Muted muted;  // a frame is never part of the text
    putCharAt(TOP_LEFT, p);
    writeRepeated(HORIZONTAL, width - 2);
    platform::screen().write(TOP_RIGHT);
    for (int j = 1; j <= height - 2; ++j) {
        putCharAt(VERTICAL, static_cast<ScreenPos>(p + j));
        // The right side is width - 1 columns further on. A frame of width 10 and height 4 at 305
        // has its sides at 306 and 307 and at 1206 and 1207, and its bottom row starts at 308.
        putCharAt(VERTICAL, static_cast<ScreenPos>(p + j + (width - 1) * 100));
    }
    putCharAt(BOTTOM_LEFT, static_cast<ScreenPos>(p + height - 1));
    writeRepeated(HORIZONTAL, width - 2);
    platform::screen().write(BOTTOM_RIGHT);
}

// Exchanges the normal colours for the highlighted ones of the same scheme; under any other
// attribute it does nothing. highlightOff makes the reverse exchanges.
void highlightOn() {
    swapAttr(world::attr::CYAN_ON_BLUE, world::attr::YELLOW_ON_BLUE);
    swapAttr(world::attr::BLACK_ON_GREY, world::attr::BLACK_ON_CYAN);
}

void highlightOff() {
    swapAttr(world::attr::YELLOW_ON_BLUE, world::attr::CYAN_ON_BLUE);
    swapAttr(world::attr::BLACK_ON_CYAN, world::attr::BLACK_ON_GREY);
}

}  // namespace bm::toolkit
