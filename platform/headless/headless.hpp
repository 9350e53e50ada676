// The headless back end for tests: keys from a queue, a virtual clock, and the
// grid and the text stream readable by the test.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/platform.hpp"

namespace bm::platform {

class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(bool plainMode = false) : plain_(plainMode) {}

    bool plain() const override { return plain_; }

    // Keys are bytes as readKey delivers them: an extended key is 0 then its scan code.
    void pushKey(int key) { keys_.push_back(key); }
    void pushKeys(const std::string& text);
    void pushExtended(int scanCode) {
        keys_.push_back(0);
        keys_.push_back(scanCode);
    }
    void pushLine(const std::string& line) { lines_.push_back(line); }

    bool keyWaiting() override { return !keys_.empty(); }
    // With no key left the run ends (status 0), so a test never hangs.
    int readKey() override;
    std::optional<std::string> readLine() override;

    void textOut(uint8_t ch) override { text_.push_back(static_cast<char>(ch)); }
    void sleep(int ms) override { clock_ += ms; }
    uint32_t clockSeed() override { return static_cast<uint32_t>(clock_ + 12345); }
    void bell() override { ++bells_; }

    // Everything written to the text stream so far, in code page 437; the
    // stream keeps CR and LF as written.
    const std::string& text() const { return text_; }
    // The text stream with CRs dropped, as plain mode would print it (CP437).
    std::string lines() const;
    void clearText() { text_.clear(); }

    // A row of the grid as text (0-based row), trailing spaces kept.
    std::string row(int row) const;

    long long clock() const { return clock_; }
    int bells() const { return bells_; }

private:
    bool plain_;
    std::deque<int> keys_;
    std::deque<std::string> lines_;
    std::string text_;
    long long clock_ = 0;
    int bells_ = 0;
};

}  // namespace bm::platform
