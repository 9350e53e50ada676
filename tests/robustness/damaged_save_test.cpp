// Restoring what a disk can hold: every damaged save is refused and leaves
// the running game as it was; every odd but legal one restores and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/state.hpp"
#include "tests/fuzz/probe_script.hpp"
#include "tests/robustness/damaged_saves.hpp"
#include "tests/robustness/saves.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::robustness {
namespace {

using testing::GameHarness;

// Passed where a test needs the game's own world; the containment test below uses the harness's
// default and places its own objects.
const std::filesystem::path gameWorld = BM_BINARY_DIR;

// The game's world a few moves in, with a save of it on the disk and the
// game moved on since.
struct PlayedGame {
    PlayedGame() : game(gameWorld, 3) {
        game.play({"take all", "n", "take all", "s", "inventory"});
        game.command("save", {"y"});
        good = readBytes(saveFile(game));
        // Moving on after the save makes memory differ from the disk, so a restore that was
        // wrongly carried out would show in the snapshot.
        game.play({"drop all", "e", "look"});
    }
    // Copies a fixed number of bytes, so good must hold at least WORLD_IMAGE_SIZE of them.
    world::ImageBytes goodImage() const {
        world::ImageBytes image{};
        std::copy(good.begin(), good.begin() + world::WORLD_IMAGE_SIZE, image.begin());
        return image;
    }
    GameHarness game;
    std::string good;
};

TEST(DamagedSaves, EachIsRefusedByTheVerbAndByF6AndTheGameGoesOn) {
    PlayedGame played;
    GameHarness& game = played.game;
    ASSERT_EQ(played.good.size(), static_cast<std::size_t>(world::WORLD_IMAGE_SIZE));
    for (const SaveCase& c : damagedSaves(played.goodImage())) {
        writeBytes(saveFile(game), c.bytes);
        // Taken once for both routes: neither the refused restore nor the inventory typed after F6
        // may change anything in it.
        const std::string before = snapshot();
        const std::string byVerb = game.command("restore", {"y"});
        EXPECT_TRUE(contains(byVerb, "The saved game is damaged")) << c.what << ": " << byVerb;
        EXPECT_EQ(snapshot(), before) << c.what;
        const std::string byKey = game.command("{F6}", {"y", "inventory"});
        EXPECT_TRUE(contains(byKey, "The saved game is damaged")) << c.what << ": " << byKey;
        EXPECT_FALSE(contains(byKey, "restored successfully")) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
    }
}

TEST(DamagedSaves, NoSaveAtAllIsSaidSoAndTheGameGoesOn) {
    PlayedGame played;
    GameHarness& game = played.game;
    // The constructor has already written a save, so it has to be removed to reach this case.
    std::filesystem::remove(saveFile(game));
    const std::string before = snapshot();
    EXPECT_TRUE(contains(game.command("restore", {"y"}), "No saved game to restore"));
    EXPECT_TRUE(contains(game.command("{F6}", {"y", "inventory"}), "No saved game to restore"));
    EXPECT_EQ(snapshot(), before);
}

TEST(OddSaves, EachRestoresItsFirstRecordAndPlays) {
    PlayedGame played;
    for (const SaveCase& c : oddButLegalSaves(played.goodImage())) {
        // Every case gets a fresh game, so that what one odd world led to cannot reach the next;
        // played only supplies the good image.
        GameHarness game(gameWorld, 5);
        game.events(true);
        writeBytes(saveFile(game), c.bytes);
        const std::string out = game.command("restore", {"y"});
        ASSERT_TRUE(contains(out, "Game restored successfully")) << c.what << ": " << out;
        // Takes only the first record, which drops the 1000 extra bytes of the longer file.
        std::string first(c.bytes, 0, world::WORLD_IMAGE_SIZE);
        world::ImageBytes image{};
        std::copy(first.begin(), first.end(), image.begin());
        // The expected room is decoded from the case itself, so it also holds for the cases that
        // move the player to room 1 or 55.
        EXPECT_EQ(core::currentRoom, world::decodeWorld(image).objects[world::obj::PLAYER].location)
            << c.what;
        // The script is made from the world just restored, so it has to be built after the
        // restore.
        game.play(fuzz::probeScript(core::currentWorld()));
        EXPECT_EQ(game.runEnded(), 0) << c.what;
    }
}

// Containers inside each other in a circle, and a jar inside itself: the
// presence checks stop, and every command answers.
TEST(OddSaves, ContainmentCyclesRestoreAndPlayWithoutHanging) {
    GameHarness game;
    // A negative location names the containing object: -16 puts the box in the crate, -15 the
    // crate in the box, and -17 the jar in itself. The net hangs off the ring inside the box.
    for (auto [n, name, in] :
         {std::tuple{15, "box", -16}, {16, "crate", -15}, {17, "jar", -17}, {3, "net", -15}}) {
        world::GameObject& o = game.place(n, name, static_cast<int16_t>(in));
        o.open = 1;
        o.hasLid = 1;
        o.listed = 1;
        o.setFits(3);
        o.capacity = 50;
    }
    game.command("save", {"y"});
    // Moves the box out of the circle in memory only, so that finding -16 again proves the restore
    // brought it back from the file.
    game.object(15).location = 1;
    ASSERT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully"));
    EXPECT_EQ(game.object(15).location, -16);
    const std::string out =
        game.play({"look", "take all", "inventory", "take box", "look in box", "open crate", "close jar",
                   "put net in box", "examine crate", "take net", "drop all", "look in jar", "take jar"});
    EXPECT_EQ(game.runEnded(), 0);
    // The ending covers the last command's answer and the next prompt, so the whole script was
    // worked through. The jar is never in view, as its chain of containers leads only back to
    // itself.
    EXPECT_TRUE(out.ends_with("You can't see any jar here.\n\n\nYour Command? ")) << out;
}

}  // namespace
}  // namespace bm::robustness
