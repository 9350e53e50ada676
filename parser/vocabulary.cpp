#include "parser/vocabulary.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.hpp"

namespace bm::parser {

Vocabulary vocabulary;

namespace {

constexpr std::size_t MAX_WORD_LENGTH = 21;
constexpr std::size_t NO_ARTICLE_LINE_LENGTH = 78;

// The text's first word and its FNV-1a hash, in one pass: the words are
// short, and this takes a few instructions a character.
struct FirstWord {
    std::string_view word;
    std::uint32_t hash;
};

FirstWord firstWordOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    std::size_t end = 0;
    for (; end < text.size() && !isSeparator(text[end]); ++end)
        hash = (hash ^ static_cast<unsigned char>(text[end])) * 16777619u;
    return {text.substr(0, end), hash};
}

// The word has no separator in it, so the text's first word is the word
// exactly when the text starts with it and a separator or the end follows.
bool hasFirstWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    if (text.size() > word.size() && !isSeparator(text[word.size()])) return false;
    return text.starts_with(word);
}

// A world name that overflows a table stops the start-up; built-in words
// always fit, so only object names can get here.
[[noreturn]] void tableFull(int16_t number, std::string_view word, const char* table) {
    platform::endRun(2, "gamefile.dat: object " + std::to_string(number) + "'s name \"" + std::string(word) +
                            "\" does not fit in the " + table);
}

}  // namespace

void Vocabulary::clear() {
    entries_.fill(VocabEntry{});
    entriesAdded_ = 0;
    noArticleList_.fill("*");
    noArticleList_[1] = "*yourself*";
    currentNoArticleLine_ = 1;
    firstOfWord_.fill(0);
    nextOfWord_.fill(0);
    namesWithoutArticle_ = {"yourself"};
}

void Vocabulary::add(std::string_view word, int16_t number, WordKind kind) {
    if (entriesAdded_ == VOCABULARY_SIZE) tableFull(number, word, "vocabulary");
    VocabEntry& entry = entries_[++entriesAdded_];
    if (!word.empty() && word.front() == '*') {
        noteWithoutArticle(word, number);
        word.remove_prefix(1);
    }
    entry.word = std::string(word.substr(0, MAX_WORD_LENGTH));
    entry.number = number;
    entry.kind = kind;
    index(entriesAdded_);
}

// The slot of the text's first word: its own, or the free one where it goes.
std::size_t Vocabulary::slotOf(std::string_view text) const {
    const FirstWord first = firstWordOf(text);
    std::size_t slot = first.hash & (SLOTS - 1);
    while (firstOfWord_[slot] != 0 && !hasFirstWord(entries_[firstOfWord_[slot]].word, first.word))
        slot = (slot + 1) & (SLOTS - 1);
    return slot;
}

// Entries come in table order, so each goes to the end of its first word's chain.
void Vocabulary::index(int entry) {
    int16_t* link = &firstOfWord_[slotOf(entries_[entry].word)];
    while (*link != 0)
        link = &nextOfWord_[*link];
    *link = static_cast<int16_t>(entry);
}

// Each line begins and ends with an asterisk and the word begins with one, so
// the pieces of the word between its asterisks are the names it adds.
void Vocabulary::noteWithoutArticle(std::string_view word, int16_t number) {
    if (word.size() + noArticleList_[currentNoArticleLine_].size() > NO_ARTICLE_LINE_LENGTH)
        ++currentNoArticleLine_;
    if (currentNoArticleLine_ > NO_ARTICLE_LINES) tableFull(number, word, "list of names without an article");
    std::string& line = noArticleList_[currentNoArticleLine_];
    line = std::string(word) + line;
    std::string_view names = word.substr(1);
    for (std::size_t star = names.find('*'); star != std::string_view::npos; star = names.find('*')) {
        namesWithoutArticle_.emplace(names.substr(0, star));
        names.remove_prefix(star + 1);
    }
    namesWithoutArticle_.emplace(names);
}

bool Vocabulary::printsWithoutArticle(std::string_view name) const {
    // A name without an asterisk of its own is marked when it stands between
    // two asterisks of a line: exactly the names noted.
    if (name.find('*') == std::string_view::npos) return namesWithoutArticle_.contains(name);
    // Built by appending: GCC 12 at -O3 warns wrongly about "literal" + string.
    std::string marked(1, '*');
    marked.append(name).push_back('*');
    for (int line = 1; line <= NO_ARTICLE_LINES; ++line) {
        if (noArticleList_[line].find(marked) != std::string::npos) return true;
    }
    return false;
}

std::string withIndefiniteArticle(std::string_view name) {
    if (name.empty()) return {};
    if (vocabulary.printsWithoutArticle(name)) return std::string(name);
    // Lower-case vowels and h take "an" (an heater); capitals never do.
    const bool takesAn = std::string_view("aehiou").find(name.front()) != std::string_view::npos;
    std::string withArticle = takesAn ? "an " : "a ";
    return withArticle.append(name);
}

}  // namespace bm::parser
