// The table of every word the player may type, built from the built-in words
// and the names of a world's objects.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "world/records.hpp"

namespace bm::world {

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

// A word matches the front of a line only where a separator follows it.
constexpr bool isSeparator(char c) { return c == ' ' || c == '!' || c == ',' || c == '.' || c == '?'; }

// The entries [1..550] and the list of names printed without an article.
class Vocabulary {
public:
    using Entries = std::array<VocabEntry, VOCABULARY_SIZE + 1>;          // [1..550]
    using NoArticleList = std::array<std::string, NO_ARTICLE_LINES + 1>;  // [1..10]

    // No entries, and a no-article list that holds only yourself.
    Vocabulary();

    // The next entry. A leading asterisk puts the word on the no-article list
    // and is dropped; the entry keeps at most 21 characters. When either table
    // is full, nothing is added and the reason is returned.
    std::optional<std::string> add(std::string_view word, int16_t number, WordKind kind);

    const VocabEntry& operator[](int i) const { return entries_[i]; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    const NoArticleList& noArticleList() const { return noArticleList_; }

    // The entry whose word matches the longest front of the line (the end of
    // the line or a separator after it), the first in the table among equals;
    // 0 for none.
    int longestMatch(std::string_view line) const;

    // The no-article list holds the name as "*name*".
    bool printsWithoutArticle(std::string_view name) const;

private:
    Entries entries_;
    int entriesAdded_ = 0;
    NoArticleList noArticleList_;
    int currentNoArticleLine_ = 1;  // where new asterisk words go
};

// A world's vocabulary, or why its names do not fit.
struct BuiltVocabulary {
    Vocabulary vocabulary;
    std::optional<std::string> error;  // "object 150's name "x" does not fit in the vocabulary"
};

// The built-in words, then the names of the objects.
BuiltVocabulary buildVocabulary(std::span<const GameObject, OBJECT_COUNT> objects);

// How much of the line's front its leading spaces, an article ("a ", "an ",
// "the ", "some ") and the spaces after it take.
std::size_t articleLength(std::string_view line);

// The name with "a " or "an " before it, unless the vocabulary prints it without.
std::string withIndefiniteArticle(const Vocabulary& vocabulary, std::string_view name);

// A built-in word names the object; any other object is known only by its
// name in the world.
bool hasBuiltInNoun(int object);

}  // namespace bm::world
