// The object verbs in the turn loop's dispatch table.
#include "core/dispatch.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/actions.hpp"
#include "world/ids.hpp"

namespace bm::game {

namespace {

// Handlers take no arguments, while listContents wants to know what to list, so this wrapper fixes
// the argument to 0 for the inventory.
void inventory() { listContents(0); }

}  // namespace

// Some verbs also reach their handlers without this table: put() calls wear and drop directly, and
// feed() calls give. Replacing a row here leaves those paths as they are.
void registerActions() {
    namespace verb = world::verb;
    core::setHandlers({
        {verb::LOOK, look},
        {verb::TAKE, take},
        {verb::DROP, drop},
        {verb::EXAMINE, examine},
        {verb::INVENTORY, inventory},
        {verb::LOOK_THROUGH, lookIn},
        {verb::MOVE, lookBehind},
        {verb::FEED, feed},
        {verb::CLOSE, closeObject},
        {verb::GIVE, give},
        {verb::WEAR, wear},
        {verb::TAKE_OFF, takeOff},
        {verb::OPEN, openObject},
        {verb::TURN_DIAL, setDial},
        {verb::POINT_WAND, pointWand},
        {verb::USE_STAFF, useStaff},
        {verb::NIXVERSTEH, sayMagicWord},
        {verb::BREAK, breakObject},
        {verb::SEARCH_FOR, searchFor},
        {verb::HEAT, heatSpellBuster},
        {verb::CUT, cut},
        {verb::POUR_TAHINI, pourTahini},
        {verb::CRUSH, crushCone},
        {verb::ADD, addBrandy},
        {verb::RUB, rubMixture},
        {verb::CHANT, chant},
        {verb::PUT, put},
    });
    // Here the lister is handed over with its argument still open, unlike in the inventory
    // wrapper.
    core::setContentsLister(listContents);
}

}  // namespace bm::game
