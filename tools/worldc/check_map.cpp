#include <bitset>
#include <functional>
#include <vector>

#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"
#include "world/room_sets.hpp"

namespace bm::worldc {

namespace {

using Rooms = std::bitset<world::ROOM_COUNT + 1>;
using Moves = std::function<std::vector<int>(int)>;

bool isRoom(int r) { return r >= 1 && r <= world::ROOM_COUNT; }

// The ways on foot: ordinary exits between land rooms, the bedroom, the doors
// (they can be opened from where they lie) and the hut.
std::vector<int> landMoves(const world::WorldImage& w, int r) {
    std::vector<int> to;
    if (world::inBoatRooms(r)) return to;
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (isRoom(exit) && !world::inBoatRooms(exit)) to.push_back(exit);
        if (exit == -6) to.push_back(5);
        if (exit == -3) to.push_back(2);
        if (exit == -4) to.push_back(9);
        if (exit == -5) to.push_back(13);
        if (exit == -9 && r == 41) to.push_back(42);
    }
    return to;
}

// Every way the player can get about: on foot, by boat, the sudden drop of -1.
std::vector<int> allMoves(const world::WorldImage& w, int r) {
    std::vector<int> to = landMoves(w, r);
    if (r == 19) to.push_back(24);
    if (r == 24) to.push_back(19);
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (world::inBoatRooms(r) && isRoom(exit) && world::inBoatRooms(exit)) to.push_back(exit);
        if (exit == -10 && r == 24) to.push_back(25);
        if (exit == -1) {
            for (int drop = 1; drop <= 19; ++drop)
                to.push_back(drop);
        }
    }
    return to;
}

std::vector<int> boatMoves(const world::WorldImage& w, int r) {
    std::vector<int> to;
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (isRoom(exit) && world::inBoatRooms(exit)) to.push_back(exit);
    }
    return to;
}

Rooms reachable(int from, const Moves& moves) {
    Rooms seen;
    if (!isRoom(from)) return seen;
    std::vector<int> todo{from};
    seen.set(from);
    while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        for (int next : moves(r)) {
            if (!seen.test(next)) {
                seen.set(next);
                todo.push_back(next);
            }
        }
    }
    return seen;
}

// The room an object is in, following its containers; a location below -150
// names no container (the object checks report it).
int roomOf(const world::WorldImage& w, int i) {
    int location = w.objects[i].location;
    for (int depth = 0; depth < world::OBJECT_COUNT && location < 0 && location >= -(world::OBJECT_COUNT - 1);
         ++depth)
        location = w.objects[-location].location;
    return isRoom(location) ? location : 0;
}

void checkBoatMap(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return boatMoves(w, r); };
    const Rooms fromRowing = reachable(25, moves);
    for (int r : {21, 24, 25, 26, 27, 28, 38}) {
        if (!fromRowing.test(r))
            f.error(roomSubject(r), "cannot be reached by boat from room 25, where the oars row to");
        if (!reachable(r, moves).test(24))
            f.error(roomSubject(r), "has no way by boat back to room 24, where the boat is left");
    }
}

void checkScatterRooms(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return landMoves(w, r); };
    const Rooms fromStart = reachable(w.objects[0].location, moves);
    std::vector<int> rooms;
    for (int r = 1; r <= 19; ++r)
        rooms.push_back(r);
    rooms.push_back(45);
    for (int r : rooms) {
        const Rooms from = reachable(r, moves);
        for (int target : {10, 19, 45}) {
            if (!from.test(target))
                f.error(roomSubject(r),
                        "room " + std::to_string(target) + " cannot be reached from here on foot");
        }
        if (!fromStart.test(r)) f.error(roomSubject(r), "cannot be reached on foot from the start room");
        if (w.rooms[r].dark && !w.rooms[r].hasLightSwitch && r != 9 && r != 45)
            f.warning(roomSubject(r), "is dark and has no light switch, but things may be scattered here");
    }
}

void checkWholeMap(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return allMoves(w, r); };
    Rooms reached = reachable(w.objects[0].location, moves);
    reached.set(36);  // death can come anywhere
    Rooms required;
    for (int r : {2, 5, 9, 10, 13, 18, 19, 22, 23, 24, 25, 28, 40, 41, 42, 43, 45}) {
        required.set(r);
        if (!reached.test(r)) f.error(roomSubject(r), "cannot be reached from the start room");
    }
    static const int chainObjects[] = {1,  2,  3,  4,  6,  7,  9,  10, 12, 13, 14, 15,
                                       16, 18, 19, 20, 21, 24, 25, 27, 28, 31, 34, 35,
                                       37, 39, 41, 42, 44, 45, 46, 47, 48, 89, 91, 140};
    for (int i : chainObjects) {
        const int r = roomOf(w, i);
        if (r != 0 && !reached.test(r))
            f.error(objectSubject(i), "lies in room " + std::to_string(r) + ", which cannot be reached");
        if (r != 0 && w.rooms[r].dark && !w.rooms[r].hasLightSwitch)
            f.warning(objectSubject(i),
                      "lies in room " + std::to_string(r) + ", which is dark and has no switch");
    }
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        if (!reached.test(r) && !required.test(r))
            f.warning(roomSubject(r), "cannot be reached from the start room");
    }
}

}  // namespace

void checkMap(const world::WorldImage& w, Findings& f) {
    checkBoatMap(w, f);
    if (!isRoom(w.objects[0].location)) return;
    checkScatterRooms(w, f);
    checkWholeMap(w, f);
}

}  // namespace bm::worldc
