/*
 * Fills the verb, event and key tables by calling five registration functions; a new subsystem
 * needs its call here.
 */
#include "game/register.hpp"

#include "game/answers/responses.hpp"
#include "game/pages.hpp"
#include "game/radio.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/actions.hpp"
#include "toolkit/notes.hpp"

namespace bm::game {

void registerSubsystems() {
    registerCore();
    registerActions();
    registerResponses();
    registerHelpKeys();
    registerTunes();
}

}  // namespace bm::game
