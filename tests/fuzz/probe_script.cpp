/*
 * Builds a fixed list of commands from the loaded world: general ones first, then each direction
 * followed by a look, then one verb for each named object at hand. The world is only read; the
 * caller feeds the lines to a back end.
 */
#include "tests/fuzz/probe_script.hpp"

#include <array>

#include "world/ids.hpp"

namespace bm::fuzz {

namespace {

constexpr std::array<const char*, 20> GENERAL = {
    "look",     "inventory", "{F1}",     "{F2}",         "{F4}",
    "",         "{CTRL-P}",  "",         "{CTRL-T}",     "",
    "take all", "look",      "drop all", "strike match", "switch on light",
    "wait",     "swim",      "row",      "enter boat",   "leave"};

constexpr std::array<const char*, 10> DIRECTIONS = {"n", "ne", "e", "se", "s", "sw", "w", "nw", "u", "d"};

constexpr std::array<const char*, 8> OBJECT_VERBS = {"examine", "take",  "open", "read",
                                                     "look in", "close", "drop", "put all in"};

}  // namespace

std::vector<std::string> probeScript(const world::WorldImage& world) {
    std::vector<std::string> lines(GENERAL.begin(), GENERAL.end());
    for (const char* d : DIRECTIONS) {
        lines.emplace_back(d);
        lines.emplace_back("look");
    }
    // One verb for each named object at hand at the start, taking turns,
    // keeps a run short.
    const int start = world.objects[world::obj::PLAYER].location;
    // Advances only for objects that pass the filter, so skipped ones use up no verb. The first
    // gets "examine", the eighth "put all in", and the ninth wraps round, 8 % 8 = 0, to "examine"
    // again. The player's own record also passes if it has a name.
    std::size_t verb = 0;
    for (const world::GameObject& o : world.objects) {
        const bool atHand =
            o.location == start || o.location <= world::LOC_CARRIED || o.location == world::LOC_EVERYWHERE;
        if (o.name.empty() || !atHand) continue;
        lines.push_back(std::string(OBJECT_VERBS[verb++ % OBJECT_VERBS.size()]) + " " + o.name.str());
    }
    return lines;
}

}  // namespace bm::fuzz
