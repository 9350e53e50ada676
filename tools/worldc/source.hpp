// The readable world source: rooms, objects and the text index in YAML, each
// long text written where it belongs.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::worldc {

// The directions as the source, the dumps and the messages name them, by
// direction number 1..10.
inline constexpr std::array<const char*, world::DOWN + 1> DIRECTION_NAMES = {
    "", "north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest", "up", "down"};

// A place in the source, for messages: "data/rooms.yaml:12".
struct SourcePos {
    std::string file;
    int line = 0;  // 1-based; 0 when unknown
    std::string str() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

// Bad source: the message names the file and line.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A text block in code page 437, one string per line, none empty.
using Block = std::vector<std::string>;

// Where a record's line number comes from: a block of its own, a fixed line,
// or both (a block that must sit at that line, as dumps write it).
struct TextRef {
    std::optional<int32_t> line;
    std::optional<Block> text;
    SourcePos where;
};

struct WorldSource {
    world::WorldImage world;
    std::array<TextRef, world::ROOM_COUNT + 1> roomText;
    std::array<TextRef, world::OBJECT_COUNT> objectText;
    std::array<TextRef, world::TEXT_ENTRIES + 1> entryText;
    std::vector<TextRef> looseText;        // blocks at fixed lines no record points at
    std::optional<int32_t> textLineCount;  // the text file's length in lines, when fixed
    std::array<SourcePos, world::ROOM_COUNT + 1> roomPos;
    std::array<SourcePos, world::OBJECT_COUNT> objectPos;
};

// Reads a .yaml file or every *.yaml of a directory, in name order.
WorldSource readSource(const std::filesystem::path& src);

// The text as typed in the source (UTF-8) to code page 437 lines: trailing
// empty lines dropped, an empty line inside the block made one space.
Block blockFromText(const std::string& utf8, const SourcePos& where);

}  // namespace bm::worldc
