/*
 * Checks the rooms of a world image: where their exits lead, what they are called, and whether the
 * player can start, move and see where the game needs it. checkRooms sends each room through the
 * value, name and special-code checks, and then through either the boat-room or the land-room
 * rules, as world::inBoatRooms decides. After that loop come the rules tied to particular rooms,
 * to the player's start and to light. Throughout, a positive exit is a room number, 0 is no exit
 * and a negative one is a special code.
 */
#include "tools/worldc/checks.hpp"
#include "tools/worldc/source.hpp"
#include "world/ids.hpp"
#include "world/room_sets.hpp"

namespace bm::worldc {

namespace {

namespace room = world::room;
namespace special_exit = world::special_exit;

using world::NORTH, world::DOWN;

// d is used as an index into DIRECTION_NAMES without a check, so it must be a direction from NORTH
// to DOWN.
std::string exitName(int d) { return "exit " + std::to_string(d) + " (" + DIRECTION_NAMES[d] + ")"; }

// A light switch makes up for darkness: only a room that is dark and has no switch counts as
// unlit.
bool isLit(const world::Room& room) { return !room.dark || room.hasLightSwitch; }

void checkExitValues(const world::WorldImage& w, int r, Findings& f) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        // Only values outside the known range are judged here, above 55 or below the lowest
        // special code. A known code standing in the wrong place is left to checkSpecialExits.
        if (exit > world::ROOM_COUNT)
            f.error(roomSubject(r), exitName(d) + " is " + std::to_string(exit) + ", above room 55");
        else if (exit < special_exit::LAST)
            f.warning(roomSubject(r),
                      exitName(d) + " is " + std::to_string(exit) + ", which silently leads nowhere");
    }
}

void checkRoomName(const world::WorldImage& w, int r, Findings& f) {
    const std::string name = w.rooms[r].name.str();
    if (name.empty()) f.error(roomSubject(r), "has no name (the status window shows it every turn)");
    if (name.size() > 79) f.warning(roomSubject(r), "its name is over 79 characters");
    for (char c : name) {
        // Where char is signed, a byte of 200 would read as -56 and wrongly count as below 32, and
        // 255 would never match. The cast makes both tests work on 0..255.
        const auto ch = static_cast<uint8_t>(c);
        if (ch < 32 || ch == 255) {
            f.warning(roomSubject(r), "its name holds the character " + std::to_string(ch));
            break;
        }
    }
    if (w.rooms[r].visited != 0)
        f.error(roomSubject(r), "is marked visited (its first visit would show only its name)");
}

// Where each special code may stand.
void checkSpecialExits(const world::WorldImage& w, int r, Findings& f) {
    // Pairs each door's exit code with the door's object, so that the loop below can demand that
    // the object lies in the room that uses the code. This works one way only: a door lying in a
    // room where no exit has its code is not reported.
    static const struct {
        int code, object;
        const char* what;
    } doors[] = {{special_exit::ENTRANCE_DOOR, world::obj::ENTRANCE_DOOR, "the entrance door"},
                 {special_exit::TRAPDOOR, world::obj::TRAPDOOR, "the trapdoor"},
                 {special_exit::GATE, world::obj::GATE, "the gate"}};
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (exit == special_exit::HUT && !(r == room::HUT_ENTRANCE && d == world::WEST))
            f.error(roomSubject(r), exitName(d) + " is -9: the hut is approached only from room 41's west");
        // A -10 exit has three outcomes: an error in a land room, a warning in a boat room other
        // than 24, and nothing in room 24 itself.
        if (exit == special_exit::ROW_OUT && !world::inBoatRooms(r))
            f.error(roomSubject(r), exitName(d) + " is -10 (rowing) in a land room");
        if (exit == special_exit::ROW_OUT && world::inBoatRooms(r) && r != room::IN_BOAT_AT_SHORE)
            f.warning(roomSubject(r), exitName(d) + " is -10: rowing off is meant for room 24");
        for (const auto& door : doors) {
            if (exit == door.code && w.objects[door.object].location != r)
                f.error(roomSubject(r), exitName(d) + " is " + std::to_string(exit) + " but " + door.what +
                                            " (object " + std::to_string(door.object) +
                                            ") does not lie here");
        }
    }
}

void checkBoatRoomExits(const world::WorldImage& w, int r, Findings& f) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        // Values outside the known range count as fine because checkExitValues already reports
        // them. What is left as an error is an exit to a land room or a special code not listed
        // here, such as the hut's -9.
        const bool fine = exit == 0 || exit == special_exit::CANNOT_SWIM ||
                          exit == special_exit::SUGAR_GLIDER || exit == special_exit::TREE_TOP ||
                          exit == special_exit::ROW_OUT || (exit > 0 && world::inBoatRooms(exit)) ||
                          exit < special_exit::LAST || exit > world::ROOM_COUNT;
        if (!fine)
            f.error(roomSubject(r), exitName(d) + " is " + std::to_string(exit) +
                                        ": it would put the player ashore and leave the boat on the water");
    }
}

void checkLandRoomExits(const world::WorldImage& w, int r, Findings& f) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        const int exit = w.rooms[r].exits[d];
        if (exit <= 0 || exit > world::ROOM_COUNT || !world::inBoatRooms(exit)) continue;
        // From the shore straight into room 24 is the one land-to-boat exit that draws only a
        // warning.
        if (r == room::SHORE && exit == room::IN_BOAT_AT_SHORE)
            f.warning(roomSubject(r),
                      exitName(d) + " leads into the boat; boarding is meant to be by 'enter'");
        else
            f.error(roomSubject(r), exitName(d) + " leads into boat room " + std::to_string(exit) +
                                        ": the boat would jump there");
    }
}

