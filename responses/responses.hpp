// Stock answers, conversation and the senses.
#pragma once

namespace bm::responses {

// Enters every handler of this folder into the turn loop's dispatch table.
void registerResponses();

}  // namespace bm::responses
