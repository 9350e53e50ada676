/*
 * Plays through the potion recipe and the game's spells by typed commands. The recipe is a chain:
 * cutting the flower into the bowl, then tahini, pine cone and brandy, then rubbing the mixture
 * in, after which the chant can bring the hoard. Progress shows in the objects' locations, so
 * tests can jump into the middle by setting a location directly. The Spells tests use the same
 * approach for the wand, the staff and the spell buster.
 */
#include <string>
#include <vector>

#include "core/state.hpp"
#include "fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

class Potion : public ActionsTest {
protected:
    // The state just before the first step: the knife and the later ingredients are in hand, the
    // bowl and flower are in the room, and the mixture and hoard are out of the game.
    void SetUp() override {
        ActionsTest::SetUp();
        place(obj::KNIFE, "knife", world::LOC_CARRIED);
        place(obj::BOWL, "bowl", 1);
        place(obj::FLOWER, "flower", 1);
        place(obj::TAHINI, "tahini", world::LOC_CARRIED);
        place(obj::CONE, "cone", world::LOC_CARRIED);
        place(obj::BRANDY, "brandy", world::LOC_CARRIED);
        place(obj::MIXTURE, "mixture", world::LOC_GONE);
        place(obj::HOARD, "hoard", world::LOC_GONE);
    }
};

// The commands depend on one another, so their order cannot change. By the end the ingredients are
// at LOC_GONE and only the mixture is carried.
TEST_F(Potion, TheWholeRecipeInOrder) {
    EXPECT_EQ(command("cut flower"),
              "You cut the flower lengthwise into two pieces and put them into the bowl\n");
    EXPECT_EQ(command("pour tahini"),
              "You pour the tahini over the pieces of bird of paradise in the bowl.\n");
    EXPECT_EQ(command("crush pine"), "You crush the pine cone with your hands and add it to the bowl.\n");
    EXPECT_EQ(command("add brandy"),
              "You pour the brandy over the mixture in the bowl and mix it all well.\n");
    EXPECT_EQ(command("rub mixture"),
              "You hesitantly smear the sticky concoction into your hair, hopeing this will\n"
              "really work, and isn't just a bad joke !\n");
    for (int ingredient : {obj::FLOWER, obj::TAHINI, obj::CONE, obj::BRANDY})
        EXPECT_EQ(objects[ingredient].location, world::LOC_GONE) << ingredient;
    EXPECT_EQ(objects[obj::MIXTURE].location, world::LOC_CARRIED);

    // The chant fails in room 1 and works in room 10, so the place matters even when the recipe is
    // complete.
    EXPECT_EQ(command("chant"), "The Brindlemoor Hoard does not seem to be around here !\n");
    // Drops tones recorded so far, so that the comparison below sees only those of the successful
    // chant.
    game.clearTones();
    core::currentRoom = 10;
    EXPECT_EQ(command("chant spellskipissoffski"), entryText(13));
    // Each tone runs straight into the next, with a single "off" at the end. The waits add up to 5
    // * 400 + 800 = 2800.
    EXPECT_EQ(game.tones(), (std::vector<std::string>{"on 50", "wait 400", "on 15", "wait 400", "on 35",
                                                      "wait 400", "on 20", "wait 400", "on 18", "wait 400",
                                                      "on 10", "wait 800", "off"}));
    // The hoard moves from LOC_GONE to the room where the player chants, and is marked as listed.
    EXPECT_EQ(objects[obj::HOARD].location, 10);
    EXPECT_TRUE(objects[obj::HOARD].listed);
}

// A recipe step typed too early, and the line that refuses it without its newline, which the test
// adds.
struct StepCase {
    const char* line;
    const char* refusal;
};

class StepsOutOfOrder : public Potion, public ::testing::WithParamInterface<StepCase> {};

// Every step refuses while the step before it is not done, its ingredient in hand or not.
TEST_P(StepsOutOfOrder, AreRefused) {
    EXPECT_EQ(command(GetParam().line), std::string(GetParam().refusal) + "\n");
    // The flower is left out because it starts in the room; these three start in hand, and a
    // refused step must not use them up.
    for (int ingredient : {obj::TAHINI, obj::CONE, obj::BRANDY})
        EXPECT_EQ(objects[ingredient].location, world::LOC_CARRIED);
}

