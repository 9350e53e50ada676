#include "platform/screen.hpp"

#include <algorithm>

#include "platform/platform.hpp"

namespace bm::platform {

namespace {

// The bell character: a short tone, or the terminal's own bell when the tones
// cannot be heard.
void bell() {
    if (speaker().audible()) {
        playTones({{800, 50}});
    } else {
        bellIfSilent();
    }
}

}  // namespace

constinit Screen theScreen;

void Screen::setWindow(Rect r) {
    if (r.left < 1 || r.top < 1 || r.right > SCREEN_COLUMNS || r.bottom > SCREEN_ROWS || r.left > r.right ||
        r.top > r.bottom) {
        return;
    }
    window_ = r;
    x_ = y_ = 1;
}

void Screen::gotoXY(int x, int y) {
    if (x < 1 || y < 1 || x > window_.width() || y > window_.height()) return;
    x_ = x;
    y_ = y;
}

Cell* Screen::rowStart(int row) { return stored(rows_[row - 1]) + window_.left - 1; }

// Copied from a row of blanks in the current attribute, made when the
// attribute changes.
void Screen::fillRow(int row, int left, int right) {
    if (blanks_[0] != makeCell(' ', attr_)) blanks_.fill(makeCell(' ', attr_));
    std::copy_n(blanks_.data(), right - left + 1, stored(rows_[row - 1]) + left - 1);
    changed(row, row);
}

// The cells left and right of the current window, from one stored row to another.
void Screen::copyBeside(const Cell* from, Cell* to) const {
    for (int c = 0; c < window_.left - 1; ++c)
        to[c] = from[c];
    for (int c = window_.right; c < SCREEN_COLUMNS; ++c)
        to[c] = from[c];
}

// The window's rows move up one place in rows_, its top row going to the
// bottom; then the cells beside the window, which moved with their rows, go
// back to the screen rows they were on, and the new bottom row is cleared.
void Screen::scrollUp() {
    const int top = window_.top - 1, bottom = window_.bottom - 1;
    if (window_.width() < SCREEN_COLUMNS) {
        std::array<Cell, SCREEN_COLUMNS> lastRow;
        copyBeside(stored(rows_[bottom]), lastRow.data());
        for (int r = bottom - 1; r >= top; --r)
            copyBeside(stored(rows_[r]), stored(rows_[r + 1]));
        copyBeside(lastRow.data(), stored(rows_[top]));
    }
    const uint8_t first = rows_[top];
    for (int r = top; r < bottom; ++r)
        rows_[r] = rows_[r + 1];
    rows_[bottom] = first;
    fillRow(window_.bottom, window_.left, window_.right);
    changed(window_.top, window_.bottom);
    noteScroll();
}

// A back end that knows how far one window scrolled can scroll the terminal
// the same way rather than send every row again.
void Screen::noteScroll() {
    Changes& c = changes_;
    if (c.scrolls == 0) {
        c.scrollTop = window_.top - 1;
        c.scrollBottom = window_.bottom - 1;
    } else if (c.scrolls == MIXED_SCROLLS || c.scrollTop != window_.top - 1 ||
               c.scrollBottom != window_.bottom - 1) {
        c.scrolls = MIXED_SCROLLS;
        return;
    }
    ++c.scrolls;
    c.scrollFill = attr_;
}

void Screen::insertLine() {
    const int row = screenRow();
    for (int r = window_.bottom; r > row; --r)
        std::copy_n(rowStart(r - 1), window_.width(), rowStart(r));
    fillRow(row, window_.left, window_.right);
    changed(row, window_.bottom);
}

void Screen::clearWindow() {
    for (int r = window_.top; r <= window_.bottom; ++r)
        fillRow(r, window_.left, window_.right);
    x_ = y_ = 1;
}

void Screen::lineFeed() {
    if (y_ < window_.height()) {
        ++y_;
    } else {
        scrollUp();
    }
}

void Screen::write(uint8_t ch) {
    if (!muted()) {
        ++streamed_;
        backend().textOut(ch);
    }
    place(ch);
}

void Screen::place(uint8_t ch) {
    switch (ch) {
        case 7:
            if (!plainMode()) bell();
            return;
        case 8:
            if (x_ > 1) --x_;
            return;
        case 10:
            lineFeed();
            return;
        case 13:
            x_ = 1;
            return;
        default:
            setCell(screenColumn() - 1, screenRow() - 1, makeCell(ch, attr_));
            if (x_ < window_.width()) {
                ++x_;
            } else {
                x_ = 1;
                lineFeed();
            }
    }
}

namespace {

// The characters write acts on rather than shows.
constexpr std::array<bool, 256> controls = [] {
    std::array<bool, 256> is{};
    is[7] = is[8] = is[10] = is[13] = true;
    return is;
}();

bool isControl(char c) { return controls[static_cast<uint8_t>(c)]; }

// How many characters from the start of text are glyphs, at most room.
std::size_t glyphRun(std::string_view text, std::size_t room) {
    const std::string_view part = text.substr(0, room);
    return static_cast<std::size_t>(std::find_if(part.begin(), part.end(), isControl) - part.begin());
}

}  // namespace

// The same as writing the characters one by one: the text goes to the back
// end in one call, and a run of glyphs goes onto its row in one go, up to the
// window's right edge.
void Screen::write(std::string_view text) {
    if (!muted()) {
        streamed_ += text.size();
        backend().textRun(text);
    }
    std::size_t i = 0;
    while (i < text.size()) {
        if (isControl(text[i])) {
            place(static_cast<uint8_t>(text[i++]));
            continue;
        }
        const std::string_view run = text.substr(i, glyphRun(text.substr(i), window_.width() - x_ + 1));
        placeRun(run);
        i += run.size();
        x_ += static_cast<int>(run.size());
        if (x_ > window_.width()) {
            x_ = 1;
            lineFeed();
        }
    }
}

void Screen::newLine() {
    if (!muted()) {
        ++streamed_;
        backend().textLineEnd();
    }
    x_ = 1;
    lineFeed();
}

void Screen::placeRun(std::string_view run) {
    Cell* row = stored(rows_[screenRow() - 1]) + screenColumn() - 1;
    for (std::size_t k = 0; k < run.size(); ++k)
        row[k] = makeCell(static_cast<uint8_t>(run[k]), attr_);
    changed(screenRow(), screenRow());
}

}  // namespace bm::platform
