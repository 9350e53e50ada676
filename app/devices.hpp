// The machine's own terminal and sound device, for the full-screen game. A
// build for a host without them (WebAssembly under node) links
// devices_none.cpp instead and has only the plain text stream.
#pragma once

#include <memory>

#include "platform/platform.hpp"

namespace bm::app {

// Takes over the terminal; with none the run ends with status 2.
std::unique_ptr<platform::Backend> openTerminal();

// Gives the terminal back, if one was opened; safe to call more than once.
void restoreTerminal();

// The tones' device, or nullptr when the host has none.
std::unique_ptr<platform::Speaker> openSoundDevice();

}  // namespace bm::app
