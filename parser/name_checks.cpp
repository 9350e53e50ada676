/*
 * Tries a world's object names on the game's own parser and gathers what goes wrong as lines of
 * text. checkWorldNames puts the world's objects into the game's tables, builds the bad-word list
 * and the vocabulary, takes each named object through the typing and read-back checks, then looks
 * for shared and missing names. The read-back checks get their result through the parser's
 * globals, so describeMatch must run before the next lookup. SavedTables holds the game's own
 * state meanwhile.
 */
#include "parser/name_checks.hpp"

#include <map>

#include "parser/bad_language.hpp"
#include "parser/parser.hpp"
#include "parser/vocabulary.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"

namespace bm::parser {

namespace {

using Problems = std::vector<std::string>;

// The game's tables that a check overwrites, kept and put back.
class SavedTables {
public:
    SavedTables()
        : objects_(core::objects),
          vocabulary_(vocabulary),
          badWords_(badWords),
          commandLine_(commandLine),
          lastMatch_(lastMatch),
          commandOk_(core::commandOk) {}
    ~SavedTables() {
        core::objects = objects_;
        vocabulary = vocabulary_;
        badWords = badWords_;
        commandLine = commandLine_;
        lastMatch = lastMatch_;
        core::commandOk = commandOk_;
    }
    // A second copy would write the same old tables back again when it died, over whatever the
    // game had put there since.
    SavedTables(const SavedTables&) = delete;
    SavedTables& operator=(const SavedTables&) = delete;

private:
    std::array<core::GameObject, core::OBJECT_COUNT> objects_;
    Vocabulary vocabulary_;
    BadWords badWords_;
    std::string commandLine_;
    VocabEntry lastMatch_;
    bool commandOk_;
};

std::string objectLabel(int i, const std::string& name) {
    return "object " + std::to_string(i) + " \"" + name + "\"";
}

// Why the player could not type the name as written, or nullptr.
const char* untypeable(const std::string& name) {
    // The first problem found is the one reported: "Old  boat" is named for its capital, not its
    // two spaces. The cast keeps bytes above 127 from turning negative where char is signed.
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 126) return "has a character that cannot be typed";
        if (c >= 'A' && c <= 'Z') return "has a capital letter, and the command line is in lower case";
    }
    // front and back need a non-empty name; checkWorldNames skips the empty ones before it gets
    // here.
    if (name.front() == ' ' || name.back() == ' ') return "begins or ends with a space";
    if (name.find("  ") != std::string::npos) return "has two spaces in a row";
    if (name.find('-') != std::string::npos) return "has a hyphen, which the command line loses";
    if (name.find_first_of("*^|") != std::string::npos)
        return "has a character the inventory panel takes as markup";
    return nullptr;
}

std::string describeMatch() {
    // A refusal or a blank line leaves a default entry, whose kind is verb and whose number is 0;
    // without this test it would be described as "verb 0".
    if (!core::commandOk || lastMatch.empty()) return "a word not in the vocabulary";
    switch (lastMatch.kind) {
        case WordKind::noun:
            return "object " + std::to_string(lastMatch.number);
        case WordKind::verb:
            return "verb " + std::to_string(lastMatch.number);
        case WordKind::particle:
            break;
    }
    return "particle " + std::to_string(lastMatch.number);
}

// The word as the game reads it at the front of a command line.
void readBack(const std::string& word) {
    commandLine = word + "  ";
    skipArticle();
    lookupWord();
}

bool readsAsObject(int i) {
    if (!core::commandOk) return false;
    if (lastMatch.kind == WordKind::noun) return lastMatch.number == i;
    // parseObject turns the verb "fish" into the fish, so this one verb counts as a correct
    // reading; it refuses other verbs in object position.
    return i == core::obj::FISH && lastMatch.kind == WordKind::verb && lastMatch.word == "fish";
}

void checkParsesBack(int i, const std::string& name, Problems& problems) {
    readBack(name);
    if (!readsAsObject(i))
        problems.push_back(objectLabel(i, name) + " does not parse back to its object: it reads as " +
                           describeMatch());
}

