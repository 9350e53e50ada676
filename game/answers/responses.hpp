// Stock answers, conversation and the senses.
#pragma once

namespace bm::game {

// Enters every handler of this folder into the turn loop's dispatch table.
void registerResponses();

}  // namespace bm::game
