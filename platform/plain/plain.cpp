#include "platform/plain/plain.hpp"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "platform/cp437.hpp"

namespace bm::platform {

PlainBackend::PlainBackend() : PlainBackend(std::cin, std::cout, isatty(STDIN_FILENO) == 0) {}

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

void PlainBackend::textOut(uint8_t ch) {
    switch (ch) {
        case 7:   // a beep prints nothing
        case 8:   // nor does a step back
        case 13:  // a line ends with LF alone
            return;
        case 10:
            out_ << '\n';
            return;
        default:
            out_ << utf8Encode(cp437ToUnicode(ch));
    }
}

void PlainBackend::sleep(int ms) {
    out_.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace bm::platform
