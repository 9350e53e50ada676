/*
 * Checks that verb numbers lead to the right handler functions, and that one typed command gets
 * its answer. The first test only compares function pointers from a table and runs none of the
 * handlers. A harness is built first in both tests, since constructing a game is what registers
 * the handlers.
 */
#include <gtest/gtest.h>

#include "core/dispatch.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/actions.hpp"
#include "tests/support/game_harness.hpp"

namespace bm::testing {
namespace {

struct Wiring {
    int verb;
    core::Handler handler;
};

// Every object verb that this folder enters, with the handler it must reach.
TEST(Registration, EachObjectVerbReachesItsOwnHandler) {
    GameHarness game;
    const Wiring wiring[] = {
        {13, game::look},
        {14, game::take},
        {15, game::drop},
        {16, game::examine},
        {23, game::lookIn},
        {24, game::lookBehind},
        {25, game::feed},
        {28, game::closeObject},
        {29, game::give},
        {30, game::wear},
        {31, game::takeOff},
        {32, game::openObject},
        {36, game::setDial},
        {42, game::pointWand},
        {43, game::useStaff},
        {44, game::sayMagicWord},
        {50, game::breakObject},
        {51, game::searchFor},
        {53, game::heatSpellBuster},
        {54, game::cut},
        {55, game::pourTahini},
        {56, game::crushCone},
        {57, game::addBrandy},
        {58, game::rubMixture},
        {59, game::chant},
        {68, game::put},
    };
    // A failed EXPECT does not end the loop, so one run reports each mismatched verb by number.
    for (const Wiring& w : wiring)
        EXPECT_EQ(core::handlerFor(w.verb), w.handler) << "verb " << w.verb;
}

TEST(Registration, TheInventoryListsWhatIsCarried) {
    GameHarness game;
    // A missing handler ends the test here, before the command is tried.
    ASSERT_NE(core::handlerFor(17), nullptr);
    EXPECT_EQ(game.command("i"), "You are carrying:\n nothing!\n");
}

}  // namespace
}  // namespace bm::testing
