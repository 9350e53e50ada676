// The single-line field editor: overtype and insert mode, the cursor keys,
// and the keys that end the editing.
#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"

namespace bm::toolkit {

namespace {

constexpr int MAX_FIELD = 255;

// Plain mode: a line holding only one of these names presses that key.
constexpr std::array<std::pair<std::string_view, uint8_t>, 13> namedKeys{{
    {"{F1}", KEY_F1},
    {"{F2}", KEY_F2},
    {"{F3}", KEY_F3},
    {"{F4}", KEY_F4},
    {"{F5}", KEY_F5},
    {"{F6}", KEY_F6},
    {"{F7}", KEY_F7},
    {"{F8}", KEY_F8},
    {"{F9}", KEY_F9},
    {"{F10}", KEY_F10},
    {"{ESC}", KEY_ESC},
    {"{CTRL-P}", KEY_CTRL_P},
    {"{CTRL-T}", KEY_CTRL_T},
}};

uint8_t namedKey(std::string_view line) {
    if (!line.starts_with('{')) return 0;
    for (const auto& [name, key] : namedKeys) {
        if (line == name) return key;
    }
    return 0;
}

void writeChar(uint8_t ch) { platform::screen().write(ch); }

constexpr std::array<char, MAX_FIELD + 1> blankField() {
    std::array<char, MAX_FIELD + 1> blank;
    blank.fill(' ');
    return blank;
}

// One editing of a field. work[i] is the i-th character (from 1); the buffer
// keeps what lies beyond the text in use, as the field's memory did.
class Field {
public:
    Field(std::string_view text, ScreenPos p, int maxLen, const EditKeys& how)
        : start_(text.substr(0, MAX_FIELD)), p_(p), maxLen_(std::min(maxLen, MAX_FIELD)), how_(how) {
        restart();
    }

    void restart() {
        std::copy(start_.begin(), start_.end(), work_.begin());
        length_ = static_cast<int>(start_.size());
        cursor_ = 0;
    }

    // In plain mode only the cursor's place at the start matters.
    void show() {
        if (!platform::plainMode()) writeAt(text(), p_);
        gotoPos(p_);
        if (how_.cursorAtEnd) end();
    }

    bool endsEditing(uint8_t key) const { return how_.accept.test(key) || how_.cancel.test(key); }

    KeySet offeredKeys(const KeySet& allowed) const {
        KeySet offered = how_.accept | how_.cancel | keys({KEY_INS, KEY_CTRL_HOME});
        if (cursor_ < maxLen_) offered |= allowed;
        if (cursor_ < length_) offered |= keys({KEY_DEL, KEY_RIGHT, KEY_END, KEY_CTRL_END});
        if (cursor_ > 0) offered |= keys({KEY_BACKSPACE, KEY_LEFT, KEY_HOME});
        return offered;
    }

    void act(uint8_t key, const KeySet& allowed) {
        if (key == KEY_CTRL_HOME) {
            restart();
            redrawField(text(), maxLen_, p_);
            gotoPos(p_);
        }
        if (key == KEY_HOME) {
            cursor_ = 0;
            gotoPos(p_);
        }
        if (key == KEY_END) end();
        if (key == KEY_CTRL_END) {
            length_ = cursor_;
            writeSpaces(maxLen_ - length_);
            gotoCursor();
        }
        if (key == KEY_LEFT) {
            writeChar(8);
            --cursor_;
        }
        if (key == KEY_RIGHT) {
            ++cursor_;
            writeChar(at(cursor_));
        }
        if (key == KEY_DEL) {
            ++cursor_;
            writeChar(at(cursor_));
            key = KEY_BACKSPACE;  // the character stepped over is deleted next
        }
        if (key == KEY_BACKSPACE) backspace();
        if (key == KEY_INS) insertMode_ = !insertMode_;
        if (allowed.test(key)) type(key);
    }

    void end() {
        for (int i = cursor_ + 1; i <= length_; ++i)
            writeChar(at(i));
        cursor_ = length_;
    }

    // The key has already been echoed at the cursor.
    void type(uint8_t key) {
        ++cursor_;
        if (insertMode_) {
            if (length_ < maxLen_) ++length_;
            for (int i = length_ - 1; i >= cursor_; --i)
                at(i + 1) = at(i);
            for (int i = cursor_ + 1; i <= length_; ++i)
                writeChar(at(i));
            gotoCursor();
        }
        at(cursor_) = static_cast<char>(key);
        length_ = std::max(length_, cursor_);
    }

