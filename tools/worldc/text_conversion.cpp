#include "tools/worldc/text_conversion.hpp"

#include "platform/cp437.hpp"

namespace bm::worldc {

std::string toCp437Text(const std::string& utf8, const SourcePos& where) {
    std::string out;
    for (char32_t cp : platform::utf8Decode(utf8)) {
        const std::optional<uint8_t> ch = platform::toCp437(cp);
        if (!ch) {
            const std::string shown =
                cp == 0xFFFD ? "a byte that is not UTF-8" : "'" + platform::utf8Encode(cp) + "'";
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
