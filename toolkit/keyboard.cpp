// Keys, the speaker's tones and the beep that refuses a key.
#include <array>
#include <utility>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"

namespace bm::toolkit {

namespace {

namespace scan = platform::scan;

// The toolkit's codes of the extended keys, by scan code.
constexpr std::array<std::pair<int, uint8_t>, 23> extendedKeys{{
    {scan::INS, KEY_INS},
    {scan::DEL, KEY_DEL},
    {scan::LEFT, KEY_LEFT},
    {scan::RIGHT, KEY_RIGHT},
    {scan::UP, KEY_UP},
    {scan::DOWN, KEY_DOWN},
    {scan::HOME, KEY_HOME},
    {scan::END, KEY_END},
    {scan::PGUP, KEY_PGUP},
    {scan::PGDN, KEY_PGDN},
    {scan::CTRL_HOME, KEY_CTRL_HOME},
    {scan::CTRL_END, KEY_CTRL_END},
    {scan::F1, KEY_F1},
    {scan::F2, KEY_F2},
    {scan::F3, KEY_F3},
    {scan::F4, KEY_F4},
    {scan::F5, KEY_F5},
    {scan::F6, KEY_F6},
    {scan::F7, KEY_F7},
    {scan::F8, KEY_F8},
    {scan::F9, KEY_F9},
    {scan::F10, KEY_F10},
    {scan::ALT_I, KEY_ALT_I},
}};

// Every other extended key becomes 0, which no caller accepts.
uint8_t extendedKeyCode(int scanCode) {
    for (const auto& [scan, code] : extendedKeys) {
        if (scan == scanCode) return code;
    }
    return 0;
}

// The next key of the keyboard. A pending pop-up goes away first; the Esc or
// Space that took it away is not used for anything else.
uint8_t keyFromKeyboard() {
    int key = platform::readKey();
    if (popupPending) {
        closeWindow();
        if (key == KEY_ESC || key == ' ') key = platform::readKey();
    }
    if (key == 0) return extendedKeyCode(platform::readKey());
    return static_cast<uint8_t>(key);
}

// In plain mode a key is waited for as one line: it answers with Enter.
uint8_t keyFromPlainLine(const KeySet& allowed) {
    if (popupPending) closeWindow();
    platform::readPlainLine();
    if (allowed.test(KEY_ENTER)) return KEY_ENTER;
    for (std::size_t key = 0; key < allowed.size(); ++key) {
        if (allowed.test(key)) return static_cast<uint8_t>(key);
    }
    return KEY_ENTER;
}

}  // namespace

KeySet keys(std::initializer_list<int> codes) {
    KeySet set;
    for (int code : codes)
        set.set(static_cast<std::size_t>(code & 0xFF));
    return set;
}

KeySet keyRange(int from, int to) {
    KeySet set;
    for (int code = from; code <= to; ++code)
        set.set(static_cast<std::size_t>(code & 0xFF));
    return set;
}

const KeySet printableKeys = keyRange(32, 126);

void flushKeys() {
    // Nothing typed ahead is ever thrown away from a plain input stream.
    if (platform::plainMode()) return;
    while (platform::keyWaiting())
        platform::readKey();
}

void tone(int hz, int ms) {
    platform::toneOn(hz);
    platform::delay(ms);
    platform::toneOff();
    flushKeys();
}

void beep() {
    tone(500, 15);
    platform::bellIfSilent();
}

uint8_t readKey(const KeySet& allowed) {
    for (;;) {
        if (platform::plainMode()) return keyFromPlainLine(allowed);
        const uint8_t key = keyFromKeyboard();
        if (allowed.test(key)) return key;
        beep();
    }
}

uint8_t readKeyEcho(const KeySet& allowed) {
    const uint8_t key = readKey(allowed);
    if (printableKeys.test(key)) platform::screen().write(key);
    return key;
}

}  // namespace bm::toolkit
