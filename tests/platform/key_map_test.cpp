/*
 * Checks the translation of terminal input into the key bytes of a PC. Characters, curses key
 * codes and idle moments are fed one at a time to a KeyDecoder, which queues its results for
 * takeByte(). Ordinary keys give one byte, extended keys a 0 followed by a scan code. An Esc may
 * be a key of its own, the start of an Alt key or the start of a sequence, so the decoder holds it
 * back until later input or an idle moment settles the matter.
 */
#include "platform/terminal/key_map.hpp"

#include <curses.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bm::platform {
namespace {

using Bytes = std::vector<int>;

// Feeds a string one character at a time, as a terminal delivers a sequence. The cast keeps a char
// above 127 from turning negative where char is signed.
std::vector<TermInput> chars(const std::string& s) {
    std::vector<TermInput> in;
    for (char c : s)
        in.push_back({TermInput::CHAR, static_cast<uint8_t>(c)});
    return in;
}

std::vector<TermInput> code(int keyCode) { return {{TermInput::KEYCODE, keyCode}}; }

// A moment without input, which tells the decoder that nothing more belongs to what it is holding.
std::vector<TermInput> idle() { return {{TermInput::IDLE, 0}}; }

// Joins inputs of different kinds, so that a case can mix characters, key codes and pauses.
std::vector<TermInput> operator+(std::vector<TermInput> a, const std::vector<TermInput>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Uses a new decoder for each call, so nothing held over from one case can affect the next.
Bytes decode(const std::vector<TermInput>& inputs) {
    KeyDecoder d;
    d.defineKeyCode(600, extendedKey(119));  // as the terminal's kHOM5 might be numbered
    for (const TermInput& in : inputs)
        d.feed(in);
    // Releases whatever is still held, such as a lone Esc. In cases that already end in idle()
    // this second pause adds nothing.
    d.feed({TermInput::IDLE, 0});
    Bytes out;
    while (d.hasBytes())
        out.push_back(d.takeByte());
    return out;
}

struct Case {
    const char* name;
    std::vector<TermInput> input;
    Bytes pcBytes;
};

// Function keys F1 to F10 have scan codes 59 to 68, and Alt with a digit gives the same codes,
// Alt-0 standing for F10. Unknown keys and sequences still yield a pair, 0 and 0, whereas a
// character the PC lacks yields nothing. An Esc followed by Enter, a second Esc or a curses key
// comes out as a plain 27 before that key.
TEST(KeyDecoding, TerminalKeysBecomePcKeyBytes) {
    // CHAR carries a Unicode code point, so 0xF6 becomes 148, the place of that letter in code
    // page 437. In the Alt-digit rows the string is split after \x1b because a hex escape takes in
    // all the hex digits that follow, and "\x1b1" would be one character. In "\x1b[1;5H" the 5
    // stands for Ctrl, which turns Home's 71 into 119.
    const Case cases[] = {
        {"letters", chars("ab"), {'a', 'b'}},
        {"Enter as CR", chars("\r"), {13}},
        {"Enter as LF", chars("\n"), {13}},
        {"curses Enter", code(KEY_ENTER), {13}},
        {"Backspace as DEL", chars("\x7f"), {8}},
        {"Backspace as ^H", chars("\x08"), {8}},
        {"curses Backspace", code(KEY_BACKSPACE), {8}},
        {"Ctrl-P and Ctrl-T", chars("\x10\x14"), {16, 20}},
        {"o umlaut typed", {{TermInput::CHAR, 0xF6}}, {148}},
        {"a character the PC lacks", {{TermInput::CHAR, 0x20AC}}, {}},
        {"F1", code(KEY_F(1)), {0, 59}},
        {"F10", code(KEY_F(10)), {0, 68}},
        {"Up", code(KEY_UP), {0, 72}},
        {"Down", code(KEY_DOWN), {0, 80}},
        {"Left", code(KEY_LEFT), {0, 75}},
        {"Right", code(KEY_RIGHT), {0, 77}},
        {"Home", code(KEY_HOME), {0, 71}},
        {"Home as Find", code(KEY_FIND), {0, 71}},
        {"End", code(KEY_END), {0, 79}},
        {"End as Select", code(KEY_SELECT), {0, 79}},
        {"PgUp", code(KEY_PPAGE), {0, 73}},
        {"PgDn", code(KEY_NPAGE), {0, 81}},
        {"Ins", code(KEY_IC), {0, 82}},
        {"Del", code(KEY_DC), {0, 83}},
        {"Ctrl-Home from the terminal description", code(600), {0, 119}},
        {"an unknown curses key", code(KEY_F(11)), {0, 0}},
        {"Esc alone", chars("\x1b") + idle(), {27}},
        {"Esc twice", chars("\x1b\x1b") + idle(), {27, 27}},
        {"Esc then Enter", chars("\x1b\r"), {27, 13}},
        {"Esc then a curses key", chars("\x1b") + code(KEY_F(2)), {27, 0, 60}},
        {"Alt-1 is F1",
         chars("\x1b"
               "1"),
         {0, 59}},
        {"Alt-5 is F5",
         chars("\x1b"
               "5"),
         {0, 63}},
        {"Alt-0 is F10",
         chars("\x1b"
               "0"),
         {0, 68}},
        {"Alt-I", chars("\x1bi"), {0, 23}},
        {"Alt-Shift-I", chars("\x1bI"), {0, 23}},
        {"an unknown Alt key", chars("\x1bq"), {0, 0}},
        {"F1 as SS3", chars("\x1bOP"), {0, 59}},
        {"F4 as SS3", chars("\x1bOS"), {0, 62}},
        {"F1 on the console", chars("\x1b[[A"), {0, 59}},
        {"F5 on the console", chars("\x1b[[E"), {0, 63}},
        {"F5 as CSI", chars("\x1b[15~"), {0, 63}},
        {"F6 as CSI", chars("\x1b[17~"), {0, 64}},
        {"F10 as CSI", chars("\x1b[21~"), {0, 68}},
        {"Up as CSI", chars("\x1b[A"), {0, 72}},
        {"Left as SS3", chars("\x1bOD"), {0, 75}},
        {"Home as CSI", chars("\x1b[H"), {0, 71}},
        {"Home as 1~", chars("\x1b[1~"), {0, 71}},
        {"End as 4~", chars("\x1b[4~"), {0, 79}},
        {"Del as CSI", chars("\x1b[3~"), {0, 83}},
        {"Ctrl-Home as CSI", chars("\x1b[1;5H"), {0, 119}},
        {"Ctrl-End as CSI", chars("\x1b[1;5F"), {0, 117}},
        {"Ctrl-Home from rxvt", chars("\x1b[7^"), {0, 119}},
        {"Ctrl-End from rxvt", chars("\x1b[8^"), {0, 117}},
        {"an unknown sequence", chars("\x1b[1;2P"), {0, 0}},
        {"a sequence cut off", chars("\x1b[1;") + idle(), {0, 0}},
        {"a sequence then a letter", chars("\x1b[Dx"), {0, 75, 'x'}},
        {"a key after a sequence", chars("\x1b[B") + code(KEY_F(3)), {0, 80, 0, 61}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.input), c.pcBytes) << c.name;
}

// Feeds the five characters of F10, Esc [ 2 1 ~, singly. After the 2 the key is still undecided,
// and only the closing ~ ends the wait and queues both bytes.
TEST(KeyDecoding, WaitsForTheRestOfASequence) {
    KeyDecoder d;
    d.feed({TermInput::CHAR, 27});
    EXPECT_TRUE(d.pending());
    EXPECT_FALSE(d.hasBytes());
    d.feed({TermInput::CHAR, '['});
    d.feed({TermInput::CHAR, '2'});
    EXPECT_TRUE(d.pending());
    d.feed({TermInput::CHAR, '1'});
    d.feed({TermInput::CHAR, '~'});
    EXPECT_FALSE(d.pending());
    // ASSERT ends the test here if the queue is empty, so that takeByte() is not called with
    // nothing to take.
    ASSERT_TRUE(d.hasBytes());
    EXPECT_EQ(d.takeByte(), 0);
    EXPECT_EQ(d.takeByte(), 68);
}

// Curses has no fixed key codes for these two keys, so they are found by their names in the
// terminal description. Whatever number a terminal gives them can then be passed to
// defineKeyCode(), as decode() does with 600. The scan codes are those the typed sequences
// produce.
TEST(KeyDecoding, CtrlHomeAndCtrlEndAreLookedUpByName) {
    std::vector<std::string> names;
    for (const auto& [name, key] : namedKeys())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"kHOM5", "kEND5"}));
    EXPECT_EQ(namedKeys()[0].second.scan, 119);
    EXPECT_EQ(namedKeys()[1].second.scan, 117);
}

}  // namespace
}  // namespace bm::platform
