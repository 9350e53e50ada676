/*
 * Ends the run when a terminal is requested and offers no sound device.
 */
#include "app/devices.hpp"

namespace bm::app {

std::unique_ptr<platform::Backend> openTerminal() { platform::endRun(2, "no terminal; use --plain"); }

void restoreTerminal() {}

std::unique_ptr<platform::Speaker> openSoundDevice() { return nullptr; }

}  // namespace bm::app
