// Whatever stands at the names a save touches, or in the place of the save
// at a restore: nothing is written through a link, nothing waits for a FIFO
// or reads a device for ever, and the save is made all the same.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "tests/robustness/saves.hpp"
#include "tests/support/failing_disk.hpp"

namespace bm::robustness {
namespace {

namespace fs = std::filesystem;
using testing::GameHarness;

void makeFifo(const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

TEST(SpecialFiles, ASaveInThePlaceOfAFifoOrADeviceIsRefusedAtOnce) {
    const std::function<void(const fs::path&)> makers[] = {
        makeFifo, [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }};
    for (const auto& make : makers) {
        GameHarness game;
        make(saveFile(game));
        core::currentRoom = 5;
        const std::string before = snapshot();
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "The saved game is damaged"));
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFile(game))));
    }
}

// Another file, "victim", is linked or pointed to from a name the save
// touches (the old fixed temporary name among them). The save is made and
// replaces only the name savegame.dat itself; the victim keeps its bytes.
TEST(SpecialFiles, NothingIsWrittenThroughALinkAtANameTheSaveTouches) {
    struct Case {
        const char* what;
        const char* name;
        std::function<void(const fs::path& at, const fs::path& victim)> make;
    };
    const auto hardLink = [](const fs::path& at, const fs::path& victim) {
        fs::create_hard_link(victim, at);
    };
    const auto symlink = [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); };
    const Case cases[] = {
        {"hard link", "savegame.dat.tmp", hardLink},
        {"symbolic link", "savegame.dat.tmp", symlink},
        {"link to nothing", "savegame.dat.tmp",
         [](const fs::path& at, const fs::path& victim) {
             fs::create_symlink(victim.string() + ".new", at);
         }},
        {"FIFO", "savegame.dat.tmp", [](const fs::path& at, const fs::path&) { makeFifo(at); }},
        {"folder", "savegame.dat.tmp", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
        {"hard link", "savegame.dat", hardLink},
        {"symbolic link", "savegame.dat", symlink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + c.name);
        GameHarness game;
        const fs::path victim = game.directory() / "victim";
        writeBytes(victim, "not a save");
        c.make(game.directory() / c.name, victim);
        const std::vector<std::string> strays = testing::strayFiles(game.directory());

        for (int room : {6, 9}) {
            core::currentRoom = static_cast<int16_t>(room);
            EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
        }
        core::currentRoom = 1;
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully"));
        EXPECT_EQ(core::currentRoom, 9);
        EXPECT_EQ(readBytes(victim), "not a save");
        EXPECT_FALSE(fs::exists(victim.string() + ".new"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(saveFile(game))));
        EXPECT_EQ(fs::hard_link_count(saveFile(game)), 1U);
        EXPECT_EQ(testing::strayFiles(game.directory()), strays);
    }
}

}  // namespace
}  // namespace bm::robustness
