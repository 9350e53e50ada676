/*
 * Drives taking and dropping through typed commands, then compares the printed answer and the
 * world state left behind. A test places objects, runs a command and reads their locations back. A
 * location holds a room number, the negated number of the object that contains the thing, or a
 * LOC_ value such as carried or gone. The answers depend on load, size, light, the dog and the
 * room, so a test changes just the conditions it is about.
 */
#include "core/state.hpp"
#include "fixture.hpp"
#include "parser/parser.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

class TakeDrop : public ActionsTest {};

// One load to try: how many fillers are in hand, what one of them weighs, the weight of the key on
// the floor and the expected answer.
struct LoadCase {
    int carried;
    int carriedWeight;  // each
    int itemWeight;
    const char* answer;
};

class CarryingLimits : public ActionsTest, public ::testing::WithParamInterface<LoadCase> {};

// Two limits are tested at their edges. With 11 things in hand a twelfth is taken, and with 12 the
// next is refused. By weight, 10 * 5 + 2 = 52 passes and 10 * 5 + 3 = 53 does not. The refused
// count cases weigh nothing, so weight cannot be what stops them.
TEST_P(CarryingLimits, CountAndWeightOfWhatIsInHand) {
    const LoadCase& c = GetParam();
    carryFillers(c.carried, c.carriedWeight);
    place(obj::BRASS_KEY, "key", 1).weight = static_cast<int16_t>(c.itemWeight);
    EXPECT_EQ(command("take key"), c.answer);
    // A refusal for load still leaves commandOk set, just as a success does.
    EXPECT_TRUE(core::commandOk);
}

INSTANTIATE_TEST_SUITE_P(Limits, CarryingLimits,
                         ::testing::Values(LoadCase{11, 1, 1, "Taken.\n"},
                                           LoadCase{12, 0, 0, "You can't carry another thing!\n"},
                                           LoadCase{13, 0, 0, "You can't carry another thing!\n"},
                                           LoadCase{10, 5, 2, "Taken.\n"},                     // 52 exactly
                                           LoadCase{10, 5, 3, "Your load is too heavy!\n"}));  // 53

// Ten fillers of 5, the empty-weight box and the key of 2 come to 52, exactly the limit. If the
// knife's 40 were added the sum would be 92 and the key would be refused.
TEST_F(TakeDrop, ContentsOfACarriedContainerCountForNeither) {
    carryFillers(10, 5);
    container(obj::BOX, "box", world::LOC_CARRIED, {obj::KNIFE}).weight = 0;
    place(obj::KNIFE, "knife", -obj::BOX).weight = 40;  // inside, so it weighs nothing
    place(obj::BRASS_KEY, "key", 1).weight = 2;
    EXPECT_EQ(command("take key"), "Taken.\n");
    // Taking the knife out of a carried box makes it one more thing in hand, so the count of 12
    // stops it. The count is tested before the weight, because 52 + 40 would be too heavy as well.
    EXPECT_EQ(command("take knife"), "You can't carry another thing!\n");  // box, key and ten more
}

// The key breaks several rules at once, and one is lifted at a time to show which answer comes
// first: already held, then too heavy on its own, then too big.
TEST_F(TakeDrop, RefusalsInTheirOrder) {
    world::GameObject& key = place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    key.weight = 999;
    EXPECT_EQ(command("take key"), "You've got that already!\n");
    key.location = 1;
    // Weight is still 999 here, so the next answer shows that weight is tested before size.
    key.size = 999;
    EXPECT_EQ(command("take key"), "Not likely!\n");
    key.weight = 1;
    EXPECT_EQ(command("take key"), "It's much too big to carry!\n");
    EXPECT_EQ(key.location, 1);
}

// Twelve fillers would block an ordinary object. The cocky gets its own text instead and leaves
// the world, so its case has to be settled before the count is tested.
TEST_F(TakeDrop, TheCockyFliesOffEvenWithFullHands) {
    carryFillers(12);
    place(obj::COCKY, "cocky", 1);
    EXPECT_EQ(command("take cocky"), entryText(21));
    EXPECT_EQ(objects[obj::COCKY].location, world::LOC_GONE);
}

// The listed flag together with the location selects what "take all" tries. A refusal such as the
// bench's 999 does not end the run, it just becomes that object's answer.
TEST_F(TakeDrop, TakeAllAnswersEachListedObjectOnItsNameLine) {
    place(obj::BRASS_KEY, "key", 1).listed = 1;
    place(world::obj::BENCH, "bench", 1).listed = 1;
    objects[world::obj::BENCH].weight = 999;
    place(obj::KNIFE, "knife", 1);                  // not listed
    place(obj::ROD, "rod", -obj::BOAT).listed = 1;  // in the boat
    container(obj::BOX, "box", 2, {obj::EGG});      // another room
    EXPECT_EQ(command("take all"), "key: Taken.\nbench: Not likely!\n");
    // The command works through several objects, and the parser's current object must not be left
    // pointing at one of them.
    EXPECT_EQ(parser::objectNumber, 0);
    EXPECT_EQ(objects[obj::KNIFE].location, 1);
    EXPECT_EQ(objects[obj::ROD].location, -obj::BOAT);
}

TEST_F(TakeDrop, TakeAllWithNothingListed) {
    place(obj::KNIFE, "knife", 1);
    EXPECT_EQ(command("take everything"), "There doesn't seem to be anything here to take!\n");
}

