/*
 * Checks how the parser takes a command apart. parseVerb removes the verb from the front of
 * commandLine, and parseObject then reads the noun from what is left, so the two must run in that
 * order. Both report through shared state: the verb and object numbers, their texts, commandOk,
 * the rest of the line and the printed message. Some of that state outlives a command, since "it"
 * refers to an earlier object, so several tests depend on the order of their steps.
 */
#include "parser/parser.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/state.hpp"
#include "parser_fixture.hpp"
#include "world/ids.hpp"
#include "world/vocabulary.hpp"

namespace bm::parser::testing {
namespace {

const std::string NONSENSE = "You're not making sense!!\n";

class ParserTest : public ParserFixture {
protected:
    // The knife, matchbox, fish and cape can be typed without being given names here, because the
    // vocabulary has words for them. The boat gets its name from the test, so the tables must be
    // rebuilt afterwards.
    void SetUp() override {
        ParserFixture::SetUp();
        place(world::obj::KNIFE, HERE);
        place(world::obj::MATCHBOX, HERE);
        place(world::obj::FISH, HERE);
        place(world::obj::CAPE, ELSEWHERE);
        place(world::obj::BOAT, HERE, "boat");
        rebuild();
    }

    // The turn loop's call, then the handler's.
    void verbThenObject(const std::string& line) {
        type(line);
        parseVerb();
        // A refused verb skips the object, as parsing it would add a second message about the same
        // line.
        if (core::commandOk) parseObject();
    }
};

struct VerbCase {
    const char* line;
    int16_t verbNumber;
    const char* verbText;
    const char* rest;
};

TEST_F(ParserTest, TheVerbIsTheLongestWordAtTheFrontFollowedByASeparator) {
    // "pick up" wins over the shorter "pick", and "heat spellbuster" yields just "heat" because
    // the longer match would end inside a word. The separator stays on the line, so "n." leaves ".
    // ". Short forms are stored as the full verb: "on" becomes "turn on" and "out" becomes "exit".
    const VerbCase cases[] = {
        {"pick up the lamp", 14, "pick up", " the lamp "},
        {"pick the lamp", 14, "pick", " the lamp "},
        {"n.", 1, "n", ". "},
        {"n!", 1, "n", "! "},
        {"north", 1, "north", " "},
        {"go fishing", 22, "go fishing", " "},
        {"fish", 22, "fish", " "},
        {"the take knife", 14, "take", " knife "},
        {"get out of boat", 12, "get out of", " boat "},
        {"put match under spell now", 53, "put match under spell", " now "},
        {"heat spellbuster", 53, "heat", " spellbuster "},
        {"turn light on", 19, "turn light on", " "},
        {"on", 19, "turn on", " "},
        {"onto", 19, "turn on", " "},
        {"in boat", 11, "enter", " boat "},
        {"out", 12, "exit", " "},
        {"up", 9, "up", " "},
        {"o.k.", 67, "o.k.", " "},
        {"?", 73, "?", " "},
        {"   ", 0, "", ""},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.line);
        type(c.line);
        // The blank line comes right after the case that sets verb 73, so its expected 0 shows
        // that the verb is cleared and not left over.
        parseVerb();
        EXPECT_TRUE(core::commandOk);
        EXPECT_EQ(verbNumber, c.verbNumber);
        EXPECT_EQ(verbText, c.verbText);
        EXPECT_EQ(commandLine, c.rest);
        EXPECT_EQ(printed(), "");
    }
}

TEST_F(ParserTest, RefusedFirstWordsKeepThePreviousVerb) {
    // "northward" is refused even though it begins with "north", because no separator follows that
    // part. The word is quoted up to the next space, including a comma.
    const std::pair<const char*, std::string> cases[] = {
        {"it", NONSENSE},
        {"with knife", NONSENSE},
        {"knife take", NONSENSE},
        {"xyzzy", "Sorry. \"xyzzy\" is not in the vocabulary you can use.\n"},
        {"xyzzy, now", "Sorry. \"xyzzy,\" is not in the vocabulary you can use.\n"},
        {"northward ho", "Sorry. \"northward\" is not in the vocabulary you can use.\n"},
        {"ass", "Sorry. \"ass\" is not in the vocabulary you can use.\n"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // Gives the parser a known verb, number 13, which the refused line must leave in place.
        type("look");
        parseVerb();
        type(line);
        parseVerb();
        EXPECT_FALSE(core::commandOk);
        EXPECT_EQ(printed(), message);
        EXPECT_EQ(verbNumber, 13);
        EXPECT_EQ(verbText, "look");
    }
}

TEST_F(ParserTest, AnUnknownWordLeavesTheLineAsItWas) {
    type("take xyzzy knife");
    parseVerb();
    parseObject();
    EXPECT_FALSE(core::commandOk);
    // The verb and the space after it are gone, but the unknown word stays. The parser does not
    // search past it for the knife.
    EXPECT_EQ(commandLine, "xyzzy knife ");
}

struct ObjectCase {
    const char* line;
    int16_t objectNumber;
    const char* nounText;
    const char* rest;
};

TEST_F(ParserTest, ObjectsByTheirWords) {
    // nounText holds the word that was typed, so "weapon" and "knife" both give object 1 with
    // different texts; "me" is the exception and becomes "yourself". What follows the noun is left
    // on the line, which is how ", drop box " remains after "take knife".
    const ObjectCase cases[] = {
        {"take knife", 1, "knife", " "},
        {"take the knife", 1, "knife", " "},
        {"take a weapon", 1, "weapon", " "},
        {"take knife, drop box", 1, "knife", ", drop box "},
        {"take matches", 46, "matches", " "},
        {"take box of matches", 46, "box of matches", " "},
        {"take fish", 23, "fish", " "},
        {"take me", 0, "yourself", " "},
        {"take myself", 0, "yourself", " "},
        {"take self", 0, "yourself", " "},
        {"enter boat", 11, "boat", " "},
        {"take all", ALL_OBJECTS, "", " "},
        {"drop everything", ALL_OBJECTS, "", " "},
        {"pick up all the knives", ALL_OBJECTS, "", " the knives "},
    };
    for (const ObjectCase& c : cases) {
        SCOPED_TRACE(c.line);
        // Drops what an earlier case left behind, such as the object that a pronoun would refer
        // to.
        core::resetForNewGame();
        verbThenObject(c.line);
        EXPECT_TRUE(core::commandOk);
        EXPECT_EQ(objectNumber, c.objectNumber);
        EXPECT_EQ(nounText, c.nounText);
        EXPECT_EQ(commandLine, c.rest);
        EXPECT_EQ(printed(), "");
    }
}

TEST_F(ParserTest, RefusedObjects) {
    // The cape is in another room, and the wording of its refusal depends on the verb. "north" and
    // "out" are verbs and "with" is a particle: the parser knows these words, but they cannot
    // stand as an object.
    const std::pair<const char*, std::string> cases[] = {
        {"take the a knife", "Sorry. \"a\" is not in the vocabulary you can use.\n"},
        {"take cape", "You can't see any cape here.\n"},
        {"wear cape", "Where cape?\n"},
        {"take north", NONSENSE},
        {"take with", NONSENSE},
        {"take out", NONSENSE},
        {"open all", "Sorry, you can't use \"all\" with \"open\".\n"},
        {"give everything", "Sorry, you can't use \"everything\" with \"give\".\n"},
        {"take it", "Sorry, I don't know what you're referring to!\n"},
        {"drop them", "Sorry, I don't know what you're referring to!\n"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        // Without this, "it" would mean the cape from an earlier case, because a refused object is
        // still remembered.
        core::resetForNewGame();
        verbThenObject(line);
        EXPECT_FALSE(core::commandOk);
        EXPECT_EQ(printed(), message);
    }
}

TEST_F(ParserTest, ThePronounMeansTheLastObjectReferredTo) {
    verbThenObject("take knife");
    verbThenObject("drop it");
    EXPECT_TRUE(core::commandOk);
    EXPECT_EQ(objectNumber, 1);
    EXPECT_EQ(nounText, "knife");

    // The pronoun still finds the knife, but the knife must also be present. The message names it
    // and does not repeat "it".
    core::objects[world::obj::KNIFE].location = ELSEWHERE;
    verbThenObject("take it");
    EXPECT_FALSE(core::commandOk);
    EXPECT_EQ(printed(), "You can't see any knife here.\n");

    // A new game forgets the referent.
    core::resetForNewGame();
    verbThenObject("examine him");
    EXPECT_EQ(printed(), "Sorry, I don't know what you're referring to!\n");

    // "all" stands for no single object, so it must not become what "it" means.
    verbThenObject("take all");  // and the handler stops before its loop, in the dark
    verbThenObject("drop it");
    EXPECT_FALSE(core::commandOk);
    EXPECT_EQ(printed(), "Sorry, I don't know what you're referring to!\n");
}

TEST_F(ParserTest, TheObjectOfARefusedCommandIsStillTheReferent) {
    verbThenObject("wear cape");
    EXPECT_EQ(printed(), "Where cape?\n");
    // The object number is set although the command failed, and this is what the pronoun uses
    // next.
    EXPECT_EQ(objectNumber, world::obj::CAPE);
    core::objects[world::obj::CAPE].location = HERE;
    verbThenObject("wear it");
    EXPECT_TRUE(core::commandOk);
    EXPECT_EQ(nounText, "cape");
}

TEST_F(ParserTest, NamesThatCannotBeTypedOrRepeatABuiltInWordAreNeverReturned) {
    // The capital keeps this name from matching the lower-case line. Object 17 repeats a word that
    // already belongs to the knife, and the built-in meaning wins.
    place(40, HERE, "Lamp");
    place(17, HERE, "knife");
    rebuild();
    verbThenObject("take lamp");
    EXPECT_EQ(printed(), "Sorry. \"lamp\" is not in the vocabulary you can use.\n");
    verbThenObject("take knife");
    EXPECT_EQ(objectNumber, world::obj::KNIFE);
}

TEST_F(ParserTest, ALookUpReadsTheVocabularyAsLastBuilt) {
    const struct {
        const char* name;
        const char* line;
        int16_t objectNumber;
        const char* message;
    } steps[] = {
        {"lamp", "take lamp", 40, ""},
        {"lamp post", "take lamp", 0, "Sorry. \"lamp\" is not in the vocabulary you can use.\n"},
        {"lamp post", "take lamp post", 40, ""},
        {"torch", "take lamp post", 0, "Sorry. \"lamp\" is not in the vocabulary you can use.\n"},
        {"torch", "take torch", 40, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        place(40, HERE, step.name);
        // The look-up reads the built tables and not the object's name, so the new name counts
        // from here on.
        rebuild();
        core::resetForNewGame();
        verbThenObject(step.line);
        EXPECT_EQ(objectNumber, step.objectNumber);
        EXPECT_EQ(printed(), step.message);
    }
}

TEST_F(ParserTest, ExpectParticleTakesOnlyTheAllowedParticles) {
    const std::pair<const char*, bool> cases[] = {
        {"to dog", true}, {"at dog", true}, {"with dog", false},
        {"", false},      {"knife", false}, {"xyzzy", false},
    };
    for (const auto& [line, accepted] : cases) {
        SCOPED_TRACE(line);
        type(line);
        expectParticle({world::particle::TO, world::particle::AT});
        EXPECT_EQ(core::commandOk, accepted);
        // Discards any refusal, so that the check after the loop sees its own message alone.
        printed();
    }
    type("");
    expectParticle({world::particle::TO});
    EXPECT_EQ(printed(), NONSENSE);
}

TEST_F(ParserTest, APrependedWordIsParsedFirst) {
    type("");
    // No verb is parsed here, so the test sets the one that the object is meant for.
    verbNumber = 11;
    verbText = "enter";
    prependWord("boat");
    // One space comes from prependWord as the separator and the other is the blank line that type
    // left.
    EXPECT_EQ(commandLine, "boat  ");
    parseObject();
    EXPECT_TRUE(core::commandOk);
    EXPECT_EQ(objectNumber, world::obj::BOAT);
}

TEST_F(ParserTest, Articles) {
    // One article is removed, together with the spaces around it, so "the a knife " keeps its "a".
    // An article needs a space after it: "theknife " and a bare "a" stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"the a knife ", "a knife "},
        {"  an  egg ", "egg "},
        {"some wine ", "wine "},
        {"theknife ", "theknife "},
        {"a", "a"},
        {"the ", ""},
        {"   ", ""},
        {"an apple a day ", "apple a day "},
    };
    for (const auto& [line, rest] : cases) {
        // Assigned directly because type would append a space and turn the bare "a" into an
        // article.
        commandLine = line;
        skipArticle();
        EXPECT_EQ(commandLine, rest) << line;
    }
}

TEST_F(ParserTest, BlankLinesAndSeparators) {
    for (const char* line : {"", " ", "     "}) {
        commandLine = line;
        EXPECT_TRUE(lineIsBlank()) << '"' << line << '"';
    }
    // A full stop separates words, yet a line that holds one is not blank.
    for (const char* line : {"x", "  x ", "."}) {
        commandLine = line;
        EXPECT_FALSE(lineIsBlank()) << line;
    }
    for (char c : std::string(" !,.?"))
        EXPECT_TRUE(world::isSeparator(c)) << c;
    // The explicit length of 6 includes the zero character, at which a plain conversion from the
    // literal would stop.
    for (char c : std::string("a;:-'\0", 6))
        EXPECT_FALSE(world::isSeparator(c)) << c;

    commandLine = "north";  // a line built without the editor's closing space
    parseVerb();
    EXPECT_EQ(verbNumber, 1);
    // The end of the line closes a word just as a separator does.
    EXPECT_EQ(commandLine, "");
}

}  // namespace
}  // namespace bm::parser::testing
