/*
 * Turns source text into the game's single-byte characters, stopping at the first one that cannot
 * be stored, and tests whether stored bytes survive the way to Unicode and back.
 */
#include "tools/worldc/text_conversion.hpp"

#include <cstdio>

#include "platform/cp437.hpp"

namespace bm::worldc {

namespace {

// A character as a message shows it: U+20AC, and the glyph itself when it has one.
std::string codePoint(char32_t cp) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
    // Control characters appear by number alone, so that a raw one cannot disturb the message.
    return cp < 32 || cp == 127 ? hex : std::string(hex) + " '" + platform::utf8Encode(cp) + "'";
}

}  // namespace

std::string toCp437Text(const std::string& utf8, const SourcePos& where) {
    std::string out;
    for (char32_t cp : platform::utf8Decode(utf8)) {
        const std::optional<uint8_t> ch = platform::toCp437(cp);
        if (!ch) {
            // U+FFFD stands for undecodable input, so one really typed in the source gets this
            // message too.
            const std::string shown = cp == 0xFFFD ? "a byte that is not UTF-8" : codePoint(cp);
            throw SourceError(where.str() + ": " + shown + " has no code page 437 form");
        }
        out.push_back(static_cast<char>(*ch));
    }
    return out;
}

bool survivesUtf8(const std::string& cp437) {
    for (char ch : cp437) {
        const std::optional<uint8_t> back =
            platform::toCp437(platform::cp437ToUnicode(static_cast<uint8_t>(ch)));
        if (!back || *back != static_cast<uint8_t>(ch)) return false;
    }
    return true;
}

}  // namespace bm::worldc
