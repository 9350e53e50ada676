/*
 * Writes world and text files into a fresh directory, loads them into the game's global state, and
 * checks either that state or the one message the run ends with. smallWorld and imageText make the
 * bytes, dir_ stores them under the names the loader looks for, and refusal turns the exception of
 * a stopped run into a pair to compare. The WorldState tests need no files and set the globals
 * directly. Those globals outlive a test, so each test first sets or loads the values it depends
 * on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/data_files.hpp"
#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "game/movement.hpp"
#include "platform/headless/headless.hpp"
#include "platform/platform.hpp"
#include "tests/world/temp_dir.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/room_sets.hpp"

namespace bm::core {
namespace {

using world::ImageBytes;
using world::WorldImage;

std::string imageText(const world::WorldImage& w) {
    const ImageBytes b = world::encodeWorld(w);
    return std::string(b.begin(), b.end());
}

WorldImage smallWorld() {
    WorldImage w;
    w.objects[0].location = 7;
    w.rooms[7].name.assign("Kitchen");
    w.textIndex.textLine[14] = 3;
    return w;
}

class LoadWorld : public ::testing::Test {
protected:
    void SetUp() override {
        platform::install(backend_);
        setGameDirectory(dir_.path().string());
        // The text file is in place for every test, so one that writes only gamefile.dat can be
        // refused only over the world file.
        dir_.write("gametext.dat", "");
    }
    // The directory is a global setting and dir_ is removed after this, so later tests must not
    // inherit it.
    void TearDown() override { setGameDirectory(""); }

    // The one line the run ends with, and its status.
    std::pair<int, std::string> refusal() {
        try {
            loadWorld();
        } catch (const platform::RunEnded& e) {
            return {e.status, e.what()};
        }
        // The refusals expected below have status 2, so a load that goes through fails the
        // comparison and shows up as "loaded".
        return {-1, "loaded"};
    }
    // A refusal names the file by its full path, which differs from run to run, so it is put
    // together here.
    std::string named(const char* file, const std::string& reason) {
        return dir_.file(file).string() + ": " + reason;
    }

    platform::HeadlessBackend backend_{true};
    testing::TempDir dir_;
};

TEST_F(LoadWorld, CopiesTheRecordAndStartsInObjectZerosRoom) {
    dir_.write("gamefile.dat", imageText(smallWorld()));
    // Starting from another room shows that the 7 comes from object 0's location.
    currentRoom = 1;
    loadWorld();
    EXPECT_EQ(currentRoom, 7);
    EXPECT_EQ(rooms[7].name.str(), "Kitchen");
    EXPECT_EQ(textIndex.textLine[14], 3);
    EXPECT_EQ(objects[0].location, 7);
}

TEST_F(LoadWorld, ALongerFileIsReadFromItsFirstRecord) {
    // The two records differ only in object 0's room, 7 and then 9, so currentRoom tells which one
    // was read.
    WorldImage second = smallWorld();
    second.objects[0].location = 9;
    dir_.write("gamefile.dat", imageText(smallWorld()) + imageText(second));
    loadWorld();
    EXPECT_EQ(currentRoom, 7);
}

TEST_F(LoadWorld, AMissingWorldFileStopsTheRun) {
    EXPECT_EQ(refusal(), std::make_pair(2, named("gamefile.dat", "No such file or directory (error 2)")));
}

TEST_F(LoadWorld, ADirectoryInPlaceOfTheWorldFileStopsTheRun) {
    std::filesystem::create_directory(dir_.file("gamefile.dat"));
    EXPECT_EQ(refusal(), std::make_pair(2, named("gamefile.dat", "Is a directory (error 21)")));
}

TEST_F(LoadWorld, AShortWorldFileStopsTheRun) {
    const std::string shortRefusal =
        named("gamefile.dat", "shorter than one 25127-byte world record (error 100)");
    // 25126 is one byte less than a record, the longest file that must still be refused.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{25126}}) {
        dir_.write("gamefile.dat", imageText(smallWorld()).substr(0, size));
        EXPECT_EQ(refusal(), std::make_pair(2, shortRefusal)) << size;
    }
}

TEST_F(LoadWorld, NumbersOutsideTheTablesStopTheRunNamingTheField) {
    WorldImage w = smallWorld();
    // West is exit 7 in the message. The last room is 55, so 60 would index past the rooms.
    w.rooms[12].exits[world::WEST] = 60;
    dir_.write("gamefile.dat", imageText(w));
    EXPECT_EQ(refusal(),
              std::make_pair(2, named("gamefile.dat", "room 12, exit 7 is 60, above room 55 (error 201)")));
}

TEST_F(LoadWorld, ExitsBelowMinusTenAndLocationsAbove57AreLegal) {
    WorldImage w = smallWorld();
    // Only an exit greater than the last room is refused in the test above; -200 lies below it and
    // must arrive unchanged.
    w.rooms[12].exits[world::WEST] = -200;
    w.objects[4].location = 300;
    dir_.write("gamefile.dat", imageText(w));
    loadWorld();
    EXPECT_EQ(rooms[12].exits[world::WEST], -200);
    EXPECT_EQ(objects[4].location, 300);
}

TEST_F(LoadWorld, ATextFileThatCannotBeOpenedOrReadStopsTheRun) {
    dir_.write("gamefile.dat", imageText(smallWorld()));
    std::filesystem::remove(dir_.file("gametext.dat"));
    EXPECT_EQ(refusal(), std::make_pair(2, named("gametext.dat", "No such file or directory (error 2)")));
    std::filesystem::create_directory(dir_.file("gametext.dat"));
    EXPECT_EQ(refusal(), std::make_pair(2, named("gametext.dat", "Is a directory (error 21)")));
}

// A FIFO would wait for a writer and a device may never end (the text file
// once hung the game on /dev/zero): neither is taken for a data file.
TEST_F(LoadWorld, ADataFileThatIsNoRegularFileStopsTheRun) {
    for (const char* name : {"gamefile.dat", "gametext.dat"}) {
        SCOPED_TRACE(name);
        // Both files are written anew in each round, because the round before ended by removing
        // one of them.
        dir_.write("gamefile.dat", imageText(smallWorld()));
        dir_.write("gametext.dat", "");
        const std::filesystem::path file = dir_.file(name);
        // mkfifo and create_symlink both fail when the name is already there, so the old file goes
        // first.
        std::filesystem::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        EXPECT_EQ(refusal(), std::make_pair(2, named(name, "a FIFO, not a regular file")));
        std::filesystem::remove(file);
        std::filesystem::create_symlink("/dev/zero", file);
        EXPECT_EQ(refusal(), std::make_pair(2, named(name, "a device, not a regular file")));
        // If the link stayed, the next round's write would follow it and send the record to the
        // device.
        std::filesystem::remove(file);
    }
}

// Unlike loadWorld, readImageFile does not end the run: it returns an empty result and puts the
// reason, without the path, in error.
TEST_F(LoadWorld, ASaveFileIsReadTheSameWay) {
    std::string error;
    EXPECT_FALSE(world::readImageFile(dir_.file("savegame.dat"), error));
    EXPECT_EQ(error, "No such file or directory (error 2)");
    dir_.write("savegame.dat", "short");
    EXPECT_FALSE(world::readImageFile(dir_.file("savegame.dat"), error));
    EXPECT_EQ(error, "shorter than one 25127-byte world record (error 100)");
    dir_.write("savegame.dat", imageText(smallWorld()));
    const auto w = world::readImageFile(dir_.file("savegame.dat"), error);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->objects[0].location, 7);
}

TEST(WorldState, SetWorldKeepsTheTextIndex) {
    textIndex.textLine[5] = 40;
    WorldImage w;
    w.rooms[2].name.assign("Hall");
    w.objects[3].location = 2;
    // The image brings 99 for an entry that already holds 40; the 40 must survive in textIndex and
    // in what currentWorld returns.
    w.textIndex.textLine[5] = 99;
    setWorld(w);
    EXPECT_EQ(rooms[2].name.str(), "Hall");
    EXPECT_EQ(objects[3].location, 2);
    EXPECT_EQ(textIndex.textLine[5], 40);
    EXPECT_EQ(currentWorld().textIndex.textLine[5], 40);
}

TEST(WorldState, RoomSets) {
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        const bool boat = r == 21 || r == 24 || r == 25 || r == 26 || r == 27 || r == 28 || r == 38;
        // Room 24 is the one boat room without swimming, and 18 and 19 are the swimming rooms
        // outside the boat set.
        const bool swim = r == 18 || r == 19 || (boat && r != 24);
        EXPECT_EQ(world::inBoatRooms(r), boat) << r;
        EXPECT_EQ(world::inSwimmingRooms(r), swim) << r;
        EXPECT_EQ(world::inRedescribedRooms(r), r >= 30 && r <= 35) << r;
    }
    // A number that is no room (an exit read from a damaged file) is in none.
    for (int r : {-70000, -21, 0, 56, 63, 64, 85, 70000}) {
        // 85 is 64 + 21 and 21 is a boat room, so a lookup that wrapped at 64 would wrongly find
        // it.
        EXPECT_FALSE(world::inBoatRooms(r) || world::inSwimmingRooms(r) || world::inRedescribedRooms(r)) << r;
    }
    currentRoom = 24;
    EXPECT_TRUE(inBoatRoom());
    currentRoom = 19;
    EXPECT_FALSE(inBoatRoom());
}

TEST(WorldState, TheDogBlocksOnlyInItsRoomWhileNotCalm) {
    platform::HeadlessBackend backend(true);
    platform::install(backend);
    objects[world::obj::DOG].location = 14;
    currentRoom = 14;
    dogCalmTurns = 0;
    EXPECT_TRUE(game::dogBlocks());
    EXPECT_EQ(backend.lines(), "The dog's angry growl changes your mind for you !\n");
    // The text is cleared here so that the last check proves both quiet cases printed nothing: the
    // dog calm in the same room, and not calm but in another room.
    backend.clearText();
    dogCalmTurns = 2;
    EXPECT_FALSE(game::dogBlocks());
    dogCalmTurns = 0;
    currentRoom = 15;
    EXPECT_FALSE(game::dogBlocks());
    EXPECT_EQ(backend.text(), "");
}

}  // namespace
}  // namespace bm::core
