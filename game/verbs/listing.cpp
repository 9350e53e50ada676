// What the player carries, or what a container holds, one level deep.
#include "core/state.hpp"
#include "game/verbs/actions.hpp"
#include "parser/parser.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::game {

using core::objects;

void listContents(int n) {
    const world::GameObject& holder = core::objects[n];
    if (n > 0 && holder.hasLid && !holder.open) {
        toolkit::writeLine("It isn't open.");
        return;
    }
    if (n == 0) {
        toolkit::writeLine("You are carrying:");
    } else {
        toolkit::write("The ");
        toolkit::write(holder.name.view());
        toolkit::writeLine(" contains:");
    }

    bool listedAny = false;
    // The player sits in the boat and is part of its load.
    if (n == world::obj::BOAT && core::inBoatRoom()) {
        toolkit::writeLine("  a sea-sick adventurer");
        listedAny = true;
    }
    for (int j = 1; j < world::OBJECT_COUNT; ++j) {
        if (core::objects[j].location != -n) continue;
        toolkit::write("  ");
        toolkit::writeLine(parser::withIndefiniteArticle(core::objects[j].name.view()));
        listedAny = true;
    }
    if (!listedAny) toolkit::writeLine(" nothing!");
}

}  // namespace bm::game
