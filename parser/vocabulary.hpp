// The table of every word the player may type.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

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

// A word matches the front of a line only where a separator follows it.
constexpr bool isSeparator(char c) { return c == ' ' || c == '!' || c == ',' || c == '.' || c == '?'; }

// The entries [1..550], the list of names printed without an article, and an
// index of the entries by their first word (the text up to its first
// separator): an entry can only match a line that begins with the entry's
// first word. Only clear() and add() change them, so the index always
// describes the entries it is kept with.
class Vocabulary {
public:
    using Entries = std::array<VocabEntry, VOCABULARY_SIZE + 1>;          // [1..550]
    using NoArticleList = std::array<std::string, NO_ARTICLE_LINES + 1>;  // [1..10]

    Vocabulary() { clear(); }

    // No entries, and a no-article list that holds only yourself.
    void clear();

    // The next entry. A leading asterisk puts the word on the no-article list
    // and is dropped; the entry keeps at most 21 characters. A world name that
    // would overflow either table stops the run with a message naming the object.
    void add(std::string_view word, int16_t number, WordKind kind);

    const VocabEntry& operator[](int i) const { return entries_[i]; }
    Entries::const_iterator begin() const { return entries_.begin(); }
    Entries::const_iterator end() const { return entries_.end(); }
    const NoArticleList& noArticleList() const { return noArticleList_; }

    // The entries whose first word is the text's, in table order: the first
    // of them, then the next after each; 0 after the last.
    int firstSharingFirstWord(std::string_view text) const { return firstOfWord_[slotOf(text)]; }
    int nextSharingFirstWord(int entry) const { return nextOfWord_[entry]; }

    // The no-article list holds the name as "*name*".
    bool printsWithoutArticle(std::string_view name) const;

private:
    // Looks names up as string_views, without building a string for each.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    // Open addressing, so the index is plain data that copies with the entries.
    static constexpr std::size_t SLOTS = 1024;  // a power of two, well above the 550 entries

    std::size_t slotOf(std::string_view text) const;
    void index(int entry);
    void noteWithoutArticle(std::string_view word, int16_t number);

    Entries entries_;
    int entriesAdded_ = 0;
    NoArticleList noArticleList_;
    int currentNoArticleLine_ = 1;  // where new asterisk words go
    std::array<int16_t, SLOTS> firstOfWord_;
    std::array<int16_t, VOCABULARY_SIZE + 1> nextOfWord_;
    std::unordered_set<std::string, NameHash, std::equal_to<>> namesWithoutArticle_;
};

extern Vocabulary vocabulary;

// Clears and fills the vocabulary from the built-in words and the names of
// the loaded objects.
void buildVocabulary();

std::string withIndefiniteArticle(std::string_view name);

// A built-in word names the object; any other object is known only by its
// name in the world.
bool hasBuiltInNoun(int object);

}  // namespace bm::parser
