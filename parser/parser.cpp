#include "parser/parser.hpp"

#include <array>

#include "core/world.hpp"
#include "parser/object_checks.hpp"
#include "platform/screen.hpp"
#include "ui/command_line.hpp"
#include "ui/windows.hpp"

namespace bm::parser {

std::string commandLine;
VocabEntry lastMatch;
std::string verbText;
int16_t verbNumber = 0;
std::string nounText;
int16_t objectNumber = 0;

namespace {

constexpr std::string_view articles[] = {"a ", "an ", "the ", "some "};

// Particles that, as the first word of a command, stand for a verb.
struct ParticleVerb {
    int particle;
    const char* word;
    int16_t verb;
};
constexpr ParticleVerb particleVerbs[] = {
    {particle::ON, "turn on", 19},
    {particle::IN, "enter", 11},
    {particle::OUT, "exit", 12},
};

constexpr int16_t VERB_TAKE = 14;
constexpr int16_t VERB_DROP = 15;

// The what-prompt opens two empty lines near the top of the main window and
// asks on its last line.
constexpr ui::ScreenPos LINE_2 = 1;
constexpr ui::ScreenPos LINE_22 = 21;

std::size_t leadingSpaces(std::string_view line) {
    std::size_t spaces = 0;
    while (spaces < line.size() && line[spaces] == ' ')
        ++spaces;
    return spaces;
}

// The articles' first letters: most lines begin with none of them.
constexpr std::array<bool, 256> articleInitials = [] {
    std::array<bool, 256> initials{};
    for (std::string_view article : articles)
        initials[static_cast<unsigned char>(article.front())] = true;
    return initials;
}();

std::size_t articleLength(std::string_view line) {
    if (line.empty() || !articleInitials[static_cast<unsigned char>(line.front())]) return 0;
    for (std::string_view article : articles) {
        if (line.starts_with(article)) return article.size();
    }
    return 0;
}

// A word matches only as a whole word: a separator must follow it. The editor
// always leaves a space at the end of the line, so the end of the line itself
// only comes up for lines built elsewhere; it counts as a separator too.
bool matchesFront(std::string_view word) {
    if (word.empty() || !commandLine.starts_with(word)) return false;
    return word.size() == commandLine.size() || isSeparator(commandLine[word.size()]);
}

// The entry that matches the longest front of the line, the first in the
// table among equals; 0 for none. Only the entries that share the line's
// first word can match.
int longestMatch() {
    int match = 0;
    std::size_t length = 0;
    for (int i = vocabulary.firstSharingFirstWord(commandLine); i != 0;
         i = vocabulary.nextSharingFirstWord(i)) {
        const std::string& word = vocabulary[i].word;
        if (word.size() > length && matchesFront(word)) {
            match = i;
            length = word.size();
        }
    }
    return match;
}

void refuseUnknownWord() {
    core::commandOk = false;
    const std::string_view line = commandLine;
    std::string message = "Sorry. \"";
    message.append(line.substr(0, line.find(' '))).append("\" is not in the vocabulary you can use.");
    ui::writeLine(message);
}

void askForObject() {
    ui::gotoPos(LINE_2);
    platform::screen().insertLine();
    platform::screen().insertLine();
    ui::gotoPos(LINE_22);
    ui::readCommandLine(verbText + " what?");
    // A reply that repeats the verb ("take the knife") has the verb skipped.
    do {
        skipArticle();
        lookupWord();
        if (!core::commandOk) return;
    } while (!lastMatch.empty() && lastMatch.word == verbText);
}

void takeNoun() {
    if (lastMatch.number == core::obj::PLAYER) {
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
    objectNumber = core::obj::FISH;
}

void takeEverything() {
    if (verbNumber == VERB_TAKE || verbNumber == VERB_DROP) {
        objectNumber = ALL_OBJECTS;
        return;
    }
    ui::writeLine("Sorry, you can't use \"" + lastMatch.word + "\" with \"" + verbText + "\".");
    core::commandOk = false;
}

// "it" keeps the object of the previous command. A "take all" that was
// refused before its loop ran leaves "all" behind, which is no object.
void takePronoun() {
    if (objectNumber != 0 && objectNumber != ALL_OBJECTS) return;
    core::commandOk = false;
    ui::writeLine("Sorry, I don't know what you're referring to!");
}

void requirePresent() {
    if (isPresent(objectNumber)) return;
    if (verbText == "wear") {
        ui::writeLine("Where " + nounText + "?");
    } else {
        ui::writeLine("You can't see any " + nounText + " here.");
    }
    core::commandOk = false;
}

}  // namespace

void stripLeadingSpaces() { commandLine.erase(0, leadingSpaces(commandLine)); }

// One erase for the spaces, the article and the spaces after it.
void skipArticle() {
    const std::string_view line = commandLine;
    std::size_t skipped = leadingSpaces(line);
    skipped += articleLength(line.substr(skipped));
    skipped += leadingSpaces(line.substr(skipped));
    if (skipped > 0) commandLine.erase(0, skipped);
}

bool lineIsBlank() { return commandLine.find_first_not_of(' ') == std::string::npos; }

void lookupWord() {
    core::commandOk = true;
    skipArticle();
    if (commandLine.empty()) {  // blank: skipArticle took its spaces
        lastMatch = VocabEntry{};
        return;
    }
    const int match = longestMatch();
    if (match == 0) {
        lastMatch = VocabEntry{};
        refuseUnknownWord();
        return;
    }
    lastMatch = vocabulary[match];
    commandLine.erase(0, lastMatch.word.size());
}

void parseVerb() {
    lookupWord();
    if (!core::commandOk) return;
    if (lastMatch.kind == WordKind::particle) {
        for (const ParticleVerb& pv : particleVerbs) {
            if (lastMatch.number == pv.particle) {
                lastMatch = VocabEntry{pv.word, pv.verb, WordKind::verb};
                break;
            }
        }
    }
    if (lastMatch.kind != WordKind::verb) {
        notMakingSense();
        return;
    }
    verbText = lastMatch.word;
    verbNumber = lastMatch.number;
}

void parseObject() {
    lookupWord();
    if (!core::commandOk) return;
    if (lastMatch.empty()) {
        askForObject();
        if (!core::commandOk) return;
    }
    switch (lastMatch.kind) {
        case WordKind::noun:
            takeNoun();
            break;
        case WordKind::verb:
            takeVerbAsObject();
            break;
        case WordKind::particle:
            if (lastMatch.number == particle::ALL) {
                takeEverything();  // "all" is never checked for presence
                return;
            }
            if (lastMatch.number == particle::IT) {
                takePronoun();
            } else {
                notMakingSense();
            }
            break;
    }
    if (core::commandOk) requirePresent();
}

void expectParticle(std::initializer_list<int> allowed) {
    lookupWord();
    if (!core::commandOk) return;
    if (lastMatch.kind == WordKind::particle) {
        for (int p : allowed) {
            if (lastMatch.number == p) return;
        }
    }
    notMakingSense();
}

void prependWord(std::string_view word) { commandLine = std::string(word) + " " + commandLine; }

void notMakingSense() {
    ui::writeLine("You're not making sense!!");
    core::commandOk = false;
}

void resetParser() {
    objectNumber = 0;
    nounText.clear();
}

}  // namespace bm::parser
