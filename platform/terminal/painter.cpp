#include "platform/terminal/painter.hpp"

#include <curses.h>
#include <term.h>

#include <algorithm>
#include <cstring>

#include "platform/cp437.hpp"

namespace bm::platform {
namespace {

const char* stringCapability(const char* name) {
    char* value = tigetstr(name);
    return value == reinterpret_cast<char*>(-1) ? nullptr : value;
}

bool flag(const char* name) { return tigetflag(name) > 0; }

// tputs hands its bytes to a function without context: the painter's output.
std::string* collecting = nullptr;
int collect(int ch) {
    collecting->push_back(static_cast<char>(ch));
    return ch;
}

struct Utf8 {
    uint8_t size;
    char bytes[3];  // every code page 437 glyph is in the basic plane
};

const std::array<Utf8, 256>& glyphs() {
    static const std::array<Utf8, 256> all = [] {
        std::array<Utf8, 256> table{};
        for (int c = 0; c < 256; ++c) {
            const std::string utf8 = utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
            table[c].size = static_cast<uint8_t>(utf8.copy(table[c].bytes, sizeof table[c].bytes));
        }
        return table;
    }();
    return all;
}

// A cursor move of this many columns or fewer may be made by writing the
// cells in between again.
constexpr int REWRITE_REACH = 6;
// A run of one character this long goes out as the character and a repeat.
constexpr int REPEAT_FROM = 8;
// A blank end of a row is erased when more of its cells than this changed.
constexpr int ERASE_FROM = 3;

}  // namespace

Capabilities terminalCapabilities() {
    Capabilities c;
    c.cursorAddress = stringCapability("cup");
    c.columnAddress = stringCapability("hpa");
    c.cursorLeft = stringCapability("cub1");
    c.carriageReturn = stringCapability("cr");
    c.cursorDown = stringCapability("cud1");
    c.clearScreen = stringCapability("clear");
    c.clearToEnd = stringCapability("el");
    c.repeatChar = stringCapability("rep");
    c.scrollRegion = stringCapability("csr");
    c.scrollUp = stringCapability("ind");
    c.scrollUpBy = stringCapability("indn");
    c.plainLook = stringCapability("sgr0");
    c.bold = stringCapability("bold");
    c.blink = stringCapability("blink");
    c.reverse = stringCapability("rev");
    c.foreground = stringCapability("setaf");
    c.background = stringCapability("setab");
    c.defaultColours = stringCapability("op");
    c.erasesInColour = flag("bce");
    c.wrapsAtMargin = flag("am");
    c.wrapWaits = flag("xenl");
    return c;
}

// Without a way back to the plain look no attribute is used, and without
// a way to set both colours and back no colour.
Painter::Painter(const Capabilities& caps, ColourDepth depth) : caps_(caps) {
    const bool attributes = caps.plainLook != nullptr;
    const bool colours = attributes && caps.foreground != nullptr && caps.background != nullptr &&
                         caps.defaultColours != nullptr;
    for (int attr = 0; attr < 256; ++attr) {
        const CellLook cell = cellLook(static_cast<uint8_t>(attr), colours ? depth : ColourDepth::NONE);
        Look& look = looks_[attr];
        look.bold = attributes && cell.bold && caps.bold != nullptr;
        look.blink = attributes && cell.blink && caps.blink != nullptr;
        look.reverse = attributes && cell.reverse && caps.reverse != nullptr;
        // Pair 0, light grey on black, is as explicit as the others: the
        // terminal's own colours may be any.
        if (colours) {
            const PairColours pair = pairColours(cell.pair, depth);
            look.foreground = pair.foreground;
            look.background = pair.background;
        }
    }
}

void Painter::resize(int height, int width) {
    lines_ = height;
    columns_ = width;
    known_ = false;
}

void Painter::put(const char* sequence) {
    collecting = out_;
    tputs(sequence, 1, collect);
}

namespace {

// A sequence as it goes out, its padding done.
std::string expanded(const char* sequence) {
    std::string bytes;
    collecting = &bytes;
    tputs(sequence, 1, collect);
    return bytes;
}

}  // namespace

void Painter::put(const char* sequence, int a) { put(tiparm(sequence, a)); }
void Painter::put(const char* sequence, int a, int b) { put(tiparm(sequence, a, b)); }

void Painter::paint(const Screen& screen, const Changes& changes, std::string& out) {
    out_ = &out;
    uint32_t rows = changes.rows;
    if (!known_) {
        clearAll();
        rows = ~uint32_t{0};
    } else if (changes.scrolls > 0) {
        scrollWindow(changes);
    }
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        if ((rows >> row) & 1) paintRow(screen, row);
    }
    moveTo(screen.screenRow() - 1, screen.screenColumn() - 1);
    out_ = nullptr;
}

