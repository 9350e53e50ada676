#include "parser/bad_language.hpp"

#include <bit>
#include <iterator>

#include "core/text_blocks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::parser {

BadWords badWords;

namespace {

// The spaces are part of the fragments: " ass" spares "class", " poo " spares
// "poodle", "screw " spares "screwdriver".
constexpr const char* fragments[] = {
    "fuck", "shit", "cunt", " arse", " ass", " dick", " poo ", "bastard", " poop", "bloody", "screw ",
};
static_assert(std::size(fragments) == BadWords::COUNT);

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

void BadWords::set(int i, std::string_view word) {
    words_[i] = word;
    index();
}

void BadWords::index() {
    beginningWith_.fill(0);
    secondMayBe_.fill(0);
    for (int i = 1; i <= COUNT; ++i) {
        const std::string& word = words_[i];
        if (word.empty()) continue;
        const auto bit = static_cast<std::uint16_t>(1u << i);
        beginningWith_[static_cast<unsigned char>(word[0])] |= bit;
        if (word.size() > 1) {
            secondMayBe_[static_cast<unsigned char>(word[1])] |= bit;
        } else {
            for (std::uint16_t& mask : secondMayBe_)
                mask |= bit;
        }
    }
}

// Each place in the line tries only the fragments that begin with its own
// character and the next, so few are ever compared. After the last character
// comes the string's terminating zero: what passes there is compared too.
bool BadWords::foundIn(const std::string& line) const {
    const std::string_view text = line;
    for (std::size_t at = 0; at < text.size(); ++at) {
        unsigned candidates = beginningWith_[static_cast<unsigned char>(line[at])] &
                              secondMayBe_[static_cast<unsigned char>(line[at + 1])];
        for (; candidates != 0; candidates &= candidates - 1) {
            if (text.substr(at).starts_with(words_[std::countr_zero(candidates)])) return true;
        }
    }
    return false;
}

void buildBadWordList() {
    for (std::size_t i = 0; i < std::size(fragments); ++i)
        badWords.set(static_cast<int>(i + 1), fragments[i]);
}

bool containsBadLanguage(const std::string& line) { return badWords.foundIn(line); }

void answerBadLanguage() {
    if (commandLine.find("mermaid") != std::string::npos) {
        core::printTextEntry(MERMAID_TEXT);
        return;
    }
    platform::reseedRandom();
    ui::writeLine(answers[platform::random(static_cast<int>(std::size(answers)))]);
}

}  // namespace bm::parser
