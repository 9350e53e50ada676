// The table of every word the player may type.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bm::parser {

enum class WordKind : uint8_t { verb = 0, noun = 1, particle = 2 };

struct VocabEntry {
    std::string word;  // at most 21 characters
    int16_t number = 0;
    WordKind kind = WordKind::verb;
    bool empty() const { return word.empty(); }
};

inline constexpr int VOCABULARY_SIZE = 550;
inline constexpr int NO_ARTICLE_LINES = 10;
inline constexpr int BUILT_IN_WORDS = 400;

extern std::array<VocabEntry, VOCABULARY_SIZE + 1> vocabulary;       // [1..550]
extern std::array<std::string, NO_ARTICLE_LINES + 1> noArticleList;  // [1..10]

// Clears and fills the vocabulary and the no-article list from the built-in
// words and the names of the loaded objects. A world that would overflow either
// table stops the run with a message naming the object.
void buildVocabulary();

std::string withIndefiniteArticle(std::string_view name);

// A built-in word names the object; any other object is known only by its
// name in the world.
bool hasBuiltInNoun(int object);

}  // namespace bm::parser
