// The checks of a world's object names that the world compiler makes: every
// name must survive the game's own vocabulary build and parse back to its object.
#pragma once

#include <string>
#include <vector>

#include "world/records.hpp"

namespace bm::world {

// One line per problem found; empty when the names are sound. Builds the
// world's vocabulary as the game does and reads each name back as the game
// reads a command line.
std::vector<std::string> checkWorldNames(const WorldImage& world);

// The game prints the object's name: it is listed, it can be carried while in
// play, or it lies in a container.
bool printedByName(const GameObject& o);

}  // namespace bm::world
