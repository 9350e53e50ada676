/*
 * Checks that the verb table rejects bad entries: a second, different handler for a verb, and a
 * number outside its range. Both must throw RunEnded with status 2 and a message that names the
 * verb number.
 */
#include "core/dispatch.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/verbs/actions.hpp"
#include "platform/platform.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"

namespace bm::testing {
namespace {

namespace verb = world::verb;

// Every in-process game registers all subsystems again: the same handler
// once more is harmless, a different one is a wiring fault.
TEST(Dispatch, ASecondHandlerForAVerbStopsTheStartUp) {
    GameHarness game;
    core::setHandler(verb::TAKE, game::take);
    try {
        core::setHandler(verb::TAKE, game::drop);
        FAIL() << "a second handler was entered";
    } catch (const platform::RunEnded& stop) {
        EXPECT_EQ(stop.status, 2);
        EXPECT_STREQ(stop.what(), "verb 14 is given a second handler");
    }
    // The rejected entry must leave the first handler in place.
    EXPECT_EQ(core::handlerFor(verb::TAKE), game::take);
}

TEST(Dispatch, ANumberThatIsNoVerbStopsTheStartUp) {
    // These are the nearest numbers on either side of the valid range, which runs from 1 to COUNT.
    for (int number : {0, verb::COUNT + 1}) {
        try {
            core::setHandler(number, game::take);
            FAIL() << "verb " << number << " was entered";
        } catch (const platform::RunEnded& stop) {
            EXPECT_EQ(stop.status, 2);
            EXPECT_EQ(std::string(stop.what()),
                      "verb " + std::to_string(number) + " is no verb of the dispatch table");
        }
    }
}

}  // namespace
}  // namespace bm::testing
