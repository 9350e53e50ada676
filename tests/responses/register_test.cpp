/*
 * Checks that each listed verb number leads to the right handler in the dispatch table, without
 * running the handlers.
 */
#include <gtest/gtest.h>

#include "core/dispatch.hpp"
#include "game/answers/conversation.hpp"
#include "game/answers/senses.hpp"
#include "game/answers/stock.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/combat.hpp"
#include "game/verbs/fishing.hpp"
#include "tests/support/game_harness.hpp"

namespace bm::game::test {
namespace {

struct Wiring {
    int verb;
    core::Handler handler;
};

// Every verb that this folder enters, with the handler it must reach.
TEST(Registration, EachVerbReachesItsOwnHandler) {
    testing::GameHarness game;
    // The local variable game doesn't hide the namespace in game::flush, because a name before ::
    // is looked up only among namespaces, types and templates.
    const Wiring wiring[] = {
        {21, game::flush},    {22, game::fish},    {26, game::pat},   {33, yes},       {34, no},
        {35, game::waitTurn}, {38, game::kill},    {39, talkTo},      {41, drink},     {46, game::die},
        {49, game::ringBell}, {60, kiss},          {61, eat},         {62, smell},     {74, yodel},
        {75, vomit},          {80, game::rudeAct}, {81, game::clean}, {86, game::sit}, {93, shoutAt},
        {94, game::stab},     {95, askAbout},      {96, feel},        {97, taste},
    };
    for (const Wiring& w : wiring)
        EXPECT_EQ(core::handlerFor(w.verb), w.handler) << "verb " << w.verb;

    // These ten verbs share one handler and the sixteen below share another, so only the number is
    // listed. The texts they print are not compared here.
    for (int verb : {65, 73, 76, 79, 84, 85, 88, 91, 98, 100})
        EXPECT_EQ(core::handlerFor(verb), fixedAnswer) << "verb " << verb;
    for (int verb : {27, 40, 45, 64, 67, 69, 70, 71, 77, 78, 82, 83, 89, 90, 92, 101})
        EXPECT_EQ(core::handlerFor(verb), randomAnswer) << "verb " << verb;
}

}  // namespace
}  // namespace bm::game::test
