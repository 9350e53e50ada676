#include "platform/plain/plain.hpp"

#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "platform/cp437.hpp"

namespace bm::platform {

namespace {

// Printable ASCII is its own code page 437 character and its own UTF-8. A
// lambda, so that the searches below inline it.
constexpr auto printable = [](unsigned char ch) { return ch >= 0x20 && ch < 0x7F; };

// A line is kept up to this length, far beyond any field; the rest of a longer
// one is read past and dropped, so that no line can fill the memory.
constexpr std::size_t MAX_INPUT_LINE = 64 * 1024;

#ifdef __EMSCRIPTEN__
// Under WebAssembly every descriptor claims to be a terminal: node says what
// stdin really is.
EM_JS(int, stdinIsTerminal, (), { return require('tty').isatty(0) ? 1 : 0; });
#else
int stdinIsTerminal() { return isatty(STDIN_FILENO); }
#endif

}  // namespace

PlainBackend::PlainBackend() : PlainBackend(stdin, stdout, stdinIsTerminal() == 0) {}

PlainBackend::PlainBackend(std::FILE* in, std::FILE* out, bool echo) : in_(in), out_(out), echo_(echo) {}

PlainBackend::~PlainBackend() { flush(); }

int PlainBackend::readKey() {
    if (!readLine()) endRun(0);
    return 13;
}

// The line as a keyboard types it: what has no key is left out, never
// replaced (control characters, CR included, characters without a code page
// 437 form, malformed UTF-8), the same on the quick path as on the other.
std::optional<std::string> PlainBackend::readLine() {
    flush();
    int c = getc_unlocked(in_);
    if (c == EOF) return std::nullopt;
    line_.clear();
    for (; c != EOF && c != '\n'; c = getc_unlocked(in_)) {
        if (line_.size() < MAX_INPUT_LINE) line_.push_back(static_cast<char>(c));
    }
    if (std::all_of(line_.begin(), line_.end(), printable)) return line_;
    return typedCp437(line_);
}

namespace {

struct Utf8 {
    uint8_t size;
    char bytes[3];  // every code page 437 glyph is in the basic plane
};

// The UTF-8 form of every code page 437 character, made once.
const Utf8& glyph(uint8_t ch) {
    static const std::array<Utf8, 256> glyphs = [] {
        std::array<Utf8, 256> all{};
        for (int c = 0; c < 256; ++c) {
            const std::string utf8 = utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
            all[c].size = static_cast<uint8_t>(utf8.copy(all[c].bytes, sizeof all[c].bytes));
        }
        return all;
    }();
    return glyphs[ch];
}

}  // namespace

// This runs for every character printed.
void PlainBackend::textOut(uint8_t ch) {
    switch (ch) {
        case 7:   // a beep prints nothing
        case 8:   // nor does a step back
        case 13:  // a line ends with LF alone
            return;
        case 10:
            putChar('\n');
            return;
        default:
            if (printable(ch)) {
                putChar(static_cast<char>(ch));
            } else {
                const Utf8& utf8 = glyph(ch);
                put(utf8.bytes, utf8.size);
            }
    }
}

// Bytes that do not fit go out after what is waiting; more than the whole
// buffer goes out directly.
void PlainBackend::spill(const char* bytes, std::size_t n) {
    flush();
    if (n > pending_.size()) {
        std::fwrite(bytes, 1, n, out_);
    } else {
        std::memcpy(pending_.data(), bytes, n);
        used_ = n;
    }
}

void PlainBackend::flush() {
    fwrite_unlocked(pending_.data(), 1, used_, out_);
    used_ = 0;
    fflush_unlocked(out_);
}

// A stretch of printable ASCII goes out at once, and every other character as
// textOut sends it.
void PlainBackend::textRun(std::string_view run) {
    const char* from = run.data();
    const char* const end = from + run.size();
    while (from != end) {
        const char* ascii = std::find_if_not(from, end, printable);
        if (ascii != from) put(from, static_cast<std::size_t>(ascii - from));
        if (ascii == end) return;
        from = ascii + 1;
        switch (*ascii) {
            case 13:  // the line ends, CR LF, come up in almost every run
                break;
            case 10:
                putChar('\n');
                break;
            default:
                textOut(static_cast<uint8_t>(*ascii));
        }
    }
}

void PlainBackend::sleep(int ms) {
    flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace bm::platform
