/*
 * Builds worlds, runs checkWorld over them and looks for one finding at a time. baseWorld supplies
 * a full world, and each row of the violations table changes a copy of its image in one respect,
 * which must bring up a finding the base did not have. The later tests mostly build a world of a
 * few records, for checks that read the texts themselves. In each case buildWorld turns a
 * WorldSource into an image and a text file, and checkWorld gets both. As found searches for a
 * single finding, other findings do not fail a test.
 */
#include "tools/worldc/checks.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tools/worldc/build.hpp"
#include "tools/worldc/source.hpp"
#include "world/ids.hpp"
#include "world/room_sets.hpp"

namespace bm::worldc {
namespace {

using world::WorldImage;

// A world in which every record points at a block of its own, the land rooms
// form a ring, room 24 rows off to 25 and the boat rooms form a chain.
BuiltWorld baseWorld() {
    WorldSource s;
    WorldImage& w = s.world;
    std::vector<int> land;
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        w.rooms[r].name.assign("Room " + std::to_string(r));
        s.roomText[r].text = Block{"Room " + std::to_string(r) + "."};
        // The boat rooms are 21, 24 to 28 and 38, so they are left out of the ring and get their
        // exits from the chain further down.
        if (!world::inBoatRooms(r)) land.push_back(r);
    }
    // Each land room leads north to the next one and that one leads south back again. Room 20 goes
    // to 22, as 21 is a boat room, and the modulo takes the last room, 55, back to room 1. Every
    // land room can thus be reached, and each way back is the opposite way.
    for (std::size_t i = 0; i < land.size(); ++i) {
        const int next = land[(i + 1) % land.size()];
        w.rooms[land[i]].exits[world::NORTH] = static_cast<int16_t>(next);
        w.rooms[next].exits[world::SOUTH] = static_cast<int16_t>(land[i]);
    }
    // Room 1 needs a way east, as the table's row about walking east into nothing shows when it
    // takes this exit away.
    w.rooms[1].exits[world::EAST] = 2;
    // -9 is allowed only here: the table has one row that puts it in another room and one that
    // takes it from room 41.
    w.rooms[41].exits[world::WEST] = -9;
    // Rowing off is an exit of -10, not a room number, and room 24 must have one.
    w.rooms[24].exits[world::EAST] = -10;
    const int chain[] = {24, 25, 26, 27, 28, 21, 38};
    // West leads back along the chain to 24 and east leads on, so 26 has 25 to the west and 27 to
    // the east. The first step sets no east exit, since that would overwrite the -10 of room 24.
    for (std::size_t i = 0; i + 1 < std::size(chain); ++i) {
        w.rooms[chain[i + 1]].exits[world::WEST] = static_cast<int16_t>(chain[i]);
        if (i > 0) w.rooms[chain[i]].exits[world::EAST] = static_cast<int16_t>(chain[i + 1]);
    }
    for (int i = 0; i < world::OBJECT_COUNT; ++i) {
        // Objects start out of play, and only those that the checks ask for by number are placed
        // below. A new check on some object may need a line here, or its row will already be found
        // in the base world.
        w.objects[i].location = world::LOC_GONE;
        s.objectText[i].text = Block{"Object " + std::to_string(i) + "."};
    }
    w.objects[0].location = 1;
    w.objects[0].alive = 1;
    w.objects[0].weight = 999;
    w.objects[25].alive = 1;
    // The checks know the boat by its number and its name, so both must agree.
    w.objects[11].name.assign("boat");
    w.objects[11].location = 19;
    w.objects[11].open = 1;
    w.objects[11].weight = 999;
    w.objects[11].setFits(1);
    // Objects 5 and 6 are the ordinary things that many rows of the table spoil. They keep a
    // weight below 999, because the wand must be carryable.
    w.objects[5].name.assign("binoculars");
    w.objects[5].location = 3;
    w.objects[6].name.assign("wand");
    w.objects[6].location = 4;
    w.objects[34].name.assign("wizard");
    w.objects[34].location = 42;
    w.objects[34].weight = 999;
    w.objects[34].alive = 1;
    w.objects[126].name.assign("air");
    // An object that is everywhere must not be takeable, hence the weight of 999 after it.
    w.objects[126].location = world::LOC_EVERYWHERE;
    w.objects[126].weight = 999;
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k) {
        // Entry 20 gets no text because the table's last row expects a warning as soon as it
        // points at a line; 49 and 50 are left out in the same way.
        if (k != 20 && k != 49 && k != 50) s.entryText[k].text = Block{"Text " + std::to_string(k) + "."};
    }
    return buildWorld(s);
}

