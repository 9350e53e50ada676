/*
 * Exercises opening, closing and breaking things, then the combination dial of the safe's lock.
 * Commands are typed against objects placed by each test, and both the answer and the open flag or
 * location left behind are checked. The Dial fixture keeps a scroll inside the lock and a known
 * combination, so that a right number has a visible effect. Most dial tests go through the command
 * line, but one helper calls game::setDial directly to get past the line editor.
 */
#include <string>

#include "core/state.hpp"
#include "fixture.hpp"
#include "game/verbs/actions.hpp"
#include "parser/parser.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

class OpenClose : public ActionsTest {};

TEST_F(OpenClose, OrdinaryLids) {
    // The reference stays bound to the game's own record, so the later checks of open see what the
    // commands did.
    world::GameObject& box = place(obj::BOX, "box", 1);
    box.hasLid = 1;
    EXPECT_EQ(command("open box"), "The box is now open.\n");
    EXPECT_TRUE(box.open);
    EXPECT_EQ(command("open box"), "It's already open.\n");
    EXPECT_EQ(command("close box"), "The box is now closed.\n");
    EXPECT_FALSE(box.open);
    EXPECT_EQ(command("shut box"), "It can't get any more closed than it already is!\n");
}

// Without hasLid neither command gets as far as the open flag; each has its own refusal.
TEST_F(OpenClose, WithoutALid) {
    place(obj::BENCH, "bench", 1);
    EXPECT_EQ(command("open bench"), "Tough job, opening a bench!\n");
    EXPECT_EQ(command("close bench"), "That does not seem possible!\n");
}

// A lid is given so that the special answer cannot be mistaken for the lidless refusal.
TEST_F(OpenClose, TheCanOfWorms) {
    place(obj::WORMS, "can", 1).hasLid = 1;
    EXPECT_EQ(command("open worms"), "That opens up a whole new can!\n");
}

// Light is needed to open a box standing in the room, but not one in hand. Closing is stricter and
// fails in the dark even with the box carried.
TEST_F(OpenClose, InTheDarkOnlyWhatIsInHandOpens) {
    core::rooms[1].dark = 1;
    place(obj::BOX, "box", 1).hasLid = 1;
    EXPECT_EQ(command("open box"), "It's too dark.\n");
    objects[obj::BOX].location = world::LOC_CARRIED;
    EXPECT_EQ(command("open box"), "The box is now open.\n");
    EXPECT_EQ(command("close box"), "It's too dark.\n");
}

// The key starts inside a carried box, which is not enough: its own location has to be
// LOC_CARRIED. Closing needs no further key and leaves the panel's open flag clear again.
TEST_F(OpenClose, ThePanelNeedsTheBrassKeyInHand) {
    place(obj::PANEL, "panel", 1).hasLid = 1;
    container(obj::BOX, "box", world::LOC_CARRIED, {obj::BRASS_KEY});
    place(obj::BRASS_KEY, "key", -obj::BOX);
    EXPECT_EQ(command("open panel"), "You don't have the appropriate key.\n");
    objects[obj::BRASS_KEY].location = world::LOC_CARRIED;
    EXPECT_EQ(command("open panel"), entryText(5));
    EXPECT_EQ(command("close panel"), "The safe door swings shut and locks automatically.\n");
    EXPECT_FALSE(objects[obj::PANEL].open);
}

// The growl comes before any check for a key or a combination. With the dog calmed the lock still
// refuses a plain "open" and stays shut, since only the dial works it.
TEST_F(OpenClose, TheDogGuardsThePanelAndTheLock) {
    place(obj::PANEL, "panel", 1).hasLid = 1;
    place(obj::LOCK, "lock", 1).hasLid = 1;
    place(obj::DOG, "dog", 1);
    const std::string growl = "The dog's angry growl changes your mind for you !\n";
    EXPECT_EQ(command("open panel"), growl);
    EXPECT_EQ(command("open lock"), growl);
    core::dogCalmTurns = 2;
    EXPECT_EQ(command("open lock"), "You'll have to use the right combination.\n");
    EXPECT_FALSE(objects[obj::LOCK].open);
}