// In the screen's first colours where the terminal clears in colour and the
// grid fills it, else in the terminal's own.
void Painter::clearAll() {
    put(caps_.plainLook);
    look_ = Look{};
    lookKnown_ = true;
    regionKnown_ = false;
    setRegion(0, lines_ - 1);
    const bool filled = lines_ == SCREEN_ROWS && columns_ == SCREEN_COLUMNS;
    const Shown blank = filled ? erasedAs(STARTUP_ATTRIBUTE) : CLEARED;
    if (blank != CLEARED) setLook(looks_[STARTUP_ATTRIBUTE]);
    put(caps_.clearScreen);
    row_ = column_ = 0;
    for (auto& row : shown_)
        std::fill(std::begin(row), std::end(row), blank);
    known_ = true;
}

// How a cell erased while showing attr's look ends up: like a blank grid
// cell where the look is the terminal's own, or where the terminal erases
// in colour and the grid fills its width; else blank in its own colours.
Painter::Shown Painter::erasedAs(uint8_t attr) const {
    const Look& look = looks_[attr];
    const bool inColour = caps_.erasesInColour && columns_ == SCREEN_COLUMNS && !look.reverse;
    return look == Look{} || inColour ? makeCell(' ', attr) : CLEARED;
}

// The window's rows move up on the terminal too, across the whole width of
// the scroll region; the cells beside the window that moved with them are
// drawn again like every other changed cell.
void Painter::scrollWindow(const Changes& changes) {
    if (caps_.scrollRegion == nullptr || (caps_.scrollUp == nullptr && caps_.scrollUpBy == nullptr)) return;
    const int top = changes.scrollTop, bottom = changes.scrollBottom;
    const int count = std::min(changes.scrolls, bottom - top + 1);
    // The region stays set: writing outside it is not affected, and the next
    // scroll of the same window needs no new one.
    setRegion(top, bottom);
    const Shown blank = erasedAs(changes.scrollFill);
    if (blank != CLEARED) setLook(looks_[changes.scrollFill]);
    moveTo(bottom, 0);
    if (caps_.scrollUpBy != nullptr && (count > 1 || caps_.scrollUp == nullptr)) {
        put(caps_.scrollUpBy, count);
    } else {
        for (int i = 0; i < count; ++i)
            put(caps_.scrollUp);
    }
    column_ = -1;
    for (int r = top; r <= bottom; ++r) {
        if (r + count <= bottom) {
            std::copy(std::begin(shown_[r + count]), std::end(shown_[r + count]), shown_[r]);
        } else {
            std::fill(std::begin(shown_[r]), std::end(shown_[r]), blank);
        }
    }
}

// Setting the region moves the cursor.
void Painter::setRegion(int top, int bottom) {
    if (caps_.scrollRegion == nullptr || (regionKnown_ && top == regionTop_ && bottom == regionBottom_))
        return;
    put(caps_.scrollRegion, top, bottom);
    regionTop_ = top;
    regionBottom_ = bottom;
    regionKnown_ = true;
    row_ = column_ = -1;
}

