// The fragments of bad language that keep a line from being parsed.
#pragma once

#include <array>
#include <string>

namespace bm::parser {

extern std::array<std::string, 12> badWords;  // [1..11]

void buildBadWordList();
bool containsBadLanguage(const std::string& line);
void answerBadLanguage();

}  // namespace bm::parser
