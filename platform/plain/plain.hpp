// The plain back end: the game as a line-by-line UTF-8 text stream, for
// screen readers, pipes and scripted tests.
#pragma once

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.hpp"

namespace bm::platform {

class PlainBackend final : public Backend {
public:
    // stdin and stdout; input lines are echoed when stdin is not a terminal.
    PlainBackend();
    // The streams stay the caller's to close.
    PlainBackend(std::FILE* in, std::FILE* out, bool echo);
    ~PlainBackend() override;
    PlainBackend(const PlainBackend&) = delete;
    PlainBackend& operator=(const PlainBackend&) = delete;

    bool plain() const override { return true; }
    bool keyWaiting() override { return false; }
    // The toolkit reads lines in plain mode; a key read anyway takes a line as Enter.
    int readKey() override;
    std::optional<std::string> readLine() override;
    bool echoInput() const override { return echo_; }
    void textOut(uint8_t ch) override;
    void textRun(std::string_view run) override;
    void textLineEnd() override { putChar('\n'); }  // a line ends with LF alone
    void flush() override;
    void sleep(int ms) override;
    uint32_t clockSeed() override { return systemClockSeed(); }

private:
    void put(const char* bytes, std::size_t n) {
        if (used_ + n > pending_.size()) return spill(bytes, n);
        std::memcpy(pending_.data() + used_, bytes, n);
        used_ += n;
    }
    void putChar(char c) {
        if (used_ == pending_.size()) flush();
        pending_[used_++] = c;
    }
    void spill(const char* bytes, std::size_t n);

    std::FILE* in_;
    std::FILE* out_;
    bool echo_;
    // What was printed since the last flush: it goes out in one write when
    // the game waits for input or time, or when the buffer is full.
    std::array<char, 16 * 1024> pending_;
    std::size_t used_ = 0;
    std::string line_;  // the line being read, its buffer kept from line to line
};

}  // namespace bm::platform
