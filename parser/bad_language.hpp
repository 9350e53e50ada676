// The fragments of bad language that keep a line from being parsed.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bm::parser {

// The fragments [1..11], and for each character the fragments that begin
// with it or may have it second. Only set() changes them, so they always agree.
class BadWords {
public:
    static constexpr int COUNT = 11;

    const std::string& operator[](int i) const { return words_[i]; }
    void set(int i, std::string_view word);

    // Some fragment stands somewhere in the line.
    bool foundIn(const std::string& line) const;

private:
    void index();

    std::array<std::string, COUNT + 1> words_;
    // Bit i stands for fragment i; a fragment of one character may have any second.
    std::array<std::uint16_t, 256> beginningWith_{};
    std::array<std::uint16_t, 256> secondMayBe_{};
};

extern BadWords badWords;

void buildBadWordList();
bool containsBadLanguage(const std::string& line);
void answerBadLanguage();

}  // namespace bm::parser
