#include "core/save_restore.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/save_file.hpp"
#include "core/turn_loop.hpp"
#include "core/world.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "ui/command_line.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

std::string saveFile() { return gameFile("savegame.dat"); }

// A name that cannot be looked up, missing or on a path that cannot be
// searched, is no save; one too large for stat to describe is still there.
bool saveExists(const std::string& file) {
    struct stat info;
    return ::stat(file.c_str(), &info) == 0 || errno == EOVERFLOW;
}

// The saved world, or nullopt after telling the player why there is none.
std::optional<WorldImage> readSave() {
    const std::string file = saveFile();
    if (!saveExists(file)) {
        ui::messageBox(1, "No saved game to restore");
        return std::nullopt;
    }
    std::string reason;
    std::optional<WorldImage> world = readImageFile(file, reason);
    if (!world || findOutOfRange(*world)) {
        ui::messageBox(1, "The saved game is damaged");
        return std::nullopt;
    }
    return world;
}

// Restores the save; false (and the game as it was) when there is none to use.
bool restoreSavedGame() {
    const std::optional<WorldImage> world = readSave();
    if (!world) return false;
    setWorld(*world);
    currentRoom = objects[obj::PLAYER].location;
    safeCombination = objects[obj::PLAYER].size;
    ui::messageBox(1, "Game restored successfully");
    rooms[currentRoom].visited = 0;
    describeRoom = true;
    platform::screen().clearWindow();
    platform::screen().gotoXY(2, 22);
    return true;
}

void saveVerb() {
    if (ui::askYesNo("Save Game (Y/N) ?")) {
        saveGame();
    } else {
        ui::writeLine("Not saved.");
    }
}

void restoreVerb() {
    if (ui::askYesNo("Restore saved game (Y/N) ?")) {
        restoreGame();
    } else {
        ui::writeLine("Not restored.");
    }
}

ui::KeyOutcome saveKey(std::string&) {
    if (ui::askYesNo("Save game (Y/N) ?")) saveGame();
    return ui::KeyOutcome::stay;
}

// A restored game is looked at at once; a failed restore goes back to the prompt.
ui::KeyOutcome restoreKey(std::string& work) {
    if (!ui::askYesNo("Restore saved game (Y/N) ?") || !restoreSavedGame()) return ui::KeyOutcome::stay;
    work = "look";
    return ui::KeyOutcome::endLine;
}

ui::KeyOutcome restartKey(std::string&) {
    restartGame();
    return ui::KeyOutcome::endLine;
}

ui::KeyOutcome quitKey(std::string&) {
    quitGame();
    return ui::KeyOutcome::stay;
}

}  // namespace

// Object 0 carries the player's room and the combination in the file. When the
// save fails they are put back, so the running game is exactly as it was.
void saveGame() {
    GameObject& player = objects[obj::PLAYER];
    const int16_t oldLocation = player.location;
    const int16_t oldSize = player.size;
    player.location = currentRoom;
    player.size = safeCombination;
    if (writeSaveFile(saveFile(), encodeWorld(currentWorld()))) {
        ui::messageBox(1, "Game saved successfully");
        return;
    }
    player.location = oldLocation;
    player.size = oldSize;
    ui::messageBox(1, "* The game could not be saved *");
}

void restoreGame() { restoreSavedGame(); }

void restartGame() {
    if (!ui::askYesNo("* Restart the game (Y/N) ? *")) return;
    stopGame = true;
    restartRequested = true;
}

void quitGame() {
    if (!ui::askYesNo("* Quit the game (Y/N) ? *")) return;
    platform::Screen& screen = platform::screen();
    screen.setWindow(platform::Rect{});
    screen.setAttr(startupTextAttr);
    screen.clearWindow();
    platform::endRun(0);
}

void registerSaveRestore() {
    setHandler(47, restoreVerb);
    setHandler(48, saveVerb);
    setHandler(87, restartGame);
    setHandler(99, quitGame);
    ui::setFunctionKey(ui::KEY_F5, saveKey);
    ui::setFunctionKey(ui::KEY_F6, restoreKey);
    ui::setFunctionKey(ui::KEY_F7, restartKey);
    ui::setFunctionKey(ui::KEY_F10, quitKey);
}

}  // namespace bm::core
