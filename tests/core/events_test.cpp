/*
 * Calls the random events directly, without waiting for the game to choose them, and checks their
 * text, tones and effect on the world. The harness backend records printed lines and sound steps,
 * so a tune can be compared as a list of "on", "wait" and "off". Where an event draws random
 * numbers, the test repeats it over several seeds and checks what must hold for each of them. A
 * fresh harness for each repetition keeps one run from affecting the next.
 */
#include "game/events.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.hpp"
#include "tests/support/cocky_chatter.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {
namespace {

using world::GameObject;
using world::ImageBytes;
using world::WorldImage;

using testing::GameHarness;
using Tones = std::vector<std::string>;

TEST(Events, Thunder) {
    GameHarness game;
    game::thunderEvent();
    EXPECT_EQ(game.backend().lines(),
              "\n"
              "The ground beneath your feet suddenly seems to shake and you are frightened\n"
              "by an enormous thunderclap. Big rolling clouds obscure the sun and a strong\n"
              "wind has come up. You can hear the corellas making a racket overhead and the\n"
              "whole atmosphere is so strongly charged, the hair on your neck is standing up.\n");
    // A new pitch starts without an "off" before it, so three notes run together and one "off"
    // ends each group.
    EXPECT_EQ(game.tones(), (Tones{"on 55", "wait 200", "on 27", "wait 200", "on 15", "wait 400", "off",
                                   "on 50", "wait 200", "on 22", "wait 200", "on 15", "wait 800", "off"}));
}

struct AttackCase {
    void (*event)();
    int creature;
    const char* text;
    Tones tones;
};

// The creature is not placed beforehand, so finding it in room 12 shows that the event brought it
// to the player.
TEST(Events, AttacksBringTheCreature) {
    const AttackCase cases[] = {
        {game::ratAttack, world::obj::RAT, "Text 37.\n", {"on 220", "wait 200", "on 110", "wait 200", "off"}},
        {game::waspAttack,
         world::obj::WASP,
         "Text 41.\n",
         {"on 55", "wait 800", "off", "on 60", "wait 800", "off"}},
    };
    for (const AttackCase& c : cases) {
        GameHarness game;
        currentRoom = 12;
        // Cleared first, so that finding it set afterwards proves the event asked for a new room
        // description.
        describeRoom = false;
        c.event();
        EXPECT_EQ(game.object(c.creature).location, 12);
        EXPECT_TRUE(underAttack);
        EXPECT_TRUE(describeRoom);
        EXPECT_EQ(game.backend().lines(), c.text);
        EXPECT_EQ(game.tones(), c.tones);
    }
}

// In these seven rooms the shark must come whatever the random numbers are, which is why each room
// is tried with three seeds.
TEST(Events, SharkInEveryBoatRoom) {
    for (int16_t room : {21, 24, 25, 26, 27, 28, 38}) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            GameHarness game(seed);
            currentRoom = room;
            game::voicesOrShark();
            EXPECT_EQ(game.object(world::obj::SHARK).location, room);
            EXPECT_TRUE(underAttack);
            EXPECT_EQ(game.backend().lines(), "Text 39.\n");
            EXPECT_EQ(game.tones().size(), 3u * 12u);  // twelve tones, each "on", "wait", "off"
        }
    }
}

TEST(Events, SharkTones) {
    GameHarness game;
    currentRoom = 25;
    game::voicesOrShark();
    Tones expected = {"on 110", "wait 600", "off", "on 140", "wait 400", "off",
                      "on 110", "wait 600", "off", "on 140", "wait 400", "off"};
    // The four slower tones above and these 4 * 2 faster ones make the twelve that the room test
    // counts as 36 steps.
    for (int i = 0; i < 4; ++i) {
        for (const char* step : {"on 110", "wait 400", "off", "on 140", "wait 200", "off"})
            expected.push_back(step);
    }
    EXPECT_EQ(game.tones(), expected);
}

