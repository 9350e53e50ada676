// The terminal back end: the 80 x 25 grid in colour on a terminal through
// curses, the keyboard as PC key bytes, and the terminal given back as it was
// on every way out.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "platform/terminal/colours.hpp"
#include "platform/terminal/key_map.hpp"

struct screen;

namespace bm::platform {

class TerminalBackend : public Backend {
public:
    // Takes over the terminal (stdin and stdout, or the controlling terminal
    // when they are not one); with none the run ends with status 2.
    TerminalBackend();
    ~TerminalBackend() override { restore(); }
    TerminalBackend(const TerminalBackend&) = delete;
    TerminalBackend& operator=(const TerminalBackend&) = delete;

    // Gives the terminal back; safe to call more than once.
    void restore();

    void present() override;
    bool keyWaiting() override;
    int readKey() override;
    void sleep(int ms) override;
    uint32_t clockSeed() override { return systemClockSeed(); }
    void bell() override;

private:
    static bool canPlaceCursor();
    [[noreturn]] void giveUp();
    void closeTerminal();  // curses ended, the controlling terminal closed, the signals given back
    void setUpColours();
    void defineNamedKeys();
    bool tooSmall() const;
    void waitForRoom();
    void draw();
    void drawCell(int column, int row, Cell c);
    void poll(int timeoutMs);
    void endOnSignal();

    ::screen* term_ = nullptr;
    std::FILE* tty_ = nullptr;  // the controlling terminal, when we opened it
    KeyDecoder decoder_;
    Cell shown_[SCREEN_ROWS][SCREEN_COLUMNS] = {};
    bool redrawAll_ = true;
    ColourDepth depth_ = ColourDepth::NONE;
};

}  // namespace bm::platform
