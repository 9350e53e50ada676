// A name for every number the game's rules fix: rooms, objects, text
// entries, verbs, particles, special exits, message-box kinds and screen
// attributes. The code names these numbers here and nowhere else.
#pragma once

#include <cstdint>

namespace bm::world {

// Directions, numbered as the movement verbs.
enum Direction : int { NORTH = 1, NORTHEAST, EAST, SOUTHEAST, SOUTH, SOUTHWEST, WEST, NORTHWEST, UP, DOWN };

// The verbs, named by their first word in the vocabulary where that word says
// what the verb is.
namespace verb {
inline constexpr int GO_NORTH = NORTH, GO_NORTHEAST = NORTHEAST, GO_EAST = EAST, GO_SOUTHEAST = SOUTHEAST,
                     GO_SOUTH = SOUTH, GO_SOUTHWEST = SOUTHWEST, GO_WEST = WEST, GO_NORTHWEST = NORTHWEST,
                     GO_UP = UP, GO_DOWN = DOWN;
inline constexpr int ENTER = 11, EXIT = 12, LOOK = 13, TAKE = 14, DROP = 15, EXAMINE = 16, INVENTORY = 17,
                     GO = 18, SWITCH_LIGHT_ON = 19, SWITCH_LIGHT_OFF = 20, FLUSH = 21, FISH = 22,
                     LOOK_THROUGH = 23, MOVE = 24, FEED = 25, PAT = 26, CHEAT = 27, CLOSE = 28, GIVE = 29,
                     WEAR = 30, TAKE_OFF = 31, OPEN = 32, YES = 33, NO = 34, WAIT = 35, TURN_DIAL = 36,
                     ROW = 37, KILL = 38, TALK = 39, HELLO = 40, DRINK = 41, POINT_WAND = 42, USE_STAFF = 43,
                     NIXVERSTEH = 44, THANK_YOU = 45, DIE = 46, RESTORE = 47, SAVE = 48, RING_DOORBELL = 49,
                     BREAK = 50, SEARCH_FOR = 51, STRIKE = 52, HEAT = 53, CUT = 54, POUR_TAHINI = 55,
                     CRUSH = 56, ADD = 57, RUB = 58, CHANT = 59, KISS = 60, EAT = 61, SMELL = 62, BURN = 63,
                     KNOCK = 64, GO_TO = 65, SWIM = 66, OK = 67, PUT = 68, WHOS_THERE = 69, SMILE = 70,
                     WHOSE_THERE = 71, EXTINGUISH = 72, HELP = 73, SING = 74, VOMIT = 75, SWEAR = 76,
                     SCHEISSE = 77, MERDE = 78, TURN = 79, WANK = 80, CLEAN = 81, WHY = 82, BURP = 83,
                     LISTEN = 84, BECAUSE = 85, SIT = 86, RESTART = 87, AGAIN = 88, LAUGH = 89, SLEEP = 90,
                     GOOD = 91, PRAY = 92, SHOUT = 93, STAB = 94, ASK = 95, FEEL = 96, TASTE = 97, ABOUT = 98,
                     QUIT = 99, FART = 100, OL = 101, TURN_ON_RADIO = 102;
inline constexpr int COUNT = 102;
}  // namespace verb

// Objects the rules name by number.
namespace obj {
inline constexpr int PLAYER = 0, KNIFE = 1, WINE = 2, NET = 3, ORCHIDS = 4, BINOCULARS = 5, WAND = 6,
                     VIAL = 7, POTION = 8, STAFF = 9, CAPE = 10, BOAT = 11, LICENCE = 12, ROD = 13,
                     WORMS = 14, BOX = 15, EGG = 16, CRYSTAL_BALL = 18, DOG_FOOD = 19, OARS = 20,
                     PAINTING = 21, PANEL = 22, FISH = 23, PELICAN = 24, DOG = 25, BRASS_KEY = 26, LOCK = 27,
                     WOMAN = 28, SCROLL = 29, EMPTY_BOTTLE = 30, TRUNK = 31, MIRROR = 32,
                     EMPTY_POTION_BOTTLE = 33, WIZARD = 34, MERMAID = 35, RING = 36, DIARY = 37,
                     WRECKED_TRUNK = 38, SPELL_BUSTER = 39, PANTRY = 40, BRANDY = 41, TAHINI = 42, TREE = 43,
                     CONE = 44, FLOWER = 45, MATCHBOX = 46, MATCH = 47, BOWL = 48, MIXTURE = 49, HOARD = 50,
                     LEMON = 53, UTE = 55, TRACTOR = 56, DUNNY = 60, TRAPDOOR = 61, BENCH = 65, HEATER = 67,
                     BARBIE = 69, SOCKS = 71, ENTRANCE_DOOR = 72, DIRTY_DISHES = 73, FILTH = 74,
                     BLOO_LOO = 78, GATE = 81, SIGN = 83, COMMON_SENSE = 85, POSTCARD = 88, FISHERMAN = 89,
                     ESKY = 90, OCTOPUS = 91, LAKE = 92, KANGAROOS = 93, WINDOW = 96, CURTAIN = 97,
                     DOORBELL = 98, COCKY = 99, CAGE = 100, FROG = 103, ROSES = 104, SIGNPOST = 112,
                     SCRAP_OF_PAPER = 113, NEWSPAPER = 114, MAG = 116, SNAKE = 117, RAT = 118, SHARK = 120,
                     WASP = 121, BERLEY = 122, AIR = 126, BETTING_SLIP = 132, TELESCOPE = 134, POODLE = 140,
                     BROCHURE = 141, RADIO = 142;
}  // namespace obj

// Rooms the rules name by number.
namespace room {
inline constexpr int FRONT_VERANDAH = 1, ENTRANCE_HALL = 2, LADYS_BEDROOM = 5, KITCHEN = 6, LOO = 8,
                     CELLAR = 9, HILL_SUMMIT = 10, BARBIE_LAWN = 12, WALLED_GARDEN = 13, PINE_TREE_FOOT = 18,
                     SHORE = 19, NEAR_THE_ISLAND = 21, TOWER_TOP = 22, WINDMILL_PADDOCK = 23,
                     IN_BOAT_AT_SHORE = 24, OPEN_LAKE = 25, BY_THE_REEDS = 26, BY_THE_PYLONS = 27,
                     FISHING_SPOT = 28, DEATH_ROOM = 36, BY_THE_ROCKS = 38, UP_THE_PINE_TREE = 40,
                     HUT_ENTRANCE = 41, HUT = 42, CROSSROADS = 43, OUTSIDE_GARAGE = 44, THIEVES_DEN = 45;
}  // namespace room

// Entries of the text index, printed as text blocks. NONE: no text.
namespace text {
inline constexpr int NONE = 0, CRYSTAL_BALL = 1, LICENCE = 2, DOG_FED = 3, PELICAN_TAKES_FISH = 4,
                     PANEL_OPENS = 5, WOMAN_TAKES_EGG = 6, DIAL_OPENS = 7, SCROLL_READ = 8,
                     MERMAID_TAKES_ORCHIDS = 9, TRUNK_BREAKS = 10, DIARY = 11, BUSTER_BURNS = 12,
                     HOARD_APPEARS = 13, RANDOM_DROP = 14, WAND_MISCHIEF = 15, DOG_PATTED = 16,
                     FISHERMAN_DRINKS = 17, PELICAN_TAKES_OCTOPUS = 18, POSTCARD = 19, COCKY_FLIES_OFF = 21,
                     OCTOPUS_KISS = 22, MERMAID_REFUSES = 23, DOG_ATTACKED = 24, WIZARD_ATTACKED = 25,
                     MERMAID_TO_FISHERMAN = 26, KINGS_SCOTCH = 27, GAME_PLAN = 28, CASTLE_PLAN = 29,
                     ABOUT = 30, SIGNPOST = 31, SCRAP_OF_PAPER = 32, NEWSPAPER = 33, MAG = 34,
                     SNAKE_FIGHTS = 35, SNAKE_WINS = 36, RAT_FIGHTS = 37, RAT_WINS = 38, SHARK_FIGHTS = 39,
                     SHARK_WINS = 40, WASP_FIGHTS = 41, WASP_WINS = 42, BUSHRANGER = 43, BETTING_SLIP = 44,
                     RIDDLE = 45, TELESCOPE = 46, POODLE_FED = 47, BROCHURE = 48;
}  // namespace text

// Particles.
namespace particle {
inline constexpr int IT = 1, TO = 2, ALL = 3, WITH = 4, AT = 5, ON = 6, UNDER = 7, IN = 8, THROUGH = 9,
                     BEHIND = 10, OUT = 11, FOR = 12, DOWN = 13, OFF = 14, UP = 15;
}

// The special exit codes of a room's exits.
namespace special_exit {
inline constexpr int RANDOM_DROP = -1, CANNOT_SWIM = -2, ENTRANCE_DOOR = -3, TRAPDOOR = -4, GATE = -5,
                     LADYS_BEDROOM = -6, SUGAR_GLIDER = -7, TREE_TOP = -8, HUT = -9, ROW_OUT = -10;
inline constexpr int LAST = ROW_OUT;
}  // namespace special_exit

// What a message box does once its 1.3 seconds are over.
namespace box {
inline constexpr int STAYS = 0, CLOSES = 1, PENDING = 2, WAITS_FOR_KEY = 3;
}

// Screen attributes (background colour x 16 + foreground colour), by their
// colours: several windows share one.
namespace attr {
inline constexpr uint8_t GREY_ON_BLACK = 0x07, YELLOW_ON_BLACK = 0x0E, WHITE_ON_BLACK = 0x0F,
                         CYAN_ON_BLUE = 0x1B, YELLOW_ON_BLUE = 0x1E, BLACK_ON_CYAN = 0x30,
                         WHITE_ON_RED = 0x4F, BLACK_ON_GREY = 0x70, RED_ON_GREY = 0x74;
}  // namespace attr

}  // namespace bm::world
