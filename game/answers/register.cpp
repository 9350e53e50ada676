#include "core/dispatch.hpp"
#include "game/answers/conversation.hpp"
#include "game/answers/responses.hpp"
#include "game/answers/senses.hpp"
#include "game/answers/stock.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/combat.hpp"
#include "game/verbs/fishing.hpp"

namespace bm::game {

// Combat and the minor verbs are entered here beside the answers they
// resemble; the other object verbs are the actions' own.
void registerResponses() {
    registerStockAnswers();
    registerConversation();
    registerSenses();
    core::setHandler(38, kill);
    core::setHandler(94, stab);
    core::setHandler(46, die);
    core::setHandler(22, fish);
    core::setHandler(26, pat);
    core::setHandler(49, ringBell);
    core::setHandler(21, flush);
    core::setHandler(86, sit);
    core::setHandler(35, waitTurn);
    core::setHandler(81, clean);
    core::setHandler(80, rudeAct);
}

}  // namespace bm::game
