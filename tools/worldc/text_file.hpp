// gametext.dat: lines of shifted characters ended by CR LF, blocks ended by
// empty lines.
#pragma once

#include <string>
#include <vector>

namespace bm::worldc {

// The stored lines of a text file as the game reads them: CR ends a line and
// a LF right after it is skipped, a lone LF is a character, byte 26 or the
// end of the data ends the file. Lines are kept whole (the game uses 255
// characters of each).
std::vector<std::string> splitTextFile(const std::string& bytes);

// Lines of the file, 1-based, with the file's layout of blocks.
class TextLines {
public:
    explicit TextLines(std::vector<std::string> stored) : stored_(std::move(stored)) {}
    int count() const { return static_cast<int>(stored_.size()); }
    const std::string& stored(int line) const { return stored_[line - 1]; }
    std::string decoded(int line) const;
    bool empty(int line) const { return line > count() || stored(line).empty(); }
    // The line starts a block: it is not empty and follows an empty line (or opens the file).
    bool startsBlock(int line) const { return line >= 1 && !empty(line) && (line == 1 || empty(line - 1)); }
    // The lines of the block that starts at `line`, up to the next empty one.
    int blockLength(int line) const;

private:
    std::vector<std::string> stored_;
};

}  // namespace bm::worldc
