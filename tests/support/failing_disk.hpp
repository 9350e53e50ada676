// The save's disk with one step made to fail, and the files a save leaves.
#pragma once

#include <cerrno>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "world/save_file.hpp"

namespace bm::testing {

// The real disk, but the chosen step of every save fails with `err`: a write
// after putting only half of its bytes on the disk (as a full disk does);
// the creation and the rename before doing anything; a flush, a close and
// the folder's flush after doing their work (the last one when the new save
// is already in place). Installed while it exists.
class FailingDisk : public world::SaveFiles {
public:
    enum Step { creating, write1, write2, write3, flushing, closing, renaming, syncing };
    explicit FailingDisk(Step failing, int err = ENOSPC);
    ~FailingDisk() override;
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    int create(std::string& path) override;
    int write(std::span<const uint8_t> bytes) override;
    int flush() override;
    int close() override;
    int rename(const std::string& from, const std::string& to) override;
    int syncFolder(const std::string& folder) override;
    void remove(const std::string& path) override;

private:
    int after(int result, Step step) const { return result != 0 ? result : failing_ == step ? err_ : 0; }

    world::SaveFiles& disk_;
    Step failing_;
    int err_;
    int writes_ = 0;
};

inline constexpr FailingDisk::Step EVERY_STEP[] = {
    FailingDisk::creating, FailingDisk::write1,  FailingDisk::write2,   FailingDisk::write3,
    FailingDisk::flushing, FailingDisk::closing, FailingDisk::renaming, FailingDisk::syncing};

// The names in `dir` besides the game's three files: what saves left behind.
std::vector<std::string> strayFiles(const std::filesystem::path& dir);

}  // namespace bm::testing
