// Turning the source into the two data files.
#pragma once

#include <filesystem>
#include <string>

#include "tools/worldc/source.hpp"
#include "world/records.hpp"

namespace bm::worldc {

struct BuiltWorld {
    world::WorldImage world;  // with every line number filled in
    std::string text;         // the bytes of gametext.dat
};

// Places every block (those with a fixed line first, then the others in the
// order rooms, objects, text entries) and fills in the line numbers.
BuiltWorld buildWorld(const WorldSource& source);

// Writes gamefile.dat and gametext.dat into `outDir`; throws on failure.
void writeDataFiles(const BuiltWorld& built, const std::filesystem::path& outDir);

}  // namespace bm::worldc
