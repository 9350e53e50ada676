/*
 * Checks the table of words the parser knows and the companion list of names that take no article,
 * both built from the built-in words and the names in core::objects. The tests place or rename
 * objects, call rebuild(), and then read the table by an index that starts at 1, read the list
 * line by line, or type a word and let lookupWord() leave its result in lastMatch. Objects and
 * vocabulary are separate shared state, so a changed name has no effect until the next rebuild.
 * The overflow tests call buildVocabulary() directly, because there the build itself has to fail.
 */
#include "world/vocabulary.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "parser_fixture.hpp"

namespace bm::parser::testing {
namespace {

using world::BadWords;
using world::WordKind;

using VocabularyTest = ParserFixture;

// One expected table entry; index is its position, counted from 1.
struct EntryCase {
    int index;
    const char* word;
    int16_t number;
    WordKind kind;
};

// The neighbouring rows 221 and 222, and 377 and 378, pin the places where verbs give way to nouns
// and nouns to particles. Synonyms share a number (n and north are both 1), and numbers are reused
// between kinds (the particle it is also 1), so a number means something only together with its
// kind.
TEST_F(VocabularyTest, BuiltInWordsComeInTheirOrder) {
    const EntryCase cases[] = {
        {1, "n", 1, world::WordKind::verb},          {2, "north", 1, world::WordKind::verb},
        {3, "ne", 2, world::WordKind::verb},         {41, "pick up", 14, world::WordKind::verb},
        {221, "flip", 102, world::WordKind::verb},   {222, "me", 0, world::WordKind::noun},
        {225, "yourself", 0, world::WordKind::noun}, {377, "wally", 140, world::WordKind::noun},
        {378, "it", 1, world::WordKind::particle},   {389, "on top of", 6, world::WordKind::particle},
        {400, "up", 15, world::WordKind::particle},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(vocabulary[c.index].word, c.word);
        EXPECT_EQ(vocabulary[c.index].number, c.number);
        EXPECT_EQ(vocabulary[c.index].kind, c.kind);
    }
    // The built-in words end at 400. With no object names added, the entries from there to the
    // last one, 550, stay blank.
    EXPECT_TRUE(vocabulary[401].empty());
    EXPECT_EQ(vocabulary[550].number, 0);
}

// The objects are placed in the order 11, 3, 103 to show that the object number decides. Objects
// without a name take no entry, so 3, 11 and 103 land side by side in 401, 402 and 403.
TEST_F(VocabularyTest, ObjectNamesFollowTheBuiltInWordsInObjectOrder) {
    place(11, 19, "boat");
    place(3, HERE, "net");
    place(103, HERE, "frog");
    rebuild();
    EXPECT_EQ(vocabulary[401].word, "net");
    EXPECT_EQ(vocabulary[401].number, 3);
    EXPECT_EQ(vocabulary[401].kind, world::WordKind::noun);
    EXPECT_EQ(vocabulary[402].word, "boat");
    EXPECT_EQ(vocabulary[403].word, "frog");
    EXPECT_EQ(vocabulary[403].number, 103);
    EXPECT_TRUE(vocabulary[404].empty());
}

// After the first build net is in 401 and kettle in 402. Once net loses its name, kettle must move
// up to 401 and leave nothing behind in 402. The article list is renewed too: without its
// asterisk, kettle takes "a" again.
TEST_F(VocabularyTest, RebuildingStartsAfresh) {
    place(3, HERE, "net");
    place(40, HERE, "*kettle");
    rebuild();
    core::objects[3].name.assign("");
    core::objects[40].name.assign("kettle");
    rebuild();
    EXPECT_EQ(vocabulary[401].word, "kettle");
    EXPECT_TRUE(vocabulary[402].empty());
    EXPECT_EQ(withIndefiniteArticle("kettle"), "a kettle");
}

// Each word is read back as itself, and a word that stands in the table twice
// as its first entry: object names come after the built-in words.
TEST_F(VocabularyTest, EveryWordReadsAsTheFirstEntryWithIt) {
    // The last of these names has 22 characters, one more than an entry holds. The loop therefore
    // types the stored word and not the object's name.
    place(40, HERE, "*kettle");
    place(41, HERE, "knife");
    place(42, HERE, "fish");
    place(43, HERE, "turn light on the left");
    rebuild();
    for (int i = 1; i <= world::VOCABULARY_SIZE; ++i) {
        const world::VocabEntry& entry = vocabulary[i];
        if (entry.empty()) continue;
        // The search needs no bound, since it stops at i itself at the latest.
        int first = 1;
        while (vocabulary[first].word != entry.word)
            ++first;
        SCOPED_TRACE(entry.word);
        type(entry.word);
        lookupWord();
        EXPECT_TRUE(core::commandOk);
        EXPECT_EQ(lastMatch.word, entry.word);
        EXPECT_EQ(lastMatch.number, vocabulary[first].number);
        EXPECT_EQ(lastMatch.kind, vocabulary[first].kind);
    }
}

TEST_F(VocabularyTest, LongWordsAreStoredCutTo21Characters) {
    const char* stored[] = {"hold spellbuster over", "heat spellbuster with", "put match under spell",
                            "hold buster over flam", "chant spellskipissoff"};
    for (const char* word : stored) {
        // Entries count from 1, so 0 can stand for a word that was not found.
        int found = 0;
        for (int i = 1; i <= world::BUILT_IN_WORDS; ++i) {
            if (vocabulary[i].word == word) found = i;
        }
        EXPECT_NE(found, 0) << word;
    }
    for (int i = 1; i <= world::VOCABULARY_SIZE; ++i)
        EXPECT_LE(vocabulary[i].word.size(), 21u) << i;
}

TEST_F(VocabularyTest, BuiltInAsteriskWordsFillSixLinesOfTheNoArticleList) {
    const world::Vocabulary::NoArticleList& lines = vocabulary.noArticleList();
    EXPECT_EQ(lines[6].size(), 63u);
    for (int line = 1; line <= 6; ++line) {
        EXPECT_LE(lines[line].size(), 78u) << line;
        EXPECT_EQ(lines[line].back(), '*');
    }
    for (int line = 7; line <= world::NO_ARTICLE_LINES; ++line)
        EXPECT_EQ(lines[line], "*") << line;
    // New words go in front; line 1 was started with yourself.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 15), "*wine*yourself*");
}

// The asterisk marks a name as taking no article. It is dropped from the table entry but kept in
// the object's own name. In the list "*kettle" goes before the line's leading asterisk, which
// closes it, hence the eight characters compared.
TEST_F(VocabularyTest, AsteriskNamesJoinTheListAndLoseTheirAsterisk) {
    place(40, HERE, "*kettle");
    rebuild();
    const world::Vocabulary::NoArticleList& lines = vocabulary.noArticleList();
    EXPECT_EQ(vocabulary[401].word, "kettle");
    EXPECT_EQ(core::objects[40].name.str(), "*kettle");
    EXPECT_EQ(lines[6].substr(0, 8), "*kettle*");
    EXPECT_EQ(withIndefiniteArticle("kettle"), "kettle");
}

TEST_F(VocabularyTest, AnAsteriskNameThatWouldPassColumn78GoesToLine7) {
    // Line 6 holds 63 characters: a word of 15 (asterisk included) still fits.
    place(40, HERE, "*abcdefghijklmn");
    place(41, HERE, "*abcdefghijklmno");
    rebuild();
    const world::Vocabulary::NoArticleList& lines = vocabulary.noArticleList();
    EXPECT_EQ(lines[6].size(), 78u);
    EXPECT_EQ(lines[6].substr(0, 15), "*abcdefghijklmn");
    EXPECT_EQ(lines[7], "*abcdefghijklmno*");
}

// Entries 401 to 550 have room for 150 names. Object 0 is named here too, so objects 0 to 149 fill
// them and object 150 is the first without a place.
TEST_F(VocabularyTest, AWorldThatOverflowsTheVocabularyStopsTheStartUp) {
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        core::objects[i].name.assign("thing" + std::to_string(i));
    try {
        buildVocabulary();
        FAIL() << "the 151st name was added";
    } catch (const platform::RunEnded& stop) {
        EXPECT_EQ(stop.status, 2);
        EXPECT_STREQ(stop.what(),
                     "gamefile.dat: object 150's name \"thing150\" does not fit in the vocabulary");
    }
    // The function in world reports the same overflow as a returned error, without the file name
    // in front, and still hands back the table filled up to its last entry.
    const world::BuiltVocabulary built = world::buildVocabulary(core::objects);
    EXPECT_EQ(built.vocabulary[550].word, "thing149");
    EXPECT_EQ(built.error, "object 150's name \"thing150\" does not fit in the vocabulary");
}

TEST_F(VocabularyTest, AWorldThatOverflowsTheNoArticleListStopsTheStartUp) {
    // Three names of 20 characters fill each of lines 7 to 10.
    for (int i = 1; i <= 13; ++i)
        core::objects[i].name.assign("*name" + std::string(14, 'a') + std::to_string(i % 10));
    try {
        buildVocabulary();
        FAIL() << "an eleventh line was used";
    } catch (const platform::RunEnded& stop) {
        EXPECT_EQ(stop.status, 2);
        EXPECT_NE(std::string(stop.what()).find("object 13's name"), std::string::npos) << stop.what();
    }
}

TEST_F(VocabularyTest, IndefiniteArticles) {
    place(40, HERE, "*kettle");
    rebuild();
    const std::pair<const char*, const char*> cases[] = {
        {"knife", "a knife"},
        {"egg", "an egg"},
        {"heater", "an heater"},
        {"umbrella", "an umbrella"},
        {"Egg", "a Egg"},
        {"wine", "wine"},
        {"yourself", "yourself"},
        {"dog food", "dog food"},
        {"dog", "a dog"},
        {"food", "food"},
        {"red wine", "a red wine"},
        {"kettle", "kettle"},
        {"*kettle", "a *kettle"},  // a world name as it lies in a room
        {"wine*yourself", "wine*yourself"},
        {"", ""},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(withIndefiniteArticle(name), expected) << name;
}

}  // namespace
}  // namespace bm::parser::testing
