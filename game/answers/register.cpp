#include "core/dispatch.hpp"
#include "game/answers/conversation.hpp"
#include "game/answers/responses.hpp"
#include "game/answers/senses.hpp"
#include "game/answers/stock.hpp"
#include "game/turn_loop.hpp"
#include "game/verbs/combat.hpp"
#include "game/verbs/fishing.hpp"
#include "world/ids.hpp"

namespace bm::game {

// Combat and the minor verbs are entered here beside the answers they
// resemble; the other object verbs are the actions' own.
void registerResponses() {
    registerStockAnswers();
    registerConversation();
    registerSenses();
    namespace verb = world::verb;
    core::setHandlers({
        {verb::KILL, kill},
        {verb::STAB, stab},
        {verb::DIE, die},
        {verb::FISH, fish},
        {verb::PAT, pat},
        {verb::RING_DOORBELL, ringBell},
        {verb::FLUSH, flush},
        {verb::SIT, sit},
        {verb::WAIT, waitTurn},
        {verb::CLEAN, clean},
        {verb::WANK, rudeAct},
    });
}

}  // namespace bm::game