// The cage is already open, yet the first command finds the cocky in the room and sends it to
// LOC_GONE. Only when the bird has gone does the ordinary "already open" answer appear, so the
// bird is looked for before the flag.
TEST_F(OpenClose, TheCockyLeavesItsOpenCage) {
    world::GameObject& cage = place(obj::CAGE, "cage", 1);
    cage.hasLid = 1;
    cage.open = 1;
    place(obj::COCKY, "cocky", 1);
    EXPECT_EQ(command("open cage"), entryText(21));
    EXPECT_EQ(objects[obj::COCKY].location, world::LOC_GONE);
    EXPECT_EQ(command("open cage"), "It's already open.\n");
}

// Carrying the ring gives no strength; it must be worn. Breaking then swaps two objects: the trunk
// goes to LOC_GONE and the wrecked trunk takes its place in room 1.
TEST_F(OpenClose, TheTrunk) {
    place(obj::TRUNK, "trunk", 1).hasLid = 1;
    place(obj::RING, "ring", world::LOC_CARRIED);
    place(obj::WRECKED_TRUNK, "wrecked trunk", world::LOC_GONE);
    EXPECT_EQ(command("open trunk"), "The old trunk's hinges have rusted shut.\n");
    EXPECT_EQ(command("break trunk"), "You try, but you're just not strong enough!\n");
    objects[obj::RING].worn = 1;
    EXPECT_EQ(command("break into the trunk"), entryText(10));
    EXPECT_EQ(objects[obj::TRUNK].location, world::LOC_GONE);
    EXPECT_EQ(objects[obj::WRECKED_TRUNK].location, 1);
}

// The refusal must leave the flag alone, so the wreck has a lid and starts open, the state in
// which an ordinary container would close.
TEST_F(OpenClose, TheWreckedTrunkStaysOpen) {
    world::GameObject& wreck = place(obj::WRECKED_TRUNK, "wrecked trunk", 1);
    wreck.hasLid = 1;
    wreck.open = 1;
    EXPECT_EQ(command("close broken trunk"), "This trunk is beyond closing!\n");
    EXPECT_TRUE(wreck.open);
}

// A bare verb, a preposition such as "with" or a second verb is rejected. A noun, a pronoun or
// "open" before the noun all reach the same answer.
TEST_F(OpenClose, BreakReadsItsObjectSeveralWays) {
    place(obj::BENCH, "bench", 1);
    EXPECT_EQ(command("break"), "You're not making sense!!\n");
    EXPECT_EQ(command("break with bench"), "You're not making sense!!\n");
    EXPECT_EQ(command("break take bench"), "You're not making sense!!\n");
    EXPECT_EQ(command("break bench"), "Getting a little frustrated, are we?\n");
    EXPECT_EQ(command("break it"), "Getting a little frustrated, are we?\n");
    EXPECT_EQ(command("break open bench"), "Getting a little frustrated, are we?\n");
}

// --- The dial ---------------------------------------------------------------

const std::string outOfRange = "You can only set the dial to numbers from 0 to 999\n";

// Shared by the number tests and the wording tests: a closed lock in room 1, the scroll inside it
// and 417 as the combination.
class Dial : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        place(obj::LOCK, "lock", 1).hasLid = 1;
        place(obj::SCROLL, "scroll", -obj::LOCK);
        core::safeCombination = 417;
    }

    // Sets the dial to `number` from a command line that the editor never saw.
    std::string afterTheEditor(const std::string& number) {
        // The output is emptied first because setDial is called without a command, so there is no
        // prompt line by which to find where its answer starts.
        game.backend().clearText();
        // setDial reads the number from the parser's remaining text, so the line holds just what
        // would follow "turn dial", ending in a space.
        parser::commandLine = "to " + number + " ";
        core::commandOk = true;
        game::setDial();
        return game.backend().lines();
    }
};

// The text typed, the combination in force and the expected answer. Text 7 is the answer of a lock
// that opens.
struct DialCase {
    const char* number;
    int combination;
    std::string answer;
};

class DialNumbers : public Dial, public ::testing::WithParamInterface<DialCase> {};

TEST_P(DialNumbers, Text) {
    const DialCase& c = GetParam();
    // Replaces the 417 from SetUp, so that each case chooses whether its number matches.
    core::safeCombination = static_cast<int16_t>(c.combination);
    EXPECT_EQ(command(std::string("turn dial to ") + c.number), c.answer) << c.number;
}

