// Command lines that walk a loaded world through most of the game: every
// direction, the panels and pages, take and drop, and a verb on each named
// object at hand, so a strange world is played and not only loaded.
#pragma once

#include <string>
#include <vector>

#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::fuzz {

std::vector<std::string> probeScript(const world::WorldImage& world);

}  // namespace bm::fuzz
