/*
 * Checks how the parser decides whether an object is within reach, carried or directly in hand. A
 * negative location -n puts an object inside object n, and the answers come from following that
 * chain through open containers to a room or the hand. The tests build chains with container and
 * place, then cover closed links, cycles, the longest possible chain and numbers outside the
 * table.
 */
#include "parser/object_checks.hpp"

#include <gtest/gtest.h>

#include "core/state.hpp"
#include "parser_fixture.hpp"
#include "world/ids.hpp"

namespace bm::parser::testing {
namespace {

constexpr int ITEM = 41, BAG = 42, BOX = 40;

class ObjectChecksTest : public ParserFixture {
protected:
    static void container(int object, int16_t location, bool open) {
        place(object, location);
        core::objects[object].open = open ? 1 : 0;
    }
};

struct Placement {
    const char* what;
    int16_t boxLocation;
    bool boxOpen;
    bool present;
    bool carried;
};

TEST_F(ObjectChecksTest, ThingsInContainersAreAsReachableAsAnOpenContainer) {
    const Placement cases[] = {
        {"open box in the room", HERE, true, true, false},
        {"closed box in the room", HERE, false, false, false},
        {"open box in hand", world::LOC_CARRIED, true, true, true},
        {"closed box in hand", world::LOC_CARRIED, false, false, false},
        {"open box everywhere", world::LOC_EVERYWHERE, true, true, false},
        {"open box in another room", ELSEWHERE, true, false, false},
        {"open box out of play", world::LOC_GONE, true, false, false},
        {"open box inside the closed bag in hand", -BAG, true, false, false},
    };
    // The closed bag stays in hand throughout, but only the last case puts the box inside it.
    container(BAG, world::LOC_CARRIED, false);
    place(ITEM, -BOX);
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.what);
        container(BOX, c.boxLocation, c.boxOpen);
        EXPECT_EQ(isPresent(ITEM), c.present);
        EXPECT_EQ(isCarried(ITEM), c.carried);
        // Held is stricter than carried: an item in an open box in hand is carried, yet it is not
        // itself in hand.
        EXPECT_FALSE(checkHeld(ITEM));
    }
}

TEST_F(ObjectChecksTest, NestedOpenContainersInTheRoom) {
    container(BOX, HERE, true);
    container(BAG, -BOX, true);
    place(ITEM, -BAG);
    EXPECT_TRUE(isPresent(ITEM));
    EXPECT_FALSE(isCarried(ITEM));
    // Closing the outer box cuts the chain, although the bag inside it is still open.
    core::objects[BOX].open = 0;
    EXPECT_FALSE(isPresent(ITEM));
}

TEST_F(ObjectChecksTest, DirectPlaces) {
    place(ITEM, world::LOC_EVERYWHERE);
    EXPECT_TRUE(isPresent(ITEM));
    EXPECT_FALSE(isCarried(ITEM));
    place(ITEM, ELSEWHERE);
    EXPECT_FALSE(isPresent(ITEM));
    place(ITEM, world::LOC_CARRIED);
    EXPECT_TRUE(isPresent(ITEM));
    EXPECT_TRUE(isCarried(ITEM));
    EXPECT_TRUE(checkHeld(ITEM));
    EXPECT_TRUE(isPresent(world::obj::PLAYER));  // the player stands where the world file put him
}

TEST_F(ObjectChecksTest, CheckHeldComplainsOnlyAboutTheCommandsObject) {
    container(BAG, world::LOC_CARRIED, true);
    place(world::obj::KNIFE, -BAG);
    objectNumber = world::obj::KNIFE;
    nounText = "knife";
    // Set beforehand so that the check further down shows the complaint leaves it alone.
    core::commandOk = true;
    EXPECT_TRUE(isCarried(world::obj::KNIFE));
    EXPECT_FALSE(checkHeld(world::obj::KNIFE));
    EXPECT_EQ(printed(), "You don't have the knife!\n");
    EXPECT_TRUE(core::commandOk);  // the turn still counts

    // The oars are not in hand either, but the command is about the knife, so the refusal prints
    // nothing.
    place(world::obj::OARS, HERE);
    EXPECT_FALSE(checkHeld(world::obj::OARS));
    EXPECT_EQ(printed(), "");
}

TEST_F(ObjectChecksTest, AContainmentCycleIsNeitherPresentNorCarried) {
    // The box is in the bag and the bag in the box, so the chain reaches neither a room nor the
    // hand. The walk must still end and answer no.
    container(BOX, -BAG, true);
    container(BAG, -BOX, true);
    place(ITEM, -BOX);
    EXPECT_FALSE(isPresent(ITEM));
    EXPECT_FALSE(isCarried(ITEM));
    // The shortest cycle is an object inside itself.
    container(BOX, -BOX, true);
    EXPECT_FALSE(isPresent(BOX));
}

TEST_F(ObjectChecksTest, TheLongestSoundChainStillReachesTheHand) {
    // Objects 1 to 149 each inside the next, 150 in hand.
    for (int i = 1; i < world::OBJECT_COUNT - 1; ++i)
        container(i, static_cast<int16_t>(-(i + 1)), true);
    // Object 1 is now 149 steps from the one in hand. A limit on steps that stops cycles must
    // still let this chain through.
    container(150, world::LOC_CARRIED, true);
    EXPECT_TRUE(isCarried(1));
    EXPECT_TRUE(isPresent(1));
}

TEST_F(ObjectChecksTest, NumbersOutsideTheTableAreNowhere) {
    // The last object is 150, so 151 is the first number past the table.
    for (int object : {-1, 151, 1000}) {
        EXPECT_FALSE(isPresent(object)) << object;
        EXPECT_FALSE(isCarried(object)) << object;
        EXPECT_FALSE(checkHeld(object)) << object;
    }
    place(ITEM, -151);
    EXPECT_FALSE(isPresent(ITEM));
    // The lowest int16_t value: its negation, 32768, does not fit in that type.
    place(ITEM, -32768);
    EXPECT_FALSE(isCarried(ITEM));
}

}  // namespace
}  // namespace bm::parser::testing
