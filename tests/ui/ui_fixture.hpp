// The screen, keyboard and speaker the toolkit tests run on.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"

namespace bm::toolkit::test {

// Every tone and silence as (hz, ms); hz 0 is silence.
class RecordingSpeaker : public platform::Speaker {
public:
    void toneOn(int hz) override {
        current_ = hz;
        ++starts_;
    }
    void toneOff() override { current_ = 0; }
    void advance(int ms) override { sounds_.emplace_back(current_, ms); }
    bool audible() const override { return audible_; }

    void reset(bool audible = false) {
        sounds_.clear();
        current_ = 0;
        starts_ = 0;
        audible_ = audible;
    }
    const std::vector<std::pair<int, int>>& sounds() const { return sounds_; }
    int starts() const { return starts_; }
    int beeps() const {
        return static_cast<int>(std::count(sounds_.begin(), sounds_.end(), std::pair<int, int>{500, 15}));
    }

private:
    std::vector<std::pair<int, int>> sounds_;
    int current_ = 0;
    int starts_ = 0;
    bool audible_ = false;
};

// A player who types one key at a time: nothing is waiting when a beep
// flushes the keyboard. Each key read also notes where the cursor stood.
class Typist : public platform::HeadlessBackend {
public:
    explicit Typist(bool plainMode = false, bool echo = false) : HeadlessBackend(plainMode), echo_(echo) {}
    bool keyWaiting() override { return typedAhead_ && HeadlessBackend::keyWaiting(); }
    int readKey() override {
        const platform::Screen& s = platform::screen();
        cursorAtRead.emplace_back(s.screenColumn(), s.screenRow());
        attrAtRead.push_back(platform::cellAttr(s.cell(s.screenColumn() - 1, s.screenRow() - 1)));
        rowAtRead.push_back(row(s.screenRow() - 1));
        return HeadlessBackend::readKey();
    }
    bool echoInput() const override { return echo_; }
    void typeAhead(bool on) { typedAhead_ = on; }

    std::vector<std::pair<int, int>> cursorAtRead;  // 1-based screen column and row
    std::vector<uint8_t> attrAtRead;                // of the cell under the cursor
    std::vector<std::string> rowAtRead;             // the cursor's row of the grid

private:
    bool echo_;
    bool typedAhead_ = false;
};

inline RecordingSpeaker& recordingSpeaker() {
    static RecordingSpeaker speaker;
    return speaker;
}

using Cells = std::array<platform::Cell, platform::SCREEN_COLUMNS * platform::SCREEN_ROWS>;

inline Cells allCells() {
    Cells cells{};
    for (int row = 0; row < platform::SCREEN_ROWS; ++row) {
        for (int column = 0; column < platform::SCREEN_COLUMNS; ++column)
            cells[static_cast<std::size_t>(row * platform::SCREEN_COLUMNS + column)] =
                platform::screen().cell(column, row);
    }
    return cells;
}

// A screen full of different cells, so that a wrong restore shows.
inline void fillPattern() {
    for (int row = 0; row < platform::SCREEN_ROWS; ++row) {
        for (int column = 0; column < platform::SCREEN_COLUMNS; ++column) {
            const auto ch = static_cast<uint8_t>('!' + (row * 7 + column) % 90);
            const auto attr = static_cast<uint8_t>(1 + (row + column) % 127);
            platform::screen().setCell(column, row, platform::makeCell(ch, attr));
        }
    }
}

class UiTest : public ::testing::Test {
protected:
    explicit UiTest(bool plainMode = false, bool echo = false) : keyboard(plainMode, echo) {}

    void SetUp() override {
        platform::install(keyboard);
        recordingSpeaker().reset();
        platform::installSpeaker(recordingSpeaker());
        platform::setFast(false);
        platform::screen().reset();
        initWindows();
    }

    // The row of the grid (0-based), columns from..from+n-1 (0-based).
    std::string cells(int row, int from, int n) const {
        return keyboard.row(row).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(n));
    }
    static uint8_t attrAt(int column, int row) {
        return platform::cellAttr(platform::screen().cell(column, row));
    }
    static int beeps() { return recordingSpeaker().beeps(); }

    Typist keyboard;
};

}  // namespace bm::toolkit::test
