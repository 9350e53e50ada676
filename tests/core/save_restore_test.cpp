/*
 * Saves the running game to savegame.dat in the harness's directory, reads it back, and checks
 * that a refused or failed attempt leaves the game as it was. The save, restore, restart and quit
 * commands first ask a question, whose answer is given as the next line. Most tests save, change
 * the globals or the file, and then restore; where nothing may change, they compare snapshot()
 * from before and after. The function keys are checked to lead to the same actions as the verbs.
 */
#include "game/save_restore.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "platform/screen.hpp"
#include "tests/support/failing_disk.hpp"
#include "tests/support/game_harness.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/save_file.hpp"

namespace bm::core {
namespace {

using world::GameObject;
using world::ImageBytes;
using world::WorldImage;

using testing::GameHarness;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The whole running game as bytes, with the player's room and the combination.
std::string snapshot() {
    // The room and the combination live in globals outside the world image, so they are appended;
    // a change to either would otherwise go unseen. Counters such as matchTurns are not compared.
    const ImageBytes image = world::encodeWorld(currentWorld());
    return std::string(image.begin(), image.end()) + "|" + std::to_string(currentRoom) + "|" +
           std::to_string(safeCombination);
}

std::filesystem::path saveFile(GameHarness& game) { return game.directory() / "savegame.dat"; }

TEST(SaveRestore, RoundTripBringsBackTheWorld) {
    GameHarness game;
    game.place(1, "knife", 3);
    game.place(15, "box", world::LOC_CARRIED).open = 1;
    currentRoom = 41;
    safeCombination = 123;
    game.room(41).exits[world::WEST] = 42;
    game.room(3).visited = 1;
    EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
    // Saving copies room 41 into the player object's location and combination 123 into its size,
    // which is how both values get into the world image.
    EXPECT_EQ(game.object(world::obj::PLAYER).location, 41);
    EXPECT_EQ(game.object(world::obj::PLAYER).size, 123);

    // Every value checked against the save is changed first, so a match afterwards can only come
    // from the file.
    currentRoom = 5;
    safeCombination = 999;
    game.room(41).exits[world::WEST] = -9;
    game.object(1).location = world::LOC_CARRIED;
    game.object(15).open = 0;
    // These two counters are set after the save and must come through the restore unchanged,
    // because they are not part of the saved game.
    matchTurns = 4;
    hutWarnings = 2;

    const std::string out = game.command("restore", {"y"});
    EXPECT_TRUE(contains(out, "Game restored successfully")) << out;
    EXPECT_EQ(currentRoom, 41);
    EXPECT_EQ(safeCombination, 123);
    EXPECT_EQ(game.room(41).exits[world::WEST], 42);
    EXPECT_EQ(game.object(1).location, 3);
    EXPECT_EQ(game.object(15).open, 1);
    EXPECT_EQ(game.room(41).visited, 0);
    EXPECT_TRUE(describeRoom);
    EXPECT_EQ(matchTurns, 4) << "the match keeps burning";
    EXPECT_EQ(hutWarnings, 2);
}

TEST(SaveRestore, RestoredGameIsDescribedInFull) {
    GameHarness game;
    game.place(3, "net", 1).listed = 1;
    game.command("save", {"y"});
    game.object(3).location = 2;
    const std::string out = game.play({"restore", "y"});
    const std::size_t restored = out.find("Game restored successfully");
    ASSERT_NE(restored, std::string::npos);
    // The room was already described when the run began, so only the text after the message shows
    // what the restore itself led to.
    EXPECT_TRUE(contains(out.substr(restored), "Room 1 description.\n\nThere is a net here.\n"));
}

// The creature that attacked is not in the restored game, so neither is the
// attack: the player can move again, whether the restore came by verb or key.
TEST(SaveRestore, RestoreEndsAnAttack) {
    for (const char* way : {"restore", "{F6}"}) {
        GameHarness game;
        game.room(1).exits[world::NORTH] = 2;
        game.command("save", {"y"});
        underAttack = true;
        // The verb goes through a single command with its answer, the key through whole turns of
        // the loop; either way the attack must be over.
        if (std::string(way) == "restore") {
            game.command(way, {"y"});
        } else {
            game.play({way, "y"});
        }
        EXPECT_FALSE(underAttack) << way;
        EXPECT_EQ(game.command("north"), "") << way;
        EXPECT_EQ(currentRoom, 2) << way;
    }
}

TEST(SaveRestore, RestoreAfterAFreshStartGivesTheSavedWorld) {
    GameHarness game;
    currentRoom = 7;
    game.command("save", {"y"});
    // The empty line answers the title screen's wait for ENTER. The restart loads the world afresh
    // but leaves the save file alone.
    game.play({"restart", "y", ""});
    EXPECT_EQ(currentRoom, 1);
    game.command("restore", {"y"});
    EXPECT_EQ(currentRoom, 7);
}

TEST(SaveRestore, QuestionsAnsweredNo) {
    GameHarness game;
    EXPECT_EQ(game.command("save", {"n"}), "Save Game (Y/N) ?\nNot saved.\n");
    EXPECT_FALSE(std::filesystem::exists(saveFile(game)));
    EXPECT_EQ(game.command("restore", {"n"}), "Restore saved game (Y/N) ?\nNot restored.\n");
}

// Nothing there, a link to nothing, a link to itself: a name that leads to no file.
TEST(SaveRestore, RestoreWithoutASaveLeavesTheGame) {
    for (const char* link : {"", "nothing", "savegame.dat"}) {
        GameHarness game;
        // The link's target is relative and so resolves inside the harness's directory, which
        // makes \"savegame.dat\" a link that points to itself.
        if (*link != '\0') std::filesystem::create_symlink(link, saveFile(game));
        currentRoom = 9;
        const std::string before = snapshot();
        const std::string out = game.command("restore", {"y"});
        EXPECT_TRUE(contains(out, "No saved game to restore")) << link << ": " << out;
        EXPECT_EQ(snapshot(), before) << link;
    }
}

TEST(SaveRestore, DamagedSavesAreRefused) {
    struct Case {
        const char* what;
        int offset;  // byte changed, or -1 to cut the file short
        // The two bytes of a 16-bit number, low byte first: 0x69 and 0xFF give 0xFF69, which is
        // -151 when signed.
        uint8_t low, high;
    };
    // Each row spoils a good save in one place. The location sits at byte 22 of an object's
    // record, and object 0 is the player, whose room must be 1 to 55, so both 0 and 56 are
    // refused.
    const Case cases[] = {
        {"one byte short", -1, 0, 0},
        {"exit above room 55", world::ROOM_RECORD_SIZE * 2 + 257 + 2 * 3, 60, 0},
        {"location below object -150", world::OBJECTS_OFFSET + world::OBJECT_RECORD_SIZE * 5 + 22, 0x69,
         0xFF},  // -151
        {"player nowhere", world::OBJECTS_OFFSET + 22, 0, 0},
        {"player beyond the rooms", world::OBJECTS_OFFSET + 22, 56, 0},
    };
    for (const Case& c : cases) {
        GameHarness game;
        game.command("save", {"y"});
        std::string bytes = readBytes(saveFile(game));
        if (c.offset < 0) {
            bytes.pop_back();
        } else {
            bytes[c.offset] = static_cast<char>(c.low);
            bytes[c.offset + 1] = static_cast<char>(c.high);
        }
        writeBytes(saveFile(game), bytes);
        // The room now differs from the saved one, so a restore that stopped halfway would show in
        // the snapshot.
        currentRoom = 4;
        const std::string before = snapshot();
        const std::string out = game.command("restore", {"y"});
        EXPECT_TRUE(contains(out, "The saved game is damaged")) << c.what << ": " << out;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
}

// The rename cannot put the save in place of a folder; the reason is told.
TEST(SaveRestore, SaveFileThatIsADirectory) {
    GameHarness game;
    std::filesystem::create_directory(saveFile(game));
    currentRoom = 3;
    const std::string before = snapshot();
    EXPECT_TRUE(contains(game.command("save", {"y"}), "* The game could not be saved: Is a directory *"));
    EXPECT_EQ(testing::strayFiles(game.directory()), std::vector<std::string>{});
    // A folder under the save's name is reported as a damaged save, not as a missing one, because
    // the name does lead to something.
    EXPECT_TRUE(contains(game.command("restore", {"y"}), "The saved game is damaged"));
    EXPECT_EQ(snapshot(), before);
}

TEST(SaveRestore, LongerFileRestoresItsFirstRecord) {
    GameHarness game;
    currentRoom = 12;
    game.command("save", {"y"});
    // Bytes after the world image are ignored, so 500 extra ones do no harm, whereas a file one
    // byte short is refused above.
    writeBytes(saveFile(game), readBytes(saveFile(game)) + std::string(500, '\x7F'));
    currentRoom = 1;
    EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully"));
    EXPECT_EQ(currentRoom, 12);
}

TEST(SaveRestore, SaveWritesTheWorldImageAndLeavesNoTemporaryFile) {
    GameHarness game;
    game.command("save", {"y"});
    EXPECT_EQ(readBytes(saveFile(game)).size(), static_cast<std::size_t>(world::WORLD_IMAGE_SIZE));
    EXPECT_EQ(testing::strayFiles(game.directory()), std::vector<std::string>{});
}

// Up to the rename the old save stays; after it (the folder's flush) the new
// one is already whole in its place. Either way the running game is as it
// was, the player hears why, and no temporary file is left.
TEST(SaveRestore, EveryFailingStepKeepsAWholeSaveAndTheGame) {
    using testing::FailingDisk;
    for (FailingDisk::Step step : testing::EVERY_STEP) {
        SCOPED_TRACE(step);
        GameHarness game;
        currentRoom = 6;
        game.command("save", {"y"});
        const std::string oldSave = readBytes(saveFile(game));

        std::string out;
        currentRoom = 8;
        safeCombination = 77;
        const std::string before = snapshot();
        {
            // The failure lasts only for this block, so the reads and the restore further down
            // work with a normal disk again.
            FailingDisk failing(step);
            out = game.command("save", {"y"});
        }
        EXPECT_TRUE(contains(out, "* The game could not be saved: No space left on device *")) << out;
        EXPECT_FALSE(contains(out, "Game saved successfully"));
        // A save puts the room and the combination into object 0 before it writes. The image
        // inside the snapshot would show room 8 and combination 77 there if a failed save did not
        // undo this.
        EXPECT_EQ(snapshot(), before) << "object 0 is put back as it was";
        if (step != FailingDisk::syncing) {
            EXPECT_EQ(readBytes(saveFile(game)), oldSave);
        }
        EXPECT_EQ(testing::strayFiles(game.directory()), std::vector<std::string>{});

        game.command("restore", {"y"});
        // Room 8 belongs to the second save and room 6 to the first. Only a failure in syncing
        // comes after the rename, so only then is the newer room restored.
        EXPECT_EQ(currentRoom, step == FailingDisk::syncing ? 8 : 6);
    }
}

TEST(SaveRestore, RestartAnsweredNoOrYes) {
    GameHarness game;
    EXPECT_EQ(game.command("restart", {"n"}), "* Restart the game (Y/N) ? *\n");
    EXPECT_FALSE(stopGame);
    EXPECT_TRUE(commandOk);
    // Yes only raises the two flags at this point; the new game itself is begun by the turn loop,
    // which a single command does not go through.
    game.command("restart", {"y"});
    EXPECT_TRUE(stopGame);
    EXPECT_TRUE(restartRequested);
}

TEST(SaveRestore, QuitAnsweredNoGoesOn) {
    GameHarness game;
    EXPECT_EQ(game.command("quit", {"n"}), "* Quit the game (Y/N) ? *\n");
    EXPECT_FALSE(game.runEnded());
    EXPECT_TRUE(commandOk);
}

TEST(SaveRestore, QuitAnsweredYesEndsTheRunWithTheStartupScreen) {
    GameHarness game;
    game.command("quit", {"y"});
    ASSERT_TRUE(game.runEnded());
    EXPECT_EQ(*game.runEnded(), 0);
    const platform::Screen& screen = platform::screen();
    // Quitting widens the window to the whole screen again and clears it in the startup colours;
    // the cell in the middle shows that the old text area was repainted too.
    EXPECT_EQ(screen.window().left, 1);
    EXPECT_EQ(screen.window().bottom, 25);
    EXPECT_EQ(screen.attr(), startupTextAttr);
    EXPECT_EQ(platform::cellAttr(screen.cell(40, 12)), startupTextAttr);
}

TEST(SaveRestore, FunctionKeys) {
    GameHarness game;
    currentRoom = 3;
    std::string out = game.play({"{F5}", "y", ""});
    EXPECT_TRUE(contains(out, "Game saved successfully")) << out;
    EXPECT_TRUE(std::filesystem::exists(saveFile(game)));

    currentRoom = 5;
    out = game.play({"{F6}", "y"});
    EXPECT_TRUE(contains(out, "Game restored successfully")) << out;
    EXPECT_EQ(currentRoom, 3);
    EXPECT_TRUE(contains(out.substr(out.find("Game restored successfully")), "Room 3 description."))
        << "the restore is followed by a look";
}

TEST(SaveRestore, F6WithoutASaveReturnsToThePrompt) {
    GameHarness game;
    game.command("");  // a counted command before
    const std::string out = game.play({"{F6}", "y"});
    const std::size_t message = out.find("No saved game to restore");
    // The assertion has to come first, because substr throws when it is given npos as its start.
    ASSERT_NE(message, std::string::npos) << out;
    EXPECT_FALSE(contains(out.substr(message), "Room 1 description.")) << "no look after a failed restore";
    EXPECT_TRUE(contains(out.substr(message), "Your Command?"));
}

TEST(SaveRestore, F7RestartsAfterYes) {
    GameHarness game;
    currentRoom = 4;
    // The last empty line is the ENTER that the title screen waits for before the new game begins.
    const std::string out = game.play({"{F7}", "y", ""});
    EXPECT_TRUE(contains(out, " Press ENTER to start the adventure......"));
    EXPECT_EQ(currentRoom, 1);
}

TEST(SaveRestore, F10QuitsAfterYes) {
    GameHarness game;
    // The third line would be read only if the run went on after the yes.
    game.play({"{F10}", "y", "this is never read"});
    ASSERT_TRUE(game.runEnded());
    EXPECT_EQ(*game.runEnded(), 0);
}

}  // namespace
}  // namespace bm::core
