// The checks of a world's object names that the world compiler makes: every
// name must survive the game's own vocabulary build and parse back to its object.
#pragma once

#include <string>
#include <vector>

#include "core/world.hpp"

namespace bm::parser {

// One line per problem found; empty when the names are sound. Runs the game's
// own buildVocabulary and lookupWord on the world's objects and puts the
// game's tables back as they were afterwards.
std::vector<std::string> checkWorldNames(const core::WorldImage& world);

// The game prints the object's name: it is listed, it can be carried while in
// play, or it lies in a container.
bool printedByName(const core::GameObject& o);

}  // namespace bm::parser
