/*
 * Collects complaints about a world's object names as lines of text. checkWorldNames builds a
 * vocabulary from the objects, then takes each named object through two tests: whether its name
 * can be typed, and whether looking that name up leads back to the object's number. Passes over
 * the whole table follow, for shared names and for printed objects that have none. The helpers
 * append to one list, so a problem does not end the run; a failed vocabulary build only drops the
 * tests that look words up.
 */
#include "world/name_checks.hpp"

#include <map>

#include "world/bad_words.hpp"
#include "world/ids.hpp"
#include "world/vocabulary.hpp"

namespace bm::world {

namespace {

using Problems = std::vector<std::string>;

std::string objectLabel(int i, const std::string& name) {
    return "object " + std::to_string(i) + " \"" + name + "\"";
}

// Why the player could not type the name as written, or nullptr.
const char* untypeable(const std::string& name) {
    // The first reason found is the one returned, so a name with several faults yields a single
    // line here.
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte > 126) return "has a character that cannot be typed";
        if (c >= 'A' && c <= 'Z') return "has a capital letter, and the command line is in lower case";
    }
    // front() and back() need at least one character; checkWorldNames skips empty names before it
    // calls this.
    if (name.front() == ' ' || name.back() == ' ') return "begins or ends with a space";
    if (name.find("  ") != std::string::npos) return "has two spaces in a row";
    if (name.find('-') != std::string::npos) return "has a hyphen, which the command line loses";
    if (name.find_first_of("*^|") != std::string::npos)
        return "has a character the inventory panel takes as markup";
    return nullptr;
}

// The entry the game finds for the word at the front of a command line, or nullptr.
const VocabEntry* readBack(const Vocabulary& vocabulary, const std::string& word) {
    // The line must be a named string: rest is only a view into it, and a temporary would be gone
    // before the lookup.
    const std::string line = word + "  ";
    const std::string_view rest = std::string_view(line).substr(articleLength(line));
    // Index 0 stands for no match, so entry 0 is never handed out. An article that uses up the
    // whole line leaves nothing to look up and counts as no match too.
    const int match = rest.empty() ? 0 : vocabulary.longestMatch(rest);
    return match == 0 ? nullptr : &vocabulary[match];
}

std::string describeMatch(const VocabEntry* match) {
    if (match == nullptr) return "a word not in the vocabulary";
    switch (match->kind) {
        case WordKind::noun:
            return "object " + std::to_string(match->number);
        case WordKind::verb:
            return "verb " + std::to_string(match->number);
        case WordKind::particle:
            break;
    }
    return "particle " + std::to_string(match->number);
}

// A noun must carry the object's own number. The one exception is object 23, whose name may come
// back as the verb "fish", since that word is also a command.
bool readsAsObject(int i, const VocabEntry* match) {
    if (match == nullptr) return false;
    if (match->kind == WordKind::noun) return match->number == i;
    return i == obj::FISH && match->kind == WordKind::verb && match->word == "fish";
}

void checkParsesBack(const Vocabulary& vocabulary, int i, const std::string& name, Problems& problems) {
    const VocabEntry* match = readBack(vocabulary, name);
    if (!readsAsObject(i, match))
        problems.push_back(objectLabel(i, name) + " does not parse back to its object: it reads as " +
                           describeMatch(match));
}

// Words the rules type for the player or that the game's answers name.
void checkFixedWord(const Vocabulary& vocabulary, const char* word, int i, Problems& problems) {
    // Stricter than readsAsObject: only a noun with this number will do, without the allowance for
    // the verb "fish".
    const VocabEntry* match = readBack(vocabulary, word);
    if (match == nullptr || match->kind != WordKind::noun || match->number != i)
        problems.push_back(std::string("\"") + word + "\" must name object " + std::to_string(i) +
                           ", but reads as " + describeMatch(match));
}

