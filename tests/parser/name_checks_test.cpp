/*
 * Checks that checkWorldNames reports names the parser could not read back, names shared by two
 * objects, and objects that are printed without having a name. The tests start from a small world
 * that passes, change a few objects in it and compare the messages. That world belongs to the
 * fixture and is separate from the game's own objects, which the check must leave unchanged along
 * with the vocabulary, the command line and the printed text.
 */
#include "world/name_checks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "parser_fixture.hpp"

namespace bm::parser::testing {
namespace {

class NameChecksTest : public ParserFixture {
protected:
    void SetUp() override {
        ParserFixture::SetUp();
        freshWorld();
    }

    void freshWorld() {
        world = world::WorldImage{};
        // With every object out of play, a nameless one is no problem until a test brings it in.
        for (world::GameObject& o : world.objects)
            o.location = world::LOC_GONE;
        world.objects[0].location = HERE;
        // The objects that the rules bring into play or print need names.
        const std::pair<int, const char*> names[] = {
            {11, "boat"},
            {22, "panel"},
            {23, "fish"},
            {26, "brass key"},
            {29, "scroll"},
            {30, "empty bottle"},
            {33, "empty potion bottle"},
            {36, "ring"},
            {38, "wrecked trunk"},
            {49, "mixture"},
            {50, "hoard"},
            {90, "beer"},
            {118, "rat"},
            {120, "shark"},
            {121, "wasp"},
            {103, "frog"},
            {46, "box of matches"},
        };
        for (const auto& [i, name] : names)
            name_(i, name);
    }

    // Writes to the world under test, whereas place from the base fixture writes to the game's
    // core::objects. The last test uses both to tell the two apart.
    void name_(int i, const char* name) { world.objects[i].name.assign(name); }

    std::vector<std::string> problems() { return world::checkWorldNames(world); }

    // The member shares its name with the namespace. That works because a name in front of :: is
    // looked up among namespaces and types, not variables.
    world::WorldImage world;
};

// The baseline for the other tests: a problem they find comes from what they changed.
TEST_F(NameChecksTest, ASoundWorldPasses) { EXPECT_EQ(problems(), std::vector<std::string>{}); }

struct BadName {
    int object;
    const char* name;
    const char* problem;
};

TEST_F(NameChecksTest, EachFaultOfANameIsReported) {
    // "knife" reads as object 1 although this world gives object 1 no name, so the word comes from
    // the vocabulary itself. "poo" is caught because a name is typed after a verb, and the space
    // before it completes the fragment " poo ".
    const BadName cases[] = {
        {40, "Lamp", "object 40 \"Lamp\" has a capital letter, and the command line is in lower case"},
        {40, "oil-lamp", "object 40 \"oil-lamp\" has a hyphen, which the command line loses"},
        {40, " lamp", "object 40 \" lamp\" begins or ends with a space"},
        {40, "old  lamp", "object 40 \"old  lamp\" has two spaces in a row"},
        {40, "lamp\x94", "object 40 \"lamp\x94\" has a character that cannot be typed"},  // ö
        {40, "*lamp", "object 40 \"*lamp\" has a character the inventory panel takes as markup"},
        {40, "a|b", "object 40 \"a|b\" has a character the inventory panel takes as markup"},
        {40, "knife", "object 40 \"knife\" does not parse back to its object: it reads as object 1"},
        {40, "take", "object 40 \"take\" does not parse back to its object: it reads as verb 14"},
        {40, "it", "object 40 \"it\" does not parse back to its object: it reads as particle 1"},
        {40, "the lamp",
         "object 40 \"the lamp\" does not parse back to its object: it reads as a word not in the "
         "vocabulary"},
        {40, "assegai", "object 40 \"assegai\" is taken for bad language when typed"},
        {40, "poo", "object 40 \"poo\" is taken for bad language when typed"},
        {118, "rodent rat", "\"rat\" must name object 118, but reads as a word not in the vocabulary"},
        {103, "toad", "\"frog\" must name object 103, but reads as a word not in the vocabulary"},
        {11, "dinghy", "\"boat\" must name object 11, but reads as a word not in the vocabulary"},
        {24, "rat", "\"rat\" must name object 118, but reads as object 24"},
    };
    for (const BadName& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting afresh keeps the fault of one case out of the next.
        freshWorld();
        name_(c.object, c.name);
        const std::vector<std::string> found = problems();
        // One change can cause several problems, so the test looks for its message among them.
        // Naming object 24 "rat", for example, also gives it the same name as object 118.
        EXPECT_NE(std::find(found.begin(), found.end(), c.problem), found.end())
            << ::testing::PrintToString(found);
    }
}

TEST_F(NameChecksTest, NamesMustBeDistinct) {
    name_(40, "lamp");
    name_(41, "lamp");
    // The look-up returns the lower number, so object 40 passes and object 41 reads as 40. The
    // expected order puts faults of single names before clashes between two.
    const std::vector<std::string> expected = {
        "object 41 \"lamp\" does not parse back to its object: it reads as object 40",
        "objects 40 and 41 are both named \"lamp\"",
    };
    EXPECT_EQ(problems(), expected);
}

TEST_F(NameChecksTest, TheVocabularyLimitIsTheGamesOwn) {
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        // Existing names are kept, because replacing "rat" or "boat" would add problems of another
        // kind.
        if (world.objects[i].name.empty()) name_(i, ("thing" + std::to_string(i)).c_str());
    }
    const std::vector<std::string> found = problems();
    ASSERT_FALSE(found.empty());
    // Object 150 is the last one, so the names before it still fit.
    EXPECT_EQ(found.front(), "gamefile.dat: object 150's name \"thing150\" does not fit in the vocabulary");
}

TEST_F(NameChecksTest, PrintedObjectsNeedNames) {
    // Weight 999 keeps objects 60 and 45 from counting as carryable. Object 60 needs a name
    // because it is listed in a room, and object 45 because it is inside a container. Object 22
    // stays out of play but is among those that need a name regardless.
    world.objects[60].location = 8;
    world.objects[60].weight = 999;
    world.objects[60].listed = 1;
    world.objects[44].location = HERE;  // carryable and in play
    world.objects[45].location = -48;   // inside the bowl
    world.objects[45].weight = 999;
    world.objects[22].name.assign("");
    const std::vector<std::string> expected = {
        "object 22 is printed by name but has none",
        "object 44 is printed by name but has none",
        "object 45 is printed by name but has none",
        "object 60 is printed by name but has none",
    };
    EXPECT_EQ(problems(), expected);
}

TEST_F(NameChecksTest, TheGamesTablesAreLeftAsTheyWere) {
    place(40, HERE, "lamp");
    rebuild();
    type("take lamp");
    name_(40, "Lamp");
    // The result is dropped, since this test is about what the call leaves behind.
    problems();
    EXPECT_EQ(core::objects[40].name.str(), "lamp");
    EXPECT_EQ(vocabulary[401].word, "lamp");
    EXPECT_EQ(commandLine, "take lamp ");
    EXPECT_EQ(printed(), "");
    // The look-up reads the game's words again, not the checked world's.
    parseVerb();
    parseObject();
    EXPECT_EQ(objectNumber, 40);
    // "panel" names object 22 in the checked world but no object of the game, so finding it here
    // would mean that the checked words were still in use.
    type("take panel");
    parseVerb();
    parseObject();
    EXPECT_EQ(printed(), "Sorry. \"panel\" is not in the vocabulary you can use.\n");
}

}  // namespace
}  // namespace bm::parser::testing
