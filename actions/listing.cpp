// What the player carries, or what a container holds, one level deep.
#include "actions/actions.hpp"
#include "core/world.hpp"
#include "parser/vocabulary.hpp"
#include "ui/windows.hpp"

namespace bm::actions {

using core::objects;

void listContents(int n) {
    const core::GameObject& holder = objects[n];
    if (n > 0 && holder.hasLid && !holder.open) {
        ui::writeLine("It isn't open.");
        return;
    }
    if (n == 0) {
        ui::writeLine("You are carrying:");
    } else {
        ui::write("The ");
        ui::write(holder.name.view());
        ui::writeLine(" contains:");
    }

    bool listedAny = false;
    // The player sits in the boat and is part of its load.
    if (n == core::obj::BOAT && core::inBoatRoom()) {
        ui::writeLine("  a sea-sick adventurer");
        listedAny = true;
    }
    for (int j = 1; j < core::OBJECT_COUNT; ++j) {
        if (objects[j].location != -n) continue;
        ui::write("  ");
        ui::writeLine(parser::withIndefiniteArticle(objects[j].name.view()));
        listedAny = true;
    }
    if (!listedAny) ui::writeLine(" nothing!");
}

}  // namespace bm::actions