void checkTypeable(const BadWords& badWords, int i, const std::string& name, Problems& problems) {
    if (const char* why = untypeable(name)) problems.push_back(objectLabel(i, name) + " " + why);
    // The name is tested between a word and a space, as it would stand inside a command, so that
    // matches depending on neighbouring spaces show up. This runs even when the name is
    // untypeable, so one object can earn two lines.
    if (badWords.foundIn("x " + name + " "))
        problems.push_back(objectLabel(i, name) + " is taken for bad language when typed");
}

void checkDistinct(const std::array<GameObject, OBJECT_COUNT>& objects, Problems& problems) {
    std::map<std::string, int> firstWithName;
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        const std::string name = objects[i].name.str();
        if (name.empty()) continue;
        // emplace leaves an existing entry alone, so later duplicates are reported against the
        // lowest number: objects 5, 9 and 12 sharing a name give "5 and 9" and "5 and 12".
        const auto [it, added] = firstWithName.emplace(name, i);
        if (!added)
            problems.push_back("objects " + std::to_string(it->second) + " and " + std::to_string(i) +
                               " are both named \"" + name + "\"");
    }
}

// Besides those printed by name as they lie, the objects the rules bring into play.
constexpr int namedByTheRules[] = {obj::BOAT,
                                   obj::PANEL,
                                   obj::FISH,
                                   obj::BRASS_KEY,
                                   obj::SCROLL,
                                   obj::EMPTY_BOTTLE,
                                   obj::EMPTY_POTION_BOTTLE,
                                   obj::RING,
                                   obj::WRECKED_TRUNK,
                                   obj::MIXTURE,
                                   obj::HOARD,
                                   obj::ESKY,
                                   obj::RAT,
                                   obj::SHARK,
                                   obj::WASP};

bool needsName(int i, const GameObject& o) {
    for (int n : namedByTheRules) {
        if (n == i) return true;
    }
    return printedByName(o);
}

void checkPrintedNames(const std::array<GameObject, OBJECT_COUNT>& objects, Problems& problems) {
    // Starts at 1 because object 0 is the player, not a thing lying about.
    for (int i = 1; i < OBJECT_COUNT; ++i) {
        if (objects[i].name.empty() && needsName(i, objects[i]))
            problems.push_back("object " + std::to_string(i) + " is printed by name but has none");
    }
}

}  // namespace

bool printedByName(const GameObject& o) {
    // Either value at 999 rules out carrying. With listed 0, weight 5 and size 3, an object at
    // location 56 is not printed, but moved to room 6 it is. A negative location is a container's
    // number negated and counts whatever the weight.
    const bool carryable = o.weight != UNLIFTABLE && o.size != UNLIFTABLE;
    return o.listed != 0 || (carryable && o.location != LOC_GONE) || o.location < 0;
}

std::vector<std::string> checkWorldNames(const WorldImage& world) {
    Problems problems;
    const BadWords badWords = badWordList();
    const BuiltVocabulary built = buildVocabulary(world.objects);
    if (built.error) problems.push_back("gamefile.dat: " + *built.error);
    const Vocabulary& vocabulary = built.vocabulary;
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        const std::string name = world.objects[i].name.str();
        if (name.empty()) continue;
        checkTypeable(badWords, i, name, problems);
        // Looking up an untypeable name would only add a second line about the same cause, and
        // after a failed build there is no vocabulary to rely on.
        if (!built.error && untypeable(name) == nullptr) checkParsesBack(vocabulary, i, name, problems);
    }
    if (!built.error) {
        checkFixedWord(vocabulary, "boat", obj::BOAT, problems);
        // "rat" and "frog" are tested only if the world names those objects, whereas "boat" is
        // required in any world.
        if (!world.objects[obj::RAT].name.empty()) checkFixedWord(vocabulary, "rat", obj::RAT, problems);
        if (!world.objects[obj::FROG].name.empty()) checkFixedWord(vocabulary, "frog", obj::FROG, problems);
    }
    checkDistinct(world.objects, problems);
    checkPrintedNames(world.objects, problems);
    return problems;
}

}  // namespace bm::world
