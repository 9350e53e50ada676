#include "tools/worldc/checks.hpp"

#include <algorithm>

namespace bm::worldc {

std::string roomSubject(int r) { return "room " + std::to_string(r); }
std::string objectSubject(int i) { return "object " + std::to_string(i); }
std::string entrySubject(int k) { return "text " + std::to_string(k); }

bool isBoatRoom(int room) { return core::inBoatRooms(room); }

bool hasBuiltInNoun(int object) {
    static const int worldNamesOnly[] = {
        11,  12,  22,  34,  35,  40,  48,  50,  51,  53,  54,  55,  56,  57,  58,  64,  79,  80,  88,
        90,  91,  92,  93,  95,  97,  100, 102, 103, 104, 112, 114, 115, 119, 120, 121, 122, 124, 126,
        127, 128, 130, 131, 133, 134, 135, 137, 138, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150};
    return std::find(std::begin(worldNamesOnly), std::end(worldNamesOnly), object) ==
           std::end(worldNamesOnly);
}

Findings checkWorld(const core::WorldImage& world, const TextLines& text) {
    Findings findings;
    checkRooms(world, findings);
    checkMap(world, findings);
    checkObjects(world, findings);
    checkNames(world, findings);
    checkTexts(world, text, findings);
    checkTraps(world, findings);
    return findings;
}

}  // namespace bm::worldc
