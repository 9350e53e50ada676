/*
 * Gathers the subsystems' registration calls behind one function, running core's first, then
 * actions, responses, help keys and tunes.
 */
#include "app/subsystems.hpp"

#include "actions/actions.hpp"
#include "core/turn_loop.hpp"
#include "responses/responses.hpp"
#include "ui/help.hpp"
#include "ui/tunes.hpp"

namespace bm::app {

void registerSubsystems() {
    core::registerCore();
    actions::registerActions();
    responses::registerResponses();
    ui::registerHelpKeys();
    ui::registerTunes();
}

}  // namespace bm::app
