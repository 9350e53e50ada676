// The 80 x 25 text screen with DOS text-window rules: a current window (a
// screen rectangle), a cursor relative to it, a text attribute, writes that
// wrap at the window's right edge and scroll at its bottom.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace bm::platform {

// One cell: the character in the low byte, the attribute in the high byte.
using Cell = uint16_t;

inline constexpr int SCREEN_COLUMNS = 80;
inline constexpr int SCREEN_ROWS = 25;
inline constexpr uint8_t STARTUP_ATTRIBUTE = 0x07;

inline constexpr Cell makeCell(uint8_t ch, uint8_t attr) { return static_cast<Cell>(ch | (attr << 8)); }
inline constexpr uint8_t cellChar(Cell c) { return static_cast<uint8_t>(c & 0xFF); }
inline constexpr uint8_t cellAttr(Cell c) { return static_cast<uint8_t>(c >> 8); }

// A screen rectangle in 1-based screen columns and rows, both ends included.
struct Rect {
    int left = 1, top = 1, right = SCREEN_COLUMNS, bottom = SCREEN_ROWS;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

// What changed on the grid since a back end last took the changes: the rows
// whose cells were written, and how far the window scrolled, when every
// scroll was of one and the same window.
struct Changes {
    uint32_t rows = 0;                       // bit r: screen row r (from 0)
    int scrollTop = 0, scrollBottom = 0;     // screen rows from 0, both included
    int scrolls = 0;                         // rows scrolled up; below 0 when more than one window scrolled
    uint8_t scrollFill = STARTUP_ATTRIBUTE;  // the attribute of the rows scrolled in
};

class Screen {
public:
    constexpr Screen() { reset(); }

    // Spaces in attribute 7, the whole screen as the window, cursor home.
    constexpr void reset() {
        cells_.fill(makeCell(' ', STARTUP_ATTRIBUTE));
        for (int r = 0; r < SCREEN_ROWS; ++r)
            rows_[r] = static_cast<uint8_t>(r);
        window_ = Rect{};
        x_ = y_ = 1;
        attr_ = STARTUP_ATTRIBUTE;
        changes_ = Changes{ALL_ROWS};
    }

    void setWindow(Rect r);  // an impossible rectangle is ignored, as DOS did
    Rect window() const { return window_; }

    // Cursor, 1-based and relative to the current window. A position outside
    // the window is ignored.
    void gotoXY(int x, int y);
    int whereX() const { return x_; }
    int whereY() const { return y_; }

    void setAttr(uint8_t attr) { attr_ = attr; }
    uint8_t attr() const { return attr_; }

    // 7 beeps, 8 moves left without erasing (not past the window's left edge),
    // 10 moves down (scrolling at the bottom), 13 returns to the left edge;
    // every other byte is shown as its glyph. Writing in the last column wraps
    // to the next line at once.
    void write(uint8_t ch);
    void write(std::string_view text);
    void newLine();  // the same as writing 13 and 10

    void clearWindow();  // spaces in the current attribute, cursor home
    void insertLine();   // at the cursor row; the window's last row is lost
    void scrollUp();     // the window's text moves up one row

    // Cells by 0-based screen column and row.
    Cell cell(int column, int row) const { return cells_[rows_[row] * SCREEN_COLUMNS + column]; }
    void setCell(int column, int row, Cell c) {
        cells_[rows_[row] * SCREEN_COLUMNS + column] = c;
        changes_.rows |= 1u << row;
    }

    // The changes so far, forgotten here.
    Changes takeChanges() { return std::exchange(changes_, Changes{}); }

    // The cursor in 1-based screen coordinates (for a back end to show it).
    int screenColumn() const { return window_.left + x_ - 1; }
    int screenRow() const { return window_.top + y_ - 1; }

    // Text written while muted still lands on the grid but is not passed to
    // the plain text stream (the status window, the editor's own drawing).
    void mute() { ++muted_; }
    void unmute() { --muted_; }
    bool muted() const { return muted_ > 0; }

    // How many characters and line ends have gone to the text stream: two
    // counts tell whether anything was printed between them.
    uint64_t streamed() const { return streamed_; }

private:
    static constexpr uint32_t ALL_ROWS = (1u << SCREEN_ROWS) - 1;
    static constexpr int MIXED_SCROLLS = -1;

    void changed(int firstRow, int lastRow) {  // 1-based screen rows
        changes_.rows |= (ALL_ROWS >> (SCREEN_ROWS - (lastRow - firstRow + 1))) << (firstRow - 1);
    }
    void noteScroll();
    void lineFeed();
    void place(uint8_t ch);               // the grid's part of write: the cell and the cursor
    void placeRun(std::string_view run);  // glyphs that fit on the cursor's row; the cursor stays
    void fillRow(int row, int left, int right);
    Cell* rowStart(int row);  // the window's first cell in a 1-based screen row
    Cell* stored(int index) { return &cells_[index * SCREEN_COLUMNS]; }
    void copyBeside(const Cell* from, Cell* to) const;

    std::array<Cell, SCREEN_COLUMNS * SCREEN_ROWS> cells_{};
    // The screen's rows are kept in any order: screen row r (from 0) is the
    // stored row rows_[r] of cells_, so that a window scrolls by moving rows
    // rather than their cells.
    std::array<uint8_t, SCREEN_ROWS> rows_{};
    std::array<Cell, SCREEN_COLUMNS> blanks_{};  // spaces in the attribute of the last fill
    Rect window_{};
    int x_ = 1, y_ = 1;
    uint8_t attr_ = STARTUP_ATTRIBUTE;
    int muted_ = 0;
    uint64_t streamed_ = 0;
    Changes changes_{ALL_ROWS};
};

// The one screen of the run, ready before any code runs.
extern Screen theScreen;
inline Screen& screen() { return theScreen; }

// Keeps the plain text stream quiet for a scope.
class Muted {
public:
    Muted() { screen().mute(); }
    ~Muted() { screen().unmute(); }
    Muted(const Muted&) = delete;
    Muted& operator=(const Muted&) = delete;
};

}  // namespace bm::platform
