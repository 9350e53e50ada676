/*
 * Warns, without reporting errors, when object placements or properties leave the player able to
 * lose the game for good.
 */
#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"

namespace bm::worldc {

namespace {

bool inPlay(const world::GameObject& o) { return o.location != world::LOC_GONE; }

}  // namespace

// The ways a player can lose the game for good that the world decides.
void checkTraps(const world::WorldImage& w, Findings& f) {
    const auto& o = w.objects;
    bool trunkHolds = false;
    // A negative location is the number of the containing object, so this finds anything directly
    // inside the wrecked trunk; object 0 is left out.
    for (int i = 1; i < world::OBJECT_COUNT; ++i)
        trunkHolds = trunkHolds || o[i].location == -world::obj::WRECKED_TRUNK;
    if (trunkHolds && o[world::obj::WIZARD].alive && inPlay(o[world::obj::WIZARD]))
        f.warning(objectSubject(world::obj::WIZARD),
                  "killing the wizard loses the orchids, the ring and what the wrecked trunk holds");
    if (!inPlay(o[world::obj::WINE]))
        f.warning(objectSubject(world::obj::WINE),
                  "the wine is out of play: the brandy, an ingredient, is the man's only drink");
    // UNLIFTABLE in either the weight or the size is enough to silence this warning.
    if (o[world::obj::MERMAID].weight != world::UNLIFTABLE &&
        o[world::obj::MERMAID].size != world::UNLIFTABLE)
        f.warning(objectSubject(world::obj::MERMAID),
                  "she can be carried and given to the man before the orchids, losing the ring");
}

}  // namespace bm::worldc
