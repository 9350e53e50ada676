// Writing the save file safely: the record goes to savegame.dat.tmp beside
// the old save and replaces it only when all of it is written and flushed, so
// a failed save never damages the last good one.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "world/records.hpp"

namespace bm::world {

// The file operations a save uses; tests put in one that fails on purpose.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    virtual bool create(const std::string& path) = 0;  // open for writing, emptied
    virtual bool write(std::span<const uint8_t> bytes) = 0;
    virtual bool flush() = 0;  // all of it on the disk
    virtual bool close() = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

// The real file system, unless a test installed its own (nullptr: the real one again).
void setSaveFiles(SaveFiles* files);
SaveFiles& saveFiles();

// Writes the image to `path` through a temporary file; false when any step
// failed, and then `path` is as it was.
bool writeSaveFile(const std::string& path, const ImageBytes& image);

}  // namespace bm::world
