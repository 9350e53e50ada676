// The terminal back end: the 80 x 25 grid in colour on a terminal, the
// keyboard as PC key bytes through curses, and the terminal given back as it
// was on every way out. While the game waits for a key nothing runs: a key,
// a resize or a signal wakes the wait.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "platform/terminal/colours.hpp"
#include "platform/terminal/key_map.hpp"
#include "platform/terminal/painter.hpp"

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
    static bool canPaint();
    [[noreturn]] void giveUp();
    void closeTerminal();  // curses ended, the controlling terminal closed, the signals given back
    void setModes();
    ColourDepth colourDepth();
    void defineNamedKeys();
    void readSize();
    bool tooSmall() const;
    void waitForRoom();
    void draw();
    void send();
    bool wait(int timeoutMs);
    void readInput();
    void handleSignals();
    void suspend();
    void takeBack();

    ::screen* term_ = nullptr;
    std::FILE* tty_ = nullptr;  // the controlling terminal, when we opened it
    int in_ = -1, out_ = -1;    // its descriptors
    KeyDecoder decoder_;
    Painter painter_{Capabilities{}, ColourDepth::NONE};
    std::string bytes_;  // what goes to the terminal next
    int lines_ = SCREEN_ROWS, columns_ = SCREEN_COLUMNS;
    bool sizeShown_ = false;  // the message asking for a larger terminal is up
};

}  // namespace bm::platform
