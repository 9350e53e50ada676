#include "app/places.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "platform/program_folder.hpp"

namespace bm::app {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Where the player's own files go, as the XDG base directories have it: a
// relative $XDG_DATA_HOME is to be ignored. (The password file is not asked
// for a home: a static program cannot load the system's user databases.)
std::string saveFolder(const Surroundings& s) {
    if (s.dataHome.starts_with('/')) return s.dataHome + "/brindlemoor";
    if (!s.home.empty()) return s.home + "/.local/share/brindlemoor";
    return {};
}

std::optional<struct stat> look(const std::string& path) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return info;
}

bool sameFolder(const std::string& a, const std::string& b) {
    const std::optional<struct stat> x = look(a), y = look(b);
    return x && y && x->st_dev == y->st_dev && x->st_ino == y->st_ino;
}

// The folder that the relative path leads to from `folder`, each leading
// ".." taking off one name. (Not std::filesystem: its locale machinery
// alone would add a fifth to the game's memory.)
std::string reached(std::string folder, std::string_view relative) {
    while (relative.starts_with("../")) {
        folder.erase(std::max<std::size_t>(folder.rfind('/'), 1));
        relative.remove_prefix(3);
    }
    if (!folder.ends_with('/')) folder += '/';
    return folder.append(relative);
}

std::string currentFolder() {
    char path[PATH_MAX];
    return ::getcwd(path, sizeof path) != nullptr ? path : ".";
}

}  // namespace

std::string installedDataFolder() {
    const std::string folder = platform::programFolder();
    if (folder.empty()) return {};
    return reached(folder, BM_DATA_FROM_PROGRAM);
}

Surroundings surroundings(const std::optional<std::string>& dir) {
    return {dir, installedDataFolder(), variable("XDG_DATA_HOME"), variable("HOME")};
}

std::variant<Places, std::string> findPlaces(const Surroundings& s) {
    if (s.dir) return Places{*s.dir, {}};
    // Played from the installed folder itself, the save still goes to the
    // player's own folder: the installed one is not theirs to write.
    const bool installedIsCurrent = !s.installedData.empty() && sameFolder(".", s.installedData);
    if (look("gamefile.dat") && !installedIsCurrent) return Places{".", {}};
    if (!s.installedData.empty() && look(s.installedData + "/gamefile.dat")) {
        const std::string save = saveFolder(s);
        // Never beside the installed data: that folder is not the player's.
        if (save.empty())
            return "no folder for the save: neither $XDG_DATA_HOME nor $HOME is set; --dir DIR names a "
                   "folder "
                   "to play and save in";
        return Places{s.installedData, save};
    }
    std::string tried = "gamefile.dat: not found in the current directory (" + currentFolder() + ")";
    if (!s.installedData.empty()) tried += " nor in " + s.installedData;
    return tried + "; --dir DIR names the folder that holds it";
}

}  // namespace bm::app
