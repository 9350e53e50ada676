// What every fuzz target shares: a scratch game directory of this process, the
// worlds to play in, and one whole run of the game on a back end of the
// caller's, ended through the platform as the real program ends it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace bm::fuzz {

using Bytes = std::span<const uint8_t>;

// The folder of the game's own world (gamefile.dat, gametext.dat), and the
// fixture worlds, sorted by name: those of the build, or of the copy that
// the environment variable BM_FUZZ_DATA names (with the fixtures in its
// folder fixtures/).
std::filesystem::path gameWorld();
const std::vector<std::filesystem::path>& fixtureWorlds();

// The folder of the game's world source (data/, or source/ in the copy).
std::filesystem::path gameSourceDirectory();

// A directory of this process named `name`, holding the data files of
// `world` and no savegame.dat, so every input starts from the same disk.
std::filesystem::path scratchDirectory(const std::string& name, const std::filesystem::path& world);

void writeFile(const std::filesystem::path& path, Bytes bytes);
void writeFile(const std::filesystem::path& path, std::string_view bytes);

// The lines of `text` split at '\n' (a last line without one included).
std::vector<std::string> splitLines(std::string_view text);

// Prepares a run in `dir` on `backend`: silent, --fast, seeded, every
// subsystem's handlers registered, random events on or off.
void setUpRun(platform::Backend& backend, const std::filesystem::path& dir, uint32_t seed, bool events);

// Plays games from the title screen until the run ends; returns its status.
// After every turn the game's promises are checked (checkTurn).
int playRun();

// Goes on with the running game, turn by turn (a restart starts the next
// game), until the run ends; returns its status.
int playOn();

// Aborts unless the game is where every turn must leave it, whatever the
// world and the input: the player in a room, no location below the objects,
// no counter below 0, the cursor inside the current window, no pop-up left
// pending, the text stream not muted.
void checkTurn();

}  // namespace bm::fuzz
