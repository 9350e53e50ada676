/*
 * Translates terminal input into a queue of PC key bytes. feed() looks up a character or curses
 * key code at once, but after an Esc it gathers characters until they form a complete sequence or
 * other input cuts them short, and then looks up the whole. The resulting key joins the queue,
 * which takeByte() empties in order. While pending() holds, the caller has to feed IDLE when the
 * terminal falls quiet, or a lone Esc stays held back until the next input.
 */
#include "platform/terminal/key_map.hpp"

#include <curses.h>

#include <optional>
#include <string_view>

#include "platform/cp437.hpp"
#include "platform/platform.hpp"

namespace bm::platform {
namespace {

constexpr uint8_t ESC = 27;

constexpr PcKey PC_UP = extendedKey(scan::UP), PC_DOWN = extendedKey(scan::DOWN),
                PC_LEFT = extendedKey(scan::LEFT), PC_RIGHT = extendedKey(scan::RIGHT),
                PC_HOME = extendedKey(scan::HOME), PC_END = extendedKey(scan::END),
                PC_PGUP = extendedKey(scan::PGUP), PC_PGDN = extendedKey(scan::PGDN),
                PC_INS = extendedKey(scan::INS), PC_DEL = extendedKey(scan::DEL),
                PC_CTRL_HOME = extendedKey(scan::CTRL_HOME), PC_CTRL_END = extendedKey(scan::CTRL_END),
                PC_ALT_I = extendedKey(scan::ALT_I);
// Counts from 1 and relies on F1 to F10 having consecutive scan codes: functionKey(3) is scan::F1
// + 2.
constexpr PcKey functionKey(int n) { return extendedKey(static_cast<uint8_t>(scan::F1 - 1 + n)); }
// A key the PC would report with a scan code the game does not know.
constexpr PcKey UNKNOWN_KEY = extendedKey(0);

struct CursesKey {
    int keyCode;
    PcKey key;
};

// Several codes may lead to one PC key, since terminals name the same key differently: KEY_HOME,
// KEY_FIND and KEY_A1 all give Home.
const CursesKey CURSES_KEYS[] = {
    {KEY_F(1), functionKey(1)},
    {KEY_F(2), functionKey(2)},
    {KEY_F(3), functionKey(3)},
    {KEY_F(4), functionKey(4)},
    {KEY_F(5), functionKey(5)},
    {KEY_F(6), functionKey(6)},
    {KEY_F(7), functionKey(7)},
    {KEY_F(8), functionKey(8)},
    {KEY_F(9), functionKey(9)},
    {KEY_F(10), functionKey(10)},
    {KEY_UP, PC_UP},
    {KEY_DOWN, PC_DOWN},
    {KEY_LEFT, PC_LEFT},
    {KEY_RIGHT, PC_RIGHT},
    {KEY_HOME, PC_HOME},
    {KEY_END, PC_END},
    {KEY_FIND, PC_HOME},
    {KEY_SELECT, PC_END},
    {KEY_A1, PC_HOME},
    {KEY_C1, PC_END},
    {KEY_A3, PC_PGUP},
    {KEY_C3, PC_PGDN},
    {KEY_PPAGE, PC_PGUP},
    {KEY_NPAGE, PC_PGDN},
    {KEY_IC, PC_INS},
    {KEY_DC, PC_DEL},
    {KEY_BACKSPACE, {8, 0}},
    {KEY_ENTER, {13, 0}},
};

struct EscapeKey {
    std::string_view afterEsc;
    PcKey key;
};

// What terminals send after Esc for the keys the game knows, where the
// terminal description does not name them; Alt-1 .. Alt-0 stand for F1 .. F10
// on terminals that keep the function keys for themselves.
const EscapeKey ESCAPE_KEYS[] = {
    {"[A", PC_UP},
    {"OA", PC_UP},
    {"[B", PC_DOWN},
    {"OB", PC_DOWN},
    {"[C", PC_RIGHT},
    {"OC", PC_RIGHT},
    {"[D", PC_LEFT},
    {"OD", PC_LEFT},
    {"[H", PC_HOME},
    {"OH", PC_HOME},
    {"[1~", PC_HOME},
    {"[7~", PC_HOME},
    {"[F", PC_END},
    {"OF", PC_END},
    {"[4~", PC_END},
    {"[8~", PC_END},
    {"[2~", PC_INS},
    {"[3~", PC_DEL},
    {"[5~", PC_PGUP},
    {"[6~", PC_PGDN},
    {"[1;5H", PC_CTRL_HOME},
    {"[7^", PC_CTRL_HOME},
    {"[1;5F", PC_CTRL_END},
    {"[8^", PC_CTRL_END},
    {"OP", functionKey(1)},
    {"OQ", functionKey(2)},
    {"OR", functionKey(3)},
    {"OS", functionKey(4)},
    {"[11~", functionKey(1)},
    {"[12~", functionKey(2)},
    {"[13~", functionKey(3)},
    {"[14~", functionKey(4)},
    {"[[A", functionKey(1)},
    {"[[B", functionKey(2)},
    {"[[C", functionKey(3)},
    {"[[D", functionKey(4)},
    {"[[E", functionKey(5)},
    {"[15~", functionKey(5)},
    {"[17~", functionKey(6)},
    {"[18~", functionKey(7)},
    {"[19~", functionKey(8)},
    {"[20~", functionKey(9)},
    {"[21~", functionKey(10)},
    {"1", functionKey(1)},
    {"2", functionKey(2)},
    {"3", functionKey(3)},
    {"4", functionKey(4)},
    {"5", functionKey(5)},
    {"6", functionKey(6)},
    {"7", functionKey(7)},
    {"8", functionKey(8)},
    {"9", functionKey(9)},
    {"0", functionKey(10)},
    {"i", PC_ALT_I},
    {"I", PC_ALT_I},
};

// Bounds a control sequence whose final byte does not come: at this length it counts as complete,
// so it cannot go on swallowing what is typed.
constexpr size_t LONGEST_SEQUENCE = 16;

// A control sequence ("[" ...) ends with a byte from @ to ~; "[[" and "O"
// take one more character; anything else after Esc is an Alt key.
bool sequenceComplete(std::string_view s) {
    if (s.empty()) return false;
    if (s.size() >= LONGEST_SEQUENCE) return true;
    if (s[0] == 'O') return s.size() == 2;
    if (s[0] != '[') return true;
    // Has to precede the general test: the second "[" itself lies between @ and ~, so "[[A" would
    // end one character early and its A would be read as a typed letter.
    if (s.size() >= 2 && s[1] == '[') return s.size() == 3;
    const char last = s.back();
    // The size test keeps the opening "[" from passing as the final byte. In "[1;5H" the digits
    // and the semicolon lie below @, so only the H ends it.
    return s.size() >= 2 && last >= '@' && last <= '~';
}

PcKey escapeKey(std::string_view s) {
    for (const EscapeKey& k : ESCAPE_KEYS) {
        if (k.afterEsc == s) return k.key;
    }
    // A sequence not in the table still makes one key, so its characters do not reach the game as
    // typing.
    return UNKNOWN_KEY;
}

std::optional<PcKey> charKey(int ch) {
    if (ch == 127 || ch == 8) return PcKey{8, 0};  // Backspace, whichever the terminal sends
    // Tested before the control range below, which would pass a line feed on as 10 instead of the
    // 13 of Enter.
    if (ch == 10 || ch == 13) return PcKey{13, 0};
    if (ch >= 0 && ch < 32) return PcKey{static_cast<uint8_t>(ch), 0};  // Ctrl-P, Ctrl-T, ...
    if (std::optional<uint8_t> c = toCp437(static_cast<char32_t>(ch))) return PcKey{*c, 0};
    return std::nullopt;  // a character the PC could not type
}

}  // namespace

const std::vector<std::pair<const char*, PcKey>>& namedKeys() {
    static const std::vector<std::pair<const char*, PcKey>> keys = {
        {"kHOM5", PC_CTRL_HOME},
        {"kEND5", PC_CTRL_END},
    };
    return keys;
}

// Call only when hasBytes() is true, as an empty queue has no front. An extended key takes two
// calls, the 0 first.
uint8_t KeyDecoder::takeByte() {
    const uint8_t b = bytes_.front();
    bytes_.pop_front();
    return b;
}

void KeyDecoder::emit(PcKey key) {
    bytes_.push_back(key.code);
    // Queued together with its 0, so a reader that has taken the 0 finds the scan code already
    // waiting.
    if (key.code == 0) bytes_.push_back(key.scan);
}

void KeyDecoder::feed(TermInput input) {
    if (inEscape_) {
        feedEscape(input);
        return;
    }
    switch (input.kind) {
        case TermInput::IDLE:
            return;
        case TermInput::CHAR:
            if (input.value == ESC) {
                inEscape_ = true;
                sequence_.clear();
            } else if (std::optional<PcKey> key = charKey(input.value)) {
                emit(*key);
            }
            return;
        case TermInput::KEYCODE:
            // Codes from defineKeyCode() are searched first and so win over the fixed table; the
            // return after a match keeps one press to one key.
            for (const auto& [code, key] : defined_) {
                if (code == input.value) {
                    emit(key);
                    return;
                }
            }
            for (const CursesKey& k : CURSES_KEYS) {
                if (k.keyCode == input.value) {
                    emit(k.key);
                    return;
                }
            }
            emit(UNKNOWN_KEY);
            return;
    }
}

void KeyDecoder::feedEscape(TermInput input) {
    const bool escAgain = input.kind == TermInput::CHAR && input.value == ESC && sequence_.empty();
    // A space (32) is left out, so Esc and then a space are two keys, not an Alt key.
    const bool plainChar = input.kind == TermInput::CHAR && input.value > 32 && input.value < 127;
    if (input.kind == TermInput::IDLE || escAgain || !plainChar) {
        // Esc on its own (or Esc before something that is no sequence): the Esc
        // key, and what came after it is read afresh.
        finishEscape();
        // finishEscape() has cleared inEscape_, so this call takes the ordinary path and cannot
        // come back here. Of two Escs in a row, the first is emitted and the second opens a new
        // sequence.
        if (input.kind != TermInput::IDLE) feed(input);
        return;
    }
    sequence_.push_back(static_cast<char>(input.value));
    if (sequenceComplete(sequence_)) finishEscape();
}

void KeyDecoder::finishEscape() {
    inEscape_ = false;
    // With nothing gathered this is the Esc key, 27. A sequence cut short is looked up as it
    // stands: a "[" followed by IDLE matches no entry and gives UNKNOWN_KEY.
    emit(sequence_.empty() ? PcKey{ESC, 0} : escapeKey(sequence_));
    sequence_.clear();
}

}  // namespace bm::platform
