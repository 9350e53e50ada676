/*
 * Decides what happens when the player attacks something, and what death does to the game. kill()
 * parses the object, turns away things that are not alive, then looks in the table of fixed
 * answers before the table of fighters; a fighter gets one random exchange per command.
 * fightExchange() turns a draw into a message and an outcome, and a lost fight ends in
 * deathSequence(), which die() uses as well. No score is kept between exchanges: a creature is in
 * play or gone, and core::underAttack is cleared when the fight ends.
 */
#include "game/verbs/combat.hpp"

#include <array>
#include <string_view>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/events.hpp"
#include "game/movement.hpp"
#include "game/verbs/actions.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {
namespace {

using core::objects;
namespace obj = world::obj;

// Sizes outcomeByDraw and each fighter's messages, and is the range kill() gives to
// platform::random, so the three change together. A table left too short would still compile: a
// missing message would be empty, and a missing outcome would be nearMiss, the enumerator with
// value 0.
constexpr int EXCHANGE_DRAWS = 14;

// nearMiss and fightOn both leave the fight running and differ in sound alone, one low tone
// against two. The other two values end it.
enum class Outcome { nearMiss, playerWins, creatureWins, fightOn };

// What each value of Random(14) means in every fight: two wins, one loss,
// two near misses and nine blows that change nothing.
constexpr std::array<Outcome, EXCHANGE_DRAWS> outcomeByDraw = {
    Outcome::nearMiss,     Outcome::playerWins, Outcome::fightOn,    Outcome::fightOn, Outcome::fightOn,
    Outcome::creatureWins, Outcome::nearMiss,   Outcome::playerWins, Outcome::fightOn, Outcome::fightOn,
    Outcome::fightOn,      Outcome::fightOn,    Outcome::fightOn,    Outcome::fightOn,
};

// One creature that fights back. The texts are numbers of text entries, while the messages are
// printed as they stand.
struct Fighter {
    int creature;
    int exchangeText;  // printed with every exchange the creature survives
    int deathText;     // printed when the creature wins
    // Indexed by the same draw as outcomeByDraw, so the wording has to suit the outcome at that
    // place: 1 and 7 tell of a victory, 5 of the player's death.
    std::array<std::string_view, EXCHANGE_DRAWS> messages;  // by draw
};

// Adding a creature here is enough for kill() to fight it, provided it counts as alive and has no
// row in fixedKills. As an example of the pairing, draw 5 against the shark prints "eats you for
// lunch", outcomeByDraw[5] is creatureWins, and SHARK_WINS follows from deathSequence().
const std::array<Fighter, 4> fighters = {{
    {obj::SNAKE,
     world::text::SNAKE_FIGHTS,
     world::text::SNAKE_WINS,
     {
         "As you try to kill the snake you stumble and almost get bitten.",
         "You deal the snake a decisive blow and it slithers out of reach.",
         "You hit the reptile on the head but it keeps attacking you !",
         "You kick the snake high into the air and it again attacks you vigorously !",
         "This snake is very agitated and venomous and keeps striking at you !",
         "The snake strikes past your defences and bites you !",
         "As you try to kill the snake you almost get bitten.",
         "You deal the snake a decisive blow and it slithers out of reach.",
         "You hit the reptile but it just keeps striking at you !",
         "You kick the snake and it again attacks you even more vigorously !",
         "This snake is very agro and keeps attacking at you !",
         "You hit the reptile on the head but it keeps attacking you !",
         "You kick the snake high into the air and it again attacks you vigorously !",
         "This snake is very agitated and venomous and keeps striking at you !",
     }},
    {obj::RAT,
     world::text::RAT_FIGHTS,
     world::text::RAT_WINS,
     {
         "As you try to kill the rat you stumble and almost get bitten.",
         "You deal the rat a decisive blow and it runs out of reach.",
         "You hit the rodent on the head but it keeps attacking you !",
         "You try to hit the rodent on the head but miss !",
         "You manage to hit the rat but it attacks you with renewed ferocity !",
         "The rat jumps past your defences and bites you !",
         "As you try to kill the rat you almost get bitten.",
         "You deal the rat a decisive blow and it runs out of reach.",
         "You hit the rodent but it just keeps attacking you !",
         "You try to hit the rodent on the head but sadly miss !",
         "You manage to hit the rat but it attacks you with extra ferocity !",
         "You hit the rodent on the head but it keeps attacking you !",
         "You try to hit the rodent on the head but miss !",
         "You manage to hit the rat but it attacks you with renewed ferocity !",
     }},
    {obj::SHARK,
     world::text::SHARK_FIGHTS,
     world::text::SHARK_WINS,
     {
         "As you try to attack the shark you almost fall out of the boat.",
         "You give the shark a monstrous headache with the oar, and it disappears.",
         "You hit the shark on the head but it keeps attacking you !",
         "You hit the shark with the oar and manage to get it really angry !",
         "You manage to gouge one of the shark's eyes out but that doesn't stop him !",
         "The shark is unimpressed by your defence and eats you for lunch !",
         "As you try to attack the shark you almost topple the boat.",
         "You give the shark a monstrous headache with the oar, and it disappears.",
         "You hit the shark on the head but it attacks again !",
         "You hit the shark with the oar and manage to get it really truly angry !",
         "You manage to gouge one of the shark's eyes out but that doesn't stop him !",
         "You hit the shark on the head but it keeps attacking you !",
         "You hit the shark with the oar and manage to get it really angry !",
         "You manage to gouge one of the shark's eyes out but that doesn't stop him !",
     }},
    {obj::WASP,
     world::text::WASP_FIGHTS,
     world::text::WASP_WINS,
     {
         "As you try to flatten the wasp you realise that wasp stings can be lethal !",
         "You manage to scare the wasp away.(Geez you can scream !)",
         "You try to evade the wasp but it keeps attacking you !",
         "You aren't fast enough and the wasp manages to sting you !",
         "You desperately swipe at the wasp, but it keeps attacking you !",
         "The wasp is unimpressed by your defence and stings you in the neck !",
         "You try to flatten the wasp, as you know you're allergic to wasp stings",
         "You manage to scare the wasp away.(Geez you can scream !)",
         "You try to evade the wasp but it keeps attacking you !",
         "You aren't fast enough and the wasp manages to sting you !",
         "You desperately swipe at the wasp, but it keeps attacking you !",
         "You try to evade the wasp but it keeps attacking you !",
         "You aren't fast enough and the wasp manages to sting you !",
         "You desperately swipe at the wasp, but it keeps attacking you !",
     }},
}};

// The result points into the constant table, so nobody has to free it. Null means that the
// creature does not fight, and kill() uses the call as that test too.
const Fighter* fighterFor(int creature) {
    for (const Fighter& f : fighters) {
        if (f.creature == creature) return &f;
    }
    return nullptr;
}

// Either way the fight is over: the creature leaves play.
void endFight(int creature) {
    objects[creature].location = world::LOC_GONE;
    // deathSequence() leaves this flag alone, so after a lost fight it is this line that ends the
    // attack.
    core::underAttack = false;
}

void killDog() { deathSequence(world::text::DOG_ATTACKED); }

void killWoman() { toolkit::writeLine("Killing this old woman is not in your power !"); }

// The wizard's end costs the orchids, and the blast carries the player east.
void killWizard() {
    core::printTextEntry(world::text::WIZARD_ATTACKED);
    // Applies wherever the orchids are, so the player loses them even when carrying them.
    objects[obj::ORCHIDS].location = world::LOC_GONE;
    goDirection(world::EAST);
}

void killFrog() {
    toolkit::writeLine("As you try to kill the little frog, it hops beyond your reach !");
    frogHopsAway();
}

void killPoodle() {
    toolkit::writeLine("Very brave of you....but the poodle if far too fast and far too clever !");
}

// A creature whose answer to an attack is one function call instead of an exchange of blows.
struct FixedKill {
    int object;
    void (*answer)();
};

// Searched before the fighters, so a creature entered in both tables would get its fixed answer
// from kill() and no fight.
const std::array<FixedKill, 6> fixedKills = {{
    {obj::DOG, killDog},
    {obj::WOMAN, killWoman},
    {obj::WIZARD, killWizard},
    {obj::COCKY, cockyChatter},
    {obj::FROG, killFrog},
    {obj::POODLE, killPoodle},
}};

}  // namespace

