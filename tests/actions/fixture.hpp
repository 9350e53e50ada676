// The blank game with helpers for the object verbs: named objects placed by
// the test, and commands run as typed.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/state.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::testing {

// What the blank world's text blocks print.
inline std::string entryText(int k) { return "Text " + std::to_string(k) + ".\n"; }
inline std::string aboutText(int object) { return "Object " + std::to_string(object) + " description.\n"; }

class ActionsTest : public ::testing::Test {
protected:
    // Names object n and puts it at `location`, with weight and size 1.
    world::GameObject& place(int n, const std::string& name, int location) {
        world::GameObject& o = game.place(n, name, static_cast<int16_t>(location));
        o.weight = 1;
        o.size = 1;
        return o;
    }

    // An open container that accepts the given objects.
    world::GameObject& container(int n, const std::string& name, int location,
                                 std::initializer_list<int> fits, int capacity = 100) {
        world::GameObject& o = place(n, name, location);
        for (int f : fits)
            o.setFits(f);
        o.capacity = static_cast<int16_t>(capacity);
        o.open = 1;
        return o;
    }

    // Puts `count` nameless objects of weight `weight` each into the player's hands.
    void carryFillers(int count, int weight = 1) {
        for (int i = 0; i < count; ++i)
            place(120 + i, "", world::LOC_CARRIED).weight = static_cast<int16_t>(weight);
    }

    // What one command printed after its prompt line (and the empty line
    // that follows the prompt when the input is echoed).
    std::string command(const std::string& line, const std::vector<std::string>& replies = {}) {
        game.command(line, replies);
        const std::string text = game.backend().lines();
        std::size_t start = text.find("Your Command?");
        if (start == std::string::npos) return text;
        start = text.find('\n', start);
        if (start == std::string::npos) return {};
        ++start;
        if (text.compare(start, 1, "\n") == 0) ++start;
        return text.substr(start);
    }

    GameHarness game;
};

}  // namespace bm::testing
