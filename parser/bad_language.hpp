// Bad language: the fragments in play, and the answer to a line that has one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "world/bad_words.hpp"

namespace bm::parser {

extern world::BadWords badWords;

void buildBadWordList();
bool containsBadLanguage(const std::string& line);
void answerBadLanguage();

}  // namespace bm::parser
