/*
 * Covers wearing and removing things, and giving or feeding things to creatures, through typed
 * commands. The wearing tests follow the worn flag, which is separate from the location. The
 * giving tests start with food in hand and a dog in room 1, and check that an accepted gift leaves
 * the player and has its effect, while a declined one stays in hand. Longer texts are compared
 * through entryText, so the tests do not repeat their wording.
 */
#include <string>

#include "core/state.hpp"
#include "fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

class Wear : public ActionsTest {};

// The steps build on one another: the cape is absent, then in the room, then in hand, then worn.
// Each wear answer depends on the state left by the step before.
TEST_F(Wear, TheCape) {
    EXPECT_EQ(command("wear cape"), "Where cape?\n");
    place(obj::CAPE, "cape", 1);
    EXPECT_EQ(command("wear cape"), "You don't have the cape!\n");
    objects[obj::CAPE].location = world::LOC_CARRIED;
    EXPECT_EQ(command("wear cape"), "You are now invisible!\n");
    EXPECT_EQ(command("wear cape"), "You already have that on, nit!\n");
    // The cape leaves the hand but stays worn, so the next command can still take it off and make
    // the player visible again.
    command("drop cape");
    EXPECT_EQ(command("remove cape"), "You are now visible again!\n");
    EXPECT_FALSE(objects[obj::CAPE].worn);
    EXPECT_EQ(command("take off cape"), "You're not wearing a cape!\n");
}

TEST_F(Wear, TheRingAndOtherThings) {
    place(obj::RING, "ring", world::LOC_CARRIED);
    place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    EXPECT_EQ(command("wear ring"), "You are now wearing a gold ring!\n");
    EXPECT_EQ(command("remove ring"), "OK.\n");
    EXPECT_EQ(command("wear key"), "Wearing a key is not very fashionable!\n");
    EXPECT_FALSE(objects[obj::BRASS_KEY].worn);
    // Removing this key prints nothing and leaves the flag set, since the key has no removal of
    // its own as the cape and ring do.
    objects[obj::BRASS_KEY].worn = 1;  // worn only by a damaged world
    EXPECT_EQ(command("remove key"), "");
    EXPECT_TRUE(objects[obj::BRASS_KEY].worn);
}

class Give : public ActionsTest {
protected:
    // The base set-up runs first, and the food and the dog are then added to its world.
    void SetUp() override {
        ActionsTest::SetUp();
        place(obj::DOG_FOOD, "bag", world::LOC_CARRIED);
        place(obj::DOG, "dog", 1).alive = 1;
    }
};

class GiveFood : public Give, public ::testing::WithParamInterface<const char*> {};

// Recipient and gift may come in either order, with or without a preposition, and "feed" works
// like "give". Whatever the wording, the food is used up and the dog is calm for 5 turns.
TEST_P(GiveFood, CalmsTheDog) {
    EXPECT_EQ(command(GetParam()), entryText(3)) << GetParam();
    EXPECT_EQ(objects[obj::DOG_FOOD].location, world::LOC_GONE);
    EXPECT_EQ(core::dogCalmTurns, 5);
    EXPECT_TRUE(core::commandOk);
}

INSTANTIATE_TEST_SUITE_P(WordOrders, GiveFood,
                         ::testing::Values("give food to dog", "give dog bag", "offer the food to the dog",
                                           "feed dog bag", "feed dog with food"));

TEST_F(Give, AsksForTheRecipient) {
    // The second argument supplies the reply to the question the game asks when no recipient is
    // named.
    const std::string out = command("give food", {"dog"});
    EXPECT_NE(out.find("To what?"), std::string::npos) << out;
    // Only the end of the output is compared, because the question comes before the result.
    EXPECT_EQ(out.substr(out.size() - entryText(3).size()), entryText(3));
    EXPECT_EQ(core::dogCalmTurns, 5);
}

// "dog food" is one word of the vocabulary, and the longer word wins.
TEST_F(Give, DogFoodIsTheFood) {
    EXPECT_EQ(command("give dog food"), "To what? ");  // and the reply is read
    // With the two words read as one noun, the food itself becomes the creature to be fed.
    EXPECT_EQ(command("feed dog food"), "I seriously doubt that dog food is likely to be hungry!\n");
}

// Without a preposition the first noun is the recipient and the second the gift. The dog is
// therefore what the player is asked to hand over, and the food stays in hand.
TEST_F(Give, TwoNounsInTheWrongOrder) {
    EXPECT_EQ(command("give food dog"), "You don't have the dog!\n");
    EXPECT_EQ(objects[obj::DOG_FOOD].location, world::LOC_CARRIED);
}

