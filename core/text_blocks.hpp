// The long texts of gametext.dat, printed block by block.
#pragma once

#include <cstdint>
#include <string>

namespace bm::core {

// Names the text file and checks that it can be read; a file that cannot be
// read stops the run (status 2).
void openTextFile(const std::string& path);

// Prints the block that starts at `line` into the current window. The file is
// opened afresh at every call, so that a change shows at once.
void printTextBlock(int32_t line);

// Text block k: the block at textIndex.textLine[k].
void printTextEntry(int k);

}  // namespace bm::core
