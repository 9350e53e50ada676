// Code page 437, the PC's character set, and its Unicode forms. One table for
// every back end and for the world compiler, so a glyph looks the same
// wherever it is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bm::platform {

// The Unicode glyph of a code page 437 byte. The control bytes 1..31 and 127
// are shown as their glyphs (1 is a smiling face), 0 as a space.
char32_t cp437ToUnicode(uint8_t ch);

// The code page 437 byte of a glyph; nullopt when the set has none. A space
// gives 32, never 0.
std::optional<uint8_t> toCp437(char32_t glyph);

// UTF-8 of one code point, and of a whole code page 437 string.
std::string utf8Encode(char32_t cp);
std::string cp437ToUtf8(std::string_view text);

// Decodes UTF-8 into code points; each malformed byte becomes U+FFFD.
std::u32string utf8Decode(std::string_view text);

// UTF-8 to code page 437; a character without a code page 437 form, and each
// malformed byte, is left out.
std::string utf8ToCp437(std::string_view text);

// A line of UTF-8 as a keyboard types it in code page 437: what has no key is
// left out (control characters, the house 127, characters without a code
// page 437 form, malformed bytes).
std::string typedCp437(std::string_view text);

}  // namespace bm::platform
