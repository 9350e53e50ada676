// The plain back end: the game as a line-by-line UTF-8 text stream, for
// screen readers, pipes and scripted tests.
#pragma once

#include <cstdio>

#include "platform/platform.hpp"

namespace bm::platform {

class PlainBackend : public Backend {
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
    void sleep(int ms) override;
    uint32_t clockSeed() override { return systemClockSeed(); }

private:
    std::FILE* in_;
    std::FILE* out_;
    bool echo_;
    char* line_ = nullptr;  // getline's buffer, kept from line to line
    size_t lineCapacity_ = 0;
};

}  // namespace bm::platform
