// Save files made from a good one, each damaged in one way the restore must
// refuse, and each changed in one way it must accept as it stands.
#pragma once

#include <string>
#include <vector>

#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::robustness {

struct SaveCase {
    std::string what;   // "room 12, exit 3 is 56"
    std::string bytes;  // the whole savegame.dat
};

// Every way a save is refused: cut short at each table's boundary, each
// room's each exit just above the rooms, each object's location just below
// the objects, object 0 in no room.
std::vector<SaveCase> damagedSaves(const world::ImageBytes& good);

// Numbers that are legal and used as they stand: exits that lead nowhere,
// locations nowhere, text lines past the end of the text, odd flag bytes,
// names of full length, a longer file.
std::vector<SaveCase> oddButLegalSaves(const world::ImageBytes& good);

}  // namespace bm::robustness
