/*
 * Keeps the words a player's line is matched against and decides which article a name is printed
 * with. Adding a word fills the next table entry and, for a word marked with an asterisk, also a
 * packed list of names that take no article. Matching reads only the entries, while the article
 * choice reads only the packed list. Comparisons are exact, so upper and lower case differ.
 */
#include "world/vocabulary.hpp"

#include <cstddef>
#include <string>

namespace bm::world {

namespace {

constexpr std::size_t MAX_WORD_LENGTH = 21;
constexpr std::size_t NO_ARTICLE_LINE_LENGTH = 78;

constexpr std::string_view articles[] = {"a ", "an ", "the ", "some "};

bool matchesFront(std::string_view line, std::string_view word) {
    if (word.empty() || !line.starts_with(word)) return false;
    // The size test must come first: it keeps the index inside the line when the word fills it.
    // "lamp" matches "lamp, please" but not "lampshade".
    return word.size() == line.size() || isSeparator(line[word.size()]);
}

std::size_t leadingSpaces(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    // A line of spaces alone gives its full length, which is still a valid start for substr.
    return first == std::string_view::npos ? line.size() : first;
}

// Built-in words always fit, so only object names can overflow a table.
std::string tableFull(int16_t number, std::string_view word, const char* table) {
    return "object " + std::to_string(number) + "'s name \"" + std::string(word) + "\" does not fit in the " +
           table;
}

}  // namespace

Vocabulary::Vocabulary() {
    // The lone asterisk closes the first name put in front of it: "*Bob" becomes "*Bob*".
    noArticleList_.fill("*");
    noArticleList_[1] = "*yourself*";
}

std::optional<std::string> Vocabulary::add(std::string_view word, int16_t number, WordKind kind) {
    if (entriesAdded_ == VOCABULARY_SIZE) return tableFull(number, word, "vocabulary");
    if (!word.empty() && word.front() == '*') {
        // Each line begins and ends with an asterisk, and so does the word
        // once it stands in front of the line.
        if (word.size() + noArticleList_[currentNoArticleLine_].size() > NO_ARTICLE_LINE_LENGTH)
            ++currentNoArticleLine_;
        if (currentNoArticleLine_ > NO_ARTICLE_LINES)
            return tableFull(number, word, "list of names without an article");
        std::string& line = noArticleList_[currentNoArticleLine_];
        line = std::string(word) + line;
        word.remove_prefix(1);
    }
    // Incrementing first leaves entry 0 empty, so longestMatch can return 0 for no match.
    VocabEntry& entry = entries_[++entriesAdded_];
    // Only the entry is cut; the no-article list has already taken the whole name.
    entry.word = std::string(word.substr(0, MAX_WORD_LENGTH));
    entry.number = number;
    entry.kind = kind;
    return std::nullopt;
}

int Vocabulary::longestMatch(std::string_view line) const {
    int match = 0;
    std::size_t length = 0;
    for (int i = 1; i <= VOCABULARY_SIZE; ++i) {
        const std::string& word = entries_[i].word;
        // Starting from length 0, this also passes over unused entries. For "red door", "red" sets
        // 3 and "red door" then replaces it with 8.
        if (word.size() > length && matchesFront(line, word)) {
            match = i;
            length = word.size();
        }
    }
    return match;
}

bool Vocabulary::printsWithoutArticle(std::string_view name) const {
    // Built by appending: GCC 12 at -O3 warns wrongly about "literal" + string.
    std::string marked(1, '*');
    marked.append(name).push_back('*');
    for (int line = 1; line <= NO_ARTICLE_LINES; ++line) {
        if (noArticleList_[line].find(marked) != std::string::npos) return true;
    }
    return false;
}

std::size_t articleLength(std::string_view line) {
    std::size_t skipped = leadingSpaces(line);
    for (std::string_view article : articles) {
        if (line.substr(skipped).starts_with(article)) {
            skipped += article.size();
            break;
        }
    }
    // "  the  lamp" gives 2 + 4 + 1 = 7.
    return skipped + leadingSpaces(line.substr(skipped));
}

std::string withIndefiniteArticle(const Vocabulary& vocabulary, std::string_view name) {
    if (name.empty()) return {};
    if (vocabulary.printsWithoutArticle(name)) return std::string(name);
    // Lower-case vowels and h take "an" (an heater); capitals never do.
    const bool takesAn = std::string_view("aehiou").find(name.front()) != std::string_view::npos;
    std::string withArticle = takesAn ? "an " : "a ";
    return withArticle.append(name);
}

}  // namespace bm::world
