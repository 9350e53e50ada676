/*
 * Answers whether a room belongs to one of three fixed sets, each a bit mask built at compile
 * time.
 */
#include "world/room_sets.hpp"

#include <cstdint>
#include <initializer_list>

#include "world/records.hpp"

namespace bm::world {

namespace {

// A set of rooms, one bit for each room number.
using RoomSet = uint64_t;
// A room's number is its bit, so the highest must fit in 64 bits.
static_assert(ROOM_COUNT < 64);

constexpr RoomSet roomSet(std::initializer_list<int> rooms) {
    RoomSet set = 0;
    for (int room : rooms)
        set |= RoomSet{1} << room;
    return set;
}

constexpr RoomSet BOAT_ROOMS = roomSet({21, 24, 25, 26, 27, 28, 38});
constexpr RoomSet REDESCRIBED_ROOMS = roomSet({30, 31, 32, 33, 34, 35});
constexpr RoomSet SWIMMING_ROOMS = roomSet({18, 19, 21, 25, 26, 27, 28, 38});

// The range test comes first because shifting by a negative count or by 64 and more is undefined;
// such rooms simply belong to no set.
bool inSet(RoomSet set, int room) { return room >= 0 && room <= ROOM_COUNT && (set >> room & 1) != 0; }

}  // namespace

bool inBoatRooms(int room) { return inSet(BOAT_ROOMS, room); }
bool inRedescribedRooms(int room) { return inSet(REDESCRIBED_ROOMS, room); }
bool inSwimmingRooms(int room) { return inSet(SWIMMING_ROOMS, room); }

}  // namespace bm::world
