#include "tests/fuzz/text_reference.hpp"

#include "core/text_blocks.hpp"
#include "world/text_file.hpp"

namespace bm::fuzz {

namespace {

constexpr uint8_t CR = 13, LF = 10, END_OF_FILE = 26;
constexpr std::size_t MAX_LINE = 255;

}  // namespace

// CR ends a line and takes a LF right behind it along; byte 26 or the end of
// the data ends the file.
TextReference::TextReference(Bytes file) {
    std::string line;
    for (std::size_t i = 0; i < file.size() && file[i] != END_OF_FILE; ++i) {
        if (file[i] != CR) {
            line.push_back(static_cast<char>(file[i]));
            continue;
        }
        stored_.push_back(line);
        line.clear();
        if (i + 1 < file.size() && file[i + 1] == LF) ++i;
    }
    if (!line.empty()) stored_.push_back(line);
}

std::string TextReference::block(int32_t line) const {
    std::string out;
    for (std::size_t i = line >= 2 ? static_cast<std::size_t>(line - 1) : 0; i < stored_.size(); ++i) {
        if (stored_[i].empty()) break;
        for (char c : stored_[i].substr(0, MAX_LINE))
            out.push_back(static_cast<char>(static_cast<uint8_t>(c) - world::TEXT_OFFSET));
        out += "\r\n";
    }
    return out;
}

}  // namespace bm::fuzz