// Leading zeros, a plus sign, leading spaces and hexadecimal are accepted: $1f is 1 * 16 + 15 =
// 31. For the overlong numbers the combination is what they would become if cut to 16 or 32 bits,
// so a wrapped value would wrongly open the lock. Likewise a lone "$" or "+" is tried against 0,
// to show that it is not read as zero.
INSTANTIATE_TEST_SUITE_P(Numbers, DialNumbers,
                         ::testing::Values(DialCase{"007", 7, entryText(7)},
                                           DialCase{"$1f", 31, entryText(7)},
                                           DialCase{"+12", 12, entryText(7)}, DialCase{"0", 0, entryText(7)},
                                           DialCase{"999", 999, entryText(7)},
                                           DialCase{"  5", 5, entryText(7)}, DialCase{"5", 6, "Click!\n"},
                                           DialCase{"5!", 5, outOfRange}, DialCase{"5 6", 5, outOfRange},
                                           DialCase{"1000", 5, outOfRange},
                                           DialCase{"70000", 4464, outOfRange},    // 70000 - 65536
                                           DialCase{"4294967303", 7, outOfRange},  // 2^32 + 7
                                           DialCase{"99999999999999999999", 5, outOfRange},
                                           DialCase{"five", 5, outOfRange}, DialCase{"$", 0, outOfRange},
                                           DialCase{"+", 0, outOfRange}, DialCase{"", 0, outOfRange}));

// The line editor removes every hyphen, so a minus sign reaches the dial only
// on a line that did not come through the editor.
TEST_F(Dial, NegativeNumbers) {
    core::safeCombination = 1;
    EXPECT_EQ(command("turn dial to -1"), entryText(7));  // typed, it is "1"
    // The first number opened the lock, and an open lock answers differently whatever is dialled,
    // so it is closed again.
    objects[obj::LOCK].open = 0;
    // Zero is chosen for what follows: "-0" must match it, while -2147483648, whose low 16 bits
    // are all zero, must be refused and not cut down to a match.
    core::safeCombination = 0;
    EXPECT_EQ(afterTheEditor("-1"), outOfRange);
    EXPECT_EQ(afterTheEditor("-$1"), outOfRange);
    EXPECT_EQ(afterTheEditor("-2147483648"), outOfRange);
    EXPECT_EQ(afterTheEditor("-0"), entryText(7));
}

TEST_F(Dial, TheRightCombinationHandsOverTheScroll) {
    // Twelve fillers are already in hand, and the scroll must still be handed over. It moves
    // straight from inside the lock to LOC_CARRIED.
    carryFillers(12);
    EXPECT_EQ(command("set dial to 417"), entryText(7));
    EXPECT_EQ(objects[obj::SCROLL].location, world::LOC_CARRIED);
    EXPECT_TRUE(objects[obj::LOCK].open);
    EXPECT_EQ(command("turn dial to 417"), "Do we enjoy playing with locks that are already open?\n");
}

// The order of the obstacles shows here. Darkness is reported even when the lock is in another
// room, and the dog stops even the right number, leaving the lock shut. Without "to", the 5 is
// treated as a word and not as a number.
TEST_F(Dial, WhatTheDialSaysBeforeTheNumber) {
    EXPECT_EQ(command("turn dial"), "click!\n");
    EXPECT_EQ(command("turn dial 5"), "Sorry. \"5\" is not in the vocabulary you can use.\n");
    EXPECT_FALSE(core::commandOk);
    EXPECT_EQ(command("turn dial with 5"), "You're not making sense!!\n");
    objects[obj::LOCK].location = 2;
    EXPECT_EQ(command("set dial to 5"), "What dial ?\n");
    core::rooms[1].dark = 1;
    EXPECT_EQ(command("set dial to 5"), "It's too dark.\n");
    core::rooms[1].dark = 0;
    objects[obj::LOCK].location = 1;
    place(obj::DOG, "dog", 1);
    EXPECT_EQ(command("set dial to 417"), "The dog's angry growl changes your mind for you !\n");
    EXPECT_FALSE(objects[obj::LOCK].open);
}

}  // namespace
}  // namespace bm::testing
