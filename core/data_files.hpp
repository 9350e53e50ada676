// Where the data files are, and loading the world from them.
#pragma once

#include <string>
#include <string_view>

namespace bm::core {

// The game directory (--dir): gamefile.dat, gametext.dat and savegame.dat.
void setGameDirectory(std::string_view dir);
std::string gameFile(std::string_view name);

// The name of a file in a directory, as the messages print it: "dir/name",
// with no second slash after a directory that ends in one, and the bare name
// for the empty directory.
std::string joinPath(std::string_view dir, std::string_view name);

// Opens gamefile.dat, copies its record into the tables, sets currentRoom and
// names gametext.dat as the text file. A file that cannot be used stops the
// run (status 2, one line naming the file and the reason).
void loadWorld();

// Stops the run because a data file cannot be used.
[[noreturn]] void dataFileFailure(std::string_view file, std::string_view reason);

}  // namespace bm::core
