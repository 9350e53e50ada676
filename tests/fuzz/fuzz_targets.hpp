// The fuzz targets. Each takes one input, plays it, and aborts when the game
// breaks a promise it makes about such input; anything a sanitizer or an
// uncaught exception reports is a fault too. The libFuzzer programs and the
// replay test call the same functions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bm::fuzz {

// Whole turns. Byte 0: bit 0 keys instead of lines, bits 1-3 the world (0 the
// game's own, n fixture n), bit 4 the keys all typed ahead (a beep throws
// them away) rather than one at a time, bits 5-7 the seed. The rest: keys as
// the keyboard delivers them, or lines (key names such as {F5} included).
int fuzzTurns(const uint8_t* data, std::size_t size);

// Byte 0 even: the rest is gamefile.dat; odd: the rest is gametext.dat. The
// other file is the game's own; a world that loads is then played, and the
// blocks of a text file are compared with the file read the plain way. With bit 1
// of byte 0 set a world record is also dumped by worldc, and the dump must
// build back to it.
int fuzzWorldFiles(const uint8_t* data, std::size_t size);

// The input is savegame.dat, restored in a running game; what lies behind
// the first record is played as command lines afterwards.
int fuzzRestore(const uint8_t* data, std::size_t size);

// Byte 0 bit 0: stdin is echoed (not a terminal). The rest is stdin of a
// plain-mode run.
int fuzzPlainInput(const uint8_t* data, std::size_t size);

// Byte 0 even: the rest builds a YAML node tree that worldc reads as world
// source. Odd: the rest is edits of the game's own world source (a field of a
// record set, replaced by a tree or removed), which worldc then reads.
int fuzzWorldSource(const uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;
    int (*run)(const uint8_t*, std::size_t);
};

inline constexpr std::array<Target, 5> targets{{
    {"turns", fuzzTurns},
    {"world_files", fuzzWorldFiles},
    {"restore", fuzzRestore},
    {"plain_input", fuzzPlainInput},
    {"world_source", fuzzWorldSource},
}};

}  // namespace bm::fuzz
