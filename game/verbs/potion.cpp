// The magic potion brewed in the bowl, the chant that brings the Hoard, and
// the small spells around the scroll. Each step of the recipe needs the step
// before it, so the recipe can only be made in its order.
#include <array>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/light.hpp"
#include "game/verbs/actions.hpp"
#include "parser/object_checks.hpp"
#include "parser/parser.hpp"
#include "platform/platform.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game {

namespace {

namespace obj = world::obj;
using core::inHand;
using core::objects;

// A location can be a room, one of the LOC_ values, or a negated object number, which means inside
// that object. The bowl's contents are therefore the objects whose location is -obj::BOWL.
bool inBowl(int object) { return objects[object].location == -obj::BOWL; }
void intoBowl(int object) { objects[object].location = -obj::BOWL; }

// One step of the recipe: `ingredient` goes into the bowl once `before` is there.
void addToBowl(int before, int ingredient, const char* done, const char* refused) {
    // A missing earlier step and an ingredient not in hand get the same refusal, and nothing
    // moves. Only the step directly before is tested, because that step tested its own predecessor
    // when it was made.
    if (inBowl(before) && inHand(ingredient)) {
        toolkit::writeLine(done);
        intoBowl(ingredient);
    } else {
        toolkit::writeLine(refused);
    }
}

}  // namespace

void cut() {
    if (tooDark()) return;
    if (!parser::parseObject()) return;
    // The knife is tested after the object is parsed, so the rest of the line has been read before
    // this refusal. parser::objectNumber still holds the thing to cut.
    if (!parser::checkHeld(obj::KNIFE)) {
        toolkit::writeLine("What with?  Your razor-sharp wit...?");
        return;
    }
    // This step starts the recipe, since pourTahini looks for the flower in the bowl. Without a
    // bowl present only the text appears and the flower stays where it was, so it can be cut again
    // later.
    if (parser::objectNumber == obj::FLOWER) {
        if (parser::isPresent(obj::BOWL)) {
            toolkit::writeLine("You cut the flower lengthwise into two pieces and put them into the bowl");
            intoBowl(obj::FLOWER);
        } else {
            toolkit::writeLine("cut, cut, cut !");
        }
    } else if (objects[parser::objectNumber].alive) {
        toolkit::writeLine("Violent little bastard, aren't you!");
    } else {
        toolkit::writeLine("Bloody vandal!");
    }
}

// The recipe is a chain of flower, tahini, cone and brandy, in which each function names the link
// before its own. To add a step, change the `before` of the step that follows it and the list in
// rubMixture.
void pourTahini() {
    addToBowl(obj::FLOWER, obj::TAHINI,
              "You pour the tahini over the pieces of bird of paradise in the bowl.",
              "pour, pour, pour ! (Pretty poor, eh ?)");
}

void crushCone() {
    addToBowl(obj::TAHINI, obj::CONE, "You crush the pine cone with your hands and add it to the bowl.",
              "You're a terrific little crusher!");
}

void addBrandy() {
    addToBowl(obj::CONE, obj::BRANDY, "You pour the brandy over the mixture in the bowl and mix it all well.",
              "add, add, hic add !");
}

void rubMixture() {
    constexpr std::array ingredients{obj::BRANDY, obj::TAHINI, obj::CONE, obj::FLOWER};
    // All four locations are tested instead of trusting the brandy, the last step, to vouch for
    // the rest. The loop ends before anything moves, so a refused rub leaves the bowl as it was.
    for (int ingredient : ingredients) {
        if (!inBowl(ingredient)) {
            toolkit::writeLine("This mixture is probably not very magic !");
            return;
        }
    }
    toolkit::writeLine("You hesitantly smear the sticky concoction into your hair, hopeing this will");
    toolkit::writeLine("really work, and isn't just a bad joke !");
    // The ingredients are used up, so a second rub ends in the refusal above.
    for (int ingredient : ingredients)
        objects[ingredient].location = world::LOC_GONE;
    // The mixture goes straight into the player's hands without the count and weight tests of
    // take, but loadInHand counts it from then on.
    objects[obj::MIXTURE].location = world::LOC_CARRIED;
}

void chant() {
    // Holding the mixture and standing on the summit are both required, and one answer covers
    // either failure, so the player isn't told which is lacking.
    if (!inHand(obj::MIXTURE) || core::currentRoom != world::room::HILL_SUMMIT) {
        toolkit::writeLine("The Brindlemoor Hoard does not seem to be around here !");
        return;
    }
    core::printTextEntry(world::text::HOARD_APPEARS);
    platform::playTones({{50, 400}, {15, 400}, {35, 400}, {20, 400}, {18, 400}, {10, 800}});
    objects[obj::HOARD].location = world::room::HILL_SUMMIT;
    // Being in the room isn't enough for 'take all', which picks only objects that are also marked
    // as listed.
    objects[obj::HOARD].listed = 1;
}

void heatSpellBuster() {
    // The rest of the line is not read: the refusal of checkHeld may concern
    // the object of an earlier command.
    if (parser::checkHeld(obj::SPELL_BUSTER) && core::matchTurns > 0) {
        // A positive core::matchTurns stands for a burning match. Dropping the match sets it to 0,
        // and heating is then refused.
        core::printTextEntry(world::text::BUSTER_BURNS);
        objects[obj::SPELL_BUSTER].location = world::LOC_GONE;
    } else {
        toolkit::writeLine("You don't seem to have the correct items!");
    }
}

void pointWand() {
    if (inHand(obj::WAND) && inHand(obj::SCROLL)) {
        toolkit::writeLine("The scroll disappears in a puff of smoke!....try the staff of interpretation!");
        // The scroll leaves the player's hands for the cellar, so it has to be fetched from there
        // before sayMagicWord will accept it.
        objects[obj::SCROLL].location = world::room::CELLAR;
    } else {
        toolkit::writeLine("You hear a faint crackling sound !");
    }
}

// Only a message comes of this. No state changes, so sayMagicWord doesn't depend on the staff
// having been used first.
void useStaff() {
    if (inHand(obj::STAFF))
        toolkit::writeLine("The staff turns bright red for an instant as you remember the magic word !");
    else
        toolkit::writeLine("You don't have the staff of interpretation !");
}

void sayMagicWord() {
    if (inHand(obj::STAFF) && inHand(obj::SCROLL)) {
        core::printTextEntry(world::text::SCROLL_READ);
        // The reading also takes the scroll away, this time to the paddock, so a repeat needs it
        // back in hand.
        objects[obj::SCROLL].location = world::room::WINDMILL_PADDOCK;
    } else {
        toolkit::writeLine("You don't hold anything interpretable !");
    }
}

}  // namespace bm::game
