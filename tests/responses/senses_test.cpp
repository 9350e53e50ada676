/*
 * Checks the answers to kissing, drinking, eating, smelling and tasting. Fixed answers sit in
 * tables of typed lines and expected text, while random ones are gathered in a set over repeated
 * tries. Commands that change the game have tests of their own, which also look at where objects
 * end up, at the dog's calm turns or at the tones played. The fatal ones share expectDead and
 * deathTones from the fixture. Eating and drinking need the thing in hand, so where a test puts an
 * object decides which answer it gets.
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

class SensesTest : public ResponsesTest {
protected:
    // The mermaid, octopus, cocky, frog and knife are carried because the eating tests need them
    // in hand. The others stay in room 1, which is enough for kissing, smelling and tasting, and
    // lets "eat dog" show the refusal.
    void SetUp() override {
        creature(obj::FISH, "fish");
        creature(obj::PELICAN, "bird");
        creature(obj::DOG, "dog");
        creature(obj::WOMAN, "woman");
        creature(obj::WIZARD, "wizard");
        creature(obj::MERMAID, "mermaid", world::LOC_CARRIED);
        creature(obj::FISHERMAN, "man");
        creature(obj::OCTOPUS, "octopus", world::LOC_CARRIED);
        creature(obj::COCKY, "cocky", world::LOC_CARRIED);
        creature(obj::FROG, "frog", world::LOC_CARRIED);
        creature(obj::POODLE, "poodle");
        creature(obj::SNAKE, "snake");
        thing(obj::KNIFE, "knife", world::LOC_CARRIED);
    }
};

struct AnswerCase {
    const char* typed;
    const char* expected;
};

// The dog, the octopus, the frog and the snake are absent because kissing them changes the game or
// gives a random answer; each has its own test. In the wizard's line \xA8 is the single byte for
// the inverted question mark in code page 437, so the comparison is not in UTF-8.
const AnswerCase kissCases[] = {
    {"kiss fish", "Gosh....that was just like kissing a wet fish !"},
    {"kiss bird", "That beak looks too dangerous to kiss."},
    {"kiss woman", "She hates you already, don't make it worse !"},
    {"kiss wizard", "It's lad buck to wiss a kizard, you cight match spoonerism \xA8"},  // ¿
    {"kiss mermaid", "\"I'm not that kind of girl !\""},
    {"kiss man", "\"I'm not that kind of boy !\""},
    {"kiss cocky", "\"I'm not that kind of bird !\""},
    {"kiss poodle", "This little poodle has obviously been kissed before......"},
    {"kiss knife", "The knife is slightly startled by your amourous advances!"},
};

TEST_F(SensesTest, KissAnswersByObject) {
    for (const AnswerCase& c : kissCases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
}

// The snake stands for the creatures without a line of their own. With two equally likely answers,
// 20 tries miss one of them about twice in a million runs.
TEST_F(SensesTest, KissingOtherCreaturesIsBlechOrYuck) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(game.command("kiss snake"));
    EXPECT_EQ(seen, (std::set<std::string>{"Blech!\n", "Yuck!\n"}));
}

TEST_F(SensesTest, KissingTheDogCalmsHerForSevenCommands) {
    EXPECT_EQ(game.command("kiss dog"), "Yuk...she slobbers worse than your high-school sweetheart!\n");
    EXPECT_EQ(core::dogCalmTurns, 7);
}

TEST_F(SensesTest, KissingTheOctopusIsFatal) {
    EXPECT_EQ(game.command("kiss octopus"), "Text 22.\n");
    // The player must be in room 36, with the empty potion bottle at location 0 and the other
    // objects, the octopus included, at 56. The tones are compared as a whole list, so nothing may
    // sound before the death tune.
    expectDead();
    EXPECT_EQ(game.tones(), deathTones);
}

TEST_F(SensesTest, TheFrogHopsToARoomOneToNineteen) {
    for (int i = 0; i < 30; ++i) {
        // The frog hopped away in the pass before, so it has to be put back in hand, or the next
        // command wouldn't find it there. Even passes kiss it and odd ones eat it, 15 of each.
        game.object(obj::FROG).location = world::LOC_CARRIED;
        const bool kissing = i % 2 == 0;
        EXPECT_EQ(game.command(kissing ? "kiss frog" : "eat frog"),
                  kissing ? "The frog endures the unwanted kiss and angrily hops away.\n"
                          : "You don't have the heart to rip the frog's legs off...and let him go.\n");
        EXPECT_GE(game.object(obj::FROG).location, 1);
        EXPECT_LE(game.object(obj::FROG).location, 19);
    }
}

TEST_F(SensesTest, DrinkingAndEatingNeedTheThingInHand) {
    // The wine is in the room but not in hand, so drinking it is refused, and neither it nor the
    // empty bottle in room 7 may move. The brandy is never placed, which gives a different
    // refusal: not seen instead of not had.
    thing(obj::WINE, "wine");
    thing(obj::EMPTY_BOTTLE, "empty bottle", 7);
    EXPECT_EQ(game.command("drink wine"), "You don't have the wine!\n");
    EXPECT_EQ(game.command("eat dog"), "You don't have the dog!\n");
    EXPECT_EQ(game.object(obj::WINE).location, 1);
    EXPECT_EQ(game.object(obj::EMPTY_BOTTLE).location, 7);
    EXPECT_EQ(game.command("drink brandy"), "You can't see any brandy here.\n");
}

TEST_F(SensesTest, TheWineLeavesItsBottleInYourHands) {
    thing(obj::WINE, "wine", world::LOC_CARRIED);
    // The empty bottle starts in room 7 to show that drinking brings it to the player from
    // elsewhere, as the wine itself goes to LOC_GONE.
    thing(obj::EMPTY_BOTTLE, "empty bottle", 7);
    EXPECT_EQ(game.command("guzzle wine"),
              "As you guzzle this superb red you feel a little guilty and a bit drunk!\n");
    EXPECT_EQ(game.object(obj::WINE).location, world::LOC_GONE);
    EXPECT_EQ(game.object(obj::EMPTY_BOTTLE).location, world::LOC_CARRIED);
}

TEST_F(SensesTest, DrinkAnswers) {
    thing(obj::VIAL, "vial", world::LOC_CARRIED);
    thing(obj::BRANDY, "brandy", world::LOC_CARRIED);
    // The vial is placed as "vial" but typed as "fishoil". Its answer is only a remark, whereas
    // the brandy further down is used up.
    EXPECT_EQ(game.command("drink fishoil"), "It said \"vile\", ok, and you are not a fish !\n");
    EXPECT_EQ(game.command("drink knife"), "You can't drink that!\n");
    EXPECT_EQ(game.command("drink brandy"), "That wash vealy noice ...hic !\n");
    EXPECT_EQ(game.object(obj::BRANDY).location, world::LOC_GONE);
}

TEST_F(SensesTest, ThePotionKillsSilently) {
    thing(obj::POTION, "potion", world::LOC_CARRIED);
    // Empty output is the expected result here. The death shows only in the world and in the
    // tones.
    EXPECT_EQ(game.command("drink potion"), "");
    expectDead();
    EXPECT_EQ(game.tones(), deathTones);
}

TEST_F(SensesTest, TheKingsScotchIsFatalOpenOrClosed) {
    // An open bottle adds a sentence before the text, and a closed one leaves it out, but both
    // kill. Unlike the potion, the Scotch also waits 3000 before the death tune, so the expected
    // list has eight entries instead of seven.
    for (uint8_t open : {1, 0}) {
        thing(obj::HOARD, "scotch", world::LOC_CARRIED).open = open;
        game.clearTones();
        EXPECT_EQ(game.command("drink scotch"),
                  std::string(open ? "Drinking the King's Scotch is a DEADLY sin !\n" : "") + "Text 27.\n");
        expectDead();
        std::vector<std::string> expected = {"wait 3000"};
        expected.insert(expected.end(), deathTones.begin(), deathTones.end());
        EXPECT_EQ(game.tones(), expected);
        // Death has moved the player to room 36, so the second pass needs room 1 again. The Scotch
        // is put back in hand by thing() at the top of the loop.
        core::currentRoom = 1;
    }
}

TEST_F(SensesTest, SmellAnswers) {
    // These lie in the room and not in the player's hands, since smelling doesn't need the thing
    // to be carried. The knife and the dog, last in the table, have no line of their own and get
    // the same sentence with their name in it.
    thing(obj::WINE, "wine");
    thing(obj::ORCHIDS, "orchids");
    thing(obj::FLOWER, "exotic flower");
    thing(obj::POTION, "potion");
    thing(obj::BRANDY, "brandy");
    thing(71, "socks");
    thing(73, "dishes");
    thing(83, "plants");
    thing(100, "cage");
    thing(104, "rose");
    thing(122, "bait");
    const AnswerCase cases[] = {
        {"smell wine", "The bouquet of this superb red reminds you of your life before gout !"},
        {"smell orchids", "The flower's aroma is superb !"},
        {"sniff exotic flower", "The flower's aroma is superb !"},
        {"smell potion", "Your nose detects a faint smell of bitter almonds."},
        {"smell fish", "It's really Eve's fault, you know !"},
        {"smell mermaid", "That's odd, the lower half of this woman smells like fish."},
        {"smell brandy", "An OK Bouquet for a Duck Brand Brandy !"},
        {"smell socks", ".........that's off !!!!"},
        {"smell dishes", "They smell of slightly rotten food."},
        {"smell plants", "The smell of non-existent exotic plants isn't very exotic !"},
        {"smell octopus", "Who ever heard of sniffing octopus ?"},
        {"smell cage", "Just like the bottom of a bird-cage !"},
        {"smell rose", "Ahh...what a wonderful bouquet !"},
        {"smell bait", "Yuk....poor bloody fish !"},
        {"smell knife", "Ahhhh ! The subtle aroma of knife"},
        {"smell dog", "Ahhhh ! The subtle aroma of dog"},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
}

TEST_F(SensesTest, TheDunnySmellsOfWhatIsInIt) {
    // The dunny is open both times, so the filth inside it is the only difference between the two
    // answers.
    thing(obj::DUNNY, "dunny").open = 1;
    thing(obj::FILTH, "filth", -obj::DUNNY);
    EXPECT_EQ(game.command("smell dunny"), "Yuk...pooh...faint...you regret doing that !\n");
    game.object(obj::FILTH).location = world::LOC_GONE;
    EXPECT_EQ(game.command("smell dunny"), "Not exactly rosy, but not offensive.\n");
}

TEST_F(SensesTest, TheAirIsMustyOnlyInRoomTwo) {
    // LOC_EVERYWHERE keeps the air in reach after the player moves to room 2, so it needn't be
    // placed again.
    thing(126, "air", world::LOC_EVERYWHERE);
    EXPECT_EQ(game.command("smell air"), "Smells like air...\n");
    core::currentRoom = 2;
    EXPECT_EQ(game.command("smell air"), "The air in here smells musty.\n");
}

TEST_F(SensesTest, TasteAnswers) {
    thing(obj::WINE, "wine");
    thing(obj::ORCHIDS, "orchids");
    thing(obj::FLOWER, "exotic flower");
    thing(obj::POTION, "potion");
    thing(obj::WORMS, "worms");
    thing(obj::DOG_FOOD, "dog food");
    thing(obj::BRANDY, "brandy");
    thing(obj::TAHINI, "tahini");
    thing(53, "lemon");
    thing(83, "plants");
    thing(100, "cage");
    thing(122, "bait");
    // Some lines use a word other than the placed name: "flower" and "flowers" get the same
    // answer, and "food" gets the dog food's. As with smelling, the thing may simply lie in the
    // room.
    const AnswerCase cases[] = {
        {"taste wine", "This superb red reminds you of your life before gout !"},
        {"taste flowers", "This is not a carnation, and it doesn't taste like one !"},
        {"taste flower", "This is not a carnation, and it doesn't taste like one !"},
        {"taste potion", "You taste a trace of bitter almonds."},
        {"taste worms", "You tasted better worms....."},
        {"taste food", "Now you know why dogs lick their dicks, to get rid of the taste of food!"},
        {"taste fish", "This is definitely not sashimi quality !"},
        {"taste mermaid", "That's odd, the lower half of this woman tastes like tuna."},
        {"taste brandy", "Tastes just like you would expect from a Duck Brand Brandy !"},
        {"taste tahini", "Tastes just like real Tahini from Lebanon"},
        {"taste lemon", "A particularly tasteless lemon...you could say a lemon of a lemon !"},
        {"taste plants", "To taste non-existent exotic plants is slightly eccentric !"},
        {"taste octopus", "Who ever heard of trying raw octopus.....yuk !?!"},
        {"taste cage", "Just like the bottom of a bird-cage !"},
        {"taste frog", "That's tasteless ! This frog is rather attached to his legs...."},
        {"taste bait", "Yuk....absolutely vile !"},
        {"taste knife", "Not unlike you would expect the knife to taste, as such !"},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
}

TEST_F(SensesTest, EatAnswers) {
    thing(obj::WINE, "wine", world::LOC_CARRIED);
    thing(obj::BRANDY, "brandy", world::LOC_CARRIED);
    thing(obj::ORCHIDS, "orchids", world::LOC_CARRIED);
    thing(obj::CONE, "cone", world::LOC_CARRIED);
    thing(obj::FLOWER, "exotic flower", world::LOC_CARRIED);
    thing(53, "lemon", world::LOC_CARRIED);
    thing(85, "common sense", world::LOC_CARRIED);
    // SetUp left the fish in the room, where eating it would only bring the refusal for things not
    // in hand.
    game.object(obj::FISH).location = world::LOC_CARRIED;
    // The frog is missing because eating it sends it to another room, which the frog's own test
    // covers. The octopus can be listed with others after it, since trying to eat it is refused
    // and not fatal as the kiss is.
    const AnswerCase cases[] = {
        {"eat wine", "Close, but wrong method of consumption !"},
        {"eat brandy", "Close, but wrong method of consumption !"},
        {"eat orchids", "I prefer carnations !"},
        {"eat cone", "I prefer carnations !"},
        {"eat exotic flower", "I prefer carnations !"},
        {"eat fish", "No way...you never did like sashimi !"},
        {"eat octopus", "No way...you never did like sashimi !"},
        {"eat lemon", "This lemon has been squeezed dry, and is beyond consumption."},
        {"eat common sense", "You would !"},
        {"eat cocky", "Boil for 3 days with 2 rocks, throw parrot away and eat rocks...not worth it!"},
        {"eat mermaid", "Text 23."},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
    // The mermaid gets a longer text but must still be in the player's hands afterwards.
    EXPECT_EQ(game.object(obj::MERMAID).location, world::LOC_CARRIED);
}

// Unlike the things in the table above, these three are really eaten, so each must end at LOC_GONE
// as well as give its answer.
TEST_F(SensesTest, EatingUsesUpTheWormsTheDogFoodAndTheTahini) {
    thing(obj::WORMS, "worms", world::LOC_CARRIED);
    thing(obj::DOG_FOOD, "dog food", world::LOC_CARRIED);
    thing(obj::TAHINI, "tahini", world::LOC_CARRIED);
    const AnswerCase cases[] = {
        {"eat worms", "You can do it..they look like spaghetti but.. don't taste like spaghetti!"},
        {"eat dog food", "The dog-food proved both edible and non-poisonous, yet hardly haute-cuisine!"},
        {"eat tahini", "Yuck...you hope to God it'll come out better than it went in !"},
    };
    for (const AnswerCase& c : cases)
        EXPECT_EQ(game.command(c.typed), std::string(c.expected) + "\n") << c.typed;
    for (int n : {obj::WORMS, obj::DOG_FOOD, obj::TAHINI})
        EXPECT_EQ(game.object(n).location, world::LOC_GONE) << "object " << n;
}

TEST_F(SensesTest, EatingAnythingElseIsOneOfTwoAnswers) {
    std::set<std::string> seen;
    // Both answers must turn up within 20 tries. The loop works without putting the knife back
    // because neither answer uses it up; if one did, a later try would bring the refusal for
    // things not in hand and the sets would differ.
    for (int i = 0; i < 20; ++i)
        seen.insert(game.command("eat knife"));
    EXPECT_EQ(seen, (std::set<std::string>{"The knife hardly looks appetizing !\n",
                                           "I don't think the knife would agree with you!\n"}));
    EXPECT_EQ(game.object(obj::KNIFE).location, world::LOC_CARRIED);
}

}  // namespace
}  // namespace bm::game::test
