/*
 * Stands between a save and the real disk, passing its steps on and reporting an error at one
 * chosen step. The constructor installs the object as the program's save files and the destructor
 * puts the default back. Separately, strayFiles lists what is left in a directory afterwards.
 */
#include "tests/support/failing_disk.hpp"

#include <algorithm>

namespace bm::testing {

// The comma expression resets the save files first, so disk_ refers to the default disk and not to
// whatever was installed before.
FailingDisk::FailingDisk(Step failing, int err)
    : disk_((world::setSaveFiles(nullptr), world::saveFiles())), failing_(failing), err_(err) {
    world::setSaveFiles(this);
}

FailingDisk::~FailingDisk() { world::setSaveFiles(nullptr); }

int FailingDisk::create(std::string& path) { return failing_ == creating ? err_ : disk_.create(path); }

int FailingDisk::write(std::span<const uint8_t> bytes) {
    ++writes_;
    if (writes_ != failing_) return disk_.write(bytes);  // write1 is 1
    // Half is rounded down: of 101 bytes, 50 are passed on.
    disk_.write(bytes.first(bytes.size() / 2));
    return err_;
}

// The real flush runs first, as an argument of after(), and an error of its own wins over err_.
int FailingDisk::flush() { return after(disk_.flush(), flushing); }

int FailingDisk::close() { return after(disk_.close(), closing); }

int FailingDisk::rename(const std::string& from, const std::string& to) {
    return failing_ == renaming ? err_ : disk_.rename(from, to);
}

int FailingDisk::syncFolder(const std::string& folder) { return after(disk_.syncFolder(folder), syncing); }

void FailingDisk::remove(const std::string& path) { disk_.remove(path); }

std::vector<std::string> strayFiles(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name != "gamefile.dat" && name != "gametext.dat" && name != "savegame.dat") names.push_back(name);
    }
    // A directory is listed in no fixed order; sorting lets two lists be compared.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace bm::testing
