/*
 * Types movement commands into a small test world and compares the printed answer, the player's
 * room and the flags left behind. A test builds a GameHarness, which starts the player in room 1,
 * and then sets exits, object places and shared globals such as currentRoom, describeRoom and
 * underAttack before the command runs. An exit above 0 is a room number; zero and negative codes
 * pick a refusal, a condition or a random landing.
 */
#include "game/movement.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using testing::GameHarness;

struct ExitCase {
    int16_t code;
    int door;  // object that must be open, 0 for none
    bool doorOpen;
    const char* answer;
    int16_t room;  // where the player ends up
};

// Code 7 simply leads to room 7. Codes -3, -4 and -5 depend on an open object, and -6 prints a
// remark yet still moves the player to room 5. Codes without a case, here -11 and -300, must print
// nothing and leave the player in room 1.
TEST(Movement, SpecialExits) {
    const ExitCase cases[] = {
        {0, 0, false, "You can't go that way\n", 1},
        {7, 0, false, "", 7},
        {-2, 0, false, "You now regret never learning to swim!\n", 1},
        {-3, world::obj::ENTRANCE_DOOR, false, "The door is closed!\n", 1},
        {-3, world::obj::ENTRANCE_DOOR, true, "", 2},
        {-4, world::obj::TRAPDOOR, false, "That's difficult with the trap door closed!\n", 1},
        {-4, world::obj::TRAPDOOR, true, "", 9},
        {-5, world::obj::GATE, false, "The gate is closed!\n", 1},
        {-5, world::obj::GATE, true, "", 13},
        {-6, 0, false, "Entering a lady's bedroom uninvited is not very polite !\n\n", 5},
        {-7, 0, false, "What do you think you are....a sugar glider ?\n", 1},
        {-8, 0, false, "You are already as far up the pine tree as you dare !\n", 1},
        {-10, 0, false, "You need some form of propulsion !\n", 1},
        {-11, 0, false, "", 1},
        {-300, 0, false, "", 1},
    };
    for (const ExitCase& c : cases) {
        GameHarness game;
        if (c.door != 0) game.object(c.door).open = c.doorOpen ? 1 : 0;
        game.room(1).exits[world::NORTH] = c.code;
        describeRoom = false;
        EXPECT_EQ(game.command("n"), c.answer) << c.code;
        EXPECT_EQ(currentRoom, c.room) << c.code;
        // Moving alone does not set the flag: -3 with the door open reaches room 2 and leaves it
        // false, while 7 sets it.
        EXPECT_EQ(describeRoom, c.code > 0)
            << "only an ordinary exit asks for the description; code " << c.code;
    }
}

// The table above shows -10 refusing a player without oars; with oars and boat both in room 1 the
// same code leads silently to room 25.
TEST(Movement, OarsRowOutFromTheShore) {
    GameHarness game;
    game.place(world::obj::OARS, "oars", 1);
    game.place(world::obj::BOAT, "boat", 1);
    game.room(1).exits[world::WEST] = -10;
    EXPECT_EQ(game.command("w"), "");
    EXPECT_EQ(currentRoom, 25);
    EXPECT_EQ(game.object(world::obj::BOAT).location, 1) << "the boat stays behind";
}

// Exit -1 draws its target, so one seed would prove little; forty seeds check that the landing
// stays within 1 to 19.
TEST(Movement, RandomDropLandsInTheFirstNineteenRooms) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameHarness game(seed);
        game.place(world::obj::BOAT, "boat", 21);
        game.room(1).exits[world::DOWN] = -1;
        EXPECT_EQ(game.command("d"), "Text 14.\n");
        EXPECT_GE(currentRoom, 1);
        EXPECT_LE(currentRoom, 19);
        EXPECT_TRUE(describeRoom);
        EXPECT_EQ(game.object(world::obj::BOAT).location, 21);
    }
}

// Both exits are ordinary room numbers, so it is the target room that decides: the boat follows
// the player from 24 to 25 but not from 25 to 3.
TEST(Movement, OrdinaryStepIntoABoatRoomTakesTheBoatAlong) {
    GameHarness game;
    game.place(world::obj::BOAT, "boat", 24);
    currentRoom = 24;
    game.room(24).exits[world::NORTH] = 25;
    game.room(25).exits[world::NORTH] = 3;
    game.command("n");
    EXPECT_EQ(game.object(world::obj::BOAT).location, 25);
    game.command("n");
    EXPECT_EQ(currentRoom, 3);
    EXPECT_EQ(game.object(world::obj::BOAT).location, 25) << "the boat does not go on land";
}

// Kept in the order of the first five attempts; the tests also use the index, entry 0 for a fresh
// start and entry 2 for a third attempt in a row.
const char* const HUT_WARNINGS[] = {
    "This could be really dangerous !",
    "Jorb's magic might just prevent you from entering his hut ! (or doesn't it ?)",
    "I don't think you really want to go in there !",
    "Entering Jorb's Hut might be the last thing you'll ever do !",
    "Didn't I tell you that this would be too dangerous ?",
};

