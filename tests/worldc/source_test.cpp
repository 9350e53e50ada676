/*
 * Tests how YAML source becomes a world, and how faulty source is refused. The fixture writes
 * files into a temporary directory, and readSource() is given either one file or the whole
 * directory. A table of bad sources checks message and line, other tests check the merging of
 * several files, and the last two go on to buildWorld() to check where text blocks land in the
 * text file.
 */
#include "tools/worldc/source.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/text_blocks.hpp"
#include "tests/world/temp_dir.hpp"
#include "tools/worldc/build.hpp"
#include "world/ids.hpp"
#include "world/text_file.hpp"

namespace bm::worldc {
namespace {

class SourceFiles : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& yaml) {
        std::ofstream(dir_ / name) << yaml;
        return (dir_ / name).string();
    }

    // The message of the refusal, or "accepted".
    std::string refusal(const std::string& yaml) {
        // Each case overwrites the same world.yaml, which lets the table test below work out the
        // path that a message must begin with.
        const std::string file = write("world.yaml", yaml);
        try {
            readSource(file);
        } catch (const SourceError& e) {
            return e.what();
        }
        return "accepted";
    }

    testing::TempDir temp_;
    const std::filesystem::path& dir_ = temp_.path();
};

// One faulty source, the line its message must name and a fragment of that message. A line of 0
// leaves the position unchecked.
struct BadSource {
    const char* yaml;
    int line;
    const char* message;
};

const BadSource badSources[] = {
    {"rooms:\n  - room: 1\n    name: [oops\n", 0, "end of"},
    {"rooms:\n  - room: 1\n    nmae: Hall\n", 3, "unknown field 'nmae' in a room"},
    {"objects:\n  - object: 4\n    name: a very long name indeed ok\n", 3, "is over 21 characters"},
    {"objects:\n  - object: 4\n    name: café\n    location: nowhere\n", 4,
     "location must be a whole number"},
    {"objects:\n  - object: 151\n", 2, "object is 151, outside 0..150"},
    {"rooms:\n  - room: 2\n  - room: 2\n", 3, "room 2 is given twice"},
    {"rooms:\n  - room: 2\n    exits: {nort: 3}\n", 3, "unknown field 'nort'"},
    {"rooms:\n  - room: 2\n    exits: {north: 40000}\n", 3, "north is 40000, outside -32768..32767"},
    {"rooms:\n  - room: 2\n    dark: maybe\n", 3, "dark must be true or false"},
    {"texts:\n  51: Hello\n", 2, "a text entry is 51, outside 1..50"},
    {"texts:\n  3: |\n    fine line\n    price 5 \xe2\x82\xac\n", 4, "has no code page 437 form"},
    {"texts:\n  3: \"a\\rb\"\n", 2, "U+000D has no code page 437 form"},
    {"texts:\n  3: {text: [{hex: \"410d\"}]}\n", 2, "would contain the byte 26"},
    {"objects:\n  - object: 4\n    fits: [152]\n", 3, "outside 0..151"},
    {"colours: 3\n", 1, "unknown field 'colours' in the top level"},
};

TEST_F(SourceFiles, BadSourceIsToldWithFileAndLine) {
    for (const BadSource& bad : badSources) {
        const std::string message = refusal(bad.yaml);
        EXPECT_NE(message.find(bad.message), std::string::npos) << bad.yaml << "\n-> " << message;
        if (bad.line > 0) {
            const std::string at = (dir_ / "world.yaml").string() + ":" + std::to_string(bad.line) + ":";
            // rfind with position 0 can match only at the very start, so this tests that the
            // message begins with file and line.
            EXPECT_EQ(message.rfind(at, 0), 0u) << bad.yaml << "\n-> " << message;
        }
    }
}

TEST_F(SourceFiles, AKeyGivenInTwoFilesIsRefused) {
    write("a.yaml", "rooms:\n  - room: 1\n");
    // The room numbers differ, so no room clashes: it is the top-level key itself that may stand
    // in just one file of a directory.
    write("b.yaml", "rooms:\n  - room: 2\n");
    try {
        readSource(dir_);
        FAIL();
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("'rooms' is given in"), std::string::npos) << e.what();
    }
}

TEST_F(SourceFiles, TheFilesOfADirectoryMakeOneWorld) {
    write("rooms.yaml", "rooms:\n  - room: 3\n    name: Hall\n    exits: {up: 4, west: -9}\n");
    write("objects.yaml",
          "objects:\n  - object: 0\n    location: 3\n  - object: 7\n    location: {in: 15}\n"
          "  - object: 8\n    location: carried\n    lid: true\n    fits: [1, 151]\n");
    const WorldSource s = readSource(dir_);
    EXPECT_EQ(s.world.rooms[3].name.str(), "Hall");
    EXPECT_EQ(s.world.rooms[3].exits[world::UP], 4);
    EXPECT_EQ(s.world.rooms[3].exits[world::WEST], -9);
    EXPECT_EQ(s.world.objects[0].location, 3);
    // Being inside another object is held as that object's number negated, so {in: 15} becomes
    // -15. Positive numbers are rooms, as with object 0 above, and carried is 0.
    EXPECT_EQ(s.world.objects[7].location, -15);
    EXPECT_EQ(s.world.objects[8].location, 0);
    EXPECT_TRUE(s.world.objects[8].hasLid);
    EXPECT_TRUE(s.world.objects[8].fitsHas(151));
    EXPECT_EQ(s.world.objects[9].location, world::LOC_GONE);  // left out
}

// Gives one line as the text file holds it: each byte shifted by TEXT_OFFSET, then an unshifted CR
// LF. The text must already be in code page 437. Going through uint8_t keeps bytes such as 0x94
// from being added as negative numbers, and the cast back wraps the sum to one byte.
std::string stored(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(static_cast<uint8_t>(c) + world::TEXT_OFFSET);
    return out + "\r\n";
}

TEST_F(SourceFiles, BlocksAreWrittenInOrderEachFollowedByAnEmptyLine) {
    const std::string file =
        write("world.yaml",
              "texts:\n  2: |\n    Entry two.\n\n"
              "rooms:\n  - room: 5\n    name: Shed\n    text: |\n      Dusty.\n\n      Dark.\n\n\n"
              "objects:\n  - object: 9\n    text: \"Shiny \xc3\xb6.\"\n");
    const BuiltWorld built = buildWorld(readSource(file));
    EXPECT_EQ(built.world.rooms[5].textLine, 1);
    EXPECT_EQ(built.world.objects[9].descriptionLine, 5);
    EXPECT_EQ(built.world.textIndex.textLine[2], 7);
    EXPECT_EQ(built.world.rooms[4].textLine, 0);
    const std::string expected = stored("Dusty.") + stored(" ") + stored("Dark.") + "\r\n" +
                                 stored("Shiny \x94.") + "\r\n" + stored("Entry two.") +
                                 "\r\n";  // the empty line is a space; ö is 148
    EXPECT_EQ(built.text, expected);
}

TEST_F(SourceFiles, BlocksAtFixedLinesMustNotTouch) {
    const std::string file = write("world.yaml",
                                   "rooms:\n  - room: 1\n    line: 1\n    text: |\n      A.\n      B.\n"
                                   "  - room: 2\n    line: 3\n    text: C.\n");
    try {
        buildWorld(readSource(file));
        FAIL();
    } catch (const SourceError& e) {
        EXPECT_NE(std::string(e.what()).find("without an empty line"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace bm::worldc
