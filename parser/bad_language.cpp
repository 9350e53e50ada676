/*
 * Tests a command line for unwelcome fragments and prints the reply when one is found.
 * buildBadWordList fills the shared badWords and has to run before the first test for its list to
 * count. readCommandLine then calls containsBadLanguage on the normalised line and, on a hit,
 * answerBadLanguage, and returns false.
 */
#include "parser/bad_language.hpp"

#include <iterator>

#include "core/text_blocks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"

namespace bm::parser {

world::BadWords badWords;

namespace {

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

}  // namespace

void buildBadWordList() { badWords = world::badWordList(); }

bool containsBadLanguage(const std::string& line) { return badWords.foundIn(line); }

void answerBadLanguage() {
    // Looks at the global commandLine, which readCommandLine sets before calling this. A line that
    // mentions the mermaid gets her own text instead of a random answer.
    if (commandLine.find("mermaid") != std::string::npos) {
        core::printTextEntry(world::text::MERMAID_REFUSES);
        return;
    }
    platform::reseedRandom();
    // The range follows the array's size, so answers can be added without a change here.
    toolkit::writeLine(answers[platform::random(static_cast<int>(std::size(answers)))]);
}

}  // namespace bm::parser
