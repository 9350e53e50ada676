// Turns what a terminal sends into the PC's key bytes: an ordinary key is its
// character code, an extended key 0 followed by its scan code.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace bm::platform {

struct PcKey {
    uint8_t code = 0;  // the character; 0 for an extended key
    uint8_t scan = 0;  // an extended key's scan code
};

inline constexpr PcKey extendedKey(uint8_t scan) { return {0, scan}; }

// One thing read from the terminal: a character, a key code of the curses
// library, or nothing arriving for a moment (which ends a lone Esc).
struct TermInput {
    enum Kind { CHAR, KEYCODE, IDLE };
    Kind kind = IDLE;
    int value = 0;
};

// Terminal key capabilities that have no fixed curses key code (Ctrl-Home,
// Ctrl-End); the back end asks the terminal description for their codes.
const std::vector<std::pair<const char*, PcKey>>& namedKeys();

class KeyDecoder {
public:
    // Codes given to keys found through namedKeys().
    void defineKeyCode(int keyCode, PcKey key) { defined_.emplace_back(keyCode, key); }

    void feed(TermInput input);

    // Inside an escape sequence: the caller should feed IDLE when nothing
    // more arrives within a few milliseconds.
    bool pending() const { return inEscape_; }

    bool hasBytes() const { return !bytes_.empty(); }
    uint8_t takeByte();

private:
    void emit(PcKey key);
    void feedEscape(TermInput input);
    void finishEscape();

    std::vector<std::pair<int, PcKey>> defined_;
    std::deque<uint8_t> bytes_;
    bool inEscape_ = false;
    std::string sequence_;  // what followed the Esc so far
};

}  // namespace bm::platform
