// The world: 55 rooms, 151 objects and the text index, the exact records of
// gamefile.dat and savegame.dat, and the global game state.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bm::core {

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

// Directions, numbered as the movement verbs.
enum Direction : int { NORTH = 1, NORTHEAST, EAST, SOUTHEAST, SOUTH, SOUTHWEST, WEST, NORTHWEST, UP, DOWN };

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

// Opens a data file for reading without waiting: a FIFO or a device of that
// name then reads as empty or fails, instead of holding the game up for
// ever. nullptr (and errno) when it cannot be opened.
std::FILE* openDataFile(const std::string& path);
// The same as a file descriptor; -1 (and errno) when it cannot be opened.
int openDataDescriptor(const std::string& path);

// Reads the first record of a world or save file. On failure returns nullopt
// and sets `error` to a reason ("No such file or directory (error 2)").
std::optional<WorldImage> readImageFile(const std::string& path, std::string& error);

// --- Global game state -------------------------------------------------------

extern std::array<Room, ROOM_COUNT + 1> rooms;
extern std::array<GameObject, OBJECT_COUNT> objects;
extern TextIndex textIndex;

extern int16_t currentRoom;
extern int16_t safeCombination;
extern bool describeRoom;
extern bool commandOk;
extern int16_t matchTurns;
extern int16_t dogCalmTurns;
extern int16_t hutWarnings;
extern bool underAttack;
extern bool darknessReported;
extern bool stopGame;
extern bool restartRequested;
extern uint8_t startupTextAttr;

// The game directory (--dir): gamefile.dat, gametext.dat and savegame.dat.
void setGameDirectory(std::string_view dir);
std::string gameFile(std::string_view name);

// The name of a file in a directory, as the messages print it: "dir/name",
// with no second slash after a directory that ends in one, and the bare name
// for the empty directory.
std::string joinPath(std::string_view dir, std::string_view name);

// Room sets.
bool inBoatRooms(int room);
bool inRedescribedRooms(int room);
bool inSwimmingRooms(int room);

bool inBoatRoom();  // currentRoom is a boat room
// One of rooms 1..19, where the random drops, the wand's mischief and the frog send things.
int16_t randomNearRoom();
bool dogBlocks();  // prints the growl and returns true while the dog bars the way

// Directly in the player's hands; what lies in a carried container is not.
bool inHand(int object);
// A living creature; false for a number that is no object.
bool isAlive(int object);

// The world as a whole, for save and restore.
WorldImage currentWorld();
void setWorld(const WorldImage& world);  // rooms and objects; the text index is kept

// Opens gamefile.dat, copies its record into the tables, sets currentRoom and
// names gametext.dat as the text file. A file that cannot be used stops the
// run (status 2, one line naming the file and the reason).
void loadWorld();

// Stops the run because a data file cannot be used.
[[noreturn]] void dataFileFailure(std::string_view file, std::string_view reason);

// A system error number as the reasons give it: "No such file or directory (error 2)".
std::string systemError(int err);

// Objects and rooms the rules name by number.
namespace obj {
inline constexpr int PLAYER = 0, KNIFE = 1, WINE = 2, NET = 3, ORCHIDS = 4, BINOCULARS = 5, WAND = 6,
                     VIAL = 7, POTION = 8, STAFF = 9, CAPE = 10, BOAT = 11, ROD = 13, WORMS = 14, BOX = 15,
                     EGG = 16, CRYSTAL_BALL = 18, DOG_FOOD = 19, OARS = 20, PAINTING = 21, PANEL = 22,
                     FISH = 23, PELICAN = 24, DOG = 25, BRASS_KEY = 26, LOCK = 27, WOMAN = 28, SCROLL = 29,
                     EMPTY_BOTTLE = 30, TRUNK = 31, MIRROR = 32, EMPTY_POTION_BOTTLE = 33, WIZARD = 34,
                     MERMAID = 35, RING = 36, DIARY = 37, WRECKED_TRUNK = 38, SPELL_BUSTER = 39, BRANDY = 41,
                     TAHINI = 42, TREE = 43, CONE = 44, FLOWER = 45, MATCHBOX = 46, MATCH = 47, BOWL = 48,
                     MIXTURE = 49, HOARD = 50, DUNNY = 60, TRAPDOOR = 61, HEATER = 67, ENTRANCE_DOOR = 72,
                     FILTH = 74, BLOO_LOO = 78, GATE = 81, FISHERMAN = 89, OCTOPUS = 91, DOORBELL = 98,
                     COCKY = 99, FROG = 103, MAG = 116, SNAKE = 117, RAT = 118, SHARK = 120, WASP = 121,
                     RADIO = 142, POODLE = 140;
}

}  // namespace bm::core
