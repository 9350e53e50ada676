/*
 * Checks which lines count as bad language and what the game answers to them. The fixture builds
 * the fragment list before a test starts; containsBadLanguage takes its line as an argument, while
 * answerBadLanguage takes none and is preceded by type, which sets the command line. Spaces within
 * a fragment tie it to the edge of a word, so the lines have to look as the editor would deliver
 * them.
 */
#include "parser/bad_language.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "parser_fixture.hpp"
#include "world/text_file.hpp"

namespace bm::parser::testing {
namespace {

using world::BadWords;
using world::WordKind;

// The line as the editor hands it over: capitals lowered, hyphens gone, one
// space appended.
std::string normalised(std::string line) {
    std::string out;
    for (char c : line) {
        if (c == '-') continue;
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    // The closing space lets a fragment that ends in a space match the last word: "screw" becomes
    // "screw ", which fragment 11 matches, while "screwdriver " does not contain it.
    return out + " ";
}

using BadLanguageTest = ParserFixture;

TEST_F(BadLanguageTest, FragmentsAndTheirSpaces) {
    const std::pair<const char*, bool> cases[] = {
        {"kick ass", true},
        {"ass", false},
        {"pat the poodle", false},
        {"eat poo", true},
        {"eat poop", true},
        {"screw", true},
        {"screw the lid", true},
        {"screwdriver", false},
        {"look at the assistant", true},
        {"class", false},
        {"SHIT", true},
        {"bullshitter", true},
        {"bloodyminded", true},
        {"parse", false},
        {"take arsenic", true},
        {"kick dick", true},
        {"look", false},
        {"talk to mermaid", false},
        {"", false},
    };
    for (const auto& [line, bad] : cases)
        EXPECT_EQ(containsBadLanguage(normalised(line)), bad) << line;
}

// Fragment 7 has a space on both sides and matches a whole word that is not the first, as in "eat
// poo " but not in "pat the poodle ".
TEST_F(BadLanguageTest, TheListHoldsElevenFragments) {
    EXPECT_EQ(badWords[1], "fuck");
    EXPECT_EQ(badWords[7], " poo ");
    EXPECT_EQ(badWords[11], "screw ");
}

TEST_F(BadLanguageTest, AChangedFragmentIsSoughtAsItIsNow) {
    // The list is not rebuilt after these changes, so the look-up must use the new entries as they
    // are. The words they replaced now pass, while "bastard" is still caught by an entry left
    // alone.
    badWords.set(1, "zz");
    badWords.set(2, "q");
    const std::pair<const char*, bool> cases[] = {
        {"fuck", false}, {"shit", false}, {"buzz", true},    {"q", true},
        {"aq", true},    {"qa", true},    {"bastard", true},
    };
    for (const auto& [line, bad] : cases)
        EXPECT_EQ(containsBadLanguage(line), bad) << line;
}

TEST_F(BadLanguageTest, AListNotYetBuiltCatchesNothing) {
    // SetUp has already built the list, so the test has to replace it to get back to the state
    // before a game start.
    badWords = BadWords{};
    EXPECT_FALSE(containsBadLanguage("look "));
}

TEST_F(BadLanguageTest, TheAnswerIsOneOfTenOnOneLine) {
    const std::set<std::string> answers = {
        "That won't get you anywhere....!  \n",
        "Foul language won't help you either....!  \n",
        "What a limited vocabulary...!  \n",
        "temper.....temper....!  \n",
        "You should buy a copy of Leisure Suit Larry....!  \n",
        "That's not a very nice thing to say....!  \n",
        "That's rude....!  \n",
        "That's very western suburbs...!  \n",
        "Don't you fucking swear....!  \n",
        "We are not amused.....!  \n",
    };
    platform::seedRandom(1);
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        type("kick ass");
        answerBadLanguage();
        // Reading the text also clears it, so the set is searched for one answer at a time.
        const std::string answer = printed();
        EXPECT_EQ(answers.count(answer), 1u) << answer;
        seen.insert(answer);
    }
    EXPECT_GT(seen.size(), 1u);  // each answer reseeds, and the seeds differ
}

TEST_F(BadLanguageTest, TheMermaidGetsHerOwnText) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "parser_test_gametext.dat";
    {
        // Binary mode keeps the line ends exactly as written below.
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        for (const char* line : {"First block", "", "Leave her alone!", ""}) {
            // The characters are stored shifted up by TEXT_OFFSET, but the line ends are written
            // unshifted.
            for (const char* c = line; *c != '\0'; ++c)
                std::fputc(static_cast<unsigned char>(*c) + world::TEXT_OFFSET, f);
            std::fputs("\r\n", f);
        }
        // Closing flushes the buffered bytes, which must be in the file before the game opens it.
        std::fclose(f);
    }
    core::openTextFile(file);
    core::textIndex.textLine[23] = 3;
    type("screw the mermaid");
    answerBadLanguage();
    EXPECT_EQ(printed(), "Leave her alone!\n");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace bm::parser::testing
