// Where the game finds its data files and keeps its save.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace bm::app {

// What the places depend on besides the files that are there.
struct Surroundings {
    std::optional<std::string> dir;  // --dir
    std::string installedData;       // the installed data folder; empty when unknown
    std::string dataHome;            // $XDG_DATA_HOME
    std::string home;                // $HOME
};

struct Places {
    std::string data;  // gamefile.dat and gametext.dat
    std::string save;  // the folder of savegame.dat; empty: beside the data
};

// The installed data folder beside this program: ../share/brindlemoor from
// its folder. Empty when the program cannot tell where it is.
std::string installedDataFolder();

// This run's surroundings: the environment and the program's own folder.
Surroundings surroundings(const std::optional<std::string>& dir);

// --dir when given; else the current directory when it holds gamefile.dat
// (and is not the installed folder), with the save beside the data; else the
// installed folder, with the save in $XDG_DATA_HOME/brindlemoor
// (~/.local/share/brindlemoor). Without gamefile.dat in any of them: the one
// line that names every place tried; without a folder for the save of an
// installed game (no $XDG_DATA_HOME, no $HOME): the line that says so.
std::variant<Places, std::string> findPlaces(const Surroundings& s);

}  // namespace bm::app