TEST(Movement, HutOpensAtTheSixthAttemptAfterAPause) {
    GameHarness game;
    currentRoom = 41;
    game.room(41).exits[world::WEST] = -9;
    const std::string out = game.play({"w", "w", "w", "w", "w", "w"});
    std::size_t at = 0;
    // The search goes on from the last match, so the warnings must also come in this order. A
    // missing one stops the test, since npos is no use as the next starting point.
    for (const char* warning : HUT_WARNINGS) {
        at = out.find(std::string(warning) + "\n", at);
        ASSERT_NE(at, std::string::npos) << warning;
    }
    EXPECT_NE(out.find("Uh..oh.....\nWell...it wasn't really dangerous, was it !\n\n", at),
              std::string::npos);
    EXPECT_EQ(currentRoom, 42);
    // The sixth attempt overwrites -9 with 42, which turns the way into an ordinary exit; the last
    // step below depends on that.
    EXPECT_EQ(game.room(41).exits[world::WEST], 42);
    EXPECT_NE(out.find("Room 42 description."), std::string::npos);
    bool paused = false;
    for (const std::string& step : game.tones())
        paused = paused || step == "wait 3000";
    EXPECT_TRUE(paused);

    // From now on the way is open at once.
    currentRoom = 41;
    EXPECT_EQ(game.command("w"), "");
    EXPECT_EQ(currentRoom, 42);
}

TEST(Movement, LeavingRoom41StartsTheWarningsAgain) {
    GameHarness game;
    currentRoom = 41;
    game.room(41).exits[world::WEST] = -9;
    game.room(41).exits[world::EAST] = 40;
    game.room(40).exits[world::WEST] = 41;
    // Two attempts print warnings 0 and 1, the walk to room 40 and back clears the count, and the
    // last attempt prints warning 0 again. Without the reset it would reach warning 2.
    const std::string out = game.play({"w", "w", "e", "w", "w"});
    int first = 0;
    for (std::size_t at = out.find(HUT_WARNINGS[0]); at != std::string::npos;
         at = out.find(HUT_WARNINGS[0], at + 1))
        ++first;
    EXPECT_EQ(first, 2);
    EXPECT_EQ(out.find(HUT_WARNINGS[2]), std::string::npos);
}

TEST(Movement, SeventhAttemptAndLaterSayNothing) {
    GameHarness game;
    hutWarnings = 6;
    // The first call raises the count from 6 to 7 and the others must leave it there. The calls go
    // past 32767, the limit of a signed 16-bit number, so a count that kept rising would be
    // noticed.
    for (int i = 0; i < 40000; ++i)
        game::approachHut();
    EXPECT_EQ(game.backend().lines(), "");
    EXPECT_EQ(hutWarnings, 7);
    EXPECT_EQ(currentRoom, 1);
}

// Leave picks the way itself when exactly one exit holds a room number. With two of them it asks,
// and the attack goes on because the player has not got away.
TEST(Movement, LeaveWithOneOrMoreWays) {
    GameHarness game;
    game.room(1).exits[world::EAST] = 4;
    game.room(1).exits[world::NORTH] = -3;  // special exits do not count
    underAttack = true;
    EXPECT_EQ(game.command("leave"), "");
    EXPECT_EQ(currentRoom, 4);
    EXPECT_TRUE(describeRoom);
    EXPECT_FALSE(underAttack);

    game.room(4).exits[world::NORTH] = 1;
    game.room(4).exits[world::SOUTH] = 2;
    underAttack = true;
    EXPECT_EQ(game.command("leave"), "OK, but which way?\n");
    EXPECT_EQ(currentRoom, 4);
    EXPECT_TRUE(underAttack);
}

TEST(Movement, BoardingAndLeavingTheBoat) {
    GameHarness game;
    game.place(world::obj::BOAT, "boat", 19);
    currentRoom = 19;
    describeRoom = false;
    EXPECT_EQ(game.command("enter"), "You are now in the boat.\n");
    EXPECT_EQ(currentRoom, 24);
    EXPECT_EQ(game.object(world::obj::BOAT).location, 24);
    EXPECT_EQ(game.room(24).visited, 1);
    EXPECT_EQ(game.command("enter boat"), "You are already in it, dummy!\n");
    EXPECT_EQ(game.command("leave"), "You are now out of the boat.\n");
    EXPECT_EQ(currentRoom, 19);
    EXPECT_EQ(game.object(world::obj::BOAT).location, 19);
    EXPECT_FALSE(describeRoom);

    // Only the player is moved here and the boat is still in 19, so the refusal does not need the
    // boat to be in the room.
    currentRoom = 25;
    EXPECT_EQ(game.command("leave"), "That would not be a wise move!\n");
    EXPECT_EQ(currentRoom, 25);
}

