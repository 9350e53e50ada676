// Reduces the command line, word by word from its front, to a verb and objects.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/state.hpp"
#include "world/vocabulary.hpp"

namespace bm::parser {

inline constexpr int16_t ALL_OBJECTS = 151;

// The game's vocabulary, built at each game start from the world in play.
extern world::Vocabulary vocabulary;
void buildVocabulary();  // a name that does not fit stops the run (status 2)
std::string withIndefiniteArticle(std::string_view name);

extern std::string commandLine;
extern world::VocabEntry lastMatch;
extern std::string verbText;
extern int16_t verbNumber;
using core::nounText;  // kept in the game state, reset with each new game
using core::objectNumber;

void stripLeadingSpaces();
void skipArticle();
bool lineIsBlank();
// Each returns commandOk: false after a refusal, which has been printed.
bool lookupWord();
bool parseVerb();
bool parseObject();
bool expectParticle(std::initializer_list<int> allowed);
void prependWord(std::string_view word);
void notMakingSense();

}  // namespace bm::parser
