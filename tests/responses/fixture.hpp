// A blank game with helpers for putting creatures and things in reach.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::game::test {

class ResponsesTest : public ::testing::Test {
protected:
    // A living creature under the given name.
    world::GameObject& creature(int n, const std::string& name, int16_t location = 1) {
        world::GameObject& o = game.place(n, name, location);
        o.alive = 1;
        return o;
    }
    world::GameObject& thing(int n, const std::string& name, int16_t location = 1) {
        return game.place(n, name, location);
    }
    // The player's one possession after death.
    void expectDead() {
        EXPECT_EQ(core::currentRoom, 36);
        for (int i = 1; i < world::OBJECT_COUNT; ++i)
            EXPECT_EQ(core::objects[i].location, i == world::obj::EMPTY_POTION_BOTTLE ? 0 : 56)
                << "object " << i;
    }

    testing::GameHarness game;
};

inline const std::vector<std::string> deathTones = {"on 220", "wait 200", "on 110", "wait 200",
                                                    "on 55",  "wait 800", "off"};

inline bool isOneOf(const std::string& s, const std::vector<std::string>& allowed) {
    for (const std::string& a : allowed) {
        if (s == a) return true;
    }
    return false;
}

}  // namespace bm::game::test