TEST(Movement, EnterAloneUsesTheObviousEntrance) {
    struct Case {
        int16_t room;
        int direction;
    };
    // Without an object, enter takes a direction that depends on the room. Only that exit is set
    // to 7, so a wrong choice would not reach room 7.
    for (const Case& c : {Case{1, world::EAST}, Case{41, world::WEST}, Case{44, world::SOUTH}}) {
        GameHarness game;
        currentRoom = c.room;
        game.room(c.room).exits[c.direction] = 7;
        EXPECT_EQ(game.command("enter"), "");
        EXPECT_EQ(currentRoom, 7) << c.room;
    }
}

TEST(Movement, EnterAnswersByObject) {
    struct Case {
        int object;
        const char* name;
        const char* answer;
    };
    const Case cases[] = {
        {world::obj::MERMAID, "mermaid",
         "This is not an X - rated game and a mermaid can't go weak in the knees !\n"},
        {40, "pantry", "It's not a walk-in pantry.\n"},
        {55, "fridge", "This is not a German model !\n"},
        {56, "oven", "This is not a German model !\n"},
        {3, "net", "Get real! You can't enter a net!\n"},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.place(c.object, c.name, 1);
        EXPECT_EQ(game.command(std::string("enter ") + c.name), c.answer);
    }
}

// In room 19 a bare enter means the boat. With the boat in 24 the command is refused, and the
// false commandOk keeps it from counting for the timers.
TEST(Movement, EnterAloneAtTheShoreWithoutTheBoat) {
    GameHarness game;
    game.place(world::obj::BOAT, "boat", 24);
    currentRoom = 19;
    EXPECT_EQ(game.command("enter"), "You can't see any boat here.\n");
    EXPECT_FALSE(commandOk);
}

TEST(Movement, Go) {
    struct Case {
        const char* line;
        const char* answer;
        int16_t room;
    };
    const Case cases[] = {
        {"go", "Please use directions (N,S,E,W,NE etc. or UP,DOWN)\n", 1},
        {"go north", "", 2},
        {"walk n", "", 2},
        {"go box", "You're not making sense!!\n", 1},
        {"go take", "You're not making sense!!\n", 1},
        {"go out", "", 2},  // "out" is leave, and room 1 has one way out
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.place(15, "box", 1);
        game.room(1).exits[world::NORTH] = 2;
        EXPECT_EQ(game.command(c.line), c.answer) << c.line;
        EXPECT_EQ(currentRoom, c.room) << c.line;
    }
}

// The rows show the order of the checks: on land the first answer wins even with a direction, then
// the oars must be carried, and then a direction is needed. Oars lying in room 25 are not enough.
TEST(Movement, Row) {
    struct Case {
        int16_t room;
        int16_t oars;
        const char* line;
        const char* answer;
        int16_t endRoom;
    };
    const Case cases[] = {
        {1, world::LOC_CARRIED, "row", "Bloody land-lubber!\n", 1},
        {1, world::LOC_CARRIED, "row north", "Bloody land-lubber!\n", 1},
        {25, 25, "row north", "Aren't you missing something?\n", 25},
        {25, world::LOC_CARRIED, "row", "ok...but which way?\n", 25},
        {25, world::LOC_CARRIED, "row boat", "ok...but which way?\n", 25},
        {25, world::LOC_CARRIED, "row north", "", 26},
        {25, world::LOC_CARRIED, "row the boat north", "", 26},
        {25, world::LOC_CARRIED, "row oars", "You're not making sense!!\n", 25},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.place(world::obj::BOAT, "boat", c.room);
        game.place(world::obj::OARS, "oars", c.oars);
        currentRoom = c.room;
        game.room(25).exits[world::NORTH] = 26;
        EXPECT_EQ(game.command(c.line), c.answer) << c.line << " in room " << c.room;
        EXPECT_EQ(currentRoom, c.endRoom) << c.line;
    }
}

TEST(Movement, RowingTakesTheBoatAlong) {
    GameHarness game;
    game.place(world::obj::BOAT, "boat", 25);
    game.place(world::obj::OARS, "oars", world::LOC_CARRIED);
    currentRoom = 25;
    game.room(25).exits[world::EAST] = 26;
    game.command("row east");
    EXPECT_EQ(game.object(world::obj::BOAT).location, 26);
}

// Room 24 counts as dry although the boat can be there, while 25 to 28 count as water. One harness
// serves all rooms because swim moves nobody.
TEST(Movement, Swim) {
    GameHarness game;
    for (int16_t room : {18, 19, 21, 25, 26, 27, 28, 38}) {
        currentRoom = room;
        EXPECT_EQ(game.command("swim"), "Not recommendable, as no one ever taught you how to swim !\n")
            << room;
    }
    for (int16_t room : {1, 20, 24, 40}) {
        currentRoom = room;
        EXPECT_EQ(game.command("swim"), "Swimming generally needs a body of water to do it in !\n") << room;
    }
}

}  // namespace
}  // namespace bm::core
