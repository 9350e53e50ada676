/*
 * Feeds the input to the plain back end as its stdin, through in-memory streams, and plays a whole
 * run on the game's own world. The run must end with status 0, and plainText must accept all the
 * captured output; otherwise the process aborts.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/plain/plain.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"

namespace bm::fuzz {

namespace {

// The plain-mode output promise: UTF-8, and no control character but the
// line end (no escape sequences, no beeps, no carriage returns).
bool plainText(const std::string& out) {
    std::size_t i = 0;
    while (i < out.size()) {
        const auto lead = static_cast<uint8_t>(out[i]);
        if (lead < 0x80) {
            if (lead < 32 && lead != '\n') return false;
            if (lead == 0x7F) return false;
            ++i;
            continue;
        }
        // The lead byte gives the sequence length. Bytes 0x80 to 0xC1 get 0, being continuation
        // bytes or leads of overlong forms, and leads above 0xF4 would pass U+10FFFF. For E2 82 AC
        // the length is 3, both followers match 10xxxxxx, and i moves on by 3.
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || i + length > out.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<uint8_t>(out[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

int fuzzPlainInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool echo = (data[0] & 1) != 0;
    std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    char* output = nullptr;
    size_t outputSize = 0;
    std::FILE* out = open_memstream(&output, &outputSize);
    int status = 0;
    {
        platform::PlainBackend backend(in, out, echo);
        setUpRun(backend, scratchDirectory("plain_input", gameWorld()), 1, true);
        status = playRun();
    }
    // The back end's scope has ended before its streams close, and closing out brings output and
    // outputSize up to date for the check below.
    std::fclose(in);
    std::fclose(out);
    const bool plain = plainText(std::string(output, outputSize));
    std::free(output);
    if (status != 0 || !plain) std::abort();
    return 0;
}

}  // namespace bm::fuzz