// Level and subject must match exactly, but the fragment may stand anywhere in the message, so a
// message can be reworded around it without breaking a test.
bool found(const Findings& findings, Level level, const std::string& subject, const std::string& fragment) {
    for (const Finding& f : findings.list()) {
        if (f.level == level && f.subject == subject && f.message.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

// One way to spoil the base world, with the finding it must cause. The change sees only the image,
// so a rule about the words of a text cannot be tested by a row here.
struct Violation {
    // Printed when the row fails, to tell which one it was.
    const char* what;
    std::function<void(WorldImage&)> change;
    Level level;
    const char* subject;
    // Should be a part of the message that tells this rule from others with the same level and
    // subject.
    const char* fragment;
};

// A row must cause its finding by itself, starting from baseWorld, and the base must not have that
// finding already. Where the fault involves two objects, the subject is the one the finding is
// reported for: two things of the same name are reported for object 6, the higher number, but the
// two cycles for object 5.
const Violation violations[] = {
    {"exit above 55", [](WorldImage& w) { w.rooms[3].exits[world::UP] = 60; }, Level::error, "room 3",
     "above room 55"},
    {"exit below -10", [](WorldImage& w) { w.rooms[3].exits[world::UP] = -11; }, Level::warning, "room 3",
     "leads nowhere"},
    {"no room name", [](WorldImage& w) { w.rooms[7].name.assign(""); }, Level::error, "room 7",
     "has no name"},
    {"visited room", [](WorldImage& w) { w.rooms[7].visited = 1; }, Level::error, "room 7", "visited"},
    {"hut approached elsewhere", [](WorldImage& w) { w.rooms[3].exits[world::EAST] = -9; }, Level::error,
     "room 3", "-9"},
    {"hut not at 41 west", [](WorldImage& w) { w.rooms[41].exits[world::WEST] = 42; }, Level::error,
     "room 41", "must be -9"},
    {"rowing on land", [](WorldImage& w) { w.rooms[3].exits[world::EAST] = -10; }, Level::error, "room 3",
     "in a land room"},
    {"no rowing from 24", [](WorldImage& w) { w.rooms[24].exits[world::EAST] = 0; }, Level::error, "room 24",
     "no exit is -10"},
    {"boat room to land", [](WorldImage& w) { w.rooms[26].exits[world::UP] = 3; }, Level::error, "room 26",
     "leave the boat"},
    {"boat room drop", [](WorldImage& w) { w.rooms[26].exits[world::UP] = -1; }, Level::error, "room 26",
     "leave the boat"},
    {"land into boat room", [](WorldImage& w) { w.rooms[3].exits[world::UP] = 26; }, Level::error, "room 3",
     "the boat would jump"},
    {"door not in its room", [](WorldImage& w) { w.rooms[3].exits[world::EAST] = -3; }, Level::error,
     "room 3", "entrance door"},
    {"bedroom with no way out", [](WorldImage& w) { w.rooms[5].exits = {}; }, Level::error, "room 5",
     "no ordinary exit"},
    {"enter walks east into nothing", [](WorldImage& w) { w.rooms[1].exits[world::EAST] = 0; }, Level::error,
     "room 1", "walks east"},
    {"boat room cut off", [](WorldImage& w) { w.rooms[38].exits[world::WEST] = 0; }, Level::error, "room 38",
     "back to room 24"},
    {"room 45 cut off",
     [](WorldImage& w) {
         // Room 45 is entered from 44 by north and from 46 by south, so clearing one exit would
         // not cut it off. The sweep covers all rooms and directions and keeps working if the base
         // map changes.
         for (int r = 1; r <= world::ROOM_COUNT; ++r) {
             for (int d = world::NORTH; d <= world::DOWN; ++d) {
                 if (w.rooms[r].exits[d] == 45) w.rooms[r].exits[d] = 0;
             }
         }
     },
     Level::error, "room 45", "cannot be reached"},
    {"start in a boat room", [](WorldImage& w) { w.objects[0].location = 25; }, Level::error, "object 0",
     "is a boat room"},
    {"containment cycle",
     [](WorldImage& w) {
         // A negative location names the object that holds this one: 5 lies in 6 and 6 lies in 5.
         w.objects[5].location = -6;
         w.objects[6].location = -5;
     },
     Level::error, "object 5", "containment cycle"},
    {"in its own fits", [](WorldImage& w) { w.objects[5].setFits(5); }, Level::error, "object 5",
     "its own fits"},
    {"fits cycle",
     [](WorldImage& w) {
         // Each of the two fits the other, so following the links from 5 goes to 11 and back to 5.
         // This replaces the boat's own setting from baseWorld.
         w.objects[11].setFits(5);
         w.objects[5].setFits(11);
     },
     Level::error, "object 5", "leads back to itself"},
    {"location below -150", [](WorldImage& w) { w.objects[5].location = -151; }, Level::error, "object 5",
     "none of 0..57"},
    {"location below -150 of an object the map follows",
     [](WorldImage& w) { w.objects[1].location = -30000; }, Level::error, "object 1", "none of 0..57"},
    {"worn at the start", [](WorldImage& w) { w.objects[10].worn = 1; }, Level::error, "object 10", "worn"},
    {"dog not alive", [](WorldImage& w) { w.objects[25].alive = 0; }, Level::error, "object 25",
     "must be alive"},
    {"boat misnamed", [](WorldImage& w) { w.objects[11].name.assign("dinghy"); }, Level::error, "object 11",
     "\"boat\""},
    {"fish in play", [](WorldImage& w) { w.objects[23].location = 3; }, Level::error, "object 23",
     "out of play"},
    {"scroll lying about", [](WorldImage& w) { w.objects[29].location = 3; }, Level::error, "object 29",
     "dial hands it over"},
    {"everywhere but takeable", [](WorldImage& w) { w.objects[126].weight = 1; }, Level::error, "object 126",
     "weight must be 999"},
    {"wand too heavy", [](WorldImage& w) { w.objects[6].weight = 53; }, Level::error, "object 6",
     "carryable"},
    {"name length byte above 21", [](WorldImage& w) { w.objects[5].name.bytes[0] = 30; }, Level::error,
     "object 5", "above 21"},
    {"same name twice", [](WorldImage& w) { w.objects[6].name.assign("binoculars"); }, Level::error,
     "object 6", "both named"},
    {"capital letter", [](WorldImage& w) { w.objects[5].name.assign("Binoculars"); }, Level::error,
     "object 5", "capital letter"},
    {"hyphen", [](WorldImage& w) { w.objects[5].name.assign("field-glasses"); }, Level::error, "object 5",
     "hyphen"},
    {"bad language", [](WorldImage& w) { w.objects[5].name.assign("bloody glasses"); }, Level::error,
     "object 5", "bad language"},
    {"two spaces", [](WorldImage& w) { w.objects[5].name.assign("field  glasses"); }, Level::error,
     "object 5", "two spaces"},
    {"unnamed but listed", [](WorldImage& w) { w.objects[17].listed = 1; }, Level::error, "object 17",
     "printed by name but has none"},
    {"wizard unnamed", [](WorldImage& w) { w.objects[34].name.assign(""); }, Level::error, "object 34",
     "no word of its own"},
    {"line zero", [](WorldImage& w) { w.rooms[9].textLine = 0; }, Level::error, "room 9", "first block"},
    {"line past the end", [](WorldImage& w) { w.textIndex.textLine[14] = 100000; }, Level::error, "text 14",
     "past the end"},
    {"a way back that is not the opposite way", [](WorldImage& w) { w.rooms[3].exits[world::EAST] = 4; },
     Level::warning, "room 3", "way back from there is south, not west"},
    {"a printed name beginning with h", [](WorldImage& w) { w.objects[5].name.assign("hand lens"); },
     Level::warning, "object 5", "begins with 'h'"},
    {"unused entry set", [](WorldImage& w) { w.textIndex.textLine[20] = 1; }, Level::warning, "text 20",
     "not used"},
};

TEST(WorldChecks, EachViolationIsReportedForItsRoomOrObject) {
    const BuiltWorld base = baseWorld();
    // The changes leave the text alone, so the lines of the base text serve for every row.
    const TextLines text(splitTextFile(base.text));
    for (const Violation& v : violations) {
        // Without this check a row could pass on a finding that the base world has anyway.
        EXPECT_FALSE(found(checkWorld(base.world, text), v.level, v.subject, v.fragment))
            << "before: " << v.what;
        // Each row starts from a fresh copy, so no change carries over into the next row.
        WorldImage broken = base.world;
        v.change(broken);
        EXPECT_TRUE(found(checkWorld(broken, text), v.level, v.subject, v.fragment)) << v.what;
    }
}

// The counterpart of the table's "hand lens" row, where object 5 gets the warning for the same
// first letter. Object 129 has weight and size 999 and must not get it.
TEST(WorldChecks, ANameThatIsNeverPrintedMayBeginWithH) {
    BuiltWorld built = baseWorld();
    world::GameObject& hut = built.world.objects[129];
    hut.name.assign("hut");
    hut.location = 41;
    hut.weight = 999;
    hut.size = 999;
    const Findings findings = checkWorld(built.world, TextLines(splitTextFile(built.text)));
    EXPECT_FALSE(found(findings, Level::warning, "object 129", "begins with 'h'"));
}

// Room 1 with the given exits and text, and a fixed thing lying in it.
Findings directionFindings(const std::map<int, int16_t>& exits, const std::string& roomText,
                           const std::string& thingText = "A stone.") {
    // Only room 1 and two objects are filled in. Rooms without a name are an error in themselves,
    // so callers must look for one particular finding and not expect an empty list.
    WorldSource s;
    s.world.objects[0].location = 1;
    for (const auto& [d, to] : exits)
        s.world.rooms[1].exits[d] = to;
    s.roomText[1].text = Block{roomText};
    s.world.objects[95].name.assign("stone");
    s.world.objects[95].location = 1;
    s.world.objects[95].weight = 999;
    s.objectText[95].text = Block{thingText};
    const BuiltWorld built = buildWorld(s);
    return checkWorld(built.world, TextLines(splitTextFile(built.text)));
}

TEST(WorldChecks, TheWaysARoomTextGivesAreItsExits) {
    const struct {
        const char* what;
        std::map<int, int16_t> exits;
        const char* roomText;
        const char* thingText;
        const char* subject;
        const char* fragment;
        // Whether the finding must be there; the rows with false guard against warnings given too
        // freely.
        bool expected;
    } cases[] = {
        {"a way not named",
         {{world::EAST, 2}},
         "A path.",
         "A stone.",
         "room 1",
         "exit 3 (east) is a way out",
         true},
        {"a named way", {{world::EAST, 2}}, "A path leads east.", "A stone.", "room 1", "exit 3", false},
        {"a door is a way", {{world::EAST, -3}}, "A door.", "A stone.", "room 1", "exit 3 (east)", true},
        {"a splash is no way", {{world::SOUTH, -2}}, "The lake.", "A stone.", "room 1", "exit 5", false},
        {"climb names up",
         {{world::UP, 2}},
         "You could climb the tree.",
         "A stone.",
         "room 1",
         "exit 9",
         false},
        {"a compass point that leads nowhere",
         {},
         "The lake lies to the south.",
         "A stone.",
         "room 1",
         "says south",
         true},
        {"northeast is not north",
         {{world::NORTHEAST, 2}},
         "The path goes northeast.",
         "A stone.",
         "room 1",
         "says north,",
         false},
        {"a thing's text too", {}, "A room.", "The castle is west.", "object 95", "says west", true},
    };
    // Two directions are tested: an exit that the text does not name, and a compass point in the
    // text with no exit behind it. A door (-3) counts as a way out and a splash (-2) does not. In
    // the northeast row the comma in "says north," ends the word, so the fragment cannot match a
    // message about northeast.
    for (const auto& c : cases) {
        EXPECT_EQ(
            found(directionFindings(c.exits, c.roomText, c.thingText), Level::warning, c.subject, c.fragment),
            c.expected)
            << c.what;
    }
}

TEST(WorldChecks, ALineInsideABlockIsNotABlock) {
    WorldSource s;
    s.world.objects[0].location = 1;
    s.roomText[1].text = Block{"First.", "Second."};
    BuiltWorld built = buildWorld(s);
    const TextLines text(splitTextFile(built.text));
    EXPECT_FALSE(found(checkWorld(built.world, text), Level::error, "room 1", "not the first line"));
    built.world.rooms[1].textLine = 2;
    EXPECT_TRUE(found(checkWorld(built.world, text), Level::error, "room 1", "not the first line"));
}

TEST(WorldChecks, ControlCharactersInATextAreReported) {
    WorldSource s;
    s.world.objects[0].location = 1;
    // The space after \x07 ends the escape, which would otherwise take in any hex digits that
    // follow. The finding is reported for the line of the text file, not for the room that uses
    // it.
    s.roomText[1].text = Block{"Ring \x07 the bell."};
    const BuiltWorld built = buildWorld(s);
    const Findings findings = checkWorld(built.world, TextLines(splitTextFile(built.text)));
    EXPECT_TRUE(found(findings, Level::error, "text line 1", "control character 7"));
}

}  // namespace
}  // namespace bm::worldc
