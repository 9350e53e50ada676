// Each subsystem enters its own verbs, events and keys into the turn loop's
// and the command line's tables. The game and the tests' in-process games
// call this one list, so none of them can miss a subsystem.
#pragma once

namespace bm::game {

void registerSubsystems();

}  // namespace bm::game
