// The command line of brindlemoor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bm::app {

enum class Sound { ON, OFF, WAV };

struct Options {
    bool plain = false;
    std::optional<std::string> dir;  // --dir; without it the game looks (app/places.hpp)
    std::optional<uint32_t> seed;
    bool fast = false;
    bool events = true;
    Sound sound = Sound::ON;
    std::string wavFile;  // for Sound::WAV
};

// Fills options from the command line. Returns the exit status when the
// program should stop at once: 0 after --help or --version, 2 after one line
// on stderr for a bad option.
std::optional<int> parseOptions(int argc, char* const* argv, Options& options);

}  // namespace bm::app
