/*
 * Runs the checks in a fixed order over one shared Findings, so findings are listed in that order,
 * and builds subject strings whose wording main.cpp parses back to find source positions.
 */
#include "tools/worldc/checks.hpp"

namespace bm::worldc {

std::string roomSubject(int r) { return "room " + std::to_string(r); }
std::string objectSubject(int i) { return "object " + std::to_string(i); }
std::string entrySubject(int k) { return "text " + std::to_string(k); }

Findings checkWorld(const world::WorldImage& world, const TextLines& text) {
    Findings findings;
    checkRooms(world, findings);
    checkMap(world, findings);
    checkObjects(world, findings);
    checkNames(world, findings);
    checkTexts(world, text, findings);
    checkTraps(world, findings);
    checkDirections(world, text, findings);
    return findings;
}

}  // namespace bm::worldc