// A gift that nobody wants clears commandOk, unlike the pelican's refusal further down, which
// leaves it set. The knife stays in hand through all three attempts.
TEST_F(Give, DeclinedGiftsDoNotCount) {
    place(obj::KNIFE, "knife", world::LOC_CARRIED);
    place(world::obj::BENCH, "bench", 1);
    EXPECT_EQ(command("give knife to dog"), "The dog seems unimpressed.\n");
    EXPECT_FALSE(core::commandOk);
    EXPECT_EQ(command("give knife to bench"), "Interesting concept!!\n");
    EXPECT_FALSE(core::commandOk);
    EXPECT_EQ(command("give knife with dog"), "You're not making sense!!\n");
    EXPECT_EQ(objects[obj::KNIFE].location, world::LOC_CARRIED);
}

TEST_F(Give, TheEggForTheCombination) {
    place(obj::EGG, "egg", world::LOC_CARRIED);
    place(obj::WOMAN, "woman", 1).alive = 1;
    core::safeCombination = 7;
    // The safe's combination is read from the game state and added after the stored text, so 7 set
    // above shows up in the answer.
    EXPECT_EQ(command("give egg to woman"), entryText(6) + "   remember is 7.\n");
    EXPECT_EQ(objects[obj::EGG].location, world::LOC_GONE);
}

TEST_F(Give, TheOrchidsForTheRing) {
    place(obj::ORCHIDS, "orchids", world::LOC_CARRIED);
    place(obj::MERMAID, "mermaid", 1).alive = 1;
    // The ring starts out of the world, and the mermaid's thanks put it straight into the player's
    // hand.
    place(obj::RING, "ring", world::LOC_GONE);
    EXPECT_EQ(command("give flowers to mermaid"), entryText(9));
    EXPECT_EQ(objects[obj::RING].location, world::LOC_CARRIED);
    EXPECT_EQ(objects[obj::ORCHIDS].location, world::LOC_GONE);
}

TEST_F(Give, ADrinkForTheMan) {
    place(obj::BRANDY, "brandy", world::LOC_CARRIED);
    place(obj::FISHERMAN, "man", 1).alive = 1;
    // The hat is object 90, and the gift of brandy is what makes it listed.
    place(90, "hat", 1);
    EXPECT_EQ(command("give brandy to man"), entryText(17));
    EXPECT_TRUE(objects[90].listed);
}

// Carrying the cape is not enough, since the worn flag is what counts as invisible. While visible
// the player keeps the fish. Once the flag is set, fish and pelican both leave the world and the
// key turns up in the boat.
TEST_F(Give, ThePelicanComesOnlyToTheInvisible) {
    place(obj::FISH, "fish", world::LOC_CARRIED);
    place(obj::PELICAN, "bird", 1).alive = 1;
    place(obj::CAPE, "cape", world::LOC_CARRIED);
    place(obj::BRASS_KEY, "key", world::LOC_GONE);
    EXPECT_EQ(command("give fish to bird"),
              "The Pelican looks interested, but seems scared at the sight of you!\n");
    EXPECT_EQ(objects[obj::FISH].location, world::LOC_CARRIED);
    EXPECT_TRUE(core::commandOk);
    objects[obj::CAPE].worn = 1;
    EXPECT_EQ(command("give fish to bird"), entryText(4));
    EXPECT_EQ(objects[obj::BRASS_KEY].location, -obj::BOAT);
    EXPECT_EQ(objects[obj::FISH].location, world::LOC_GONE);
    EXPECT_EQ(objects[obj::PELICAN].location, world::LOC_GONE);
}

TEST_F(Give, FeedingTheCreatureAlone) {
    place(obj::PELICAN, "bird", 1).alive = 1;
    place(obj::POODLE, "poodle", 1).alive = 1;
    place(world::obj::BENCH, "bench", 1);
    // The food is in hand, yet "feed dog" without naming it does not use it up: the poodle still
    // finds it below.
    EXPECT_EQ(command("feed dog"), "The dog doesn't appear to be hungry.\n");
    EXPECT_EQ(command("feed bench"), "I seriously doubt that a bench is likely to be hungry!\n");
    EXPECT_EQ(command("feed bird"), "You don't seem to have anything a pelican would fancy!\n");
    place(obj::FISH, "fish", world::LOC_CARRIED);
    // Having the fish changes the answer from lacking food to being seen, because no cape is worn
    // here.
    EXPECT_EQ(command("feed bird"), "The Pelican looks interested, but seems scared at the sight of you!\n");
    // The poodle, unlike the dog, takes the dog food without its being named, so a second feeding
    // finds nothing left.
    EXPECT_EQ(command("feed poodle"), entryText(47));
    EXPECT_EQ(objects[obj::DOG_FOOD].location, world::LOC_GONE);
    EXPECT_EQ(command("feed poodle"), "You don't have anything that would interest a little poodle.\n");
}

TEST_F(Give, NotInTheDark) {
    core::rooms[1].dark = 1;
    EXPECT_EQ(command("give food to dog"), "It's too dark.\n");
    EXPECT_EQ(command("feed dog"), "It's too dark.\n");
}

}  // namespace
}  // namespace bm::testing