INSTANTIATE_TEST_SUITE_P(Recipe, StepsOutOfOrder,
                         ::testing::Values(StepCase{"pour tahini", "pour, pour, pour ! (Pretty poor, eh ?)"},
                                           StepCase{"crush pine", "You're a terrific little crusher!"},
                                           StepCase{"add brandy", "add, add, hic add !"},
                                           StepCase{"rub mixture",
                                                    "This mixture is probably not very magic !"}));

// The flower is already in the bowl, so the only thing wrong is the tahini, which sits in a
// carried box and not directly in hand.
TEST_F(Potion, OnlyWhatIsInHandGoesIn) {
    objects[obj::FLOWER].location = -obj::BOWL;
    container(obj::BOX, "box", world::LOC_CARRIED, {obj::TAHINI});
    objects[obj::TAHINI].location = -obj::BOX;
    EXPECT_EQ(command("pour tahini"), "pour, pour, pour ! (Pretty poor, eh ?)\n");
}

// Pouring asks only whether the flower is in the bowl. The bowl itself may be in room 2 while the
// player is in room 1.
TEST_F(Potion, TheBowlCountsWhereverItIs) {
    objects[obj::BOWL].location = 2;
    objects[obj::FLOWER].location = -obj::BOWL;
    EXPECT_EQ(command("pour tahini"),
              "You pour the tahini over the pieces of bird of paradise in the bowl.\n");
}

// Cutting is stricter than pouring: with the bowl in room 2 the flower stays where it was. The
// knife must be in hand, and trying to cut the knife itself while it lies in the room prints both
// complaints. Darkness comes before the missing knife.
TEST_F(Potion, Cutting) {
    place(obj::DOG, "dog", 1).alive = 1;
    place(world::obj::BENCH, "bench", 1);
    EXPECT_EQ(command("cut dog"), "Violent little bastard, aren't you!\n");
    EXPECT_EQ(command("cut bench"), "Bloody vandal!\n");
    objects[obj::BOWL].location = 2;
    EXPECT_EQ(command("cut flower"), "cut, cut, cut !\n");
    EXPECT_EQ(objects[obj::FLOWER].location, 1);
    objects[obj::KNIFE].location = 1;
    EXPECT_EQ(command("cut flower"), "What with?  Your razor-sharp wit...?\n");
    EXPECT_EQ(command("cut knife"), "You don't have the knife!\nWhat with?  Your razor-sharp wit...?\n");
    core::rooms[1].dark = 1;
    EXPECT_EQ(command("cut flower"), "It's too dark.\n");
}

class Spells : public ActionsTest {};

// The scroll travels by stages: the wand sends it to room 9 only if it is in hand, and the magic
// word sends it on to room 23 once it has been picked up again.
TEST_F(Spells, TheWandTheStaffAndTheMagicWord) {
    place(obj::WAND, "wand", world::LOC_CARRIED);
    place(obj::STAFF, "staff", world::LOC_CARRIED);
    place(obj::SCROLL, "scroll", 1);
    EXPECT_EQ(command("point wand"), "You hear a faint crackling sound !\n");
    objects[obj::SCROLL].location = world::LOC_CARRIED;
    EXPECT_EQ(command("point wand"),
              "The scroll disappears in a puff of smoke!....try the staff of interpretation!\n");
    EXPECT_EQ(objects[obj::SCROLL].location, 9);
    EXPECT_EQ(command("nixversteh"), "You don't hold anything interpretable !\n");
    // The player follows the scroll to room 9, since the word works only on a scroll that is held.
    core::currentRoom = 9;
    command("take scroll");
    EXPECT_EQ(command("say nixversteh"), entryText(8));
    EXPECT_EQ(objects[obj::SCROLL].location, 23);
    EXPECT_EQ(command("use staff"),
              "The staff turns bright red for an instant as you remember the magic word !\n");
    // This is the player's current room, so the staff lies within reach and still counts as
    // missing.
    objects[obj::STAFF].location = 9;
    EXPECT_EQ(command("use staff"), "You don't have the staff of interpretation !\n");
}

// The flame comes from matchTurns being above zero; no match object is placed. Heating uses up the
// spell buster, which ends at LOC_GONE.
TEST_F(Spells, HeatingTheSpellBuster) {
    place(obj::SPELL_BUSTER, "buster", world::LOC_CARRIED);
    EXPECT_EQ(command("heat"), "You don't seem to have the correct items!\n");
    core::matchTurns = 2;
    EXPECT_EQ(command("hold buster over flame"), entryText(12));
    EXPECT_EQ(objects[obj::SPELL_BUSTER].location, world::LOC_GONE);
}

}  // namespace
}  // namespace bm::testing
