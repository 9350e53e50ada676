#include "platform/web/web.hpp"

#include <emscripten.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/cp437.hpp"
#include "platform/screen.hpp"

// The page's side of each call is in app/web/page/game.js (Module.page).

EM_JS(void, pagePresent, (const uint16_t* cells, int row, int column),
      { Module.page.present(HEAPU16.subarray(cells >> 1, (cells >> 1) + 2000), row, column); });
EM_JS(void, pageText, (const char* text, int length), { Module.page.text(UTF8ToString(text, length)); });
EM_JS(void, pageEcho, (const char* text, int length), { Module.page.echo(UTF8ToString(text, length)); });
EM_JS(int, pageHasInput, (), { return Module.page.hasInput() ? 1 : 0; });
EM_ASYNC_JS(int, pageNextInput, (int lineWanted), { return await Module.page.nextInput(lineWanted != 0); });
EM_JS(int, pageLineLength, (), { return lengthBytesUTF8(Module.page.takenLine); });
EM_JS(void, pageLineCopy, (char* to, int size), { stringToUTF8(Module.page.takenLine, to, size); });
EM_JS(int, pageWantsTextStream, (), { return Module.page.readerWanted() ? 1 : 0; });
EM_JS(void, pageGameMode, (int plain), { Module.page.gameMode(plain != 0); });
EM_ASYNC_JS(int, pageStoreFile, (const char* path),
            { return await Module.page.storeFile(UTF8ToString(path)); });
EM_ASYNC_JS(void, pageLoadStoredFile, (const char* path),
            { await Module.page.loadStoredFile(UTF8ToString(path)); });
EM_JS(void, pageRunEnded, (int status, const char* message),
      { Module.page.runEnded(status, UTF8ToString(message)); });
EM_JS(void, pageToneOn, (int hz), { Module.page.toneOn(hz); });
EM_JS(void, pageToneOff, (), { Module.page.toneOff(); });

// The page turns typed Unicode into code page 437 and back with the game's own table.
extern "C" EMSCRIPTEN_KEEPALIVE int bmUnicodeOf(int ch) {
    return static_cast<int>(bm::platform::cp437ToUnicode(static_cast<uint8_t>(ch)));
}

namespace bm::platform {

namespace {

constexpr int LINE_READY = -1;

// What a line holding only a key name presses, as the PC keyboard sends it.
constexpr std::array<std::pair<std::string_view, std::array<int, 2>>, 13> namedKeys{{
    {"{F1}", {0, scan::F1}},
    {"{F2}", {0, scan::F2}},
    {"{F3}", {0, scan::F3}},
    {"{F4}", {0, scan::F4}},
    {"{F5}", {0, scan::F5}},
    {"{F6}", {0, scan::F6}},
    {"{F7}", {0, scan::F7}},
    {"{F8}", {0, scan::F8}},
    {"{F9}", {0, scan::F9}},
    {"{F10}", {0, scan::F10}},
    {"{ESC}", {27, -1}},
    {"{CTRL-P}", {16, -1}},
    {"{CTRL-T}", {20, -1}},
}};

std::string_view keyName(int key, int scanCode) {
    for (const auto& [name, bytes] : namedKeys) {
        if (bytes[0] == key && bytes[1] == scanCode) return name;
    }
    return {};
}

const std::string& utf8Of(uint8_t ch) {
    static const std::array<std::string, 256> all = [] {
        std::array<std::string, 256> table;
        for (int c = 0; c < 256; ++c)
            table[c] = utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
        return table;
    }();
    return all[ch];
}

}  // namespace

WebBackend::WebBackend() : plain_(pageWantsText()) { pageGameMode(plain_); }

// Only a screen that changed, or whose cursor moved, goes to the page: a key's
// wait and its tones present it again and again.
void WebBackend::present() {
    static std::array<uint16_t, SCREEN_COLUMNS * SCREEN_ROWS> cells;
    Screen& s = screen();
    const Changes changed = s.takeChanges();
    const bool cursorMoved = s.screenRow() != presentedRow_ || s.screenColumn() != presentedColumn_;
    if (changed.rows == 0 && changed.scrolls == 0 && !cursorMoved) return;
    presentedRow_ = s.screenRow();
    presentedColumn_ = s.screenColumn();
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c)
            cells[r * SCREEN_COLUMNS + c] = s.cell(c, r);
    }
    pagePresent(cells.data(), s.screenRow(), s.screenColumn());
}

