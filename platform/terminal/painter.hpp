// Brings the terminal from what it shows to the grid in few bytes: only the
// cells that changed, the colours the terminal already has kept, the cursor
// moved the shortest way, and a scrolled window scrolled by the terminal.
// Every sequence comes from the terminal's description (terminfo).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen.hpp"
#include "platform/terminal/colours.hpp"

namespace bm::platform {

// What the painter can use of a terminal; a null string where it has not
// got the capability.
struct Capabilities {
    const char* cursorAddress = nullptr;   // cup
    const char* columnAddress = nullptr;   // hpa
    const char* cursorLeft = nullptr;      // cub1
    const char* carriageReturn = nullptr;  // cr
    const char* cursorDown = nullptr;      // cud1
    const char* clearScreen = nullptr;     // clear
    const char* clearToEnd = nullptr;      // el
    const char* repeatChar = nullptr;      // rep
    const char* scrollRegion = nullptr;    // csr
    const char* scrollUp = nullptr;        // ind
    const char* scrollUpBy = nullptr;      // indn
    const char* plainLook = nullptr;       // sgr0
    const char* bold = nullptr;
    const char* blink = nullptr;
    const char* reverse = nullptr;         // rev
    const char* foreground = nullptr;      // setaf
    const char* background = nullptr;      // setab
    const char* defaultColours = nullptr;  // op
    bool erasesInColour = false;           // bce
    bool wrapsAtMargin = false;            // am
    bool wrapWaits = false;                // xenl: the wrap waits for the next character
};

// The capabilities of the terminal that curses has set up.
Capabilities terminalCapabilities();

class Painter {
public:
    Painter(const Capabilities& caps, ColourDepth depth);

    // The terminal's size; what it shows is then unknown.
    void resize(int height, int width);

    // Nothing of what the terminal shows is known any more (after a resize,
    // a stop, or another program's output): the next paint clears it and
    // draws every cell.
    void forget() { known_ = false; }

    // Appends what brings the terminal to the grid, its cursor where the
    // grid's is. changes: what changed since the last paint.
    void paint(const Screen& screen, const Changes& changes, std::string& out);

    // Clears the terminal and writes text at its top left (wrapped by the
    // terminal); what it shows is then unknown.
    void message(const std::string& text, std::string& out);

    // The terminal's full-screen mode again (smcup), with nothing of what it
    // shows known.
    void enterFullScreen(std::string& out);

    // The terminal's own colours, the whole screen as the scroll region and
    // the cursor on the last line, for the shell.
    void leave(std::string& out);

private:
    struct Look {
        int16_t foreground = -1, background = -1;  // -1: the terminal's default
        bool bold = false, blink = false, reverse = false;
        bool operator==(const Look&) const = default;
    };

    void put(const char* sequence);
    void put(const char* sequence, int a);
    void put(const char* sequence, int a, int b);
    void clearAll();
    void scrollWindow(const Changes& changes);
    void setRegion(int top, int bottom);
    void paintRow(const Screen& screen, int row);
    void drawRun(const Cell* want, int row, int from, int to);
    void moveTo(int row, int column);
    bool canRewrite(int row, int from, int to, std::size_t& bytes) const;
    void setLook(const Look& look);
    void glyph(Cell c);
    void advance(int count);
    // What the terminal shows in a cell: a grid cell, or blank in its own
    // colours, which no grid cell is.
    using Shown = uint32_t;
    static constexpr Shown CLEARED = 0x10000;
    Shown erasedAs(uint8_t attr) const;

    Capabilities caps_;
    std::array<Look, 256> looks_{};
    std::string* out_ = nullptr;
    int lines_ = SCREEN_ROWS, columns_ = SCREEN_COLUMNS;
    bool known_ = false;
    Shown shown_[SCREEN_ROWS][SCREEN_COLUMNS] = {};
    int row_ = -1, column_ = -1;  // the terminal's cursor; -1 unknown
    Look look_;
    bool lookKnown_ = false;
    int regionTop_ = 0, regionBottom_ = 0;  // the scroll region, rows from 0
    bool regionKnown_ = false;
};

}  // namespace bm::platform
