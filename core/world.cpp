/*
 * Holds the global game state and converts the tables to and from the fixed 25,127-byte record of
 * a world file. loadWorld reads the record, decodes it, refuses numbers that would index outside
 * the tables, and only then copies it into the globals; a failure on the way ends the run with a
 * message. currentWorld and setWorld move the tables as one value, and encodeWorld is the
 * counterpart of decodeWorld. The small queries at the end answer questions about rooms, objects
 * and the dog from the same globals.
 */
#include "core/world.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/text_blocks.hpp"
#include "platform/platform.hpp"
#include "ui/windows.hpp"

namespace bm::core {

std::array<Room, ROOM_COUNT + 1> rooms;
std::array<GameObject, OBJECT_COUNT> objects;
TextIndex textIndex;

int16_t currentRoom = 1;
int16_t safeCombination = 0;
bool describeRoom = false;
bool commandOk = false;
int16_t matchTurns = 0;
int16_t dogCalmTurns = 0;
int16_t hutWarnings = 0;
bool underAttack = false;
bool darknessReported = false;
bool stopGame = false;
bool restartRequested = false;
uint8_t startupTextAttr = 0x07;

namespace {

std::string gameDirectory;

// --- Little-endian fields of the records ------------------------------------

int16_t get16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// Each byte is widened to unsigned first, so that a high top byte is not shifted into the sign of
// an int. The bytes 2C 01 00 00 give 300, and four bytes FF give -1.
int32_t get32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Going through the unsigned type keeps the bit pattern of negative numbers: -2 becomes 0xFFFE and
// is stored as FE FF, which get16 turns back into -2.
void put16(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
}

void put32(uint8_t* p, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

// The length comes from the array's type: 256 bytes for a room name, 22 for an object name, length
// byte included. The caller must have that many bytes left behind `p`.
template <std::size_t N>
void getBytes(std::array<uint8_t, N>& out, const uint8_t* p) {
    std::memcpy(out.data(), p, N);
}

template <std::size_t N>
void putBytes(uint8_t* p, const std::array<uint8_t, N>& in) {
    std::memcpy(p, in.data(), N);
}

// Room record: name 0, visited 256, dark 257, hasLightSwitch 258,
// exits[d] at 257 + 2d, textLine 279.
Room decodeRoom(const uint8_t* p) {
    Room r;
    getBytes(r.name.bytes, p);
    r.visited = p[256];
    r.dark = p[257];
    r.hasLightSwitch = p[258];
    // Directions count from 1, so the exits fill offsets 259 to 278, right between hasLightSwitch
    // and textLine. A loop from 0 would read `dark` and hasLightSwitch as an exit.
    for (int d = NORTH; d <= DOWN; ++d)
        r.exits[d] = get16(p + 257 + 2 * d);
    r.textLine = get32(p + 279);
    return r;
}

void encodeRoom(uint8_t* p, const Room& r) {
    putBytes(p, r.name.bytes);
    p[256] = r.visited;
    p[257] = r.dark;
    p[258] = r.hasLightSwitch;
    for (int d = NORTH; d <= DOWN; ++d)
        put16(p + 257 + 2 * d, r.exits[d]);
    put32(p + 279, r.textLine);
}

// Object record: name 0, location 22, size 24, weight 26, descriptionLine 28,
// reserved 32, hasLid 34, open 35, listed 36, alive 37, reserved 38, worn 40,
// fits 41, capacity 60.
GameObject decodeObject(const uint8_t* p) {
    GameObject o;
    getBytes(o.name.bytes, p);
    o.location = get16(p + 22);
    o.size = get16(p + 24);
    o.weight = get16(p + 26);
    o.descriptionLine = get32(p + 28);
    getBytes(o.reserved1, p + 32);
    o.hasLid = p[34];
    o.open = p[35];
    o.listed = p[36];
    o.alive = p[37];
    getBytes(o.reserved2, p + 38);
    o.worn = p[40];
    getBytes(o.fits, p + 41);
    o.capacity = get16(p + 60);
    return o;
}

// The fields cover all 62 bytes without a gap, and the reserved bytes are written back as read, so
// decoding and encoding an object changes nothing. An offset changed here must change in
// decodeObject too.
void encodeObject(uint8_t* p, const GameObject& o) {
    putBytes(p, o.name.bytes);
    put16(p + 22, o.location);
    put16(p + 24, o.size);
    put16(p + 26, o.weight);
    put32(p + 28, o.descriptionLine);
    putBytes(p + 32, o.reserved1);
    p[34] = o.hasLid;
    p[35] = o.open;
    p[36] = o.listed;
    p[37] = o.alive;
    putBytes(p + 38, o.reserved2);
    p[40] = o.worn;
    putBytes(p + 41, o.fits);
    put16(p + 60, o.capacity);
}

// Rooms count from 1: room 1 is at 0 and room 55 at 15,282, ending where the objects begin.
constexpr int roomOffset(int r) { return ROOM_RECORD_SIZE * (r - 1); }
constexpr int objectOffset(int i) { return OBJECTS_OFFSET + OBJECT_RECORD_SIZE * i; }
// Entries count from 1 as well: entry 1 is at 24,927 and entry 50 at 25,123, so its four bytes end
// the record.
constexpr int entryOffset(int k) { return TEXT_INDEX_OFFSET + 4 * (k - 1); }

// The error numbers of a read that came up short without a system error, and
// of a number that would index outside the tables.
constexpr int SHORT_READ_ERROR = 100, RANGE_ERROR = 201;

// A set of rooms, one bit for each room number.
using RoomSet = uint64_t;
// The highest room number must still have a bit in the 64-bit set.
static_assert(ROOM_COUNT < 64);

// The shifted one has the 64-bit type, since a plain int has no bits for rooms 32 and up.
constexpr RoomSet roomSet(std::initializer_list<int> rooms) {
    RoomSet set = 0;
    for (int room : rooms)
        set |= RoomSet{1} << room;
    return set;
}

constexpr RoomSet BOAT_ROOMS = roomSet({21, 24, 25, 26, 27, 28, 38});
constexpr RoomSet REDESCRIBED_ROOMS = roomSet({30, 31, 32, 33, 34, 35});
constexpr RoomSet SWIMMING_ROOMS = roomSet({18, 19, 21, 25, 26, 27, 28, 38});

// The range test comes first because shifting by a negative count or by 64 and more is undefined.
// Location codes such as 56 and 57 therefore give false.
bool inSet(RoomSet set, int room) { return room >= 0 && room <= ROOM_COUNT && (set >> room & 1) != 0; }

}  // namespace

ImageBytes encodeWorld(const WorldImage& world) {
    ImageBytes bytes{};
    for (int r = 1; r <= ROOM_COUNT; ++r)
        encodeRoom(bytes.data() + roomOffset(r), world.rooms[r]);
    for (int i = 0; i < OBJECT_COUNT; ++i)
        encodeObject(bytes.data() + objectOffset(i), world.objects[i]);
    for (int k = 1; k <= TEXT_ENTRIES; ++k)
        put32(bytes.data() + entryOffset(k), world.textIndex.textLine[k]);
    return bytes;
}

WorldImage decodeWorld(std::span<const uint8_t, WORLD_IMAGE_SIZE> bytes) {
    WorldImage world;
    for (int r = 1; r <= ROOM_COUNT; ++r)
        world.rooms[r] = decodeRoom(bytes.data() + roomOffset(r));
    for (int i = 0; i < OBJECT_COUNT; ++i)
        world.objects[i] = decodeObject(bytes.data() + objectOffset(i));
    for (int k = 1; k <= TEXT_ENTRIES; ++k)
        world.textIndex.textLine[k] = get32(bytes.data() + entryOffset(k));
    return world;
}

// Reports the first bad number only, checking exits, then object locations, then the player's
// start. Exits of zero or below pass, as only those above 55 are refused here.
std::optional<std::string> findOutOfRange(const WorldImage& world) {
    for (int r = 1; r <= ROOM_COUNT; ++r) {
        for (int d = NORTH; d <= DOWN; ++d) {
            const int exit = world.rooms[r].exits[d];
            if (exit > ROOM_COUNT)
                return "room " + std::to_string(r) + ", exit " + std::to_string(d) + " is " +
                       std::to_string(exit) + ", above room 55";
        }
    }
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        const int location = world.objects[i].location;
        if (location < -(OBJECT_COUNT - 1))
            return "object " + std::to_string(i) + ", location is " + std::to_string(location) +
                   ", below object -150";
    }
    // This room becomes currentRoom, which indexes `rooms`, so the codes 0 and 56, fine for other
    // objects, are refused for the player.
    const int start = world.objects[0].location;
    if (start < 1 || start > ROOM_COUNT)
        return "object 0, location is " + std::to_string(start) + ", not a room 1..55";
    return std::nullopt;
}

int openDataDescriptor(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK); }

