// The long texts of gametext.dat, printed block by block.
#pragma once

#include <cstdint>
#include <filesystem>

namespace bm::core {

// Names the text file and checks that it opens; a file that cannot be opened
// stops the run (status 2).
void openTextFile(const std::filesystem::path& path);

// Prints the block that starts at `line` into the current window. The file is
// opened afresh at every call.
void printTextBlock(int32_t line);

// Text block k: the block at textIndex.textLine[k].
void printTextEntry(int k);

}  // namespace bm::core
