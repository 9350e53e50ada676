/*
 * Checks that the player can get to the rooms and objects that matter, by searching the map as a
 * graph. Each way of travelling is a function giving the rooms one step away, and reachable
 * follows such a function to the full set of rooms. The three checks compare these sets with lists
 * of rooms and objects and report to Findings. checkMap runs the boat check first, as it needs no
 * start room; the others search from where object 0 is.
 */
#include <bitset>
#include <functional>
#include <vector>

#include "tools/worldc/checks.hpp"
#include "world/ids.hpp"
#include "world/room_sets.hpp"

namespace bm::worldc {

namespace {

namespace room = world::room;
namespace special_exit = world::special_exit;

using Rooms = std::bitset<world::ROOM_COUNT + 1>;
using Moves = std::function<std::vector<int>(int)>;

bool isRoom(int r) { return r >= 1 && r <= world::ROOM_COUNT; }

// The ways on foot: ordinary exits between land rooms, the bedroom, the doors
// (they can be opened from where they lie) and the hut.
std::vector<int> landMoves(const world::WorldImage& w, int r) {
    std::vector<int> to;
    // Boat rooms have no ways on foot; boarding and landing are added in allMoves.
    if (world::inBoatRooms(r)) return to;
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (isRoom(exit) && !world::inBoatRooms(exit)) to.push_back(exit);
        if (exit == special_exit::LADYS_BEDROOM) to.push_back(room::LADYS_BEDROOM);
        if (exit == special_exit::ENTRANCE_DOOR) to.push_back(room::ENTRANCE_HALL);
        if (exit == special_exit::TRAPDOOR) to.push_back(room::CELLAR);
        if (exit == special_exit::GATE) to.push_back(room::WALLED_GARDEN);
        // This exit is followed only from the hut's entrance; in other rooms it adds nothing.
        if (exit == special_exit::HUT && r == room::HUT_ENTRANCE) to.push_back(room::HUT);
    }
    return to;
}

// Every way the player can get about: on foot, by boat, the sudden drop of -1.
std::vector<int> allMoves(const world::WorldImage& w, int r) {
    std::vector<int> to = landMoves(w, r);
    // Boarding and landing are not read from the exit table, so they are added by hand.
    if (r == room::SHORE) to.push_back(room::IN_BOAT_AT_SHORE);
    if (r == room::IN_BOAT_AT_SHORE) to.push_back(room::SHORE);
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (world::inBoatRooms(r) && isRoom(exit) && world::inBoatRooms(exit)) to.push_back(exit);
        if (exit == special_exit::ROW_OUT && r == room::IN_BOAT_AT_SHORE) to.push_back(room::OPEN_LAKE);
        if (exit == special_exit::RANDOM_DROP) {
            for (int drop = 1; drop <= room::SHORE; ++drop)  // rooms 1..19
                to.push_back(drop);
        }
    }
    return to;
}

// Follows ordinary exits into boat rooms only. ROW_OUT is left out, so checkBoatMap searches from
// OPEN_LAKE, the room it leads to.
std::vector<int> boatMoves(const world::WorldImage& w, int r) {
    std::vector<int> to;
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (isRoom(exit) && world::inBoatRooms(exit)) to.push_back(exit);
    }
    return to;
}

// The start itself counts as reached; a start that is no room gives an empty set. moves must
// return only valid room numbers, since test throws on a position outside the bitset.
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
                // Marked when queued, not when taken out, so no room is queued twice and loops in
                // the map come to an end.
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
    // A negative location is the container's number: object 7 at -12, with object 12 in room 30,
    // gives 30. Containers that hold each other in a circle run out of depth with location still
    // negative and give 0, like an object that is nowhere.
    int location = w.objects[i].location;
    for (int depth = 0; depth < world::OBJECT_COUNT && location < 0 && location >= -(world::OBJECT_COUNT - 1);
         ++depth)
        location = w.objects[-location].location;
    return isRoom(location) ? location : 0;
}