std::FILE* openDataFile(const std::string& path) {
    const int fd = openDataDescriptor(path);
    if (fd < 0) return nullptr;
    std::FILE* file = ::fdopen(fd, "rb");
    // Without a stream nothing else would close the descriptor; once fdopen succeeds, fclose does
    // it.
    if (file == nullptr) ::close(fd);
    return file;
}

std::optional<WorldImage> readImageFile(const std::string& path, std::string& error) {
    errno = 0;
    std::FILE* file = openDataFile(path);
    if (file == nullptr) {
        error = systemError(errno);
        return std::nullopt;
    }
    ImageBytes bytes{};
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    // The error number is saved before fclose can change errno. EIO stands in when the stream
    // reports an error but errno is still zero.
    const int readError = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (readError != 0) {
        error = systemError(readError);
        return std::nullopt;
    }
    // A short file is no system error, so it gets its own number, 100. Bytes beyond the first
    // record are not looked at, so a longer file is accepted.
    if (got < bytes.size()) {
        error = "shorter than one " + std::to_string(WORLD_IMAGE_SIZE) + "-byte world record (error " +
                std::to_string(SHORT_READ_ERROR) + ")";
        return std::nullopt;
    }
    if (!closed) {
        error = systemError(errno != 0 ? errno : EIO);
        return std::nullopt;
    }
    return decodeWorld(bytes);
}