// Words the rules type for the player or that the game's answers name.
void checkFixedWord(const char* word, int i, Problems& problems) {
    readBack(word);
    if (!core::commandOk || lastMatch.kind != WordKind::noun || lastMatch.number != i)
        problems.push_back(std::string("\"") + word + "\" must name object " + std::to_string(i) +
                           ", but reads as " + describeMatch());
}

void checkTypeable(int i, const std::string& name, Problems& problems) {
    if (const char* why = untypeable(name)) problems.push_back(objectLabel(i, name) + " " + why);
    if (containsBadLanguage("x " + name + " "))
        problems.push_back(objectLabel(i, name) + " is taken for bad language when typed");
}

void checkDistinct(const std::array<core::GameObject, core::OBJECT_COUNT>& objects, Problems& problems) {
    std::map<std::string, int> firstWithName;
    for (int i = 0; i < core::OBJECT_COUNT; ++i) {
        const std::string name = objects[i].name.str();
        if (name.empty()) continue;
        // emplace keeps the first holder, so a name shared by objects 5, 9 and 12 gives two lines:
        // 5 with 9, and 5 with 12.
        const auto [it, added] = firstWithName.emplace(name, i);
        if (!added)
            problems.push_back("objects " + std::to_string(it->second) + " and " + std::to_string(i) +
                               " are both named \"" + name + "\"");
    }
}

// Besides those printed by name as they lie, the objects the rules bring into play.
constexpr int namedByTheRules[] = {11, 22, 23, 26, 29, 30, 33, 36, 38, 49, 50, 90, 118, 120, 121};

bool needsName(int i, const core::GameObject& o) {
    for (int n : namedByTheRules) {
        if (n == i) return true;
    }
    return printedByName(o);
}

void checkPrintedNames(const std::array<core::GameObject, core::OBJECT_COUNT>& objects, Problems& problems) {
    for (int i = 1; i < core::OBJECT_COUNT; ++i) {
        if (objects[i].name.empty() && needsName(i, objects[i]))
            problems.push_back("object " + std::to_string(i) + " is printed by name but has none");
    }
}

// False when the build stopped, as the game's start-up would.
bool buildsVocabulary(Problems& problems) {
    // A name that does not fit ends the build with RunEnded; caught here, its message becomes a
    // problem line and the checks that need no vocabulary still run.
    try {
        buildVocabulary();
    } catch (const platform::RunEnded& stop) {
        problems.push_back(stop.what());
        return false;
    }
    return true;
}

}  // namespace

bool printedByName(const core::GameObject& o) {
    // One UNLIFTABLE value is enough to make the object fixed. A fixed, unlisted object is not
    // printed by name in a room, but at location -7, inside object 7, it is.
    const bool carryable = o.weight != core::UNLIFTABLE && o.size != core::UNLIFTABLE;
    return o.listed != 0 || (carryable && o.location != core::LOC_GONE) || o.location < 0;
}

std::vector<std::string> checkWorldNames(const core::WorldImage& world) {
    // Declared first so that it is destroyed last, after the final check and also when an
    // exception leaves the function.
    const SavedTables saved;
    const platform::Muted quiet;  // the refusals of lookupWord are not for anybody to read
    Problems problems;

    core::objects = world.objects;
    buildBadWordList();
    const bool built = buildsVocabulary(problems);
    for (int i = 0; i < core::OBJECT_COUNT; ++i) {
        const std::string name = world.objects[i].name.str();
        if (name.empty()) continue;
        checkTypeable(i, name, problems);
        // An untypeable name already has its line, and after a failed build there is no complete
        // vocabulary to read it against.
        if (built && untypeable(name) == nullptr) checkParsesBack(i, name, problems);
    }
    if (built) {
        checkFixedWord("boat", core::obj::BOAT, problems);
        // The word "boat" must work in every world; the rat and the frog are held to theirs only
        // where the world names them.
        if (!world.objects[core::obj::RAT].name.empty()) checkFixedWord("rat", core::obj::RAT, problems);
        if (!world.objects[core::obj::FROG].name.empty()) checkFixedWord("frog", core::obj::FROG, problems);
    }
    checkDistinct(world.objects, problems);
    checkPrintedNames(world.objects, problems);
    return problems;
}

}  // namespace bm::parser
