// Saves that fail part of the way, and saves whose process is killed: the
// last good savegame.dat survives byte for byte, or the new one is whole.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "game/save_restore.hpp"
#include "tests/robustness/saves.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/save_file.hpp"

namespace bm::robustness {
namespace {

using testing::GameHarness;

// The disk, but the chosen step fails: a write after putting only half of
// its bytes on the disk (as a full disk does), or a flush, close or rename
// after doing its work.
class BrokenDisk : public world::SaveFiles {
public:
    enum Step { none, write1, write2, write3, flushing, closing, renaming };
    explicit BrokenDisk(Step failing)
        : disk_((world::setSaveFiles(nullptr), world::saveFiles())), failing_(failing) {}

    bool create(const std::string& path) override { return disk_.create(path); }
    bool write(std::span<const uint8_t> bytes) override {
        ++writes_;
        if (writes_ != failing_) return disk_.write(bytes);
        disk_.write(bytes.first(bytes.size() / 2));
        return false;
    }
    bool flush() override { return disk_.flush() && failing_ != flushing; }
    bool close() override { return disk_.close() && failing_ != closing; }
    bool rename(const std::string& from, const std::string& to) override {
        return disk_.rename(from, to) && failing_ != renaming;
    }
    void remove(const std::string& path) override { disk_.remove(path); }

private:
    world::SaveFiles& disk_;
    int failing_;
    int writes_ = 0;
};

constexpr BrokenDisk::Step partWay[] = {BrokenDisk::write1, BrokenDisk::write2, BrokenDisk::write3,
                                        BrokenDisk::flushing, BrokenDisk::closing};

struct Route {
    const char* line;
    std::vector<std::string> replies;
};
const Route routes[] = {{"save", {"y"}}, {"{F5}", {"y", "inventory"}}};

TEST(InterruptedSaves, AFailedStepKeepsTheOldSaveByteForByteAndSaysSo) {
    for (BrokenDisk::Step step : partWay) {
        for (const Route& route : routes) {
            SCOPED_TRACE(std::string(route.line) + " failing at step " + std::to_string(step));
            GameHarness game;
            core::currentRoom = 6;
            game.command("save", {"y"});
            const std::string oldSave = readBytes(saveFile(game));

            BrokenDisk broken(step);
            world::setSaveFiles(&broken);
            core::currentRoom = 9;
            core::safeCombination = 321;
            const std::string before = snapshot();
            const std::string out = game.command(route.line, route.replies);
            world::setSaveFiles(nullptr);

            EXPECT_TRUE(contains(out, "* The game could not be saved *")) << out;
            EXPECT_FALSE(contains(out, "Game saved successfully")) << out;
            EXPECT_EQ(readBytes(saveFile(game)), oldSave);
            EXPECT_FALSE(std::filesystem::exists(game.directory() / "savegame.dat.tmp"));
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST(InterruptedSaves, AFailedFirstSaveLeavesNoSaveAndTheNextSaveWorks) {
    for (BrokenDisk::Step step : partWay) {
        SCOPED_TRACE(step);
        GameHarness game;
        BrokenDisk broken(step);
        world::setSaveFiles(&broken);
        EXPECT_TRUE(contains(game.command("save", {"y"}), "* The game could not be saved *"));
        world::setSaveFiles(nullptr);
        EXPECT_FALSE(std::filesystem::exists(saveFile(game)));
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "No saved game to restore"));

        core::currentRoom = 4;
        EXPECT_TRUE(contains(game.command("save", {"y"}), "Game saved successfully"));
        core::currentRoom = 1;
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully"));
        EXPECT_EQ(core::currentRoom, 4);
    }
}

// A rename that fails after the new save has replaced the old one is still a
// whole save: either the old file or the new one, never a mix.
TEST(InterruptedSaves, ARenameThatFailsLateLeavesAWholeSave) {
    GameHarness game;
    core::currentRoom = 6;
    game.command("save", {"y"});
    const std::string oldSave = readBytes(saveFile(game));
    BrokenDisk broken(BrokenDisk::renaming);
    world::setSaveFiles(&broken);
    core::currentRoom = 9;
    const std::string out = game.command("save", {"y"});
    world::setSaveFiles(nullptr);
    EXPECT_TRUE(contains(out, "* The game could not be saved *"));
    const std::string now = readBytes(saveFile(game));
    ASSERT_EQ(now.size(), oldSave.size());
    world::ImageBytes image{};
    std::copy(now.begin(), now.end(), image.begin());
    const int16_t room = world::decodeWorld(image).objects[world::obj::PLAYER].location;
    EXPECT_TRUE(room == 6 || room == 9) << room;
}

// State k of the killed game: every object's weight and every room's text
// line are k, so a file that mixes two saves cannot look whole.
void markWorld(int k) {
    for (world::GameObject& o : core::objects)
        o.weight = static_cast<int16_t>(k);
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        core::rooms[static_cast<std::size_t>(r)].textLine = k;
}

// The k of a whole save, or -1 when the file is a mix or cut short.
int markOf(const std::string& bytes) {
    if (bytes.size() != static_cast<std::size_t>(world::WORLD_IMAGE_SIZE)) return -1;
    world::ImageBytes image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    const world::WorldImage world = world::decodeWorld(image);
    const int k = world.rooms[1].textLine;
    for (const world::GameObject& o : world.objects) {
        if (o.weight != static_cast<int16_t>(k)) return -1;
    }
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        if (world.rooms[static_cast<std::size_t>(r)].textLine != k) return -1;
    }
    return k;
}

[[noreturn]] void saveForever() {
    for (int k = 1;; ++k) {
        markWorld(k);
        game::saveGame();
    }
}

TEST(InterruptedSaves, AProcessKilledDuringSavesLeavesTheOldSaveOrTheNewOne) {
    GameHarness game;
    markWorld(0);
    game.command("save", {"y"});
    std::mt19937 moments(12345);
    int newer = 0;
    for (int kill = 0; kill < 40; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) saveForever();
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(moments));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const int k = markOf(readBytes(saveFile(game)));
        ASSERT_GE(k, 0) << "kill " << kill << " left a damaged savegame.dat";
        if (k > 0) ++newer;
        EXPECT_TRUE(contains(game.command("restore", {"y"}), "Game restored successfully")) << kill;
        game.command("save", {"y"});
    }
    EXPECT_GT(newer, 0) << "no kill came after a save had finished";
}

}  // namespace
}  // namespace bm::robustness
