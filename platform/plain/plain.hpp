// The plain back end: the game as a line-by-line UTF-8 text stream, for
// screen readers, pipes and scripted tests.
#pragma once

#include <iosfwd>

#include "platform/platform.hpp"

namespace bm::platform {

class PlainBackend : public Backend {
public:
    // stdin and stdout; input lines are echoed when stdin is not a terminal.
    PlainBackend();
    PlainBackend(std::istream& in, std::ostream& out, bool echo);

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
    std::istream& in_;
    std::ostream& out_;
    bool echo_;
};

}  // namespace bm::platform
