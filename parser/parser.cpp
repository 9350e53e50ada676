#include "parser/parser.hpp"

#include <array>

#include "core/state.hpp"
#include "parser/command_line.hpp"
#include "parser/object_checks.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::parser {

world::Vocabulary vocabulary;
std::string commandLine;
world::VocabEntry lastMatch;
std::string verbText;
int16_t verbNumber = 0;

namespace {

// Particles that, as the first word of a command, stand for a verb.
struct ParticleVerb {
    int particle;
    const char* word;
    int16_t verb;
};
constexpr ParticleVerb particleVerbs[] = {
    {world::particle::ON, "turn on", world::verb::SWITCH_LIGHT_ON},
    {world::particle::IN, "enter", world::verb::ENTER},
    {world::particle::OUT, "exit", world::verb::EXIT},
};

// The what-prompt opens two empty lines near the top of the main window and
// asks on its last line.
constexpr toolkit::ScreenPos LINE_2 = 1;
constexpr toolkit::ScreenPos LINE_22 = 21;

void refuseUnknownWord() {
    core::commandOk = false;
    const std::string_view line = commandLine;
    std::string message = "Sorry. \"";
    message.append(line.substr(0, line.find(' '))).append("\" is not in the vocabulary you can use.");
    toolkit::writeLine(message);
}

// Whatever the reply, even bad language, it is read as the object.
bool askForObject() {
    toolkit::gotoPos(LINE_2);
    platform::screen().insertLine();
    platform::screen().insertLine();
    toolkit::gotoPos(LINE_22);
    readCommandLine(verbText + " what?");
    // A reply that repeats the verb ("take the knife") has the verb skipped.
    do {
        skipArticle();
        if (!lookupWord()) return false;
    } while (!lastMatch.empty() && lastMatch.word == verbText);
    return true;
}

void takeNoun() {
    if (lastMatch.number == world::obj::PLAYER) {
        nounText = "yourself";
    } else {
        nounText = lastMatch.word;
    }
    objectNumber = lastMatch.number;
}

// "fish" is found as the verb, but in object position it names the fish.
void takeVerbAsObject() {
    if (lastMatch.word != "fish") {
        notMakingSense();
        return;
    }
    nounText = "fish";
    objectNumber = world::obj::FISH;
}

void takeEverything() {
    if (verbNumber == world::verb::TAKE || verbNumber == world::verb::DROP) {
        objectNumber = ALL_OBJECTS;
        return;
    }
    toolkit::writeLine("Sorry, you can't use \"" + lastMatch.word + "\" with \"" + verbText + "\".");
    core::commandOk = false;
}

// "it" keeps the object of the previous command. A "take all" that was
// refused before its loop ran leaves "all" behind, which is no object.
void takePronoun() {
    if (objectNumber != 0 && objectNumber != ALL_OBJECTS) return;
    core::commandOk = false;
    toolkit::writeLine("Sorry, I don't know what you're referring to!");
}

void requirePresent() {
    if (isPresent(objectNumber)) return;
    if (verbText == "wear") {
        toolkit::writeLine("Where " + nounText + "?");
    } else {
        toolkit::writeLine("You can't see any " + nounText + " here.");
    }
    core::commandOk = false;
}

}  // namespace

void stripLeadingSpaces() { commandLine.erase(0, commandLine.find_first_not_of(' ')); }

void skipArticle() { commandLine.erase(0, world::articleLength(commandLine)); }

bool lineIsBlank() { return commandLine.find_first_not_of(' ') == std::string::npos; }

bool lookupWord() {
    core::commandOk = true;
    skipArticle();
    if (commandLine.empty()) {  // blank: skipArticle took its spaces
        lastMatch = world::VocabEntry{};
        return true;
    }
    const int match = vocabulary.longestMatch(commandLine);
    if (match == 0) {
        lastMatch = world::VocabEntry{};
        refuseUnknownWord();
        return false;
    }
    lastMatch = vocabulary[match];
    commandLine.erase(0, lastMatch.word.size());
    return true;
}

bool parseVerb() {
    if (!lookupWord()) return false;
    if (lastMatch.kind == world::WordKind::particle) {
        for (const ParticleVerb& pv : particleVerbs) {
            if (lastMatch.number == pv.particle) {
                lastMatch = world::VocabEntry{pv.word, pv.verb, world::WordKind::verb};
                break;
            }
        }
    }
    if (lastMatch.kind != world::WordKind::verb) {
        notMakingSense();
        return false;
    }
    verbText = lastMatch.word;
    verbNumber = lastMatch.number;
    return true;
}

bool parseObject() {
    if (!lookupWord()) return false;
    if (lastMatch.empty() && !askForObject()) return false;
    switch (lastMatch.kind) {
        case world::WordKind::noun:
            takeNoun();
            break;
        case world::WordKind::verb:
            takeVerbAsObject();
            break;
        case world::WordKind::particle:
            if (lastMatch.number == world::particle::ALL) {
                takeEverything();  // "all" is never checked for presence
                return core::commandOk;
            }
            if (lastMatch.number == world::particle::IT) {
                takePronoun();
            } else {
                notMakingSense();
            }
            break;
    }
    if (core::commandOk) requirePresent();
    return core::commandOk;
}

bool expectParticle(std::initializer_list<int> allowed) {
    if (!lookupWord()) return false;
    if (lastMatch.kind == world::WordKind::particle) {
        for (int p : allowed) {
            if (lastMatch.number == p) return true;
        }
    }
    notMakingSense();
    return false;
}

void prependWord(std::string_view word) { commandLine = std::string(word) + " " + commandLine; }

void notMakingSense() {
    toolkit::writeLine("You're not making sense!!");
    core::commandOk = false;
}

void buildVocabulary() {
    world::BuiltVocabulary built = world::buildVocabulary(core::objects);
    if (built.error) platform::endRun(2, "gamefile.dat: " + *built.error);
    vocabulary = std::move(built.vocabulary);
}

std::string withIndefiniteArticle(std::string_view name) {
    return world::withIndefiniteArticle(vocabulary, name);
}

}  // namespace bm::parser