void setGameDirectory(std::string_view dir) { gameDirectory = dir; }

std::string gameFile(std::string_view name) { return joinPath(gameDirectory, name); }

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

bool inBoatRooms(int room) { return inSet(BOAT_ROOMS, room); }
bool inRedescribedRooms(int room) { return inSet(REDESCRIBED_ROOMS, room); }
bool inSwimmingRooms(int room) { return inSet(SWIMMING_ROOMS, room); }

bool inBoatRoom() { return inBoatRooms(currentRoom); }

// The roll gives 0..18, and adding one makes it a room number 1..19.
int16_t randomNearRoom() { return static_cast<int16_t>(platform::random(19) + 1); }

bool inHand(int object) { return objects[object].location == LOC_CARRIED; }

bool isAlive(int object) { return object >= 0 && object < OBJECT_COUNT && objects[object].alive != 0; }

// The dog bars the way only in the player's room and while no calm turns are left. Each call that
// returns true prints the growl, so ask once per attempted action.
bool dogBlocks() {
    if (dogCalmTurns > 0 || objects[obj::DOG].location != currentRoom) return false;
    ui::writeLine("The dog's angry growl changes your mind for you !");
    return true;
}

// The copy holds no currentRoom and no timers; the player's room is in it only as the location of
// object 0.
WorldImage currentWorld() {
    WorldImage world;
    world.rooms = rooms;
    world.objects = objects;
    world.textIndex = textIndex;
    return world;
}

void setWorld(const WorldImage& world) {
    rooms = world.rooms;
    objects = world.objects;
}

void loadWorld() {
    const std::string file = gameFile("gamefile.dat");
    std::string error;
    const std::optional<WorldImage> world = readImageFile(file, error);
    if (!world) dataFileFailure(file, error);
    // dataFileFailure does not return, so from here on `world` holds a value, and nothing reaches
    // the globals before this check has passed.
    if (const auto bad = findOutOfRange(*world))
        dataFileFailure(file, *bad + " (error " + std::to_string(RANGE_ERROR) + ")");
    setWorld(*world);
    currentRoom = objects[obj::PLAYER].location;
    // Copied separately because setWorld leaves the text index alone.
    textIndex = world->textIndex;
    openTextFile(gameFile("gametext.dat"));
}

std::string systemError(int err) {
    return std::string(std::strerror(err)) + " (error " + std::to_string(err) + ")";
}

void dataFileFailure(std::string_view file, std::string_view reason) {
    std::string message(file);
    message += ": ";
    message += reason;
    platform::endRun(2, message);
}

}  // namespace bm::core
