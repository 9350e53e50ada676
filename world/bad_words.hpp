// The fragments of bad language that keep a line from being parsed.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bm::world {

// The fragments [1..11].
class BadWords {
public:
    static constexpr int COUNT = 11;

    const std::string& operator[](int i) const { return words_[i]; }
    void set(int i, std::string_view word) { words_[i] = word; }

    // Some fragment stands somewhere in the line.
    bool foundIn(std::string_view line) const;

private:
    std::array<std::string, COUNT + 1> words_;
};

// The game's own fragments.
BadWords badWordList();

}  // namespace bm::world
