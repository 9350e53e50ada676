/*
 * Feeds queued keys and lines to the game in the order a test pushed them, and turns the recorded
 * text stream and the shared screen's cells into strings the test can compare.
 */
#include "platform/headless/headless.hpp"

#include "platform/screen.hpp"

namespace bm::platform {

void HeadlessBackend::pushKeys(const std::string& text) {
    for (char c : text)
        keys_.push_back(static_cast<uint8_t>(c));
}

int HeadlessBackend::readKey() {
    // endRun has to leave the function here, since front() on an empty queue is undefined.
    if (keys_.empty()) endRun(0, "headless: out of keys");
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

std::optional<std::string> HeadlessBackend::readLine() {
    if (lines_.empty()) return std::nullopt;
    std::string l = lines_.front();
    lines_.pop_front();
    return l;
}

std::string HeadlessBackend::lines() const {
    std::string out;
    for (char c : text_) {
        if (c != '\r') out.push_back(c);
    }
    return out;
}

std::string HeadlessBackend::row(int r) const {
    std::string out;
    for (int c = 0; c < SCREEN_COLUMNS; ++c)
        out.push_back(static_cast<char>(cellChar(screen().cell(c, r))));
    return out;
}

}  // namespace bm::platform
