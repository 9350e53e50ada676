// Keys, the speaker's tones and the beep that refuses a key.
#include <array>
#include <utility>

#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "ui/windows.hpp"

namespace bm::ui {

namespace {

// The PC's scan codes of the extended keys the game knows.
constexpr std::array<std::pair<int, uint8_t>, 23> extendedKeys{{
    {82, KEY_INS},  {83, KEY_DEL}, {75, KEY_LEFT}, {77, KEY_RIGHT}, {72, KEY_UP},         {80, KEY_DOWN},
    {71, KEY_HOME}, {79, KEY_END}, {73, KEY_PGUP}, {81, KEY_PGDN},  {119, KEY_CTRL_HOME}, {117, KEY_CTRL_END},
    {59, KEY_F1},   {60, KEY_F2},  {61, KEY_F3},   {62, KEY_F4},    {63, KEY_F5},         {64, KEY_F6},
    {65, KEY_F7},   {66, KEY_F8},  {67, KEY_F9},   {68, KEY_F10},   {23, KEY_ALT_I},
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

uint8_t pushedKey = NO_PUSHED_KEY;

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
        uint8_t key = 0;
        if (pushedKey != NO_PUSHED_KEY) {
            key = pushedKey;
            pushedKey = NO_PUSHED_KEY;
        } else if (platform::plainMode()) {
            return keyFromPlainLine(allowed);
        } else {
            key = keyFromKeyboard();
        }
        if (allowed.test(key)) return key;
        beep();
    }
}

uint8_t readKeyEcho(const KeySet& allowed) {
    const uint8_t key = readKey(allowed);
    if (printableKeys.test(key)) platform::screen().write(key);
    return key;
}

}  // namespace bm::ui
