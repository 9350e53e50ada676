#include <gtest/gtest.h>

#include "actions/actions.hpp"
#include "core/turn_loop.hpp"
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
        {13, actions::look},
        {14, actions::take},
        {15, actions::drop},
        {16, actions::examine},
        {23, actions::lookIn},
        {24, actions::lookBehind},
        {25, actions::feed},
        {28, actions::closeObject},
        {29, actions::give},
        {30, actions::wear},
        {31, actions::takeOff},
        {32, actions::openObject},
        {36, actions::setDial},
        {42, actions::pointWand},
        {43, actions::useStaff},
        {44, actions::sayMagicWord},
        {50, actions::breakObject},
        {51, actions::searchFor},
        {53, actions::heatSpellBuster},
        {54, actions::cut},
        {55, actions::pourTahini},
        {56, actions::crushCone},
        {57, actions::addBrandy},
        {58, actions::rubMixture},
        {59, actions::chant},
        {68, actions::put},
    };
    for (const Wiring& w : wiring)
        EXPECT_EQ(core::handlerFor(w.verb), w.handler) << "verb " << w.verb;
}

TEST(Registration, TheInventoryListsWhatIsCarried) {
    GameHarness game;
    ASSERT_NE(core::handlerFor(17), nullptr);
    EXPECT_EQ(game.command("i"), "You are carrying:\n nothing!\n");
}

}  // namespace
}  // namespace bm::testing
