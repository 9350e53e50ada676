// The stack of pop-up windows, each saving the screen cells it covers, and the
// boxes, messages and questions built on it.
#include "toolkit/windows.hpp"

#include <algorithm>
#include <vector>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "world/ids.hpp"

namespace bm::toolkit {

namespace {

using platform::Cell;
using platform::screen;

constexpr int MESSAGE_MS = 1300;  // how long a message box stays

// One entry of the stack. savedX, savedY and savedAttr are the window's own cursor and colour,
// stored when another window opens over it; saved holds the cells it covers itself and stays empty
// for the base window.
struct TextWindow {
    uint8_t savedX = 1;
    uint8_t savedY = 1;
    uint8_t savedAttr = platform::STARTUP_ATTRIBUTE;
    ScreenPos pos = 0;
    int16_t width = platform::SCREEN_COLUMNS;
    int16_t height = platform::SCREEN_ROWS;
    std::vector<Cell> saved;  // row by row from the top, each row left to right
};

// windows.front() is the base window; the innermost window is at the back.
std::vector<TextWindow> windows(1);

TextWindow& topWindow() { return windows.back(); }

bool onScreen(int column, int row) {
    return column >= 0 && row >= 0 && column < platform::SCREEN_COLUMNS && row < platform::SCREEN_ROWS;
}

// A window's area as a screen rectangle, cut to the screen so that a box too
// big for it still draws in its own area.
platform::Rect area(const TextWindow& w) {
    // Packed positions count from 0, the rectangle from 1 with both ends included: pos 1005 with
    // width 20 and height 3 gives columns 11..30 and rows 6..8.
    const int left = std::max(w.pos / 100 + 1, 1);
    const int top = std::max(w.pos % 100 + 1, 1);
    const int right = std::min(w.pos / 100 + w.width, platform::SCREEN_COLUMNS);
    const int bottom = std::min(w.pos % 100 + w.height, platform::SCREEN_ROWS);
    return {left, top, right, bottom};
}

// Calls fn(column, row, index of the saved cell) for each covered cell.
template <typename Fn>
void forEachCell(const TextWindow& w, Fn fn) {
    for (int i = 0; i < w.height; ++i) {
        for (int j = 0; j < w.width; ++j) {
            const int column = w.pos / 100 + j, row = w.pos % 100 + i;
            // The index counts in the uncut window, so saving and restoring agree on it even where
            // cells off the screen are skipped.
            if (onScreen(column, row)) fn(column, row, static_cast<std::size_t>(i * w.width + j));
        }
    }
}

void returnTo(const TextWindow& w) {
    screen().setWindow(area(w));
    screen().setAttr(w.savedAttr);
    screen().gotoXY(w.savedX, w.savedY);
}

bool popupOpen() { return windows.size() > 1; }

uint8_t alarmOr(std::string_view text, uint8_t attr) {
    return !text.empty() && text[0] == '*' ? world::attr::WHITE_ON_RED : attr;
}

}  // namespace

bool popupPending = false;

void initWindows() {
    windows.assign(1, TextWindow{});
    popupPending = false;
}

void setBaseWindow(ScreenPos pos, int width, int height) {
    TextWindow& base = windows.front();
    base.pos = pos;
    base.width = static_cast<int16_t>(width);
    base.height = static_cast<int16_t>(height);
}

void openWindow(uint8_t attr, int width, int height, ScreenPos p) {
    // Used only before the push_back below, which may move the stack's storage.
    TextWindow& below = topWindow();
    below.savedX = static_cast<uint8_t>(screen().whereX());
    below.savedY = static_cast<uint8_t>(screen().whereY());
    below.savedAttr = screen().attr();

    TextWindow w;
    w.pos = p;
    w.width = static_cast<int16_t>(std::max(width, 0));
    w.height = static_cast<int16_t>(std::max(height, 0));
    // Cells off the screen are not read, so they keep this blank and the vector still has an entry
    // for each index.
    w.saved.assign(static_cast<std::size_t>(w.width) * static_cast<std::size_t>(w.height),
                   platform::makeCell(' ', attr));
    // Must come before clearWindow, which wipes what closeWindow later puts back.
    forEachCell(w, [&](int column, int row, std::size_t k) { w.saved[k] = screen().cell(column, row); });
    windows.push_back(std::move(w));

    screen().setWindow(area(topWindow()));
    screen().setAttr(attr);
    screen().clearWindow();
}

// Takes the window off the stack but leaves its picture on the screen. While a pop-up is pending,
// output is already back in the window below, so its cursor and colour are not reset.
void popWindow() {
    if (!popupOpen()) return;
    windows.pop_back();
    if (!popupPending) returnTo(topWindow());
}

void closeWindow() {
    if (!popupOpen()) return;
    const TextWindow& w = topWindow();
    // The cells go back first, because popWindow destroys the entry w refers to; the pending flag
    // is cleared last, because popWindow reads it.
    forEachCell(w, [&](int column, int row, std::size_t k) { screen().setCell(column, row, w.saved[k]); });
    popWindow();
    popupPending = false;
}

// Sends output back to the window below while the pop-up stays drawn and on the stack, so a later
// closeWindow can still restore the cells.
void leavePending() {
    if (!popupOpen()) return;
    returnTo(windows[windows.size() - 2]);
    popupPending = true;
}

void openBox(uint8_t attr, std::string_view title, int lines, ScreenPos p) {
    platform::Muted muted;
    // A title of 10 characters gives width 16: a frame 14 wide from column 1 and the title from
    // column 3. The title's own row is included in lines.
    const int width = static_cast<int>(title.size()) + 6;
    openWindow(attr, width, lines + 2, p);
    drawFrame(width - 2, lines + 2, 100);
    writeAt(title, 301);
}

void openCentredBox(uint8_t attr, std::string_view text, int lines) {
    // For 21 characters and one line: column 40 - 28 / 2 = 26 and row 10 - 0 = 10, so p is 2610.
    const int p = (40 - (static_cast<int>(text.size()) + 7) / 2) * 100 + 10 - lines / 2;
    openBox(attr, text, lines, static_cast<ScreenPos>(p));
}

void writeOwnLine(std::string_view text) {
    if (screen().whereX() != 1) endLine();
    writeMarked(text);
    endLine();
}

void messageBox(int kind, std::string_view text) {
    if (platform::plainMode()) {
        writeOwnLine(text);
        platform::delay(MESSAGE_MS);  // the same time passes as on the full screen
        return;
    }
    openCentredBox(alarmOr(text, world::attr::YELLOW_ON_BLACK), text, 1);
    platform::delay(MESSAGE_MS);
    // The kinds differ in what is left: STAYS forgets the saved cells, PENDING keeps them for a
    // later closeWindow, and an unlisted kind leaves the box open as the current window.
    switch (kind) {
        case world::box::STAYS:
            popWindow();
            break;
        case world::box::CLOSES:
            closeWindow();
            break;
        case world::box::PENDING:
            leavePending();
            break;
        case world::box::WAITS_FOR_KEY:
            readKey(keys({KEY_BACKSPACE, KEY_ENTER, KEY_ESC, ' '}));
            closeWindow();
            break;
        default:
            break;
    }
}

uint8_t askKey(std::string_view text, const KeySet& allowed) {
    KeySet answers = allowed;
    answers.set(KEY_ESC);
    if (platform::plainMode()) {
        writeOwnLine(text);
        const std::string line = platform::readPlainLine();
        // An empty line counts as Esc, and so does a first character outside the allowed set.
        const uint8_t first = line.empty() ? KEY_ESC : static_cast<uint8_t>(line[0]);
        return answers.test(first) ? first : KEY_ESC;
    }
    openCentredBox(alarmOr(text, world::attr::BLACK_ON_GREY), text, 1);
    // The text starts at column 3 of row 1, so for "Quit?" k is 5 and the cursor goes to 701, on
    // the question mark; without one it waits at column 2, before the text.
    const std::size_t question = text.find('?');
    const int k = question == std::string_view::npos ? 0 : static_cast<int>(question) + 1;
    gotoPos(static_cast<ScreenPos>(k * 100 + 201));
    const uint8_t key = readKey(answers);
    closeWindow();
    return key;
}

bool askYesNo(std::string_view text) {
    const uint8_t key = askKey(text, keys({'N', 'Y', 'n', 'y'}));
    return key == 'Y' || key == 'y';
}

}  // namespace bm::toolkit
