/*
 * Makes the save files for the restore tests by patching copies of one good image. Small helpers
 * turn a room or object number into a byte offset, put writes a number there, and changed returns
 * the patched copy, so cases never affect each other. The two lists meet at the limits, with a
 * value accepted in one and its neighbour refused in the other. The field offsets are written out
 * by hand and must follow the record layout of the save.
 */
#include "tests/robustness/damaged_saves.hpp"

#include <cstdint>
#include <functional>

#include "world/ids.hpp"

namespace bm::robustness {

namespace {

using world::OBJECT_COUNT;
using world::ROOM_COUNT;

// Rooms count from 1 and objects from 0, so room 1 starts at byte 0 and object 0 exactly at
// OBJECTS_OFFSET.
constexpr int roomOffset(int room) { return world::ROOM_RECORD_SIZE * (room - 1); }
constexpr int exitOffset(int room, int d) { return roomOffset(room) + 257 + 2 * d; }
constexpr int objectOffset(int i) { return world::OBJECTS_OFFSET + world::OBJECT_RECORD_SIZE * i; }
constexpr int locationOffset(int i) { return objectOffset(i) + 22; }

// Little-endian, as every number of the file.
void put(std::string& s, int offset, int64_t value, int bytes) {
    // The value is made unsigned before shifting, so a negative number yields its two's complement
    // bytes: -151 in two bytes becomes 0x69, 0xFF.
    for (int k = 0; k < bytes; ++k)
        s[static_cast<std::size_t>(offset + k)] = static_cast<char>(static_cast<uint64_t>(value) >> (8 * k));
}

std::string changed(const world::ImageBytes& good, const std::function<void(std::string&)>& change) {
    std::string s(good.begin(), good.end());
    change(s);
    return s;
}

// The same change to every room, or to every object but the player.
std::string everyRoom(const world::ImageBytes& good, const std::function<void(std::string&, int)>& change) {
    return changed(good, [&](std::string& s) {
        for (int r = 1; r <= ROOM_COUNT; ++r)
            change(s, roomOffset(r));
    });
}

std::string everyObject(const world::ImageBytes& good, const std::function<void(std::string&, int)>& change) {
    return changed(good, [&](std::string& s) {
        // Starts at 1 because object 0 is held to stricter limits: the locations -1 and INT16_MAX
        // are accepted for the others but refused for the player.
        for (int i = 1; i < OBJECT_COUNT; ++i)
            change(s, objectOffset(i));
    });
}

std::string is(const char* field, int64_t value) {
    return std::string(field) + " is " + std::to_string(value);
}

}  // namespace

std::vector<SaveCase> damagedSaves(const world::ImageBytes& good) {
    std::vector<SaveCase> cases;
    const std::string whole(good.begin(), good.end());
    // Runs from an empty file to one that lacks just its last byte.
    for (int length : {0, 1, world::OBJECTS_OFFSET, world::TEXT_INDEX_OFFSET, world::WORLD_IMAGE_SIZE - 1})
        cases.push_back({"cut to " + std::to_string(length) + " bytes", whole.substr(0, length)});
    for (int r = 1; r <= ROOM_COUNT; ++r) {
        for (int d = world::NORTH; d <= world::DOWN; ++d) {
            // One exit is changed per case, so a check that skips a single room or direction is
            // caught. The value 56 is refused, while 55 is among the accepted exits below.
            for (int exit : {56, INT16_MAX}) {
                // The lambda may capture the loop variables by reference because changed calls it
                // at once and does not keep it.
                cases.push_back({"room " + std::to_string(r) + ", direction " + std::to_string(d) + ": " +
                                     is("exit", exit),
                                 changed(good, [&](std::string& s) { put(s, exitOffset(r, d), exit, 2); })});
            }
        }
    }
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        // The neighbour -150 is accepted in the other list, which fixes the lower limit from both
        // sides.
        for (int location : {-151, INT16_MIN}) {
            cases.push_back({"object " + std::to_string(i) + ": " + is("location", location),
                             changed(good, [&](std::string& s) { put(s, locationOffset(i), location, 2); })});
        }
    }
    for (int room : {0, 56, 57, -1, INT16_MAX}) {
        cases.push_back({"the player's " + is("room", room),
                         changed(good, [&](std::string& s) { put(s, locationOffset(0), room, 2); })});
    }
    return cases;
}

