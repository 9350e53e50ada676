#include "actions/combat.hpp"
#include "actions/fishing.hpp"
#include "core/turn_loop.hpp"
#include "responses/conversation.hpp"
#include "responses/responses.hpp"
#include "responses/senses.hpp"
#include "responses/stock.hpp"

namespace bm::responses {

// Combat and the minor verbs are entered here beside the answers they
// resemble; the other object verbs are the actions' own.
void registerResponses() {
    registerStockAnswers();
    registerConversation();
    registerSenses();
    core::setHandler(38, actions::kill);
    core::setHandler(94, actions::stab);
    core::setHandler(46, actions::die);
    core::setHandler(22, actions::fish);
    core::setHandler(26, actions::pat);
    core::setHandler(49, actions::ringBell);
    core::setHandler(21, actions::flush);
    core::setHandler(86, actions::sit);
    core::setHandler(35, actions::waitTurn);
    core::setHandler(81, actions::clean);
    core::setHandler(80, actions::rudeAct);
}

}  // namespace bm::responses
