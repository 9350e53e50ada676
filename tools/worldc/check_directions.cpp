#include <cctype>
#include <set>

#include "tools/worldc/checks.hpp"
#include "tools/worldc/source.hpp"
#include "world/ids.hpp"

namespace bm::worldc {

namespace {

using Words = std::set<std::string>;

bool isRoom(int r) { return r >= 1 && r <= world::ROOM_COUNT; }
bool isCompass(int d) { return d >= world::NORTH && d <= world::NORTHWEST; }

int opposite(int d) {
    if (d == world::UP) return world::DOWN;
    if (d == world::DOWN) return world::UP;
    return (d + 3) % 8 + 1;
}

// The words of a block, lower case, split at everything but letters, so that
// "north" is never found inside "northeast".
Words wordsOf(const TextLines& text, int32_t line) {
    Words words;
    if (!text.startsBlock(line)) return words;
    for (int n = line; n < line + text.blockLength(line); ++n) {
        std::string word;
        for (char c : text.decoded(n) + " ") {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            } else if (!word.empty()) {
                words.insert(word);
                word.clear();
            }
        }
    }
    return words;
}

bool names(const Words& words, int d) {
    if (words.count(DIRECTION_NAMES[d]) != 0) return true;
    return d == world::UP && words.count("climb") != 0;
}

// A way out that a player walks: a room, the fairy ring's drop, the doors,
// the bedroom and the hut. Splashes, glides and the rowing are not ways a
// text has to give.
bool isWay(int exit) {
    namespace special = world::special_exit;
    for (int way : {special::RANDOM_DROP, special::ENTRANCE_DOOR, special::TRAPDOOR, special::GATE,
                    special::LADYS_BEDROOM, special::HUT}) {
        if (exit == way) return true;
    }
    return isRoom(exit);
}

std::string exitName(int d) { return "exit " + std::to_string(d) + " (" + DIRECTION_NAMES[d] + ")"; }

// Every way out is named in the room's text, and every compass point it
// names leads somewhere (a scenery text naming one is read as a way too).
void checkTextAgainstExits(const world::Room& room, const Words& words, const std::string& s, Findings& f) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = room.exits[d];
        if (isWay(exit) && !names(words, d))
            f.warning(s, exitName(d) + " is a way out, but the room's text never says " + DIRECTION_NAMES[d]);
        if (isCompass(d) && exit == 0 && names(words, d))
            f.warning(s, "its text says " + std::string(DIRECTION_NAMES[d]) + ", but " + exitName(d) +
                             " leads nowhere");
    }
}

void checkObjectTexts(const world::WorldImage& w, const TextLines& text, Findings& f) {
    for (int i = 1; i < world::OBJECT_COUNT; ++i) {
        const world::GameObject& o = w.objects[i];
        if (!isRoom(o.location) || o.weight != world::UNLIFTABLE) continue;
        const Words words = wordsOf(text, o.descriptionLine);
        for (int d = world::NORTH; d <= world::NORTHWEST; ++d) {
            if (w.rooms[o.location].exits[d] == 0 && names(words, d))
                f.warning(objectSubject(i), "its text says " + std::string(DIRECTION_NAMES[d]) +
                                                ", but exit " + std::to_string(d) + " of room " +
                                                std::to_string(o.location) +
                                                ", where it lies, leads nowhere");
        }
    }
}

// Going one way and coming back must be opposite directions, or the texts
// of the two rooms cannot both be right.
void checkWaysBack(const world::WorldImage& w, int r, Findings& f) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int to = w.rooms[r].exits[d];
        if (!isRoom(to)) continue;
        int back = 0;
        for (int e = world::NORTH; e <= world::DOWN; ++e) {
            if (w.rooms[to].exits[e] == r && (back == 0 || e == opposite(d))) back = e;
        }
        if (back != 0 && back != opposite(d))
            f.warning(roomSubject(r), exitName(d) + " leads to room " + std::to_string(to) +
                                          ", but the way back from there is " + DIRECTION_NAMES[back] +
                                          ", not " + DIRECTION_NAMES[opposite(d)]);
    }
}

}  // namespace

void checkDirections(const world::WorldImage& w, const TextLines& text, Findings& f) {
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        checkTextAgainstExits(w.rooms[r], wordsOf(text, w.rooms[r].textLine), roomSubject(r), f);
        checkWaysBack(w, r, f);
    }
    checkObjectTexts(w, text, f);
}

}  // namespace bm::worldc