// Away from the boat the same event just prints one of four visions. Sixty seeds are run so that
// each of the four turns up at least once.
TEST(Events, VoicesAndVisionsOnLandChangeNothing) {
    const std::string visions[] = {
        "\nYou think you might have heard some voices, but you aren't sure !\n",
        "\nYou notice a really strange smell............!\n",
        "\nA piece of paper flutters through the air and lands at your feet.\n"
        "You bend to pick it up, but it gets struck by lightning before you\n"
        "manage to do so.\n\n",
        "\nA small cloud materialises magically in front of you and an elf tries to\n"
        "communicate with you.....but before you can comprehend any of it, she\n"
        "evaporates just as magically as she appeared.\n\n",
    };
    bool seen[4] = {};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        GameHarness game(seed);
        currentRoom = 19;  // by the water, but not in the boat
        // A copy of the world from before the event, compared in encoded form so that a change to
        // any encoded field would show.
        const WorldImage before = currentWorld();
        game::voicesOrShark();
        EXPECT_EQ(world::encodeWorld(currentWorld()), world::encodeWorld(before));
        EXPECT_FALSE(underAttack);
        const std::string out = game.backend().lines();
        // Stays -1 if the output matches none of the visions, which the assertion below then
        // reports with the text.
        int which = -1;
        for (int i = 0; i < 4; ++i) {
            if (out == visions[i]) which = i;
        }
        ASSERT_GE(which, 0) << out;
        if (which >= 0) seen[which] = true;  // (the optimiser cannot see that the assertion returned)
        // The paper and the elf come with a tone, while the voices and the smell are silent.
        const Tones expected = which == 2   ? Tones{"on 440", "wait 200", "off"}
                               : which == 3 ? Tones{"on 300", "wait 200", "off"}
                                            : Tones{};
        EXPECT_EQ(game.tones(), expected);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

// The first two answers count as right but still earn the too-slow reply. A capital first letter
// is accepted, while capitals throughout, a leading space or an empty line are wrong.
TEST(Events, Riddle) {
    struct Case {
        const char* answer;
        const char* reply;
    };
    const Case cases[] = {
        {"xwqwtvbfvwzlpqrc", "Sorry, you just weren't fast enough !\n"},
        {"Xwqwtvbfvwzlpqrc", "Sorry, you just weren't fast enough !\n"},
        {"XWQWTVBFVWZLPQRC", "Wrong....ah well,  better luck next time.\n"},
        {" xwqwtvbfvwzlpqrc", "Wrong....ah well,  better luck next time.\n"},
        {"", "Wrong....ah well,  better luck next time.\n"},
    };
    for (const Case& c : cases) {
        GameHarness game;
        // The answer is queued before the event runs, since the event reads it while asking.
        game.backend().pushLine(c.answer);
        game::riddle();
        EXPECT_EQ(game.backend().lines(), std::string("\nText 45.\n") + c.reply) << c.answer;
        EXPECT_EQ(game.tones(), (Tones{"on 440", "wait 200", "off"}));
    }
}

// The net lies in the room and not in hand, so the thief leaves it there and the text says he got
// nothing.
TEST(Events, ThiefWithNothingToSteal) {
    GameHarness game;
    game.place(3, "net", 1);
    game::thief();
    EXPECT_EQ(game.backend().lines(),
              "Text 43.\nHe was, however, greatly disappointed with his haul in this case!\n");
    EXPECT_EQ(game.object(3).location, 1);
    EXPECT_EQ(game.tones(), (Tones{"on 440", "wait 400", "off", "on 880", "wait 200", "off"}));
}

// Things in hand go to room 45 and are named in order of object number: 1, 10, 15, not in the
// order they were placed. Being worn does not protect the cape, and its flag stays set.
TEST(Events, ThiefTakesWhatIsInHandWithItsContents) {
    GameHarness game;
    game.place(1, "knife", world::LOC_CARRIED);
    world::GameObject& box = game.place(15, "box", world::LOC_CARRIED);
    box.setFits(4);
    box.open = 1;
    game.place(4, "orchids", -15);
    game.place(10, "cape", world::LOC_CARRIED).worn = 1;
    game.place(3, "net", 1);
    game::thief();
    EXPECT_EQ(game.backend().lines(), "Text 43.\nknife: \ncape: \nbox: \nStolen\n");
    EXPECT_EQ(game.object(1).location, 45);
    EXPECT_EQ(game.object(15).location, 45);
    EXPECT_EQ(game.object(10).location, 45);
    EXPECT_EQ(game.object(10).worn, 1);
    // The orchids keep their place in the box, so they travel with it and are not named
    // separately.
    EXPECT_EQ(game.object(4).location, -15);
    EXPECT_EQ(game.object(3).location, 1);
}

TEST(Events, CockyChattersOnlyWhenPresent) {
    {
        GameHarness game;
        game.place(world::obj::COCKY, "cocky", 2);
        game::cockyChatter();
        EXPECT_EQ(game.backend().lines(), "");
    }
    // The words vary with the seed, so a helper decides whether the output is one of the cocky's
    // sayings.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        GameHarness game(seed);
        game.place(world::obj::COCKY, "cocky", 1);
        game::cockyChatter();
        EXPECT_TRUE(testing::isCockyChatter(game.backend().lines())) << game.backend().lines();
    }
}

// The wand has to be in hand for anything to happen. Lying in the room, it prints nothing and
// stays where it is.
TEST(Events, WandScattersACarriedThing) {
    {
        GameHarness game;
        game.place(world::obj::WAND, "wand", 1);
        game::wandMischief();
        EXPECT_EQ(game.backend().lines(), "");
        EXPECT_EQ(game.object(world::obj::WAND).location, 1);
    }
    // When the wand is the sole thing carried, it is the one that goes, to a room from 1 to 19.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GameHarness game(seed);
        game.place(world::obj::WAND, "wand", world::LOC_CARRIED);
        game::wandMischief();
        EXPECT_EQ(game.backend().lines(), "\nText 15.\n\n");
        EXPECT_GE(game.object(world::obj::WAND).location, 1);
        EXPECT_LE(game.object(world::obj::WAND).location, 19);
    }
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        GameHarness game(seed);
        game.place(world::obj::WAND, "wand", world::LOC_CARRIED);
        game.place(1, "knife", world::LOC_CARRIED);
        game.place(3, "net", 30);
        game::wandMischief();
        const bool wandGone = game.object(world::obj::WAND).location != world::LOC_CARRIED;
        const bool knifeGone = game.object(1).location != world::LOC_CARRIED;
        // Comparing two booleans for inequality acts as an exclusive or: it fails if both things
        // went as well as if neither did.
        EXPECT_NE(wandGone, knifeGone) << "exactly one carried thing goes";
        // The net was not carried, so it must not be picked for scattering.
        EXPECT_EQ(game.object(3).location, 30);
    }
}

}  // namespace
}  // namespace bm::core
