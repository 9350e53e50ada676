#include <gtest/gtest.h>

#include "actions/combat.hpp"
#include "actions/fishing.hpp"
#include "core/turn_loop.hpp"
#include "responses/conversation.hpp"
#include "responses/senses.hpp"
#include "responses/stock.hpp"
#include "tests/support/game_harness.hpp"

namespace bm::responses::test {
namespace {

struct Wiring {
    int verb;
    core::Handler handler;
};

// Every verb that this folder enters, with the handler it must reach.
TEST(Registration, EachVerbReachesItsOwnHandler) {
    testing::GameHarness game;
    const Wiring wiring[] = {
        {21, actions::flush},
        {22, actions::fish},
        {26, actions::pat},
        {33, yes},
        {34, no},
        {35, actions::waitTurn},
        {38, actions::kill},
        {39, talkTo},
        {41, drink},
        {46, actions::die},
        {49, actions::ringBell},
        {60, kiss},
        {61, eat},
        {62, smell},
        {74, yodel},
        {75, vomit},
        {80, actions::rudeAct},
        {81, actions::clean},
        {86, actions::sit},
        {93, shoutAt},
        {94, actions::stab},
        {95, askAbout},
        {96, feel},
        {97, taste},
    };
    for (const Wiring& w : wiring)
        EXPECT_EQ(core::handlerFor(w.verb), w.handler) << "verb " << w.verb;

    for (int verb : {65, 73, 76, 79, 84, 85, 88, 91, 98, 100})
        EXPECT_EQ(core::handlerFor(verb), fixedAnswer) << "verb " << verb;
    for (int verb : {27, 40, 45, 64, 67, 69, 70, 71, 77, 78, 82, 83, 89, 90, 92, 101})
        EXPECT_EQ(core::handlerFor(verb), randomAnswer) << "verb " << verb;
}

}  // namespace
}  // namespace bm::responses::test
