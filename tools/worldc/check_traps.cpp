#include "tools/worldc/checks.hpp"

namespace bm::worldc {

namespace {

bool inPlay(const core::GameObject& o) { return o.location != core::LOC_GONE; }

}  // namespace

// The ways a player can lose the game for good that the world decides.
void checkTraps(const core::WorldImage& w, Findings& f) {
    const auto& o = w.objects;
    bool trunkHolds = false;
    for (int i = 1; i < core::OBJECT_COUNT; ++i)
        trunkHolds = trunkHolds || o[i].location == -core::obj::WRECKED_TRUNK;
    if (trunkHolds && o[core::obj::WIZARD].alive && inPlay(o[core::obj::WIZARD]))
        f.warning(objectSubject(34),
                  "killing the wizard loses the orchids, the ring and what the wrecked trunk holds");
    if (!inPlay(o[core::obj::WINE]))
        f.warning(objectSubject(2),
                  "the wine is out of play: the brandy, an ingredient, is the man's only drink");
    if (o[core::obj::MERMAID].weight != core::UNLIFTABLE && o[core::obj::MERMAID].size != core::UNLIFTABLE)
        f.warning(objectSubject(35),
                  "she can be carried and given to the man before the orchids, losing the ring");
}

}  // namespace bm::worldc
