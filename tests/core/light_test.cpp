/*
 * Tests what lets the player see: the room's dark flag, its light switch and the burning match. A
 * match burns while matchTurns is above 0, and that counter is enough to lift the darkness.
 * Switching and striking also control whether the room is described again, through describeRoom
 * and the visited flag. Some tests call the darkness check directly, the others type commands and
 * compare the answers.
 */
#include "game/light.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using testing::GameHarness;

TEST(Light, TooDarkOnlyInADarkRoomWithoutTheMatch) {
    GameHarness game;
    EXPECT_FALSE(game::tooDark());
    game.room(1).dark = 1;
    // One remaining turn is enough for the match to give light.
    matchTurns = 1;
    EXPECT_FALSE(game::tooDark());
    // The check prints its message only when it is too dark, so the two calls that returned false
    // must have left the output empty.
    EXPECT_EQ(game.backend().lines(), "");
    matchTurns = 0;
    EXPECT_TRUE(game::tooDark());
    EXPECT_EQ(game.backend().lines(), "It's too dark.\n");
    EXPECT_TRUE(darknessReported);
}

struct SwitchCase {
    const char* line;
    bool dark;
    bool hasSwitch;
    const char* answer;
    bool darkAfter;
};

// The present light is looked at before the switch. Switching on in a lit room or off in a dark
// one gets its own answer and changes nothing, and a missing switch matters only when the light
// would change.
TEST(Light, Switches) {
    const SwitchCase cases[] = {
        {"switch on", true, true, "click....  \n\n", false},
        {"switch on", true, false, "You feel around for a light switch, but find none.\n", true},
        {"switch on", false, true, "There's plenty of light already.\n", false},
        {"switch off", true, true, "Isn't it dark enough for you already?\n", true},
        {"switch off", false, true, "click....  ", true},
        {"switch off", false, false, "There's no lightswitch here!\n", false},
    };
    for (const SwitchCase& c : cases) {
        GameHarness game;
        game.room(1).dark = c.dark ? 1 : 0;
        game.room(1).hasLightSwitch = c.hasSwitch ? 1 : 0;
        game.room(1).visited = 1;
        EXPECT_EQ(game.command(c.line), c.answer) << c.line;
        EXPECT_EQ(game.room(1).dark != 0, c.darkAfter) << c.line;
    }
}

TEST(Light, SwitchingOffAndOnAgainDescribesTheRoomInFull) {
    GameHarness game;
    game.room(1).hasLightSwitch = 1;
    const std::string out = game.play({"switch off", "switch on"});
    EXPECT_NE(out.find("click....  It's dark in here!\n"), std::string::npos) << out;
    // The click for switching off is followed directly by the darkness message, so this text with
    // two line ends matches the click for switching on.
    const std::size_t on = out.find("click....  \n\n");
    ASSERT_NE(on, std::string::npos);
    // The search starts at that click, so a description printed before the light went out does not
    // count.
    EXPECT_NE(out.find("Room 1 description.", on), std::string::npos);
}

struct StrikeCase {
    int16_t match;     // where the match is
    int16_t matchbox;  // where the box of matches is
    const char* answer;
    int16_t turns;
};

// Both the match and the matchbox must be directly in hand. In the third case the matchbox is
// inside the carried box 15, which is not enough, and after a failure the counter stays 0.
TEST(Light, StrikingTheMatch) {
    const StrikeCase cases[] = {
        {world::LOC_CARRIED, world::LOC_CARRIED, "You carefully strike the only match you've got. Success!\n",
         5},
        {world::LOC_CARRIED, 1, "You don't seem to be holding anything to strike it on.\n", 0},
        {world::LOC_CARRIED, -15, "You don't seem to be holding anything to strike it on.\n", 0},
        {1, world::LOC_CARRIED, "You don't have the match!\n", 0},
    };
    for (const StrikeCase& c : cases) {
        GameHarness game;
        world::GameObject& box = game.place(15, "box", world::LOC_CARRIED);
        box.setFits(46);
        box.open = 1;
        game.place(world::obj::MATCH, "match", c.match);
        game.place(world::obj::MATCHBOX, "matches", c.matchbox);
        EXPECT_EQ(game.command("strike match"), c.answer);
        EXPECT_EQ(matchTurns, c.turns);
    }
}

