/*
 * Plays fights and attack commands and checks the printed text, the tones, where things end up and
 * whether the attack is still on. Exchanges are tested two ways: fightExchange is called with a
 * chosen draw, which makes its outcome fixed, and typed commands go through game.command, where
 * the draw is left to chance and only the set of possible answers can be checked. Rooms, objects
 * and the core variables keep their values between commands, so loops set them again before each
 * fight.
 */
#include "game/verbs/combat.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "game/verbs/actions.hpp"
#include "platform/platform.hpp"
#include "tests/responses/fixture.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game::test {
namespace {

namespace obj = world::obj;

// What sets one fighter apart in the tests: its object number, its noun, the numbered text that
// follows an exchange it survives in place, and the one that follows the player's death.
struct Creature {
    int object;
    const char* name;
    int exchangeText;
    int deathText;
};

const Creature fighters[] = {
    {obj::SNAKE, "snake", 35, 36},
    {obj::RAT, "rat", 37, 38},
    {obj::SHARK, "shark", 39, 40},
    {obj::WASP, "wasp", 41, 42},
};

// The four outcomes of a draw. A near miss and a fight that goes on leave the same state and print
// the same numbered text; only their tones differ.
enum class Kind { nearMiss, win, loss, fightOn };

// Sorts the draws 0 to 13: two near misses, two wins, one loss, and the remaining nine let the
// fight go on. The sorting is the same for all four fighters.
Kind kindOf(int r) {
    switch (r) {
        case 0:
        case 6:
            return Kind::nearMiss;
        case 1:
        case 7:
            return Kind::win;
        case 5:
            return Kind::loss;
        default:
            return Kind::fightOn;
    }
}

// The form in which a numbered text is printed in these tests: text(35) is "Text 35." and a line
// end.
std::string text(int k) { return "Text " + std::to_string(k) + ".\n"; }

class CombatTest : public ResponsesTest {
protected:
    // Puts the four fighters and the knife into the game for each test; other creatures are added
    // by the tests that need them.
    void SetUp() override {
        for (const Creature& c : fighters)
            creature(c.object, c.name);
        thing(obj::KNIFE, "knife");
    }
};

// Every draw of every fight, checked by what it leaves behind.
TEST_F(CombatTest, EveryDrawOfEveryFight) {
    for (const Creature& c : fighters) {
        for (int r = 0; r < 14; ++r) {
            SCOPED_TRACE(std::string(c.name) + " r=" + std::to_string(r));
            // Set again for each draw, because a win takes the creature away and ends the attack,
            // and a loss moves the player. Text and tones are cleared so that only this exchange
            // is judged.
            core::currentRoom = 1;
            game.object(c.object).location = 1;
            core::underAttack = true;
            game.backend().clearText();
            game.clearTones();
            game::fightExchange(c.object, r);
            const std::string out = game.backend().lines();
            // The first line depends on the draw and is checked in ExchangeMessagesByDraw, so only
            // what follows it is compared here. If there were no line end, npos + 1 would wrap to
            // 0 and the whole output would be compared.
            const std::size_t firstLine = out.find('\n') + 1;
            const std::string rest = out.substr(firstLine);
            switch (kindOf(r)) {
                case Kind::nearMiss:
                    EXPECT_EQ(rest, text(c.exchangeText));
                    // One low tone, where a fight that goes on sounds the same tone twice with an
                    // off between.
                    EXPECT_EQ(game.tones(), (std::vector<std::string>{"on 220", "wait 200", "off"}));
                    EXPECT_EQ(game.object(c.object).location, 1);
                    EXPECT_TRUE(core::underAttack);
                    break;
                // Nothing follows the message. The three tones rise by an octave each and run into
                // one another, with a single off at the end, and the creature is gone while the
                // player stays in the room.
                case Kind::win:
                    EXPECT_EQ(rest, "");
                    EXPECT_EQ(game.tones(),
                              (std::vector<std::string>{"on 220", "wait 200", "on 440", "wait 200", "on 880",
                                                        "wait 200", "off"}));
                    EXPECT_EQ(game.object(c.object).location, world::LOC_GONE);
                    EXPECT_FALSE(core::underAttack);
                    EXPECT_EQ(core::currentRoom, 1);
                    break;
                // The only draw that kills, 5: the creature's death text, the death tones, and the
                // attack is over because the player is dead.
                case Kind::loss:
                    EXPECT_EQ(rest, text(c.deathText));
                    EXPECT_EQ(game.tones(), deathTones);
                    EXPECT_FALSE(core::underAttack);
                    expectDead();
                    break;
                case Kind::fightOn:
                    EXPECT_EQ(rest, text(c.exchangeText));
                    EXPECT_EQ(game.tones(), (std::vector<std::string>{"on 220", "wait 200", "off", "on 220",
                                                                      "wait 200", "off"}));
                    EXPECT_EQ(game.object(c.object).location, 1);
                    EXPECT_TRUE(core::underAttack);
                    break;
            }
        }
    }
}

// A creature's object number, the draw to force and the first line it must print.
struct MessageCase {
    int creature;
    int r;
    const char* message;
};

// The draws that share a message, and a few of their own.
const MessageCase messageCases[] = {
    {obj::SNAKE, 0, "As you try to kill the snake you stumble and almost get bitten."},
    {obj::SNAKE, 7, "You deal the snake a decisive blow and it slithers out of reach."},
    {obj::SNAKE, 12, "You kick the snake high into the air and it again attacks you vigorously !"},
    {obj::SNAKE, 10, "This snake is very agro and keeps attacking at you !"},
    {obj::RAT, 1, "You deal the rat a decisive blow and it runs out of reach."},
    {obj::RAT, 5, "The rat jumps past your defences and bites you !"},
    {obj::RAT, 9, "You try to hit the rodent on the head but sadly miss !"},
    {obj::RAT, 13, "You manage to hit the rat but it attacks you with renewed ferocity !"},
    {obj::SHARK, 6, "As you try to attack the shark you almost topple the boat."},
    {obj::SHARK, 8, "You hit the shark on the head but it attacks again !"},
    {obj::SHARK, 11, "You hit the shark on the head but it keeps attacking you !"},
    {obj::SHARK, 5, "The shark is unimpressed by your defence and eats you for lunch !"},
    {obj::WASP, 6, "You try to flatten the wasp, as you know you're allergic to wasp stings"},
    {obj::WASP, 7, "You manage to scare the wasp away.(Geez you can scream !)"},
    {obj::WASP, 3, "You aren't fast enough and the wasp manages to sting you !"},
    {obj::WASP, 5, "The wasp is unimpressed by your defence and stings you in the neck !"},
};

TEST_F(CombatTest, ExchangeMessagesByDraw) {
    for (const MessageCase& c : messageCases) {
        // All fighters go back to room 1, since earlier cases include wins that removed one. The
        // player's room is set again too, as draw 5 is among the cases.
        for (const Creature& f : fighters)
            game.object(f.object).location = 1;
        core::currentRoom = 1;
        game.backend().clearText();
        game::fightExchange(c.creature, c.r);
        const std::string out = game.backend().lines();
        EXPECT_EQ(out.substr(0, out.find('\n')), c.message) << c.creature << " r=" << c.r;
    }
}

// Here the game draws for itself, so a single answer cannot be foreseen. Each first line must be
// one of the ten known for the rat, and more than three different ones in forty fights show that
// the draw really varies.
TEST_F(CombatTest, KillRatIsOneOfTheExchanges) {
    std::set<std::string> firstLines;
    for (int i = 0; i < 40; ++i) {
        // The fight before may have removed the rat or killed the player, so each round starts
        // from the same scene.
        core::currentRoom = 1;
        game.object(obj::RAT).location = 1;
        game.object(obj::KNIFE).location = 1;
        core::underAttack = true;
        const std::string out = game.command("kill rat");
        firstLines.insert(out.substr(0, out.find('\n')));
    }
    const std::set<std::string> ratMessages = {
        "As you try to kill the rat you stumble and almost get bitten.",
        "You deal the rat a decisive blow and it runs out of reach.",
        "You hit the rodent on the head but it keeps attacking you !",
        "You try to hit the rodent on the head but miss !",
        "You manage to hit the rat but it attacks you with renewed ferocity !",
        "The rat jumps past your defences and bites you !",
        "As you try to kill the rat you almost get bitten.",
        "You hit the rodent but it just keeps attacking you !",
        "You try to hit the rodent on the head but sadly miss !",
        "You manage to hit the rat but it attacks you with extra ferocity !",
    };
    for (const std::string& line : firstLines)
        EXPECT_EQ(ratMessages.count(line), 1u) << line;
    EXPECT_GT(firstLines.size(), 3u);
}

// Draw 1 is a win and clears the flag set by hand. A harmless command then gets its own answer and
// nothing about a fight.
TEST_F(CombatTest, AfterAWinTheAttackIsOver) {
    core::underAttack = true;
    game::fightExchange(obj::RAT, 1);
    EXPECT_EQ(game.command("sit"), "Don't waste your time sitting on your arse, keep adventuring !\n");
}

// There is no draw: one command is enough to die, even with the cape worn and calm turns left for
// the dog. Both are set beforehand so that the checks at the end can tell whether death changed
// them.
TEST_F(CombatTest, KillingTheDogIsAlwaysFatal) {
    creature(obj::DOG, "dog");
    thing(obj::CAPE, "cape", world::LOC_CARRIED).worn = 1;
    core::dogCalmTurns = 4;
    EXPECT_EQ(game.command("kill dog"), text(24));
    expectDead();
    EXPECT_EQ(game.tones(), deathTones);
    // Death takes everything but leaves the flags and the timers alone.
    EXPECT_EQ(game.object(obj::CAPE).worn, 1);
    EXPECT_EQ(core::dogCalmTurns, 4);
}

// "drop dead" is understood as dying, not as dropping something; the tones and the state are those
// of other deaths, only the text is absent.
TEST_F(CombatTest, DieIsDeathWithoutAText) {
    EXPECT_EQ(game.command("drop dead"), "");
    expectDead();
    EXPECT_EQ(game.tones(), deathTones);
}

// Without --fast the tones take their time on the back end's clock.
TEST_F(CombatTest, TheDeathTonesTakeTheirTime) {
    platform::setFast(false);
    // The clock is read before and after, since only the difference belongs to this command: 1200
    // ms in all.
    const long long before = game.backend().clock();
    game.command("die");
    EXPECT_EQ(game.backend().clock() - before, 200 + 200 + 800);
}

// Attacks whose answer does not depend on a draw. The knife is refused as lifeless, the woman
// stays where she is, and "wally" is a word for the poodle.
TEST_F(CombatTest, FixedAnswers) {
    creature(obj::WOMAN, "woman");
    creature(obj::POODLE, "poodle");
    EXPECT_EQ(game.command("kill knife"), "The knife is sadly not alive for you to kill!\n");
    EXPECT_EQ(game.command("attack woman"), "Killing this old woman is not in your power !\n");
    EXPECT_EQ(game.command("kick wally"),
              "Very brave of you....but the poodle if far too fast and far too clever !\n");
    EXPECT_EQ(game.object(obj::WOMAN).location, 1);
}

TEST_F(CombatTest, KillingTheWizardCostsTheOrchidsAndBlowsYouEast) {
    creature(obj::WIZARD, "wizard");
    thing(obj::ORCHIDS, "orchids", world::LOC_CARRIED);
    // The way east has to exist for the player to be blown through it; room 2 is then where the
    // command must end.
    game.room(1).exits[world::EAST] = 2;
    const std::string out = game.command("kill wizard");
    // rfind with position 0 tests only the beginning, so more output may follow the text.
    EXPECT_EQ(out.rfind(text(25), 0), 0u) << out;
    EXPECT_EQ(game.object(obj::ORCHIDS).location, world::LOC_GONE);
    EXPECT_EQ(core::currentRoom, 2);
}

// The frog is put back before each try, as it has to be present to be hit. Room 1 is itself a
// possible refuge, so the test checks the range and not that the frog has left.
TEST_F(CombatTest, TheFrogEscapesToARoomOneToNineteen) {
    creature(obj::FROG, "frog");
    for (int i = 0; i < 20; ++i) {
        game.object(obj::FROG).location = 1;
        EXPECT_EQ(game.command("hit frog"),
                  "As you try to kill the little frog, it hops beyond your reach !\n");
        EXPECT_GE(game.object(obj::FROG).location, 1);
        EXPECT_LE(game.object(obj::FROG).location, 19);
    }
}

// Only the frame of the answer is checked, a line end before it and a closing quote with a blank
// line after it, so the words between may differ from one time to the next.
TEST_F(CombatTest, TheCockyOnlyChatters) {
    creature(obj::COCKY, "cocky");
    const std::string out = game.command("kill polly");
    EXPECT_EQ(out.front(), '\n');
    EXPECT_EQ(out.substr(out.size() - 3), "\"\n\n");
    EXPECT_EQ(game.object(obj::COCKY).location, 1);
}

// The sets must be equal, so both answers have to turn up within twenty tries. If they are equally
// likely, one stays away by chance about once in 500,000 runs.
TEST_F(CombatTest, AnyOtherCreatureIsAnAgroAnswer) {
    creature(obj::FISH, "fish");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(game.command("biffo fish"));
    EXPECT_EQ(seen, (std::set<std::string>{"Bloodthirsty little adventurer, aren't we!\n",
                                           "Agro.....aren't you !\n"}));
}

// The wording depends on the draw, so the test looks for the creature's name and for the absence
// of the refusal given in the dark.
TEST_F(CombatTest, DarknessDoesNotStopAFight) {
    game.room(1).dark = 1;
    const std::string out = game.command("kill snake");
    EXPECT_EQ(out.find("It's too dark."), std::string::npos) << out;
    EXPECT_NE(out.find("snake"), std::string::npos) << out;
}

// The answer depends on whether the knife is carried, and neither answer starts a fight: the rat
// is still in its room afterwards.
TEST_F(CombatTest, StabOnlyCommentsOnTheKnife) {
    EXPECT_EQ(game.command("stab rat"), " You don't seem to hold a weapon capable of stabbing !\n");
    game.object(obj::KNIFE).location = world::LOC_CARRIED;
    EXPECT_EQ(game.command("stab rat"), "This dagger is not suited to such violent action !\n");
    EXPECT_EQ(game.object(obj::RAT).location, 1);
}

}  // namespace
}  // namespace bm::game::test
