#include "parser/bad_language.hpp"

#include <iterator>

#include "core/text_blocks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::parser {

std::array<std::string, 12> badWords;

namespace {

// The spaces are part of the fragments: " ass" spares "class", " poo " spares
// "poodle", "screw " spares "screwdriver".
constexpr const char* fragments[] = {
    "fuck", "shit", "cunt", " arse", " ass", " dick", " poo ", "bastard", " poop", "bloody", "screw ",
};
static_assert(std::size(fragments) == 11);

constexpr const char* answers[] = {
    "That won't get you anywhere....!  ",
    "Foul language won't help you either....!  ",
    "What a limited vocabulary...!  ",
    "temper.....temper....!  ",
    "You should buy a copy of Leisure Suit Larry....!  ",
    "That's not a very nice thing to say....!  ",
    "That's rude....!  ",
    "That's very western suburbs...!  ",
    "Don't you fucking swear....!  ",
    "We are not amused.....!  ",
};

constexpr int MERMAID_TEXT = 23;

}  // namespace

void buildBadWordList() {
    for (std::size_t i = 0; i < std::size(fragments); ++i)
        badWords[i + 1] = fragments[i];
}

bool containsBadLanguage(const std::string& line) {
    for (std::size_t i = 1; i < badWords.size(); ++i) {
        if (!badWords[i].empty() && line.find(badWords[i]) != std::string::npos) return true;
    }
    return false;
}

void answerBadLanguage() {
    if (commandLine.find("mermaid") != std::string::npos) {
        core::printTextEntry(MERMAID_TEXT);
        return;
    }
    platform::reseedRandom();
    ui::writeLine(answers[platform::random(static_cast<int>(std::size(answers)))]);
}

}  // namespace bm::parser
