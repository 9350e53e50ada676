// The command line: the prompt, the 50-column field, the function keys and
// the normalised line handed to the parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/state.hpp"

namespace bm::parser {

using core::lastLine;  // kept in the game state, reset with each new game

// What a function key's action asks of the editor afterwards.
enum class KeyOutcome { stay, endLine };  // endLine: as if Enter had been pressed
using KeyAction = KeyOutcome (*)(std::string& work);

// The function-key table. Enter and F3 are the editor's own; every other key
// is entered by the subsystem that owns its action. A key without an entry is
// not offered and beeps.
void setFunctionKey(uint8_t key, KeyAction action);

// Returns whether the line may be parsed: false after bad language, which
// has had its answer.
bool readCommandLine(std::string_view prompt);

}  // namespace bm::parser