void checkBoatMap(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return boatMoves(w, r); };
    const Rooms fromRowing = reachable(room::OPEN_LAKE, moves);
    // Exits can be one-way, so both directions are searched: from the lake to each room, and from
    // each room back to the shore.
    for (int r : {room::NEAR_THE_ISLAND, room::IN_BOAT_AT_SHORE, room::OPEN_LAKE, room::BY_THE_REEDS,
                  room::BY_THE_PYLONS, room::FISHING_SPOT, room::BY_THE_ROCKS}) {
        if (!fromRowing.test(r))
            f.error(roomSubject(r), "cannot be reached by boat from room 25, where the oars row to");
        if (!reachable(r, moves).test(room::IN_BOAT_AT_SHORE))
            f.error(roomSubject(r), "has no way by boat back to room 24, where the boat is left");
    }
}

void checkScatterRooms(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return landMoves(w, r); };
    const Rooms fromStart = reachable(w.objects[0].location, moves);
    std::vector<int> rooms;
    for (int r = 1; r <= room::SHORE; ++r)  // where the drops, the wand and the frog send things
        rooms.push_back(r);
    rooms.push_back(room::THIEVES_DEN);
    for (int r : rooms) {
        // Again two questions: what r can reach, and further down whether the start reaches r. A
        // search counts its own start as reached, so a target does not fail for itself.
        const Rooms from = reachable(r, moves);
        for (int target : {room::HILL_SUMMIT, room::SHORE, room::THIEVES_DEN}) {
            if (!from.test(target))
                f.error(roomSubject(r),
                        "room " + std::to_string(target) + " cannot be reached from here on foot");
        }
        if (!fromStart.test(r)) f.error(roomSubject(r), "cannot be reached on foot from the start room");
        // The cellar and the den are exempt here, but checkWholeMap still warns about a listed
        // object lying there in the dark without a switch.
        if (w.rooms[r].dark && !w.rooms[r].hasLightSwitch && r != room::CELLAR && r != room::THIEVES_DEN)
            f.warning(roomSubject(r), "is dark and has no light switch, but things may be scattered here");
    }
}

void checkWholeMap(const world::WorldImage& w, Findings& f) {
    const Moves moves = [&](int r) { return allMoves(w, r); };
    Rooms reached = reachable(w.objects[0].location, moves);
    // Marks the room alone; its exits are not searched.
    reached.set(room::DEATH_ROOM);  // death can come anywhere
    Rooms required;
    for (int r :
         {room::ENTRANCE_HALL, room::LADYS_BEDROOM, room::CELLAR, room::HILL_SUMMIT, room::WALLED_GARDEN,
          room::PINE_TREE_FOOT, room::SHORE, room::TOWER_TOP, room::WINDMILL_PADDOCK, room::IN_BOAT_AT_SHORE,
          room::OPEN_LAKE, room::FISHING_SPOT, room::UP_THE_PINE_TREE, room::HUT_ENTRANCE, room::HUT,
          room::CROSSROADS, room::THIEVES_DEN}) {
        // Remembered so that the last loop does not report the same room again as a warning.
        required.set(r);
        if (!reached.test(r)) f.error(roomSubject(r), "cannot be reached from the start room");
    }
    static const int chainObjects[] = {
        world::obj::KNIFE,    world::obj::WINE,         world::obj::NET,      world::obj::ORCHIDS,
        world::obj::WAND,     world::obj::VIAL,         world::obj::STAFF,    world::obj::CAPE,
        world::obj::LICENCE,  world::obj::ROD,          world::obj::WORMS,    world::obj::BOX,
        world::obj::EGG,      world::obj::CRYSTAL_BALL, world::obj::DOG_FOOD, world::obj::OARS,
        world::obj::PAINTING, world::obj::PELICAN,      world::obj::DOG,      world::obj::LOCK,
        world::obj::WOMAN,    world::obj::TRUNK,        world::obj::WIZARD,   world::obj::MERMAID,
        world::obj::DIARY,    world::obj::SPELL_BUSTER, world::obj::BRANDY,   world::obj::TAHINI,
        world::obj::CONE,     world::obj::FLOWER,       world::obj::MATCHBOX, world::obj::MATCH,
        world::obj::BOWL,     world::obj::FISHERMAN,    world::obj::OCTOPUS,  world::obj::POODLE};
    for (int i : chainObjects) {
        // 0 means the object is in no room, which is not a finding here.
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
    // Without a valid start room the searches would come back empty and the checks would report
    // room after room.
    if (!isRoom(w.objects[0].location)) return;
    checkScatterRooms(w, f);
    checkWholeMap(w, f);
}

}  // namespace bm::worldc
