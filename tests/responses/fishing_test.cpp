/*
 * Checks fishing and a group of smaller verbs, among them patting, ringing, flushing, sitting,
 * waiting and cleaning. Fishing depends on a good room and the rod in hand, and then gives either
 * a random joke or, at one spot with six things in the open boat, a single catch. The tests steer
 * this by setting core::currentRoom and object locations directly, then look at the answer and,
 * where something moves, at the objects. Random answers are checked against a set, since their
 * order isn't fixed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "tests/responses/fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game::test {
namespace {

namespace obj = world::obj;

// Several of these end in spaces before the newline, and one ends in a single space. The match is
// exact, so an editor that trims the text would break the tests.
const std::set<std::string> noCatch = {
    "No luck! Maybe you're doing something wrong.\n",
    "You might not have the necessary fishing experience....!  \n",
    "All the fish have gone swim-abouts...!  \n",
    "Congratulations...You just caught a bit of useless seaweed....!  \n",
    "You just snagged your line and lost your bait...!  \n",
    "You've just caught an old leather shoe... Why not try for a leather-jacket!\n",
    "That's great..you just caught an old useless bit of plastic ...!  \n",
    "Patience is a virtue, but in this case its a waste of time...!  \n",
    "Nothing so far! (Wish I'd brought the Esky!) \n",
    "OK, but you're not likely to catch anything useful.....!  \n",
};

class FishingTest : public ResponsesTest {
protected:
    // Each test starts with the rod in hand, the open boat at the fishing spot and the fish at
    // LOC_GONE, which here means not yet caught. The gear is missing until packTheGear() runs.
    void SetUp() override {
        thing(obj::ROD, "rod", world::LOC_CARRIED);
        thing(obj::BOAT, "boat", world::room::FISHING_SPOT).open = 1;
        thing(obj::FISH, "fish", world::LOC_GONE);
    }
    // The six pieces of gear, all in the open boat.
    void packTheGear() {
        // The two arrays run in parallel, so gear[2], object 12, is placed as "guide". A negative
        // location is the number of the container the object lies in, here the boat.
        const char* names[] = {"net", "vial", "guide", "worms", "box", "ball"};
        const int gear[] = {obj::NET, obj::VIAL, 12, obj::WORMS, obj::BOX, obj::CRYSTAL_BALL};
        for (int i = 0; i < 6; ++i)
            thing(gear[i], names[i], -obj::BOAT);
    }
    std::set<std::string> answersOf(const std::string& typed, int times) {
        std::set<std::string> seen;
        for (int i = 0; i < times; ++i)
            seen.insert(game.command(typed));
        return seen;
    }
};

TEST_F(FishingTest, OnlyTheShoreAndTheBoatRoomsAreGoodSpots) {
    EXPECT_EQ(game.command("fish"), "This isn't a good spot for fishing!\n");
    core::currentRoom = world::room::SHORE;
    EXPECT_TRUE(noCatch.count(game.command("go fishing")));
    core::currentRoom = world::room::IN_BOAT_AT_SHORE;
    EXPECT_TRUE(noCatch.count(game.command("fish")));
}

TEST_F(FishingTest, TheRodMustBeInHand) {
    core::currentRoom = world::room::SHORE;
    thing(obj::TRUNK, "trunk", world::LOC_CARRIED).open = 1;
    // The rod is now inside an open trunk that the player carries, and that still doesn't count as
    // in hand. Lying in the same room doesn't either.
    game.object(obj::ROD).location = -obj::TRUNK;
    EXPECT_EQ(game.command("fish"), "You're not equipped for fishing !\n");
    game.object(obj::ROD).location = world::room::SHORE;
    EXPECT_EQ(game.command("fish"), "You're not equipped for fishing !\n");
}

TEST_F(FishingTest, AllTenJokesAndTheirTrailingSpaces) {
    core::currentRoom = world::room::SHORE;
    // Comparing whole sets fails both on an unknown answer and on one that never came up. If the
    // ten are equally likely, a given one is missing after 200 tries with chance 0.9 to the power
    // 200, less than one in a billion.
    EXPECT_EQ(answersOf("fish", 200), noCatch);
}

TEST_F(FishingTest, TheFishBitesOnceAtTheSpotWithTheFullGear) {
    packTheGear();
    core::currentRoom = world::room::FISHING_SPOT;
    EXPECT_EQ(game.command("fish"), "Wow......you've just landed a good size fish !\n");
    // A landed fish goes into the boat, not into the player's hands, and a second try at once
    // finds the spot empty.
    EXPECT_EQ(game.object(obj::FISH).location, -obj::BOAT);
    EXPECT_EQ(game.command("fish"), "This spot is all fished out!\n");
    // Given away, the fish is still not back in the water.
    game.object(obj::FISH).location = 3;
    EXPECT_EQ(game.command("fish"), "This spot is all fished out!\n");
}

TEST_F(FishingTest, MissingGearOrTheWrongSpotCatchesNothing) {
    packTheGear();
    // The boat moves along with the player, so the full gear is still at hand and only the room is
    // wrong.
    core::currentRoom = world::room::IN_BOAT_AT_SHORE;
    game.object(obj::BOAT).location = world::room::IN_BOAT_AT_SHORE;
    EXPECT_TRUE(noCatch.count(game.command("fish")));
    core::currentRoom = world::room::FISHING_SPOT;
    game.object(obj::BOAT).location = world::room::FISHING_SPOT;
    // Each pass sends one piece to room 5 and puts it back in the boat afterwards, so exactly one
    // of the six is missing at a time. Without the last step the later passes would no longer test
    // their own piece.
    for (int piece : {obj::NET, obj::VIAL, 12, obj::WORMS, obj::BOX, obj::CRYSTAL_BALL}) {
        game.object(piece).location = 5;
        EXPECT_TRUE(noCatch.count(game.command("fish"))) << "without object " << piece;
        game.object(piece).location = -obj::BOAT;
    }
    // Gear in a closed boat is out of reach.
    game.object(obj::BOAT).open = 0;
    EXPECT_TRUE(noCatch.count(game.command("fish")));
    EXPECT_EQ(game.object(obj::FISH).location, world::LOC_GONE);
}

TEST_F(FishingTest, PattingTheDogWorksOnceTheFoodIsGone) {
    creature(obj::DOG, "dog");
    thing(obj::DOG_FOOD, "dog food", world::LOC_CARRIED);
    // While the player carries the dog food the dog refuses and dogCalmTurns stays 0. With the
    // food at LOC_GONE the same command sets it to 3, fewer than the 7 that a kiss gives.
    EXPECT_EQ(game.command("pat dog"),
              "This dog doesn't fancy being patted by you although your hand looks appetizing!\n");
    EXPECT_EQ(core::dogCalmTurns, 0);
    game.object(obj::DOG_FOOD).location = world::LOC_GONE;
    EXPECT_EQ(game.command("pat dog"), "Text 16.\n");
    EXPECT_EQ(core::dogCalmTurns, 3);
}

TEST_F(FishingTest, PatAnswers) {
    creature(obj::PELICAN, "bird");
    creature(obj::POODLE, "poodle");
    creature(obj::SNAKE, "snake");
    thing(65, "bench");
    EXPECT_EQ(game.command("pat bird"), "Who ever heard of a Pelican being patted!\n");
    // The poodle is placed only as "poodle", yet "wally" must reach it too.
    EXPECT_EQ(game.command("pat wally"), "The little poodle seems to have no objection to your affection.\n");
    EXPECT_EQ(game.command("pat snake"), "Don't be so patronising !\n");
    EXPECT_EQ(game.command("pat bench"), "Fiddling with the bench has no effect.\n");
}

TEST_F(FishingTest, PattingInTheDarkIsOnlyTooDark) {
    creature(obj::PELICAN, "bird");
    game.room(1).dark = 1;
    EXPECT_EQ(game.command("pat bird"), "It's too dark.\n");
}

TEST_F(FishingTest, TheDoorbellRingsWhereItHangs) {
    EXPECT_EQ(game.command("ring bell"), "You can't do that here !\n");
    EXPECT_TRUE(game.tones().empty());
    thing(obj::DOORBELL, "doorbell", 1);
    // Where the doorbell hangs, the rest of the line doesn't matter: "press knife" rings it
    // although no knife has been placed, and so does "push" alone. The tones are cleared first so
    // that each phrase is compared with its own sound only.
    for (const char* typed : {"ring doorbell", "press knife", "push"}) {
        game.clearTones();
        EXPECT_EQ(game.command(typed), "Ding Dong.......\n") << typed;
        EXPECT_EQ(game.tones(),
                  (std::vector<std::string>{"on 830", "wait 700", "on 659", "wait 1200", "off"}));
    }
}

TEST_F(FishingTest, FlushingTheDunny) {
    EXPECT_EQ(game.command("flush"), "Nothing to flush around here!\n");
    thing(obj::DUNNY, "dunny", 1);
    thing(obj::FILTH, "filth", -obj::DUNNY);
    // Flushing moves two things: the filth leaves the dunny for LOC_GONE, and the bloo loo goes
    // from the player's hands into the dunny.
    thing(obj::BLOO_LOO, "bloo loo", world::LOC_CARRIED);
    EXPECT_EQ(game.command("flush toilet"), "You successfully flushed the toilet!\n");
    EXPECT_EQ(game.object(obj::FILTH).location, world::LOC_GONE);
    EXPECT_EQ(game.object(obj::BLOO_LOO).location, -obj::DUNNY);
}

struct RoomCase {
    int room;
    const char* typed;
    const char* expected;
};

// The same verb is tried in a special room and in an ordinary one. Waiting in the boat at the
// shore puts a line in front of the usual "Time passes!", so that entry has a newline inside its
// text.
const RoomCase roomCases[] = {
    {world::room::LOO, "sit", "Sitting on the toot is not recommended."},
    {1, "sit", "Don't waste your time sitting on your arse, keep adventuring !"},
    {world::room::FISHING_SPOT, "sit", "Don't waste your time sitting on your arse, keep adventuring !"},
    {world::room::LOO, "wait", "Hurry up, someone else might want to use the loo !"},
    {1, "wait", "Time passes!"},
    {world::room::IN_BOAT_AT_SHORE, "wait", "Patience makes a good fisherman!\nTime passes!"},
    {world::room::FISHING_SPOT, "clean", "Stop cleaning the boat, it isn't even yours.....!"},
    {12, "wash", "Grand gesture but really quite wasted on this BBQ !"},
    {6, "scrub", "We're a good little house-keeper, aren't we ?"},
    {1, "clean", "That's good clean fun !"},
};

TEST_F(FishingTest, AnswersByRoom) {
    for (const RoomCase& c : roomCases) {
        core::currentRoom = static_cast<int16_t>(c.room);
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed << " in room " << c.room;
    }
}

TEST_F(FishingTest, TheRudeVerb) {
    // Without the magazine the answer is one of three, and 30 tries must turn up each of them.
    // With it in hand the test expects one fixed answer.
    EXPECT_EQ(answersOf("suck", 30),
              (std::set<std::string>{"You'll go blind doing that !\n", "Whatever turns you on !\n",
                                     "Take a firm grip on yourself !\n"}));
    thing(obj::MAG, "mag", world::LOC_CARRIED);
    EXPECT_EQ(game.command("wank"), "This magazine is quite sticky already !\n");
}

}  // namespace
}  // namespace bm::game::test