void Painter::paintRow(const Screen& screen, int row) {
    Cell want[SCREEN_COLUMNS];
    for (int c = 0; c < SCREEN_COLUMNS; ++c)
        want[c] = screen.cell(c, row);
    const Shown* shown = shown_[row];
    int first = 0;
    while (first < SCREEN_COLUMNS && shown[first] == want[first])
        ++first;
    if (first == SCREEN_COLUMNS) return;
    int last = SCREEN_COLUMNS - 1;
    while (shown[last] == want[last])
        --last;
    // A blank end of the row that changed much is erased in one go.
    int tail = SCREEN_COLUMNS;
    const Cell end = want[SCREEN_COLUMNS - 1];
    if (caps_.clearToEnd != nullptr && cellChar(end) == ' ' && erasedAs(cellAttr(end)) == end) {
        while (tail > 0 && want[tail - 1] == want[SCREEN_COLUMNS - 1])
            --tail;
        int differing = 0;
        for (int c = tail; c < SCREEN_COLUMNS; ++c)
            differing += shown[c] != want[c];
        if (differing <= ERASE_FROM) tail = SCREEN_COLUMNS;
    }
    drawRun(want, row, first, std::min(last + 1, tail));
    if (tail < SCREEN_COLUMNS) {
        moveTo(row, tail);
        setLook(looks_[cellAttr(want[tail])]);
        put(caps_.clearToEnd);
        std::fill(shown_[row] + tail, shown_[row] + SCREEN_COLUMNS, want[tail]);
    }
}

// The changed cells of [from, to) of a row, left to right.
void Painter::drawRun(const Cell* want, int row, int from, int to) {
    Shown* shown = shown_[row];
    // Where the terminal's last cell would scroll the screen when written.
    const bool lastCellScrolls =
        caps_.wrapsAtMargin && !caps_.wrapWaits && row == lines_ - 1 && columns_ == SCREEN_COLUMNS;
    for (int c = from; c < to; ++c) {
        if (shown[c] == want[c]) continue;
        if (lastCellScrolls && c == SCREEN_COLUMNS - 1) break;
        moveTo(row, c);
        setLook(looks_[cellAttr(want[c])]);
        int same = 1;
        while (c + same < to && want[c + same] == want[c])
            ++same;
        if (lastCellScrolls && c + same == SCREEN_COLUMNS) --same;
        const uint8_t ch = cellChar(want[c]);
        if (same >= REPEAT_FROM && caps_.repeatChar != nullptr && ch >= ' ' && ch < 0x7F) {
            put(caps_.repeatChar, ch, same);
        } else {
            same = 1;
            glyph(want[c]);
        }
        std::fill(shown + c, shown + c + same, want[c]);
        advance(same);
        c += same - 1;
    }
}

void Painter::glyph(Cell c) {
    const Utf8& g = glyphs()[cellChar(c)];
    out_->append(g.bytes, g.size);
}

// The cursor after writing count cells: at the terminal's right margin it
// wraps at once, waits to wrap, or stays.
void Painter::advance(int count) {
    column_ += count;
    if (column_ < columns_) return;
    if (!caps_.wrapsAtMargin) {
        column_ = columns_ - 1;
    } else if (caps_.wrapWaits) {
        column_ = -1;  // the row is still known: a carriage return ends the wait
    } else {
        ++row_;
        column_ = 0;
    }
}

// Whether the cells [from, to) of a row, already right, can be written again
// in the current look to move the cursor over them, and in how many bytes.
bool Painter::canRewrite(int row, int from, int to, std::size_t& bytes) const {
    if (!lookKnown_) return false;
    bytes = 0;
    for (int c = from; c < to; ++c) {
        const Shown shown = shown_[row][c];
        if (shown == CLEARED) return false;
        const Cell cell = static_cast<Cell>(shown);
        if (!(looks_[cellAttr(cell)] == look_)) return false;
        bytes += glyphs()[cellChar(cell)].size;
    }
    return true;
}

