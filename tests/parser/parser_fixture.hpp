// A small world for the parser's tests: every object out of play and nameless
// unless a test places it, the player in room 5, the tables built as at a
// game start, and the text stream of a plain headless screen to read.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "parser/bad_language.hpp"
#include "parser/parser.hpp"
#include "platform/headless/headless.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/vocabulary.hpp"

namespace bm::parser::testing {

inline constexpr int16_t HERE = 5;
inline constexpr int16_t ELSEWHERE = 9;

class ParserFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::install(backend);
        platform::screen().reset();
        for (world::GameObject& o : core::objects)
            o = world::GameObject{};
        for (world::GameObject& o : core::objects)
            o.location = world::LOC_GONE;
        core::objects[world::obj::PLAYER].location = HERE;
        core::currentRoom = HERE;
        core::commandOk = true;
        core::resetForNewGame();
        verbText.clear();
        verbNumber = 0;
        commandLine.clear();
        rebuild();
    }

    // As at a game start, after the test has named its objects.
    void rebuild() {
        buildVocabulary();
        buildBadWordList();
    }

    static void place(int object, int16_t location, const std::string& name = {}) {
        core::objects[object].location = location;
        if (!name.empty()) core::objects[object].name.assign(name);
    }

    // The line as the editor hands it over: one space appended.
    static void type(const std::string& line) { commandLine = line + " "; }

    // What was printed since the last call, one "\n" per line.
    std::string printed() {
        std::string text = backend.lines();
        backend.clearText();
        return text;
    }

    platform::HeadlessBackend backend{true};
};

}  // namespace bm::parser::testing
