// Long runs of random commands in the game's own world, with the random events
// on: the game must never leave its tables or its counters' ranges.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "parser/parser.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::core {
namespace {

using testing::GameHarness;

std::vector<std::string> words() {
    std::vector<std::string> all;
    for (const world::VocabEntry& e : parser::vocabulary) {
        // Empty slots are skipped so that a drawn word is never blank; blank lines come from
        // randomLines instead.
        if (!e.empty()) all.push_back(e.word);
    }
    return all;
}

// Lines of one to three vocabulary words, often a step somewhere, now and then
// an empty line or a function key.
std::vector<std::string> randomLines(std::mt19937& draw, const std::vector<std::string>& vocabulary, int n) {
    const std::vector<std::string> keys = {"", "{F3}", "{F5}", "{F6}", "{F7}", "y", "n"};
    const std::vector<std::string> steps = {"n", "ne", "e", "se", "s",     "sw",
                                            "w", "nw", "u", "d",  "enter", "leave"};
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        // One line in eight is a key or an answer. A third of the rest, 7 in 24, are steps, which
        // leaves 14 in 24 for lines made of vocabulary words.
        if (draw() % 8 == 0) {
            lines.push_back(keys[draw() % keys.size()]);
            continue;
        }
        if (draw() % 3 == 0) {
            lines.push_back(steps[draw() % steps.size()]);
            continue;
        }
        std::string line = vocabulary[draw() % vocabulary.size()];
        const unsigned more = draw() % 3;
        for (unsigned w = 0; w < more; ++w)
            line += " " + vocabulary[draw() % vocabulary.size()];
        lines.push_back(line);
    }
    return lines;
}

// A negative location means inside the object with that number, so -15 is inside object 15 and the
// lowest legal value names the last object. The two counters must stay within 0 to 5 and 0 to 7.
void expectSaneState() {
    EXPECT_GE(currentRoom, 1);
    EXPECT_LE(currentRoom, world::ROOM_COUNT);
    EXPECT_GE(matchTurns, 0);
    EXPECT_LE(matchTurns, 5);
    EXPECT_GE(dogCalmTurns, 0);
    EXPECT_LE(dogCalmTurns, 7);
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        EXPECT_GE(objects[i].location, -(world::OBJECT_COUNT - 1)) << "object " << i;
        EXPECT_LE(objects[i].location, world::LOC_EVERYWHERE) << "object " << i;
    }
}

TEST(RandomPlay, TheGameStaysInsideItsTables) {
    const std::filesystem::path world = BM_BINARY_DIR;
    if (!std::filesystem::exists(world / "gamefile.dat")) GTEST_SKIP() << "the game's world is not built";
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        GameHarness game(world, seed);
        game.events(true);
        // The same seed drives the typed lines and the game's own draws, so a failing seed can be
        // run again with the same result.
        std::mt19937 draw(seed);
        const std::vector<std::string> vocabulary = words();
        // Ten rounds of 60 lines give 600 lines for a seed. Checking after each round, and
        // stopping at the first failure, narrows a fault down to 60 lines.
        for (int round = 0; round < 10; ++round) {
            game.play(randomLines(draw, vocabulary, 60));
            expectSaneState();
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace bm::core