void Painter::moveTo(int row, int column) {
    if (row_ == row && column_ == column) return;
    const std::string address = expanded(tiparm(caps_.cursorAddress, row, column));
    std::size_t best = address.size();
    enum { ADDRESS, COLUMN, LEFT, RETURN, REWRITE } way = ADDRESS;
    std::string columnMove;
    if (row_ == row && caps_.columnAddress != nullptr) {
        columnMove = expanded(tiparm(caps_.columnAddress, column));
        if (columnMove.size() < best) {
            best = columnMove.size();
            way = COLUMN;
        }
    }
    if (row_ == row && column == column_ - 1 && caps_.cursorLeft != nullptr &&
        std::strlen(caps_.cursorLeft) < best) {
        best = std::strlen(caps_.cursorLeft);
        way = LEFT;
    }
    // Down to the start of a row: a carriage return and line feeds, which
    // must not pass the scroll region's last row (they would scroll).
    const int down = row - row_;
    const bool feedsScroll = row_ <= regionBottom_ && row > regionBottom_;
    if (column == 0 && row_ >= 0 && down >= 0 && down <= 2 && !feedsScroll &&
        caps_.carriageReturn != nullptr && (down == 0 || caps_.cursorDown != nullptr)) {
        const std::size_t bytes =
            std::strlen(caps_.carriageReturn) + (down > 0 ? down * std::strlen(caps_.cursorDown) : 0);
        if (bytes < best) {
            best = bytes;
            way = RETURN;
        }
    }
    std::size_t rewrite = 0;
    if (row_ == row && column_ >= 0 && column > column_ && column - column_ <= REWRITE_REACH &&
        canRewrite(row, column_, column, rewrite) && rewrite < best) {
        way = REWRITE;
    }
    switch (way) {
        case ADDRESS:
            out_->append(address);
            break;
        case COLUMN:
            out_->append(columnMove);
            break;
        case LEFT:
            put(caps_.cursorLeft);
            break;
        case RETURN:
            put(caps_.carriageReturn);
            for (int i = 0; i < down; ++i)
                put(caps_.cursorDown);
            break;
        case REWRITE:
            for (int c = column_; c < column; ++c)
                glyph(static_cast<Cell>(shown_[row][c]));
            break;
    }
    row_ = row;
    column_ = column;
}

// Attributes are only switched on one by one: switching one off takes the
// plain look, which also gives back the terminal's default colours.
void Painter::setLook(const Look& look) {
    if (lookKnown_ && look_ == look) return;
    const bool off = !lookKnown_ || (look_.bold && !look.bold) || (look_.blink && !look.blink) ||
                     (look_.reverse && !look.reverse);
    if (off) {
        put(caps_.plainLook);
        look_ = Look{};
    }
    if (look.bold && !look_.bold) put(caps_.bold);
    if (look.blink && !look_.blink) put(caps_.blink);
    if (look.reverse && !look_.reverse) put(caps_.reverse);
    if ((look.foreground < 0 && look_.foreground >= 0) || (look.background < 0 && look_.background >= 0)) {
        put(caps_.defaultColours);
        look_.foreground = look_.background = -1;
    }
    if (look.foreground != look_.foreground) put(caps_.foreground, look.foreground);
    if (look.background != look_.background) put(caps_.background, look.background);
    look_ = look;
    lookKnown_ = true;
}

void Painter::message(const std::string& text, std::string& out) {
    out_ = &out;
    clearAll();
    out.append(text);
    row_ = column_ = -1;
    known_ = false;
    out_ = nullptr;
}

void Painter::enterFullScreen(std::string& out) {
    out_ = &out;
    if (const char* enter = stringCapability("smcup")) put(enter);
    lookKnown_ = false;
    regionKnown_ = false;
    row_ = column_ = -1;
    known_ = false;
    out_ = nullptr;
}

void Painter::leave(std::string& out) {
    out_ = &out;
    setRegion(0, lines_ - 1);
    put(caps_.plainLook);
    if (caps_.defaultColours != nullptr) put(caps_.defaultColours);
    lookKnown_ = false;
    row_ = column_ = -1;
    moveTo(lines_ - 1, 0);
    known_ = false;
    out_ = nullptr;
}

}  // namespace bm::platform