// Two listed objects are present but one line is expected, so darkness and the dog stop the whole
// command rather than each object in turn.
TEST_F(TakeDrop, TakeAllInTheDarkOrPastTheDogAnswersOnce) {
    place(obj::BRASS_KEY, "key", 1).listed = 1;
    place(obj::KNIFE, "knife", 1).listed = 1;
    core::rooms[1].dark = 1;
    EXPECT_EQ(command("take all"), "It's too dark.\n");
    core::rooms[1].dark = 0;
    place(obj::DOG, "dog", 1).weight = 999;
    EXPECT_EQ(command("take all"), "The dog's angry growl changes your mind for you !\n");
    EXPECT_EQ(objects[obj::BRASS_KEY].location, 1);
}

struct ReachCase {
    const char* situation;
    int boxLocation;
    bool dark;
    bool dog;
    const char* answer;
};

class OutOfAContainer : public ActionsTest, public ::testing::WithParamInterface<ReachCase> {};

// The key is inside the box in each case, and where the box is decides the outcome. From a box in
// hand the key comes out despite the dark or the dog; from a box in the room either one prevents
// it.
TEST_P(OutOfAContainer, NeedsNeitherLightNorTheDogWhenCarried) {
    const ReachCase& c = GetParam();
    container(obj::BOX, "box", c.boxLocation, {obj::BRASS_KEY});
    place(obj::BRASS_KEY, "key", -obj::BOX);
    core::rooms[1].dark = c.dark;
    if (c.dog) place(obj::DOG, "dog", 1);
    EXPECT_EQ(command("take key"), c.answer) << c.situation;
}

INSTANTIATE_TEST_SUITE_P(
    Reach, OutOfAContainer,
    ::testing::Values(ReachCase{"carried, dark", world::LOC_CARRIED, true, false, "Taken.\n"},
                      ReachCase{"carried, dog", world::LOC_CARRIED, false, true, "Taken.\n"},
                      ReachCase{"in the room, dark", 1, true, false, "It's too dark.\n"},
                      ReachCase{"in the room, dog", 1, false, true,
                                "The dog's angry growl changes your mind for you !\n"}));

TEST_F(TakeDrop, DropPutsThingsDownOrIntoTheBoat) {
    place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    place(obj::KNIFE, "knife", world::LOC_CARRIED);
    EXPECT_EQ(command("drop key"), "Dropped.\n");
    EXPECT_EQ(objects[obj::BRASS_KEY].location, 1);
    // In room 24 a dropped thing goes into the boat, so its location becomes the boat's negated
    // number and not 24.
    core::currentRoom = 24;
    EXPECT_EQ(command("drop knife"), "Dropped.\n");
    EXPECT_EQ(objects[obj::KNIFE].location, -obj::BOAT);
}

TEST_F(TakeDrop, DropRefusals) {
    container(obj::BOX, "box", world::LOC_CARRIED, {obj::BRASS_KEY});
    place(obj::BRASS_KEY, "key", -obj::BOX);
    // A thing inside a carried box does not count as held for dropping.
    EXPECT_EQ(command("drop key"), "You don't have the key!\n");
    place(obj::OARS, "oars", world::LOC_CARRIED);
    core::currentRoom = 25;
    EXPECT_EQ(command("drop oars"), "I wouldn't do that here!\n");
    EXPECT_EQ(objects[obj::OARS].location, world::LOC_CARRIED);
    EXPECT_TRUE(core::commandOk);
}

// An unlit match is dropped like other things. A burning one, with matchTurns above 0, is
// destroyed and its counter cleared, or the light would outlast the match.
TEST_F(TakeDrop, DroppingTheMatch) {
    place(obj::MATCH, "match", world::LOC_CARRIED);
    EXPECT_EQ(command("drop match"), "Dropped.\n");
    EXPECT_EQ(objects[obj::MATCH].location, 1);
    // The first drop left the match in room 1, so it is put back in hand for the burning case.
    objects[obj::MATCH].location = world::LOC_CARRIED;
    core::matchTurns = 3;
    EXPECT_EQ(command("drop match"), "The match flutters to the ground and burns out.\n");
    EXPECT_EQ(objects[obj::MATCH].location, world::LOC_GONE);
    EXPECT_EQ(core::matchTurns, 0);
}

TEST_F(TakeDrop, DropAll) {
    EXPECT_EQ(command("drop all"), "All you have is your sense of humour, and you're going to need that!\n");
    place(obj::KNIFE, "knife", world::LOC_CARRIED);
    place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    // The cape is flagged as worn but located in the box, and it must not appear in the answer:
    // location decides what is dropped, not the worn flag.
    core::objects[obj::CAPE].worn = 1;
    place(obj::CAPE, "cape", -obj::BOX);
    EXPECT_EQ(command("drop all"), "knife: Dropped.\nkey: Dropped.\n");
    EXPECT_EQ(parser::objectNumber, 0);
}

// Dropping moves the cape without touching its worn flag. The cape test for wearing relies on this
// when it removes a cape that has been dropped.
TEST_F(TakeDrop, DropKeepsAWornThingWorn) {
    place(obj::CAPE, "cape", world::LOC_CARRIED).worn = 1;
    EXPECT_EQ(command("drop cape"), "Dropped.\n");
    EXPECT_TRUE(objects[obj::CAPE].worn);
}

}  // namespace
}  // namespace bm::testing