// Overwrites the location whatever it was, so a carried frog leaves the player's hands.
void frogHopsAway() { objects[obj::FROG].location = core::randomNearRoom(); }

// Prints the blow first, then acts on its outcome. With the rat and r = 7 the player reads that it
// "runs out of reach", the rat leaves play and three rising tones sound; RAT_FIGHTS is not
// printed, because the fight is over.
void fightExchange(int creature, int r) {
    const Fighter* f = fighterFor(creature);
    // An unknown creature or a draw outside 0..13 does nothing and prints nothing. The range test
    // also guards the two array lookups below.
    if (f == nullptr || r < 0 || r >= EXCHANGE_DRAWS) return;
    toolkit::writeLine(f->messages[r]);
    switch (outcomeByDraw[r]) {
        case Outcome::nearMiss:
            core::printTextEntry(f->exchangeText);
            platform::playTones({{220, 200}});
            break;
        case Outcome::playerWins:
            endFight(creature);
            platform::playTones({{220, 200}, {440, 200}, {880, 200}});
            break;
        case Outcome::creatureWins:
            // Comes before the death so that the attack does not follow the player into the death
            // room.
            endFight(creature);
            deathSequence(f->deathText);
            break;
        case Outcome::fightOn:
            core::printTextEntry(f->exchangeText);
            platform::playTones({{220, 200}});
            platform::playTones({{220, 200}});
            break;
    }
}

