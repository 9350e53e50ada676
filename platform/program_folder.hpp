// The folder of the running program, from which the game finds what was
// installed with it (its data, its sound player), wherever it was installed.
#pragma once

#include <string>

namespace bm::platform {

// The program's real folder, symbolic links resolved, without a trailing
// slash; empty when the system does not say.
std::string programFolder();

}  // namespace bm::platform
