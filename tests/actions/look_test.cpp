/*
 * Drives the look, examine, read, move and search commands through typed lines and compares the
 * whole printed answer. Each test first arranges object locations and flags, the current room or
 * the darkness, because those decide which answer comes. Where a command also changes the world,
 * the test reads the records and core flags afterwards. Two parameterized suites cover the wording
 * of "look" and the objects that can be read or looked into.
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

class Look : public ActionsTest {};

TEST_F(Look, AloneRedescribesTheRoom) {
    // Set beforehand so that the check below proves the command cleared it; the empty answer shows
    // that the description is only requested through describeRoom, not printed by the command.
    core::rooms[1].visited = 1;
    EXPECT_EQ(command("look"), "");
    EXPECT_FALSE(core::rooms[1].visited);
    EXPECT_TRUE(core::describeRoom);
}

struct Phrase {
    const char* line;
    std::string answer;
};

class LookParticles : public Look, public ::testing::WithParamInterface<Phrase> {
protected:
    // The base set-up has to run first, since the objects are then placed into the blank game it
    // leaves. All three lie in room 1, where the commands are typed.
    void SetUp() override {
        Look::SetUp();
        place(obj::BRASS_KEY, "key", 1);
        place(obj::BENCH, "bench", 1);
        place(obj::WINDOW, "window", 1);
    }
};

TEST_P(LookParticles, Answer) { EXPECT_EQ(command(GetParam().line), GetParam().answer) << GetParam().line; }

// The preposition picks the answer: "look key" is corrected, while "look at key" prints the
// description. The abbreviation matters too, for "l through window" and "look through window"
// answer differently. A verb or "all" in the noun's place is nonsense.
INSTANTIATE_TEST_SUITE_P(
    Words, LookParticles,
    ::testing::Values(Phrase{"look it", "\"look it\"!?!   Your English is getting worse!\n"},
                      Phrase{"look them", "\"look them\"!?!   Your English is getting worse!\n"},
                      Phrase{"look key", "\"look key\" indeed!  Perhaps you mean \"look AT key\"?\n"},
                      Phrase{"look at key", aboutText(obj::BRASS_KEY)},
                      Phrase{"look on bench", "Gosh look at that!\n"},
                      Phrase{"look under bench", "Gee whiz...nothing under here!\n"},
                      Phrase{"l through window", "Golly! Wow!\n"},
                      Phrase{"look through window", "You can't do that with the window.\n"},
                      Phrase{"look behind bench", "There's nothing behind the bench!\n"},
                      Phrase{"look for anything", "That's your job, not mine!\n"},
                      Phrase{"look with key", "You're not making sense!!\n"},
                      Phrase{"look all", "You're not making sense!!\n"},
                      Phrase{"look take", "You're not making sense!!\n"}));

// A humorous answer can still leave commandOk true, whereas the "not making sense" answer clears
// it. The second command must therefore follow the first, to show the flag going from true to
// false.
TEST_F(Look, TheNounAndPronounAnswersCountAsATurn) {
    place(obj::BRASS_KEY, "key", 1);
    command("look key");
    EXPECT_TRUE(core::commandOk);
    command("look with key");
    EXPECT_FALSE(core::commandOk);
}

// The boat is only described here, with no contents listed, yet examining it sets its listed flag.
TEST_F(Look, ExaminingTheBoatMakesItListed) {
    place(obj::BOAT, "boat", 1);
    EXPECT_EQ(command("examine boat"), aboutText(obj::BOAT));
    EXPECT_TRUE(objects[obj::BOAT].listed);
}

// Examine adds the contents only while the box is open. Once it is closed, examine falls back to
// the description alone, but "look in" refuses outright.
TEST_F(Look, ExamineListsAnOpenContainer) {
    container(obj::BOX, "box", 1, {obj::BRASS_KEY}).hasLid = 1;
    place(obj::BRASS_KEY, "key", -obj::BOX);
    EXPECT_EQ(command("examine box"), aboutText(obj::BOX) + "The box contains:\n  a key\n");
    objects[obj::BOX].open = 0;
    EXPECT_EQ(command("examine box"), aboutText(obj::BOX));
    EXPECT_EQ(command("look in box"), "It isn't open.\n");
}

// With no lid the two commands part ways: "look in" ignores open being 0 and lists the key, while
// examine still goes by the flag and prints only the description.
TEST_F(Look, LookInListsALidlessContainerWhateverItsOpenFlag) {
    container(obj::BOX, "box", 1, {obj::BRASS_KEY}).open = 0;
    place(obj::BRASS_KEY, "key", -obj::BOX);
    EXPECT_EQ(command("look in box"), "The box contains:\n  a key\n");
    EXPECT_EQ(command("examine box"), aboutText(obj::BOX));
}

// The key is in hand, so darkness stops these commands even for carried objects. Plain "look"
// gives its usual empty answer.
TEST_F(Look, TheDarkStopsAllButPlainLook) {
    core::rooms[1].dark = 1;
    place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    for (const char* line : {"examine key", "look in key", "move key", "search for key", "look at key"})
        EXPECT_EQ(command(line), "It's too dark.\n") << line;
    EXPECT_EQ(command("look"), "");
}

// No magazine is placed, so this text depends on the words typed and not on an object's location.
TEST_F(Look, TheMagazineNeedsNoMagazine) {
    const std::string lines =
        "You are amazed by some of the incredible physical attributes displayed in\n"
        "this publications. From big and bouncy to short and thick, it's all there\n"
        "and it's being used in a very expertly fashion. You can tell, being some-\n"
        "what of an expert yourself, having practiced sex a couple of times in your\n"
        "life........... !\n";
    EXPECT_EQ(command("read the magazine"), lines);
    EXPECT_EQ(command("look in magazine"), lines);
}

// One object and one command. The object's location and the player's room are separate because
// some answers depend on both.
struct ReadCase {
    int object;
    const char* name;
    int location;
    int room;
    const char* line;
    std::string answer;
};

class Reading : public Look, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(Reading, ByObject) {
    const ReadCase& c = GetParam();
    place(c.object, c.name, c.location);
    // The room is set apart from the object's location, so a case can put the player beside the
    // object, away from it or holding it.
    core::currentRoom = static_cast<int16_t>(c.room);
    EXPECT_EQ(command(c.line), c.answer) << c.line << " in room " << c.room;
}

// Most of these pairs turn on possession: the mag prints text 34 when carried, but lying in room 1
// it is refused. The sign is the exception, readable where it stands in room 43 and needing to be
// held in room 1. The view is present everywhere, yet prints text 46 only in room 22 and nothing
// in room 1.
INSTANTIATE_TEST_SUITE_P(
    Objects, Reading,
    ::testing::Values(
        ReadCase{obj::MAG, "mag", world::LOC_CARRIED, 1, "read mag", entryText(34)},
        ReadCase{obj::MAG, "mag", 1, 1, "read mag", "You don't have the mag!\n"},
        ReadCase{obj::CRYSTAL_BALL, "crystal ball", 1, 1, "look in crystal ball",
                 "You don't have the crystal ball!\n"},
        ReadCase{obj::CRYSTAL_BALL, "crystal ball", world::LOC_CARRIED, 1, "look in ball", entryText(1)},
        ReadCase{obj::BINOCULARS, "binoculars", world::LOC_CARRIED, 1, "look through binoculars",
                 "Everything you look at suddenly seems to be much closer!\n"},
        ReadCase{obj::SCROLL, "scroll", world::LOC_CARRIED, 1, "read scroll", aboutText(obj::SCROLL)},
        ReadCase{obj::TRUNK, "trunk", 1, 1, "look in trunk",
                 "That is not possible, this trunk is definitely closed!\n"},
        ReadCase{obj::MIRROR, "mirror", 1, 1, "look in mirror",
                 "The face of a very handsome adventurer is reflected in the mirror !\n"},
        ReadCase{112, "sign", 43, 43, "read sign", entryText(31)},
        ReadCase{112, "sign", 1, 1, "read sign", "You don't have the sign!\n"},
        ReadCase{112, "sign", world::LOC_CARRIED, 1, "read sign", entryText(31)},
        ReadCase{134, "view", world::LOC_EVERYWHERE, 22, "look through view", entryText(46)},
        ReadCase{134, "view", world::LOC_EVERYWHERE, 1, "look through view", ""},
        ReadCase{obj::BRASS_KEY, "key", world::LOC_CARRIED, 1, "read key",
                 "You can't do that with the key.\n"}));

TEST_F(Look, TheMirrorShowsNoOneInTheCape) {
    place(obj::MIRROR, "mirror", 1);
    // The cape lies in the room instead of being carried, so the worn flag alone is enough to hide
    // the reflection.
    place(obj::CAPE, "cape", 1).worn = 1;
    EXPECT_EQ(command("look in mirror"), "You can't see yourself in the mirror!\n");
}

// The dog blocks the move until dogCalmTurns is above zero, and a blocked move must leave the
// panel out of the game. Afterwards "look behind" uncovers the panel just as moving would,
// bringing it from LOC_GONE to room 1.
TEST_F(Look, MovingThePaintingShowsThePanel) {
    place(obj::PAINTING, "painting", 1);
    place(obj::PANEL, "panel", world::LOC_GONE);
    place(obj::DOG, "dog", 1);
    EXPECT_EQ(command("move painting"), "The dog's angry growl changes your mind for you !\n");
    EXPECT_EQ(objects[obj::PANEL].location, world::LOC_GONE);
    core::dogCalmTurns = 3;
    EXPECT_EQ(command("look behind painting"), "You see a CLEVERLY hidden panel!\n");
    EXPECT_EQ(objects[obj::PANEL].location, 1);
}

// Something in hand has the adventurer behind it, and the curtain has an answer of its own. The
// knife is inside an open box in the same room, and that still counts as not being here.
TEST_F(Look, BehindThingsByWhereTheyAre) {
    place(obj::BRASS_KEY, "key", world::LOC_CARRIED);
    EXPECT_EQ(command("move key"), "There is an adventurer behind the key.\n");
    place(obj::CURTAIN, "curtain", 1);
    EXPECT_EQ(command("move curtain"), "You slowly move the curtain, but you can't see into the hut.\n");
    container(obj::BOX, "box", 1, {obj::KNIFE});
    place(obj::KNIFE, "knife", -obj::BOX);
    EXPECT_EQ(command("move knife"), "You can't see any knife here!\n");
}

// Both the bedroom, room 5, and the diary matter: with the diary still in hand, room 1 gives the
// ordinary answer. The find is only announced, as the spell buster stays at LOC_GONE.
TEST_F(Look, SearchingTheBedroomWithTheDiary) {
    core::currentRoom = 5;
    place(obj::DIARY, "diary", world::LOC_CARRIED);
    EXPECT_EQ(command("search for scroll"),
              "There seems to be a spell-buster scroll hidden under the blankets in the bed!\n");
    EXPECT_EQ(objects[obj::SPELL_BUSTER].location, world::LOC_GONE);
    core::currentRoom = 1;
    EXPECT_EQ(command("search for scroll"), "That's your job, not mine!\n");
}

}  // namespace
}  // namespace bm::testing
