#include "world/bad_words.hpp"

#include <iterator>

namespace bm::world {

namespace {

// The spaces are part of the fragments: " ass" spares "class", " poo " spares
// "poodle", "screw " spares "screwdriver".
constexpr const char* fragments[] = {
    "fuck", "shit", "cunt", " arse", " ass", " dick", " poo ", "bastard", " poop", "bloody", "screw ",
};
static_assert(std::size(fragments) == BadWords::COUNT);

}  // namespace

bool BadWords::foundIn(std::string_view line) const {
    for (int i = 1; i <= COUNT; ++i) {
        if (!words_[i].empty() && line.find(words_[i]) != std::string_view::npos) return true;
    }
    return false;
}

BadWords badWordList() {
    BadWords words;
    for (std::size_t i = 0; i < std::size(fragments); ++i)
        words.set(static_cast<int>(i + 1), fragments[i]);
    return words;
}

}  // namespace bm::world