bool WebBackend::keyWaiting() { return !keys_.empty() || pageHasInput() != 0; }

std::optional<std::string> WebBackend::nextInput(int& key, bool lineWanted) {
    flush();
    present();
    key = pageNextInput(lineWanted ? 1 : 0);
    if (key != LINE_READY) return std::nullopt;
    std::string line(static_cast<std::size_t>(pageLineLength()) + 1, '\0');
    pageLineCopy(line.data(), static_cast<int>(line.size()));
    line.pop_back();
    return line;
}

// A line from the text stream while the game reads keys: its characters
// typed, then Enter; a key name presses that key.
int WebBackend::readKey() {
    if (keys_.empty()) {
        int key = 0;
        const std::optional<std::string> line = nextInput(key, false);
        if (!line) return key;
        for (const auto& [name, bytes] : namedKeys) {
            if (*line == name) {
                for (int b : bytes) {
                    if (b >= 0) keys_.push_back(b);
                }
            }
        }
        if (keys_.empty()) {
            for (char c : typedCp437(*line))
                keys_.push_back(static_cast<uint8_t>(c));
            keys_.push_back(13);
        }
    }
    const int key = keys_.front();
    keys_.pop_front();
    return key;
}

std::optional<std::string> WebBackend::readLine() {
    int key = 0;
    if (std::optional<std::string> line = nextInput(key, true)) return typedCp437(*line);
    return lineFromKeys(key);
}

// Keys typed on the screen while the game reads a line: echoed at the
// cursor, Backspace erases, Enter ends the line, and a named key is its name.
// The text stream shows the line once it is ended, as a terminal's echo would
// (the page does not announce it).
std::string WebBackend::lineFromKeys(int key) {
    std::string line;
    for (;;) {
        int scanCode = -1;
        if (key == 0) {
            if (std::optional<std::string> typed = nextInput(scanCode, true)) return typedCp437(*typed);
        }
        const std::string_view name = keyName(key, scanCode);
        if (!name.empty()) line = name;
        {
            Muted muted;
            if (key == 13 || !name.empty()) {
                screen().newLine();
                flush();
                const std::string echo = cp437ToUtf8(line) + '\n';
                pageEcho(echo.data(), static_cast<int>(echo.size()));
                return line;
            }
            if (key == 8 && !line.empty()) {
                line.pop_back();
                screen().write("\b \b");
            } else if (scanCode < 0 && key >= 32 && key != 127 && line.size() < 255) {
                line.push_back(static_cast<char>(key));
                screen().write(static_cast<uint8_t>(key));
            }
        }
        if (std::optional<std::string> typed = nextInput(key, true)) return typedCp437(*typed);
    }
}

void WebBackend::textOut(uint8_t ch) {
    switch (ch) {
        case 7:   // a beep prints nothing
        case 8:   // nor does a step back
        case 13:  // a line ends with LF alone
            return;
        case 10:
            text_ += '\n';
            return;
        default:
            text_ += utf8Of(ch);
    }
}

void WebBackend::flush() {
    if (text_.empty()) return;
    pageText(text_.data(), static_cast<int>(text_.size()));
    text_.clear();
}

void WebBackend::sleep(int ms) {
    flush();
    emscripten_sleep(static_cast<unsigned>(ms));
}

// The browser's storage is the save's disk: "Game saved" waits for it. When
// it refuses, the page has put the file back as it is stored.
int WebBackend::savedFileStored(const std::string& path) {
    return pageStoreFile(path.c_str()) != 0 ? 0 : EIO;
}

// The one place where nothing of an input is going on: the page's choice of
// the screen or the text stream takes effect here.
void WebBackend::commandPrompt() {
    const bool wanted = pageWantsText();
    if (wanted == plain_) return;
    plain_ = wanted;
    pageGameMode(plain_);
}

void WebSpeaker::toneOn(int hz) { pageToneOn(hz); }
void WebSpeaker::toneOff() { pageToneOff(); }

bool pageWantsText() { return pageWantsTextStream() != 0; }

void loadStoredFile(const std::string& path) { pageLoadStoredFile(path.c_str()); }

void runEnded(int status, const std::string& message) { pageRunEnded(status, message.c_str()); }

}  // namespace bm::platform
