// Reduces the command line, word by word from its front, to a verb and objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "parser/vocabulary.hpp"

namespace bm::parser {

inline constexpr int16_t ALL_OBJECTS = 151;

// Particles.
namespace particle {
inline constexpr int IT = 1, TO = 2, ALL = 3, WITH = 4, AT = 5, ON = 6, UNDER = 7, IN = 8, THROUGH = 9,
                     BEHIND = 10, OUT = 11, FOR = 12, DOWN = 13, OFF = 14, UP = 15;
}

extern std::string commandLine;
extern VocabEntry lastMatch;
extern std::string verbText;
extern int16_t verbNumber;
extern std::string nounText;
extern int16_t objectNumber;

void stripLeadingSpaces();
void skipArticle();
bool lineIsBlank();
void lookupWord();
void parseVerb();
void parseObject();
void expectParticle(std::initializer_list<int> allowed);
void prependWord(std::string_view word);
void notMakingSense();

// Game start: objectNumber 0, nounText empty.
void resetParser();

}  // namespace bm::parser
