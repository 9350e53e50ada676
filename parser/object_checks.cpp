#include "parser/object_checks.hpp"

#include "core/state.hpp"
#include "parser/parser.hpp"
#include "toolkit/windows.hpp"
#include "world/records.hpp"

namespace bm::parser {

namespace {

// No chain of containers in a sound world is longer than the number of
// objects; a longer one can only be a cycle in damaged data.
constexpr int MAX_DEPTH = world::OBJECT_COUNT;

bool isObject(int object) { return object >= 0 && object < world::OBJECT_COUNT; }

bool reachesPlayer(int location) {
    return location == world::LOC_CARRIED || location == core::currentRoom ||
           location == world::LOC_EVERYWHERE;
}

bool carriedAt(int location) { return location == world::LOC_CARRIED; }

// Follows the object out through open containers until `reached` says yes to
// a location; a closed container or any other place ends the search.
bool reachableThrough(int object, bool (*reached)(int location)) {
    for (int depth = 0; depth <= MAX_DEPTH && isObject(object); ++depth) {
        const int location = core::objects[object].location;
        if (reached(location)) return true;
        if (location >= 0) return false;
        const int container = -location;
        if (!isObject(container) || !core::objects[container].open) return false;
        object = container;
    }
    return false;
}

}  // namespace

bool isPresent(int object) { return reachableThrough(object, reachesPlayer); }

bool isCarried(int object) { return reachableThrough(object, carriedAt); }

bool checkHeld(int object) {
    if (isObject(object) && core::inHand(object)) return true;
    if (object == objectNumber) toolkit::writeLine("You don't have the " + nounText + "!");
    return false;
}

}  // namespace bm::parser
