// What the save tests share: the files of the game directory and the running
// game as bytes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/game_harness.hpp"

namespace bm::robustness {

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
bool contains(const std::string& text, const std::string& part);

std::filesystem::path saveFile(testing::GameHarness& game);

// Save `save` of game `game`: every object's weight is the save and every
// room's text line game * 1,000,000 + save, so a file cut short or mixed
// from two saves cannot look whole.
struct Mark {
    int game;
    int save;
};
void markWorld(Mark mark);
// The mark of a whole save, or nullopt when the file is cut short or a mix.
std::optional<Mark> markOf(const std::string& bytes);

// Everything of the running game a restore could touch: the tables, the
// player's room, the combination and the counters.
std::string snapshot();

}  // namespace bm::robustness
