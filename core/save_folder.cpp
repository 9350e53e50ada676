/*
 * Decides where the saved game lives and creates that folder on request. With no folder set, the
 * path falls back to the game directory and there is nothing to make.
 */
#include "core/save_folder.hpp"

#include <sys/stat.h>

#include <cerrno>

#include "core/data_files.hpp"

namespace bm::core {

namespace {

std::string saveFolder;

bool isFolder(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

void setSaveFolder(std::string_view dir) { saveFolder = dir; }

std::string saveFile() {
    return saveFolder.empty() ? gameFile("savegame.dat") : joinPath(saveFolder, "savegame.dat");
}

int makeSaveFolder() {
    if (saveFolder.empty() || isFolder(saveFolder)) return 0;
    size_t end = 0;
    do {
        // Makes the parents first: "/a/b" gives "/a", then "/a/b". Searching from end + 1 skips a
        // leading slash, which would give an empty name.
        end = saveFolder.find('/', end + 1);
        const std::string folder = saveFolder.substr(0, end);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
    } while (end != std::string::npos);
    // EEXIST is also reported for a plain file of that name, hence this last look.
    return isFolder(saveFolder) ? 0 : ENOTDIR;
}

}  // namespace bm::core
