// Where savegame.dat is kept: beside the data files, or in a folder of the
// player's own, which the first save makes.
#pragma once

#include <string>
#include <string_view>

namespace bm::core {

// The save's own folder; empty (the start) keeps it beside the data files.
void setSaveFolder(std::string_view dir);
std::string saveFile();

// Makes the save's own folder when it is missing, and any missing folder
// above it, readable by the player alone (0700). 0 when it is there, else
// why not (an errno value).
int makeSaveFolder();

}  // namespace bm::core