TEST(Light, StrikingSomethingElse) {
    GameHarness game;
    game.place(3, "net", 1);
    EXPECT_EQ(game.command("light net"), "Sorry, I don't know how to light a net\n");
    EXPECT_EQ(game.command("strike the net"), "Sorry, I don't know how to strike a net\n");
}

// Striking sets the counter to 5 and does not add to it, so 2 turns left become 5 and not 7. In a
// lit room nothing is described again. In a dark one describeRoom is set and visited cleared,
// because the room can now be seen.
TEST(Light, StrikingAgainRenewsTheCountAndDescribesOnlyDarkRooms) {
    GameHarness game;
    game.place(world::obj::MATCH, "match", world::LOC_CARRIED);
    game.place(world::obj::MATCHBOX, "matches", world::LOC_CARRIED);
    game.room(1).visited = 1;
    describeRoom = false;
    matchTurns = 2;
    game.command("strike match");
    EXPECT_EQ(matchTurns, 5);
    EXPECT_FALSE(describeRoom);
    EXPECT_EQ(game.room(1).visited, 1);
    game.room(1).dark = 1;
    game.command("strike match");
    EXPECT_TRUE(describeRoom);
    EXPECT_EQ(game.room(1).visited, 0);
}

// An unlit match cannot be blown out and stays in hand. A burning one goes out for good: the
// counter drops to 0 and the match leaves the world.
TEST(Light, BlowingOutTheMatch) {
    GameHarness game;
    game.place(world::obj::MATCH, "match", world::LOC_CARRIED);
    EXPECT_EQ(game.command("extinguish match"), "Really ?\n");
    EXPECT_EQ(game.object(world::obj::MATCH).location, world::LOC_CARRIED);
    matchTurns = 3;
    EXPECT_EQ(game.command("extinguish match"), "You blow out the burning match amd throw it away.\n");
    EXPECT_EQ(matchTurns, 0);
    EXPECT_EQ(game.object(world::obj::MATCH).location, world::LOC_GONE);
}

// The match burns but lies in the room, so the command has no effect and the counter keeps its 3
// turns.
TEST(Light, BurningMatchThatIsNotInHandIsNotBlownOut) {
    GameHarness game;
    game.place(world::obj::MATCH, "match", 1);
    matchTurns = 3;
    EXPECT_EQ(game.command("extinguish"), "Really ?\n");
    EXPECT_EQ(matchTurns, 3);
}

// With the matchbox in hand the answer is fixed. Without it one of two answers is drawn at random,
// so the command is repeated forty times in the same game and both must have appeared by the end.
TEST(Light, Burn) {
    GameHarness game;
    game.place(world::obj::MATCHBOX, "matches", world::LOC_CARRIED);
    EXPECT_EQ(game.command("burn"), "Pyro-bloody-maniac !\n");
    game.object(world::obj::MATCHBOX).location = 1;
    bool fire = false, hot = false;
    for (int i = 0; i < 40; ++i) {
        const std::string out = game.command("burn everything");
        fire = fire || out == "You are not holding any kind of fire !\n";
        hot = hot || out == "You're not that hot !\n";
        EXPECT_TRUE(out == "You are not holding any kind of fire !\n" || out == "You're not that hot !\n")
            << out;
    }
    EXPECT_TRUE(fire && hot);
    // Darkness replaces those random answers, so the last command has a single expected result.
    game.room(1).dark = 1;
    EXPECT_EQ(game.command("burn"), "It's too dark.\n");
}

}  // namespace
}  // namespace bm::core
