// Text as written in the source (UTF-8) and as the game holds it (code page 437).
#pragma once

#include <string>

#include "tools/worldc/source.hpp"

namespace bm::worldc {

// A character without a code page 437 form is bad source.
std::string toCp437Text(const std::string& utf8, const SourcePos& where);

// Code page 437 bytes that UTF-8 gives back unchanged (byte 0 does not: it
// shows as a space).
bool survivesUtf8(const std::string& cp437);

}  // namespace bm::worldc