// Darkness does not stop a fight, and the player needs no weapon.
void kill() {
    if (!parser::parseObject()) return;
    const int n = parser::objectNumber;
    // Tested before either table, so the rows there matter only for objects that count as alive.
    if (!core::isAlive(n)) {
        toolkit::writeLine("The " + parser::nounText + " is sadly not alive for you to kill!");
        return;
    }
    for (const FixedKill& k : fixedKills) {
        if (k.object == n) {
            k.answer();
            return;
        }
    }
    if (fighterFor(n) != nullptr) {
        // Of the 14 draws two win, one loses and eleven leave the creature in place, so a fight
        // usually takes several commands.
        fightExchange(n, platform::random(EXCHANGE_DRAWS));
        return;
    }
    // Reached by living creatures without a row in either table; nothing happens to them.
    toolkit::writeLine(platform::random(2) == 1 ? "Bloodthirsty little adventurer, aren't we!"
                                                : "Agro.....aren't you !");
}

// The object must parse, but its number is not used afterwards: the answer depends on the knife
// alone, and nobody is hurt.
void stab() {
    if (!parser::parseObject()) return;
    if (!core::inHand(obj::KNIFE))
        toolkit::writeLine(" You don't seem to hold a weapon capable of stabbing !");
    else
        toolkit::writeLine("This dagger is not suited to such violent action !");
}

void die() { deathSequence(world::text::NONE); }

// The game goes on in the death room with nothing but the empty potion
// bottle; worn flags, the timers and the attack are left as they are.
void deathSequence(int k) {
    if (k != world::text::NONE) core::printTextEntry(k);
    core::currentRoom = world::room::DEATH_ROOM;
    // Starts at 1 because 0 is no object: listContents() takes 0 for the player. Carried things
    // and the contents of containers go as well, since each object has a single location.
    for (int i = 1; i < world::OBJECT_COUNT; ++i)
        objects[i].location = world::LOC_GONE;
    // Has to follow the loop, which would otherwise take the bottle out of play again.
    objects[obj::EMPTY_POTION_BOTTLE].location = world::LOC_CARRIED;
    platform::playTones({{220, 200}, {110, 200}, {55, 800}});
}

}  // namespace bm::game
