// A name for every number the game's rules fix: rooms, objects, text
// entries, verbs, particles, special exits.
#pragma once

namespace bm::world {

// Directions, numbered as the movement verbs.
enum Direction : int { NORTH = 1, NORTHEAST, EAST, SOUTHEAST, SOUTH, SOUTHWEST, WEST, NORTHWEST, UP, DOWN };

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

// Particles.
namespace particle {
inline constexpr int IT = 1, TO = 2, ALL = 3, WITH = 4, AT = 5, ON = 6, UNDER = 7, IN = 8, THROUGH = 9,
                     BEHIND = 10, OUT = 11, FOR = 12, DOWN = 13, OFF = 14, UP = 15;
}

}  // namespace bm::world
