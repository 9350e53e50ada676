/*
 * Converts between the fixed 25,127-byte image and the WorldImage structs, and reads such an image
 * from disk. Reading goes from openDataFile through one fread to decodeWorld, which turns each
 * record into a struct field by field; encodeWorld is its exact inverse. Neither direction judges
 * the numbers it carries, so a caller must run findOutOfRange before using exits or locations as
 * indexes. Failures come back as text built by systemError or written out here.
 */
#include "world/records.hpp"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "world/ids.hpp"

namespace bm::world {

namespace {

// --- Little-endian fields of the records ------------------------------------

int16_t get16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// Each byte is widened to unsigned first: as a plain int, a top byte of 0x80 or more would be
// shifted into the sign bit.
int32_t get32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Going through unsigned makes negative values well defined: -2 becomes 0xFFFE and is stored as FE
// FF.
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

// The count comes from the array's type, so p must have N bytes left. For a name that includes the
// length byte: 256 bytes in a room, 22 in an object.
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
    // The base is 257 because directions start at 1: exits[1] lies at 259, just behind
    // hasLightSwitch, and exits[10] at 277, ending where textLine begins.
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
    // The 19 bytes from 41 to 59 give 152 bits, enough for object numbers 0 to 150.
    getBytes(o.fits, p + 41);
    o.capacity = get16(p + 60);
    return o;
}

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

// Rooms and text entries count from 1 in the file, objects from 0. Room 55 starts at 15,282 and
// ends at 15,565, where object 0 begins.
constexpr int roomOffset(int r) { return ROOM_RECORD_SIZE * (r - 1); }
constexpr int objectOffset(int i) { return OBJECTS_OFFSET + OBJECT_RECORD_SIZE * i; }
constexpr int entryOffset(int k) { return TEXT_INDEX_OFFSET + 4 * (k - 1); }

// The error numbers of a read that came up short without a system error, and
// of a number that would index outside the tables.
constexpr int SHORT_READ_ERROR = 100;

}  // namespace

// The fields cover each byte of the image, reserved ones included, so decoding and encoding again
// gives the same bytes. The unused slots rooms[0] and textLine[0] are not written.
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

std::optional<std::string> findOutOfRange(const WorldImage& world) {
    for (int r = 1; r <= ROOM_COUNT; ++r) {
        for (int d = NORTH; d <= DOWN; ++d) {
            const int exit = world.rooms[r].exits[d];
            // Only the upper side is tested: 0 and the negative special exit codes are not room
            // numbers and pass.
            if (exit > ROOM_COUNT)
                return "room " + std::to_string(r) + ", exit " + std::to_string(d) + " is " +
                       std::to_string(exit) + ", above room 55";
        }
    }
    for (int i = 0; i < OBJECT_COUNT; ++i) {
        const int location = world.objects[i].location;
        // A location of -15 means inside object 15, so -150 is the lowest that still names an
        // object.
        if (location < -(OBJECT_COUNT - 1))
            return "object " + std::to_string(i) + ", location is " + std::to_string(location) +
                   ", below object -150";
    }
    // The player must stand in a room; -3 passes the loop above but is refused here.
    const int start = world.objects[0].location;
    if (start < 1 || start > ROOM_COUNT)
        return "object 0, location is " + std::to_string(start) + ", not a room 1..55";
    return std::nullopt;
}

namespace {

// Why a file of that kind is no data file. A folder fails as reading it would.
std::string notAFile(mode_t mode) {
    if (S_ISDIR(mode)) return systemError(EISDIR);
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "a device, not a regular file";
}

}  // namespace

std::FILE* openDataFile(const std::string& path, std::string& error, off_t* size) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer before its kind could be looked
    // at. Regular files are not affected.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError(errno);
        return nullptr;
    }
    struct stat info;
    // The kind is asked of the open descriptor, not the path, so the answer holds for the very
    // file that will be read.
    const bool known = ::fstat(fd, &info) == 0;
    if (!known || !S_ISREG(info.st_mode)) {
        // errno must be read before close, which may overwrite it.
        error = known ? notAFile(info.st_mode) : systemError(errno);
        ::close(fd);
        return nullptr;
    }
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) {
        error = systemError(errno);
        ::close(fd);
    }
    if (size != nullptr) *size = info.st_size;
    return file;
}

std::optional<WorldImage> readImageFile(const std::string& path, std::string& error) {
    std::FILE* file = openDataFile(path, error);
    if (file == nullptr) return std::nullopt;
    ImageBytes bytes{};
    errno = 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    // Saved now because fclose may change errno. EIO stands in when the stream reports an error
    // without a number.
    const int readError = std::ferror(file) ? (errno != 0 ? errno : EIO) : 0;
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    // A failed read also leaves a short count, so it is tested first to give the real reason.
    if (readError != 0) {
        error = systemError(readError);
        return std::nullopt;
    }
    // Only too few bytes are an error; anything behind the first record is left unread.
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

std::string systemWords(int err) {
    // Created on the first call and kept for the life of the program, so later calls share it.
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return ::strerror_l(err, english);
}

std::string systemError(int err) { return systemWords(err) + " (error " + std::to_string(err) + ")"; }

}  // namespace bm::world