// Neither 0 nor a special code counts as a way out, so a room whose exits are all doors fails.
bool hasPositiveExit(const world::Room& room) {
    for (int d = world::NORTH; d <= world::DOWN; ++d) {
        if (room.exits[d] > 0) return true;
    }
    return false;
}

void checkFixedRooms(const world::WorldImage& w, Findings& f) {
    if (w.rooms[room::HUT_ENTRANCE].exits[world::WEST] != special_exit::HUT)
        f.error(roomSubject(room::HUT_ENTRANCE), "exit 7 (west) must be -9, the way into the hut");
    bool rowing = false;
    for (int d = world::NORTH; d <= world::DOWN; ++d)
        rowing = rowing || w.rooms[room::IN_BOAT_AT_SHORE].exits[d] == special_exit::ROW_OUT;
    if (!rowing)
        f.error(roomSubject(room::IN_BOAT_AT_SHORE), "no exit is -10: the oars could never row the boat off");
    for (int r : {room::ENTRANCE_HALL, room::LADYS_BEDROOM, room::CELLAR, room::WALLED_GARDEN, room::HUT}) {
        if (!hasPositiveExit(w.rooms[r]))
            f.error(roomSubject(r), "has no ordinary exit out (the special passage only leads in)");
    }
    // Compared with 0 alone, so a special code such as a door's is accepted as a way in. The
    // wizard's room below is held to more: there a special code counts as leading nowhere.
    if (w.rooms[room::FRONT_VERANDAH].exits[world::EAST] == 0)
        f.error(roomSubject(room::FRONT_VERANDAH), "exit 3 (east) is 0, but 'enter' here walks east");
    if (w.rooms[room::OUTSIDE_GARAGE].exits[world::SOUTH] == 0)
        f.error(roomSubject(room::OUTSIDE_GARAGE), "exit 5 (south) is 0, but 'enter' here walks south");
    const int wizardRoom = w.objects[world::obj::WIZARD].location;
    // The range test must come first, because a wizard inside something or out of play has a
    // location that is no room index.
    if (wizardRoom >= 1 && wizardRoom <= world::ROOM_COUNT && w.rooms[wizardRoom].exits[world::EAST] <= 0)
        f.error(roomSubject(wizardRoom),
                "the wizard (object 34) stands here, but exit 3 (east) leads nowhere; "
                "killing him moves the player east");
    const world::Room& tree = w.rooms[room::UP_THE_PINE_TREE];
    if (tree.exits[world::UP] != special_exit::TREE_TOP)
        f.warning(roomSubject(room::UP_THE_PINE_TREE), "exit 9 (up) is meant to be -8");
    if (w.rooms[room::PINE_TREE_FOOT].exits[world::UP] != room::UP_THE_PINE_TREE)
        f.warning(roomSubject(room::PINE_TREE_FOOT), "exit 9 (up) is meant to lead to room 40");
    if (tree.exits[world::DOWN] != room::PINE_TREE_FOOT)
        f.warning(roomSubject(room::UP_THE_PINE_TREE), "exit 10 (down) is meant to lead to room 18");
}

void checkStartRoom(const world::WorldImage& w, Findings& f) {
    const int start = w.objects[world::obj::PLAYER].location;
    if (start < 1 || start > world::ROOM_COUNT) {
        f.error(objectSubject(0), "its location " + std::to_string(start) + " is not a start room 1..55");
        // The checks below use start as a room index, so a value such as 56 must not reach them.
        return;
    }
    if (world::inBoatRooms(start))
        f.error(objectSubject(0), "the start room " + std::to_string(start) + " is a boat room");
    if (start == room::DEATH_ROOM)
        f.error(objectSubject(0), "the start room is room 36, the room of the dead");
    if (!isLit(w.rooms[start])) f.warning(objectSubject(0), "the start room is dark");
}

void checkLight(const world::WorldImage& w, Findings& f) {
    // The scroll is taken in room 9; the thief's haul is taken back in room 45.
    for (int r : {room::CELLAR, room::THIEVES_DEN}) {
        if (!isLit(w.rooms[r]))
            f.error(roomSubject(r), "is dark and has no light switch, but things must be taken here");
    }
    // Tests dark by itself, so a light switch does not excuse this room as it does the others.
    if (w.rooms[room::DEATH_ROOM].dark)
        f.warning(roomSubject(room::DEATH_ROOM), "is dark (the dead player arrives here)");
    for (int r :
         {room::HILL_SUMMIT, room::SHORE, room::NEAR_THE_ISLAND, room::IN_BOAT_AT_SHORE, room::OPEN_LAKE,
          room::BY_THE_REEDS, room::BY_THE_PYLONS, room::FISHING_SPOT, room::BY_THE_ROCKS}) {
        if (!isLit(w.rooms[r])) f.warning(roomSubject(r), "is dark and has no light switch");
    }
}

}  // namespace

void checkRooms(const world::WorldImage& w, Findings& f) {
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        checkExitValues(w, r, f);
        checkRoomName(w, r, f);
        checkSpecialExits(w, r, f);
        if (world::inBoatRooms(r))
            checkBoatRoomExits(w, r, f);
        else
            checkLandRoomExits(w, r, f);
    }
    checkFixedRooms(w, f);
    checkStartRoom(w, f);
    checkLight(w, f);
}

}  // namespace bm::worldc
