/*
 * Tests the "put" command in its long form, one thing into another, and its short forms, which act
 * as drop, wear or extinguish. The fixture offers an open box with a size limit and a key in hand,
 * and each test changes one condition from there. Accepted and refused commands are told apart by
 * the answer and by where the key ends up.
 */
#include <set>
#include <string>

#include "core/state.hpp"
#include "fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {
namespace {

namespace obj = world::obj;
using core::objects;

// A successful put may print any one of these, so tests check membership in the set instead of one
// fixed text.
const std::set<std::string> putAnswers{"OK, consider it put.\n", "Wow, it actually fits!\n", "Well put!\n"};

class Put : public ActionsTest {
protected:
    // The box takes only the key and the knife and has room for a total size of 10. The key's size
    // of 4 is what the capacity tests reckon with.
    void SetUp() override {
        ActionsTest::SetUp();
        container(obj::BOX, "box", 1, {obj::BRASS_KEY, obj::KNIFE}, 10).hasLid = 1;
        place(obj::BRASS_KEY, "key", world::LOC_CARRIED).size = 4;
    }
};

TEST_F(Put, KeyIntoBox) {
    EXPECT_EQ(putAnswers.count(command("put key in box")), 1u);
    EXPECT_EQ(objects[obj::BRASS_KEY].location, -obj::BOX);
}

// The limit is inclusive: filling the box to exactly 10 is allowed. The refusal table below has
// the other side, a knife of size 7, where 7 + 4 = 11 is too much.
TEST_F(Put, AFullContainerAcceptsUpToItsCapacity) {
    place(obj::KNIFE, "knife", -obj::BOX).size = 6;  // 6 + 4 = 10
    EXPECT_EQ(putAnswers.count(command("put key into box")), 1u);
    EXPECT_EQ(objects[obj::BRASS_KEY].location, -obj::BOX);
}

// A command, its refusal and an optional change to the world beforehand. The arrange step is a
// plain function pointer, so its lambdas cannot capture anything; nullptr means the fixture is
// used as it is.
struct Refusal {
    const char* line;
    const char* answer;
    void (*arrange)();
};

class PutRefusals : public Put, public ::testing::WithParamInterface<Refusal> {};

TEST_P(PutRefusals, LeaveEverythingWhereItWas) {
    const Refusal& r = GetParam();
    if (r.arrange) r.arrange();
    // Read after arrange, because some cases move the key themselves and only the command's own
    // effect is to be judged.
    const int16_t keyWas = objects[obj::BRASS_KEY].location;
    EXPECT_EQ(command(r.line), r.answer) << r.line;
    EXPECT_EQ(objects[obj::BRASS_KEY].location, keyWas) << r.line;
}

// The early cases each break one condition of a good put: the key in hand, the key present, the
// box accepting it, the lid open, enough room. The rest vary the wording, where each preposition
// has its own answer and "down", "out" and "off" before a second noun print nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PutRefusals,
    ::testing::Values(
        Refusal{"put key in box", "You don't have the key!\n", [] { objects[obj::BRASS_KEY].location = 1; }},
        Refusal{"put key in box", "You can't see any key here.\n",
                [] { objects[obj::BRASS_KEY].location = 2; }},
        Refusal{"put key in box", "Sorry, that's an advento-physical impossibilty!\n",
                [] {
                    // The accepted set is emptied and then given the knife alone, so the box still
                    // accepts something, just not the key.
                    objects[obj::BOX].fits = {};
                    objects[obj::BOX].setFits(obj::KNIFE);
                }},
        Refusal{"put key in box", "That's a bit hard, what with the box being closed and all.\n",
                [] { objects[obj::BOX].open = 0; }},
        Refusal{"put key in box", "Sorry sport, not enough room in there.\n",
                [] {
                    objects[obj::KNIFE].location = -obj::BOX;
                    objects[obj::KNIFE].size = 7;
                }},
        Refusal{"put key", "Ever heard of prepositions, Ignoramus?\n", nullptr},
        Refusal{"put key box", "Ever heard of prepositions, Ignoramus?\n", nullptr},
        Refusal{"put key with box", "You're not making sense!!\n", nullptr},
        Refusal{"put", "You're not making sense!!\n", nullptr},
        Refusal{"put take key", "You're not making sense!!\n", nullptr},
        Refusal{"put fish in box", "You're not making sense!!\n", nullptr},  // "fish" is a verb
        Refusal{"put key under", "You're not making sense!!\n", nullptr},
        Refusal{"put key off", "It's no use putting it off, you'll have to do it eventually!\n", nullptr},
        Refusal{"put key on box", "Sorry, the box refuses to wear a key!\n", nullptr},
        Refusal{"put key under box", "It's no use hiding it, mate!\n", nullptr},
        Refusal{"put key behind box", "It's no use hiding it, sport!\n", nullptr},
        Refusal{"put key through box", "Yechh!  Awful sentence!  Try another.\n", nullptr},
        Refusal{"put key down box", "", nullptr}, Refusal{"put key out box", "", nullptr},
        Refusal{"put key off box", "", nullptr}));

