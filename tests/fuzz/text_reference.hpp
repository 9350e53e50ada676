// gametext.dat read the plain way, straight from the format: the text the game
// must print for a block, to compare its own reader with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_game.hpp"

namespace bm::fuzz {

class TextReference {
public:
    explicit TextReference(Bytes file);

    // What printTextBlock(line) writes: each line of the block decoded, cut
    // to 255 characters and ended with CR LF.
    std::string block(int32_t line) const;

private:
    std::vector<std::string> stored_;
};

}  // namespace bm::fuzz
