// The world: 55 rooms, 151 objects and the text index, the exact records of
// gamefile.dat and savegame.dat, and their codec.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bm::world {

inline constexpr int ROOM_COUNT = 55;
inline constexpr int OBJECT_COUNT = 151;  // objects 0..150; 0 stands for the player
inline constexpr int TEXT_ENTRIES = 50;

inline constexpr int ROOM_RECORD_SIZE = 283;
inline constexpr int OBJECT_RECORD_SIZE = 62;
inline constexpr int TEXT_INDEX_SIZE = 200;
inline constexpr int OBJECTS_OFFSET = ROOM_COUNT * ROOM_RECORD_SIZE;                          // 15,565
inline constexpr int TEXT_INDEX_OFFSET = OBJECTS_OFFSET + OBJECT_COUNT * OBJECT_RECORD_SIZE;  // 24,927
inline constexpr int WORLD_IMAGE_SIZE = TEXT_INDEX_OFFSET + TEXT_INDEX_SIZE;                  // 25,127

// Location codes.
inline constexpr int16_t LOC_CARRIED = 0;
inline constexpr int16_t LOC_GONE = 56;
inline constexpr int16_t LOC_EVERYWHERE = 57;

// What the player can hold in hand: this many things of this total weight at
// the most; a weight or size of UNLIFTABLE cannot be taken at all.
inline constexpr int MAX_CARRIED = 12, MAX_LOAD = 52, UNLIFTABLE = 999;

// A length-prefixed string of at most N characters. The bytes behind the last
// character are kept as they were read, so a record round-trips byte for byte.
template <std::size_t N>
struct PString {
    std::array<uint8_t, N + 1> bytes{};

    std::size_t size() const { return bytes[0] > N ? N : bytes[0]; }
    bool empty() const { return size() == 0; }
    std::string_view view() const { return {reinterpret_cast<const char*>(bytes.data() + 1), size()}; }
    std::string str() const { return std::string(view()); }
    void assign(std::string_view s) {
        const std::size_t n = s.size() > N ? N : s.size();
        bytes[0] = static_cast<uint8_t>(n);
        for (std::size_t i = 0; i < n; ++i)
            bytes[i + 1] = static_cast<uint8_t>(s[i]);
    }
};

// Bools are kept as the bytes of the file (0 false, anything else true).
struct Room {
    PString<255> name;
    uint8_t visited = 0;
    uint8_t dark = 0;
    uint8_t hasLightSwitch = 0;
    std::array<int16_t, 11> exits{};  // exits[1..10]; [0] unused
    int32_t textLine = 0;
};

struct GameObject {
    PString<21> name;
    int16_t location = 0;
    int16_t size = 0;
    int16_t weight = 0;
    int32_t descriptionLine = 0;
    std::array<uint8_t, 2> reserved1{};  // offset 32, carried through
    uint8_t hasLid = 0;
    uint8_t open = 0;
    uint8_t listed = 0;
    uint8_t alive = 0;
    std::array<uint8_t, 2> reserved2{};  // offset 38, carried through
    uint8_t worn = 0;
    std::array<uint8_t, 19> fits{};  // bit n mod 8 of byte n div 8
    int16_t capacity = 0;

    bool fitsHas(int n) const { return n >= 0 && n < 152 && (fits[n / 8] >> (n % 8) & 1) != 0; }
    void setFits(int n) { fits[n / 8] = static_cast<uint8_t>(fits[n / 8] | 1 << (n % 8)); }
    bool isContainer() const { return fits != decltype(fits){}; }
};

struct TextIndex {
    std::array<int32_t, TEXT_ENTRIES + 1> textLine{};  // textLine[1..50]; [0] unused
};

struct WorldImage {
    std::array<Room, ROOM_COUNT + 1> rooms{};  // rooms[1..55]; [0] unused
    std::array<GameObject, OBJECT_COUNT> objects{};
    TextIndex textIndex;
};

using ImageBytes = std::array<uint8_t, WORLD_IMAGE_SIZE>;

// The codec of the file layout.
ImageBytes encodeWorld(const WorldImage& world);
WorldImage decodeWorld(std::span<const uint8_t, WORLD_IMAGE_SIZE> bytes);

// The numbers that would index outside the tables: an exit above 55, a
// location below -150, object 0's location outside 1..55. Returns a
// description such as "room 12, exit 3 is 60" for the first one found.
std::optional<std::string> findOutOfRange(const WorldImage& world);
// The error number that the messages give such a number.
inline constexpr int RANGE_ERROR = 201;

// Opens a data file for reading. Only a regular file is a data file: a FIFO
// or a device would hold the game up or never end, so any other kind is
// refused without waiting for it. nullptr, with `error` set to the reason
// ("Is a directory (error 21)"), when it cannot be used. `size`, when given,
// is set to the file's size as it was opened.
std::FILE* openDataFile(const std::string& path, std::string& error, off_t* size = nullptr);

// Reads the first record of a world or save file. On failure returns nullopt
// and sets `error` to a reason ("No such file or directory (error 2)").
std::optional<WorldImage> readImageFile(const std::string& path, std::string& error);

// A system error number as the reasons give it: "No such file or directory (error 2)".
std::string systemError(int err);
// The system's words for an error number, in English as all of the game's
// texts, whatever the player's locale: "No such file or directory".
std::string systemWords(int err);

}  // namespace bm::world
