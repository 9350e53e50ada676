#include "platform/terminal/terminal.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <langinfo.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "platform/cp437.hpp"

namespace bm::platform {
namespace {

constexpr int ESCAPE_DELAY_MS = 25;  // Esc on its own answers at once
constexpr int SEQUENCE_WAIT_MS = 10;
constexpr int SIGNAL_CHECK_MS = 100;

volatile std::sig_atomic_t caughtSignal = 0;
constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(HANDLED_SIGNALS)];

extern "C" void noteSignal(int sig) { caughtSignal = sig; }

void catchSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(HANDLED_SIGNALS); ++i)
        sigaction(HANDLED_SIGNALS[i], &action, &previousActions[i]);
}

void releaseSignals() {
    for (size_t i = 0; i < std::size(HANDLED_SIGNALS); ++i)
        sigaction(HANDLED_SIGNALS[i], &previousActions[i], nullptr);
}

// The glyphs need a UTF-8 locale whatever the environment says.
void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

TerminalBackend* active = nullptr;

// A program that leaves through exit() still gets its terminal back.
void restoreAtExit() {
    if (active != nullptr) active->restore();
}

// A terminal that has hung up answers every read at once, with nothing.
bool hungUp(std::FILE* tty) { return isatty(tty != nullptr ? fileno(tty) : STDIN_FILENO) == 0; }

const std::string SIZE_MESSAGE =
    "Brindlemoor needs a terminal of at least 80 x 25: please make this one larger";

}  // namespace

TerminalBackend::TerminalBackend() {
    const bool ownStreams = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    if (!ownStreams) {
        tty_ = std::fopen("/dev/tty", "r+");
        if (tty_ == nullptr) endRun(2, "no terminal; use --plain");
    }
    useUtf8Locale();
    catchSignals();  // before curses, so it does not install its own
    term_ = newterm(nullptr, ownStreams ? stdout : tty_, ownStreams ? stdin : tty_);
    if (term_ == nullptr || !canPlaceCursor()) giveUp();
    active = this;
    static const bool registered = std::atexit(restoreAtExit) == 0;
    (void)registered;

    set_escdelay(ESCAPE_DELAY_MS);
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    curs_set(1);
    setUpColours();
    defineNamedKeys();
}

// A terminal that cannot move its cursor (such as "dumb") cannot show the screen.
bool TerminalBackend::canPlaceCursor() {
    const char* move = tigetstr("cup");
    return move != nullptr && move != reinterpret_cast<char*>(-1);
}

void TerminalBackend::giveUp() {
    closeTerminal();
    const char* type = std::getenv("TERM");
    endRun(2,
           std::string("cannot use the terminal type '") + (type != nullptr ? type : "") + "'; use --plain");
}

void TerminalBackend::setUpColours() {
    if (!has_colors() || start_color() == ERR) return;
    const ColourDepth depth = COLORS >= 16 && COLOR_PAIRS >= pairCount(ColourDepth::SIXTEEN)
                                  ? ColourDepth::SIXTEEN
                                  : ColourDepth::EIGHT;
    if (COLOR_PAIRS < pairCount(depth)) return;
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    for (int pair = 1; pair < pairCount(depth); ++pair) {
        const PairColours c = pairColours(pair, depth);
        init_pair(static_cast<short>(pair), c.foreground, c.background);
    }
    depth_ = depth;
}

void TerminalBackend::defineNamedKeys() {
    for (const auto& [name, key] : namedKeys()) {
        const char* sequence = tigetstr(name);
        if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
        const int code = key_defined(sequence);
        if (code > 0) decoder_.defineKeyCode(code, key);
    }
}

void TerminalBackend::restore() {
    if (term_ == nullptr) return;
    if (!tooSmall()) draw();  // the screen as the game left it (the quit clears it)
    closeTerminal();
    if (active == this) active = nullptr;
}