// The pronoun has a meaning by then, so the refusal is about its position after "put", and
// commandOk is cleared.
TEST_F(Put, APronounRightAfterPutIsNotUnderstood) {
    command("take key");  // "it" now means the key
    EXPECT_EQ(command("put it in box"), "Could you please put that another way..\n");
    EXPECT_FALSE(core::commandOk);
}

TEST_F(Put, TheDeclinedFormsCountAsATurn) {
    command("put key");
    EXPECT_TRUE(core::commandOk);
}

// This refusal comes even though "all" stands in the target's place and not as the thing being
// put.
TEST_F(Put, AllAsTheTargetIsRefusedByTheParser) {
    EXPECT_EQ(command("put key down all"), "Sorry, you can't use \"all\" with \"put\".\n");
}

// Both word orders must drop the key, so it is returned to the hand in between.
TEST_F(Put, ShortFormsDrop) {
    EXPECT_EQ(command("put key down"), "Dropped.\n");
    EXPECT_EQ(objects[obj::BRASS_KEY].location, 1);
    objects[obj::BRASS_KEY].location = world::LOC_CARRIED;
    EXPECT_EQ(command("put down key"), "Dropped.\n");
    EXPECT_EQ(objects[obj::BRASS_KEY].location, 1);
}

TEST_F(Put, ShortFormsWear) {
    place(obj::CAPE, "cape", world::LOC_CARRIED);
    EXPECT_EQ(command("put on cape"), "You are now invisible!\n");
    EXPECT_TRUE(objects[obj::CAPE].worn);
    // Taken off by hand so that the second word order can be tried; the command after that leaves
    // the cape on, to get the refusal.
    objects[obj::CAPE].worn = 0;
    EXPECT_EQ(command("put the cape on"), "You are now invisible!\n");
    EXPECT_EQ(command("put cape on"), "You already have that on, nit!\n");
}

// Four turns of flame are left, and putting the match out sets the count to zero at once.
TEST_F(Put, ShortFormPutsOutTheMatch) {
    place(obj::MATCH, "match", world::LOC_CARRIED);
    core::matchTurns = 4;
    EXPECT_EQ(command("put match out"), "You blow out the burning match amd throw it away.\n");
    EXPECT_EQ(core::matchTurns, 0);
}

TEST_F(Put, TheHeaterBurnsWhatGoesIn) {
    container(obj::HEATER, "heater", 1, {obj::BRASS_KEY});
    const std::string out = command("put key in heater");
    const std::string burst = "You notice a short burst of flame as the key burns to a crisp!\n";
    // Guards the subtraction below: the sizes are unsigned, so an output shorter than the burst
    // line would wrap to a huge length.
    ASSERT_GT(out.size(), burst.size());
    // The text before the burst line must be one of the usual answers, so the put succeeds first
    // and the key burns afterwards.
    EXPECT_EQ(putAnswers.count(out.substr(0, out.size() - burst.size())), 1u);
    EXPECT_EQ(out.substr(out.size() - burst.size()), burst);
    EXPECT_EQ(objects[obj::BRASS_KEY].location, world::LOC_GONE);
}

// The refused command leaves the key in hand, which is why the drop that follows can work, dark or
// not.
TEST_F(Put, TheLongFormNeedsLight) {
    core::rooms[1].dark = 1;
    EXPECT_EQ(command("put key in box"), "It's too dark.\n");
    EXPECT_EQ(command("put key down"), "Dropped.\n");
}

// The open flag only counts together with a lid. With both at 0 the box still takes the key.
TEST_F(Put, ALidlessContainerTakesThingsWhateverItsOpenFlag) {
    objects[obj::BOX].hasLid = 0;
    objects[obj::BOX].open = 0;
    EXPECT_EQ(putAnswers.count(command("put key in box")), 1u);
}

}  // namespace
}  // namespace bm::testing
