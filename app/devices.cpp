/*
 * Creates the real terminal and sound device, remembering the terminal so that restoreTerminal can
 * reach it after ownership has passed to the caller.
 */
#include "app/devices.hpp"

#include "platform/sound/audio_speaker.hpp"
#include "platform/terminal/terminal.hpp"

namespace bm::app {

namespace {
// Not owned, so restoreTerminal must not run once the backend is destroyed.
platform::TerminalBackend* opened = nullptr;
}

std::unique_ptr<platform::Backend> openTerminal() {
    auto terminal = std::make_unique<platform::TerminalBackend>();
    opened = terminal.get();
    return terminal;
}

void restoreTerminal() {
    if (opened != nullptr) opened->restore();
}

std::unique_ptr<platform::Speaker> openSoundDevice() { return std::make_unique<platform::AudioSpeaker>(); }

}  // namespace bm::app