    bool full() const { return cursor_ >= maxLen_; }

    // The accepted text: no trailing spaces, and no leading ones unless it is
    // a single character.
    std::string accepted() const {
        std::string t(text());
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        while (t.size() > 1 && t.front() == ' ')
            t.erase(0, 1);
        return t;
    }

    void finish(std::string& text, uint8_t key) {
        if (how_.accept.test(key)) text = accepted();
        redrawField(text, maxLen_, p_);
    }

private:
    char& at(int i) { return work_[static_cast<std::size_t>(i - 1)]; }
    std::string_view text() const { return {work_.data(), static_cast<std::size_t>(length_)}; }
    void gotoCursor() { gotoPos(static_cast<ScreenPos>(p_ + cursor_ * 100)); }

    void backspace() {
        writeChar(8);
        for (int i = cursor_ + 1; i <= length_; ++i) {
            writeChar(at(i));
            at(i - 1) = at(i);
        }
        writeChar(' ');
        --cursor_;
        --length_;
        gotoCursor();
    }

    std::array<char, MAX_FIELD + 1> work_ = blankField();
    std::string start_;
    ScreenPos p_;
    int maxLen_;
    const EditKeys& how_;
    int cursor_ = 0;
    int length_ = 0;
    bool insertMode_ = false;
};

uint8_t editByKeys(std::string& text, const KeySet& allowed, ScreenPos p, int maxLen, const EditKeys& how) {
    platform::Muted muted;
    Field field(text, p, maxLen, how);
    field.show();
    uint8_t key = 0;
    do {
        key = readKeyEcho(field.offeredKeys(allowed));
        field.act(key, allowed);
    } while (!field.endsEditing(key));
    field.finish(text, key);
    return key;
}

// What the player typed shows in the text stream only when no terminal
// echoes it; the grid always follows it.
template <typename Show>
void echoing(Show show) {
    if (platform::backend().echoInput()) {
        show();
    } else {
        platform::Muted muted;
        show();
    }
}

void echo(std::string_view typed) {
    echoing([typed] { write(typed); });
}

void echoLineEnd() {
    echoing([] { endLine(); });
}

std::string printable(std::string_view line) {
    std::string shown;
    std::copy_if(line.begin(), line.end(), std::back_inserter(shown),
                 [](char c) { return static_cast<uint8_t>(c) >= 32; });
    return shown;
}

// The characters the field accepts are typed; the rest are left out, with
// one beep for the line. Returns what was typed.
std::string typeLine(Field& field, std::string_view line, const KeySet& allowed) {
    std::string typedText(line.size(), ' ');
    std::size_t typed = 0;
    for (char c : line) {
        const auto key = static_cast<uint8_t>(c);
        if (field.full() || !allowed[key]) continue;
        field.type(key);
        typedText[typed++] = c;
    }
    if (typed < line.size()) beep();
    typedText.resize(typed);
    return typedText;
}

// Plain mode: one whole line is the field's input, as if typed at the cursor
// and ended with Enter; a line naming a key presses that key instead.
uint8_t editByLine(std::string& text, const KeySet& allowed, ScreenPos p, int maxLen, const EditKeys& how) {
    Field field(text, p, maxLen, how);
    {
        platform::Muted muted;
        field.show();
    }
    uint8_t key = 0;
    for (;;) {
        const std::string line = platform::readPlainLine();
        key = namedKey(line);
        if (key == 0) {
            // The echo shows what the field took, as the screen would.
            echo(typeLine(field, line, allowed));
            key = KEY_ENTER;
            break;
        }
        echo(printable(line));
        if (field.endsEditing(key)) break;
        echoLineEnd();
        beep();
    }
    {
        platform::Muted muted;
        field.finish(text, key);
    }
    echoLineEnd();
    return key;
}

}  // namespace

uint8_t editLine(std::string& text, const KeySet& allowed, ScreenPos p, int maxLen, const EditKeys& how) {
    return platform::plainMode() ? editByLine(text, allowed, p, maxLen, how)
                                 : editByKeys(text, allowed, p, maxLen, how);
}

}  // namespace bm::toolkit