void TerminalBackend::closeTerminal() {
    if (term_ != nullptr) {
        endwin();
        delscreen(term_);
        term_ = nullptr;
    }
    if (tty_ != nullptr) std::fclose(tty_);
    tty_ = nullptr;
    releaseSignals();
}

bool TerminalBackend::tooSmall() const { return LINES < SCREEN_ROWS || COLS < SCREEN_COLUMNS; }

void TerminalBackend::endOnSignal() {
    if (caughtSignal == 0) return;
    const int sig = caughtSignal;
    caughtSignal = 0;
    endRun(128 + sig);
}

void TerminalBackend::present() {
    endOnSignal();
    while (tooSmall())
        waitForRoom();
    draw();
}

// The game stands still until the terminal can show the whole screen.
void TerminalBackend::waitForRoom() {
    if (redrawAll_) {
        attrset(A_NORMAL);
        erase();
        const std::string size = " (now " + std::to_string(COLS) + " x " + std::to_string(LINES) + ")";
        mvaddstr(0, 0, (SIZE_MESSAGE + size).c_str());
        refresh();
        redrawAll_ = false;
    }
    poll(SIGNAL_CHECK_MS);
    endOnSignal();
    if (!tooSmall()) redrawAll_ = true;
}

void TerminalBackend::draw() {
    const Screen& s = screen();
    if (redrawAll_) {
        attrset(A_NORMAL);
        erase();
    }
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const Cell c = s.cell(column, row);
            if (redrawAll_ || shown_[row][column] != c) drawCell(column, row, c);
        }
    }
    redrawAll_ = false;
    move(s.screenRow() - 1, s.screenColumn() - 1);
    refresh();
}

void TerminalBackend::drawCell(int column, int row, Cell c) {
    shown_[row][column] = c;
    const CellLook look = cellLook(cellAttr(c), depth_);
    attr_t attrs = A_NORMAL;
    if (look.bold) attrs |= A_BOLD;
    if (look.blink) attrs |= A_BLINK;
    if (look.reverse) attrs |= A_REVERSE;
    const wchar_t glyph[2] = {static_cast<wchar_t>(cp437ToUnicode(cellChar(c))), L'\0'};
    cchar_t cell;
    setcchar(&cell, glyph, attrs, static_cast<short>(look.pair), nullptr);
    mvadd_wch(row, column, &cell);
}

// Reads what the terminal sends within timeoutMs into the decoder.
void TerminalBackend::poll(int timeoutMs) {
    timeout(timeoutMs);
    wint_t ch = 0;
    const int result = get_wch(&ch);
    if (result == ERR) {
        // Without its terminal the game would wait for keys for ever: it ends
        // as on SIGHUP, even when that signal is ignored.
        if (hungUp(tty_)) endRun(128 + SIGHUP);
        if (decoder_.pending()) decoder_.feed({TermInput::IDLE, 0});
        return;
    }
    if (result == KEY_CODE_YES && ch == KEY_RESIZE) {
        redrawAll_ = true;
        return;
    }
    decoder_.feed({result == KEY_CODE_YES ? TermInput::KEYCODE : TermInput::CHAR, static_cast<int>(ch)});
}

bool TerminalBackend::keyWaiting() {
    endOnSignal();
    if (!decoder_.hasBytes()) poll(0);
    while (decoder_.pending())
        poll(SEQUENCE_WAIT_MS);
    return decoder_.hasBytes();
}

int TerminalBackend::readKey() {
    while (!decoder_.hasBytes()) {
        present();
        poll(decoder_.pending() ? SEQUENCE_WAIT_MS : SIGNAL_CHECK_MS);
    }
    return decoder_.takeByte();
}

// Keys typed meanwhile wait for the game; a resize is redrawn at once.
void TerminalBackend::sleep(int ms) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        present();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) return;
        poll(static_cast<int>(left < SIGNAL_CHECK_MS ? left : SIGNAL_CHECK_MS));
    }
}

void TerminalBackend::bell() { beep(); }

}  // namespace bm::platform
