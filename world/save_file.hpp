// Writing the save file safely: the record goes to a file of its own beside
// the old save and replaces it only when all of it is written and flushed, so
// a failed save never damages the last good one, and two games saving into
// one folder never write into each other's file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "world/records.hpp"

namespace bm::world {

// The file operations a save uses; tests put in one that fails on purpose.
// Each returns 0 or the system error number of its failure.
class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Creates a new file whose name is `path` with its trailing XXXXXX made
    // unique, and opens it for writing; `path` becomes the name made.
    virtual int create(std::string& path) = 0;
    virtual int write(std::span<const uint8_t> bytes) = 0;
    virtual int flush() = 0;  // all of it on the disk
    virtual int close() = 0;
    virtual int rename(const std::string& from, const std::string& to) = 0;
    virtual int syncFolder(const std::string& folder) = 0;  // the rename on the disk
    virtual void remove(const std::string& path) = 0;
};

// The real file system, unless a test installed its own (nullptr: the real one again).
void setSaveFiles(SaveFiles* files);
SaveFiles& saveFiles();

// Writes the image to `path` through a temporary file of its own, then lets
// the back end keep it (platform::Backend::savedFileStored). Returns 0 when
// the save is stored, otherwise the system error number of the step that
// failed; `path` is then as it was, or already the whole new save when only
// a step after the rename failed.
int writeSaveFile(const std::string& path, const ImageBytes& image);

}  // namespace bm::world
