#include "platform/terminal/terminal.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace bm::platform {
namespace {

constexpr int ESCAPE_DELAY_MS = 25;  // Esc on its own answers at once
constexpr int SEQUENCE_WAIT_MS = 10;

// The handlers only take note and wake the wait through the pipe; the main
// thread does the rest.
volatile std::sig_atomic_t endingSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t stopAsked = 0;
volatile std::sig_atomic_t continued = 0;
int wakeRead = -1, wakeWrite = -1;

constexpr int HANDLED_SIGNALS[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction previousActions[std::size(HANDLED_SIGNALS)];

extern "C" void noteSignal(int sig) {
    const int savedErrno = errno;
    switch (sig) {
        case SIGWINCH:
            resized = 1;
            break;
        case SIGTSTP:
            stopAsked = 1;
            break;
        case SIGCONT:
            continued = 1;
            break;
        default:
            endingSignal = sig;
    }
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
    errno = savedErrno;
}

void openWakePipe() {
    if (wakeRead >= 0) return;
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
}

void drainWakePipe() {
    char bytes[64];
    while (read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

void catchSignal(int sig) {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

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

// The text broken into lines of at most `width` columns between its words,
// as a narrow terminal would otherwise cut a word in two.
std::string wrapped(const std::string& text, int width) {
    std::string out;
    std::size_t column = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::size_t length = end - at;
        if (column > 0 && column + 1 + length > static_cast<std::size_t>(width)) {
            out += "\r\n";
            column = 0;
        } else if (column > 0) {
            out += ' ';
            ++column;
        }
        out.append(text, at, length);
        column += length;
        at = end + 1;
    }
    return out;
}

}  // namespace

// Curses reads the keys and sets the terminal's modes; after its first
// refresh it writes nothing more, and the painter draws the grid.
TerminalBackend::TerminalBackend() {
    const bool ownStreams = isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0;
    if (!ownStreams) {
        tty_ = std::fopen("/dev/tty", "r+");
        if (tty_ == nullptr) endRun(2, "no terminal; use --plain");
    }
    useUtf8Locale();
    openWakePipe();
    catchSignals();  // before curses, so it does not install its own
    term_ = newterm(nullptr, ownStreams ? stdout : tty_, ownStreams ? stdin : tty_);
    if (term_ == nullptr || !canPaint()) giveUp();
    in_ = ownStreams ? STDIN_FILENO : fileno(tty_);
    out_ = ownStreams ? STDOUT_FILENO : fileno(tty_);
    active = this;
    static const bool registered = std::atexit(restoreAtExit) == 0;
    (void)registered;

    set_escdelay(ESCAPE_DELAY_MS);
    setModes();
    curs_set(1);
    painter_ = Painter(terminalCapabilities(), colourDepth());
    defineNamedKeys();
    refresh();
    readSize();
}

// The game needs to place its cursor and to clear the screen (a terminal
// such as "dumb" can do neither).
bool TerminalBackend::canPaint() {
    for (const char* name : {"cup", "clear"}) {
        const char* value = tigetstr(name);
        if (value == nullptr || value == reinterpret_cast<char*>(-1)) return false;
    }
    return true;
}

void TerminalBackend::giveUp() {
    closeTerminal();
    const char* type = std::getenv("TERM");
    endRun(2,
           std::string("cannot use the terminal type '") + (type != nullptr ? type : "") + "'; use --plain");
}

// Keys one by one, unechoed; Ctrl-S and Ctrl-Q are keys too rather than
// flow control, which would stop the screen. Curses keeps these modes, so
// that it can set them again after a stop.
void TerminalBackend::setModes() {
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    scrollok(stdscr, FALSE);
    termios modes{};
    if (tcgetattr(in_, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF);
        tcsetattr(in_, TCSANOW, &modes);
    }
    def_prog_mode();
}

ColourDepth TerminalBackend::colourDepth() {
    if (!has_colors() || start_color() == ERR) return ColourDepth::NONE;
    const ColourDepth depth = COLORS >= 16 && COLOR_PAIRS >= pairCount(ColourDepth::SIXTEEN)
                                  ? ColourDepth::SIXTEEN
                                  : ColourDepth::EIGHT;
    return COLOR_PAIRS < pairCount(depth) ? ColourDepth::NONE : depth;
}

void TerminalBackend::defineNamedKeys() {
    for (const auto& [name, key] : namedKeys()) {
        const char* sequence = tigetstr(name);
        if (sequence == nullptr || sequence == reinterpret_cast<char*>(-1)) continue;
        const int code = key_defined(sequence);
        if (code > 0) decoder_.defineKeyCode(code, key);
    }
}

void TerminalBackend::readSize() {
    winsize size{};
    if (ioctl(out_, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        lines_ = size.ws_row;
        columns_ = size.ws_col;
    } else {
        lines_ = LINES;
        columns_ = COLS;
    }
    painter_.resize(lines_, columns_);
    sizeShown_ = false;
}

void TerminalBackend::restore() {
    if (term_ == nullptr) return;
    if (!tooSmall()) draw();  // the screen as the game left it (the quit clears it)
    painter_.leave(bytes_);
    send();
    closeTerminal();
    if (active == this) active = nullptr;
}

void TerminalBackend::closeTerminal() {
    if (term_ != nullptr) {
        if (lines_ != LINES || columns_ != COLS)
            resize_term(lines_, columns_);  // curses leaves the cursor at the foot
        endwin();
        delscreen(term_);
        term_ = nullptr;
    }
    if (tty_ != nullptr) std::fclose(tty_);
    tty_ = nullptr;
    releaseSignals();
}

bool TerminalBackend::tooSmall() const { return lines_ < SCREEN_ROWS || columns_ < SCREEN_COLUMNS; }

void TerminalBackend::handleSignals() {
    if (endingSignal != 0) {
        const int sig = endingSignal;
        endingSignal = 0;
        endRun(128 + sig);
    }
    if (stopAsked != 0) {
        stopAsked = 0;
        suspend();
    }
    if (continued != 0) {
        continued = 0;
        takeBack();
    }
    if (resized != 0) {
        resized = 0;
        readSize();
    }
}

// Ctrl-Z: the terminal goes back to the shell as it was, then the game stops.
void TerminalBackend::suspend() {
    painter_.leave(bytes_);
    send();
    endwin();
    std::signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    catchSignal(SIGTSTP);
    refresh();  // curses' modes and screen again
    continued = 1;
}

// Continued after a stop, whoever stopped it: the shell may have set the
// terminal's modes its own way meanwhile, and drawn over the screen.
void TerminalBackend::takeBack() {
    reset_prog_mode();
    keypad(stdscr, TRUE);
    painter_.enterFullScreen(bytes_);
    send();
    readSize();
}

void TerminalBackend::present() {
    handleSignals();
    while (tooSmall())
        waitForRoom();
    draw();
}

// The game stands still until the terminal can show the whole screen.
void TerminalBackend::waitForRoom() {
    if (!sizeShown_) {
        const std::string size = " (now " + std::to_string(columns_) + " x " + std::to_string(lines_) + ")";
        painter_.message(wrapped(SIZE_MESSAGE + size, columns_), bytes_);
        send();
        sizeShown_ = true;
    }
    wait(-1);
    handleSignals();
}

void TerminalBackend::draw() {
    painter_.paint(screen(), screen().takeChanges(), bytes_);
    send();
}

void TerminalBackend::send() {
    std::size_t sent = 0;
    while (sent < bytes_.size()) {
        const ssize_t n = write(out_, bytes_.data() + sent, bytes_.size() - sent);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            // A terminal left non-blocking by another program: wait for room
            // rather than lose what the painter takes for drawn.
            pollfd room{out_, POLLOUT, 0};
            ::poll(&room, 1, -1);
        } else if (n < 0 && errno != EINTR) {
            break;  // a terminal gone: the next read finds out
        }
    }
    bytes_.clear();
}

// Sleeps until a key, a signal or the end of timeoutMs (-1: no end); false
// when the time ran out with nothing.
bool TerminalBackend::wait(int timeoutMs) {
    pollfd watched[2] = {{in_, POLLIN, 0}, {wakeRead, POLLIN, 0}};
    const int ready = ::poll(watched, 2, timeoutMs);
    if (ready == 0) return false;
    if (ready < 0) return true;  // a signal, taken note of
    if (watched[1].revents != 0) drainWakePipe();
    if (watched[0].revents != 0) readInput();
    return true;
}

// Everything the terminal has sent, into the decoder.
void TerminalBackend::readInput() {
    timeout(0);
    bool any = false;
    for (;;) {
        wint_t ch = 0;
        const int result = get_wch(&ch);
        if (result == ERR) break;
        any = true;
        decoder_.feed({result == KEY_CODE_YES ? TermInput::KEYCODE : TermInput::CHAR, static_cast<int>(ch)});
    }
    // Without its terminal the game would wait for keys for ever: it ends
    // as on SIGHUP, even when that signal is ignored.
    if (!any && hungUp(tty_)) endRun(128 + SIGHUP);
}

bool TerminalBackend::keyWaiting() {
    handleSignals();
    if (!decoder_.hasBytes()) wait(0);
    while (decoder_.pending()) {
        if (!wait(SEQUENCE_WAIT_MS)) decoder_.feed({TermInput::IDLE, 0});
    }
    return decoder_.hasBytes();
}

int TerminalBackend::readKey() {
    while (!decoder_.hasBytes()) {
        present();
        const bool escape = decoder_.pending();
        if (!wait(escape ? SEQUENCE_WAIT_MS : -1) && escape) decoder_.feed({TermInput::IDLE, 0});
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
        wait(static_cast<int>(left));
    }
}

void TerminalBackend::bell() { beep(); }

}  // namespace bm::platform
