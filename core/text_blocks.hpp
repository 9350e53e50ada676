// The long texts of gametext.dat, printed block by block.
#pragma once

#include <cstdint>
#include <string>

namespace bm::core {

// Every character of gametext.dat is stored as (c + TEXT_OFFSET) mod 256.
// With 13 only the characters 0 and 13 would be stored as the line end 13 or
// the end-of-file mark 26; neither belongs in a text.
inline constexpr uint8_t TEXT_OFFSET = 13;

// A line as the file stores it, and the stored line as it is printed.
std::string encodeTextLine(std::string text);
std::string decodeTextLine(std::string stored);

// Names the text file and checks that it opens; a file that cannot be opened
// stops the run (status 2).
void openTextFile(const std::string& path);

// Prints the block that starts at `line` into the current window. The file is
// opened afresh at every call, so that a change shows at once; where its
// lines start is remembered while it is the same file, of the same size and
// time of its last change.
void printTextBlock(int32_t line);

// Text block k: the block at textIndex.textLine[k].
void printTextEntry(int k);

}  // namespace bm::core
