// The object verbs in the turn loop's dispatch table.
#include <utility>

#include "core/dispatch.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/actions.hpp"

namespace bm::game {

namespace {

void inventory() { listContents(0); }

}  // namespace

void registerActions() {
    constexpr std::pair<int, core::Handler> handlers[] = {
        {13, look},     {14, take},         {15, drop},        {16, examine},     {17, inventory},
        {23, lookIn},   {24, lookBehind},   {25, feed},        {28, closeObject}, {29, give},
        {30, wear},     {31, takeOff},      {32, openObject},  {36, setDial},     {42, pointWand},
        {43, useStaff}, {44, sayMagicWord}, {50, breakObject}, {51, searchFor},   {53, heatSpellBuster},
        {54, cut},      {55, pourTahini},   {56, crushCone},   {57, addBrandy},   {58, rubMixture},
        {59, chant},    {68, put},
    };
    for (const auto& [verb, handler] : handlers)
        core::setHandler(verb, handler);
    core::setContentsLister(listContents);
}

}  // namespace bm::game
