#include "platform/cp437.hpp"

#include <gtest/gtest.h>

namespace bm::platform {
namespace {

// The 256 glyphs of code page 437, sixteen to a row, as the PC draws them
// (byte 0 as a space, 255 a no-break space).
const char* const GLYPH_ROWS[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼", "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  " !\"#$%&'()*+,-./", "0123456789:;<=>?",
    "@ABCDEFGHIJKLMNO", "PQRSTUVWXYZ[\\]^_", "`abcdefghijklmno",  "pqrstuvwxyz{|}~⌂",
    "ÇüéâäàåçêëèïîìÄÅ", "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  "áíóúñÑªº¿⌐¬½¼¡«»",  "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧", "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  "αßΓπΣσµτΦΘΩδ∞φε∩",  "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",
};

TEST(Cp437, EveryByteHasThePcGlyph) {
    for (int row = 0; row < 16; ++row) {
        std::string bytes;
        for (int col = 0; col < 16; ++col)
            bytes.push_back(static_cast<char>(row * 16 + col));
        EXPECT_EQ(cp437ToUtf8(bytes), GLYPH_ROWS[row]) << "row " << row;
    }
}

TEST(Cp437, EveryGlyphMapsBackToItsByte) {
    for (int ch = 1; ch < 256; ++ch)
        EXPECT_EQ(toCp437(cp437ToUnicode(static_cast<uint8_t>(ch))), ch) << ch;
    EXPECT_EQ(toCp437(U' '), 32);  // never the 0 that shares its glyph
}

TEST(Cp437, CharactersOutsideTheSetHaveNoByte) {
    for (char32_t cp : {U'\t', U'\x7F', U'€', U'ő', U'中', U'\U0001F600'})
        EXPECT_FALSE(toCp437(cp).has_value()) << static_cast<uint32_t>(cp);
}

TEST(Cp437, Utf8DecodingReplacesMalformedBytes) {
    struct Case {
        const char* utf8;
        std::u32string expected;
    };
    const Case cases[] = {
        {"abc", U"abc"},
        {"Knödel █", U"Knödel █"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"a\x80z", U"a\uFFFDz"},                            // a stray continuation byte
        {"\xC3", U"\uFFFD"},                                // cut short at the end
        {"\xC3z", U"\uFFFDz"},                              // cut short by an ordinary byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // an overlong slash
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},            // overlong in three bytes
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8Decode(c.utf8), c.expected) << c.utf8;
}

TEST(Cp437, Utf8TextBecomesCp437WithoutTheRest) {
    EXPECT_EQ(utf8ToCp437("Knödel"),
              "Kn\x94"
              "del");
    EXPECT_EQ(utf8ToCp437("╔═╗"), "\xC9\xCD\xBB");
    EXPECT_EQ(utf8ToCp437("5 €"), "5 ");
    EXPECT_EQ(utf8ToCp437("a\xFF"
                          "b\xC3"),
              "ab");
}

TEST(Cp437, EncodesEveryLengthOfUtf8) {
    EXPECT_EQ(utf8Encode(U'A'), "A");
    EXPECT_EQ(utf8Encode(U'ö'), "ö");
    EXPECT_EQ(utf8Encode(U'█'), "█");
    EXPECT_EQ(utf8Encode(U'\U0001F600'), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace bm::platform
