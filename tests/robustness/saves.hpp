// What the save tests share: the files of the game directory and the running
// game as bytes.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/game_harness.hpp"

namespace bm::robustness {

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);
bool contains(const std::string& text, const std::string& part);

std::filesystem::path saveFile(testing::GameHarness& game);

// Everything of the running game a restore could touch: the tables, the
// player's room, the combination and the counters.
std::string snapshot();

}  // namespace bm::robustness