std::vector<SaveCase> oddButLegalSaves(const world::ImageBytes& good) {
    std::vector<SaveCase> cases;
    for (int exit : {55, -11, INT16_MIN}) {
        // The lambda receives the start of the room's record, not its number, so the exit offset
        // is added here without exitOffset.
        cases.push_back({"every " + is("exit", exit), everyRoom(good, [&](std::string& s, int room) {
                             for (int d = world::NORTH; d <= world::DOWN; ++d)
                                 put(s, room + 257 + 2 * d, exit, 2);
                         })});
    }
    for (int location : {58, INT16_MAX, -150, -1}) {
        cases.push_back({"every " + is("location", location),
                         everyObject(good, [&](std::string& s, int o) { put(s, o + 22, location, 2); })});
    }
    for (int room : {1, 55}) {
        cases.push_back({"the player's " + is("room", room),
                         changed(good, [&](std::string& s) { put(s, locationOffset(0), room, 2); })});
    }
    for (int64_t line : {int64_t{INT32_MAX}, int64_t{INT32_MIN}, int64_t{100000}}) {
        cases.push_back({"every " + is("text line", line), changed(good, [&](std::string& s) {
                             for (int r = 1; r <= ROOM_COUNT; ++r)
                                 put(s, roomOffset(r) + 279, line, 4);
                             // Unlike everyObject, this loop includes object 0, since the player's
                             // text line may be odd too.
                             for (int i = 0; i < OBJECT_COUNT; ++i)
                                 put(s, objectOffset(i) + 28, line, 4);
                         })});
    }
    cases.push_back({"every flag byte 255", changed(good, [](std::string& s) {
                         for (int r = 1; r <= ROOM_COUNT; ++r)
                             put(s, roomOffset(r) + 256, 0xFFFFFF, 3);
                         for (int i = 0; i < OBJECT_COUNT; ++i) {
                             // Sets bytes 34 to 37 and then byte 40; bytes 38 and 39 between them
                             // keep their good values.
                             put(s, objectOffset(i) + 34, 0xFFFFFFFF, 4);
                             put(s, objectOffset(i) + 40, 0xFF, 1);
                         }
                     })});
    cases.push_back({"every name at full length, every byte 255", changed(good, [](std::string& s) {
                         for (int r = 1; r <= ROOM_COUNT; ++r)
                             s.replace(static_cast<std::size_t>(roomOffset(r)), 256, 256, '\xFF');
                         // Exactly the 22 bytes in front of the location are filled, so the
                         // location stays good. Replacing as many bytes as are removed keeps all
                         // later offsets valid.
                         for (int i = 0; i < OBJECT_COUNT; ++i)
                             s.replace(static_cast<std::size_t>(objectOffset(i)), 22, 22, '\xFF');
                     })});
    cases.push_back(
        {"everything fits everything, sizes at the limits", everyObject(good, [](std::string& s, int o) {
             put(s, o + 24, INT16_MIN, 2);
             put(s, o + 26, INT16_MAX, 2);
             // Fills bytes 41 to 59, ending right before the number written at 60.
             s.replace(static_cast<std::size_t>(o + 41), 19, 19, '\xFF');
             put(s, o + 60, INT16_MIN, 2);
         })});
    cases.push_back({"a longer file", std::string(good.begin(), good.end()) + std::string(1000, '\x80')});
    return cases;
}

}  // namespace bm::robustness
