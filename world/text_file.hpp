// The text file gametext.dat: lines of shifted characters ended by CR LF,
// blocks of lines ended by an empty line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bm::world {

// Every character of gametext.dat is stored as (c + TEXT_OFFSET) mod 256.
// With 13 only the characters 0 and 13 would be stored as the line end 13 or
// the end-of-file mark 26; neither belongs in a text.
inline constexpr uint8_t TEXT_OFFSET = 13;

// A line as the file stores it, and the stored line as it is printed.
std::string encodeTextLine(std::string text);
std::string decodeTextLine(std::string stored);

// Appends to `lines` the block that starts at line `first` (1 or more) of
// the file at `path`, decoded: its lines up to the first empty one or the
// end of the data (byte 26 or the end of the file), at most 255 characters
// of each. Returns "", or the reason when the file cannot be read
// ("No such file or directory (error 2)", "a FIFO, not a regular file").
std::string readTextBlock(const std::string& path, int32_t first, std::vector<std::string>& lines);

}  // namespace bm::world
