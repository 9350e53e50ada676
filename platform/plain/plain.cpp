#include "platform/plain/plain.hpp"

#include <unistd.h>

#include <array>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "platform/cp437.hpp"

namespace bm::platform {

namespace {

// The C++ streams with buffers of their own rather than going through C's
// stdio for every character; nothing else in the game reads stdin or writes
// stdout. Before any input or output, as the streams require.
std::istream& unsyncedIn() {
    std::ios_base::sync_with_stdio(false);
    return std::cin;
}

}  // namespace

PlainBackend::PlainBackend() : PlainBackend(unsyncedIn(), std::cout, isatty(STDIN_FILENO) == 0) {}

PlainBackend::PlainBackend(std::istream& in, std::ostream& out, bool echo)
    : in_(in), out_(out), echo_(echo) {}

int PlainBackend::readKey() {
    if (!readLine()) endRun(0);
    return 13;
}

std::optional<std::string> PlainBackend::readLine() {
    out_.flush();
    std::string line;
    if (!std::getline(in_, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return utf8ToCp437(line);
}

namespace {

// The UTF-8 form of every code page 437 character, made once.
const std::string& glyph(uint8_t ch) {
    static const std::array<std::string, 256> glyphs = [] {
        std::array<std::string, 256> all;
        for (int c = 0; c < 256; ++c)
            all[c] = utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
        return all;
    }();
    return glyphs[ch];
}

}  // namespace

// Straight into the stream's buffer: this runs for every character printed.
void PlainBackend::textOut(uint8_t ch) {
    switch (ch) {
        case 7:   // a beep prints nothing
        case 8:   // nor does a step back
        case 13:  // a line ends with LF alone
            return;
        case 10:
            out_.rdbuf()->sputc('\n');
            return;
        default:
            const std::string& utf8 = glyph(ch);
            if (utf8.size() == 1) {
                out_.rdbuf()->sputc(utf8[0]);
            } else {
                out_.rdbuf()->sputn(utf8.data(), static_cast<std::streamsize>(utf8.size()));
            }
    }
}

// Printable ASCII is its own UTF-8: a stretch of it goes out at once, and
// every other character as textOut sends it.
void PlainBackend::textRun(std::string_view run) {
    std::size_t i = 0;
    while (i < run.size()) {
        std::size_t ascii = i;
        while (ascii < run.size() && run[ascii] >= 0x20 && run[ascii] < 0x7F)
            ++ascii;
        out_.rdbuf()->sputn(run.data() + i, static_cast<std::streamsize>(ascii - i));
        if (ascii < run.size()) textOut(static_cast<uint8_t>(run[ascii++]));
        i = ascii;
    }
}

void PlainBackend::sleep(int ms) {
    out_.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace bm::platform
