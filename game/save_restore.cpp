#include "game/save_restore.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <string>

#include "core/dispatch.hpp"
#include "core/save_folder.hpp"
#include "core/state.hpp"
#include "game/turn_loop.hpp"
#include "parser/command_line.hpp"
#include "platform/platform.hpp"
#include "platform/screen.hpp"
#include "toolkit/windows.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"
#include "world/save_file.hpp"

namespace bm::game {

namespace {

// A name that cannot be looked up, missing or on a path that cannot be
// searched, is no save; one too large for stat to describe is still there.
bool saveExists(const std::string& file) {
    struct stat info;
    return ::stat(file.c_str(), &info) == 0 || errno == EOVERFLOW;
}

// The saved world, or nullopt after telling the player why there is none.
std::optional<world::WorldImage> readSave() {
    const std::string file = core::saveFile();
    if (!saveExists(file)) {
        toolkit::messageBox(world::box::CLOSES, "No saved game to restore");
        return std::nullopt;
    }
    std::string reason;
    std::optional<world::WorldImage> saved = world::readImageFile(file, reason);
    if (!saved || world::findOutOfRange(*saved)) {
        toolkit::messageBox(world::box::CLOSES, "The saved game is damaged");
        return std::nullopt;
    }
    return saved;
}

// Restores the save; false (and the game as it was) when there is none to use.
bool restoreSavedGame() {
    const std::optional<world::WorldImage> saved = readSave();
    if (!saved) return false;
    core::setWorld(*saved);
    core::currentRoom = core::objects[world::obj::PLAYER].location;
    core::safeCombination = core::objects[world::obj::PLAYER].size;
    // The creature that attacked is not in the restored world; an attack kept
    // across the restore would refuse every move with nothing left to fight.
    core::underAttack = false;
    toolkit::messageBox(world::box::CLOSES, "Game restored successfully");
    core::rooms[core::currentRoom].visited = 0;
    core::describeRoom = true;
    platform::screen().clearWindow();
    platform::screen().gotoXY(2, 22);
    return true;
}

// The system's words for why, as many as the one-line box leaves room for
// (every likely one fits: a full disk, a read-only folder, a folder in the way).
std::string cannotSaveReason(int err) {
    constexpr std::size_t ROOM_IN_BOX = 41;
    return world::systemWords(err).substr(0, ROOM_IN_BOX);
}

void saveVerb() {
    if (toolkit::askYesNo("Save Game (Y/N) ?")) {
        saveGame();
    } else {
        toolkit::writeLine("Not saved.");
    }
}

void restoreVerb() {
    if (toolkit::askYesNo("Restore saved game (Y/N) ?")) {
        restoreGame();
    } else {
        toolkit::writeLine("Not restored.");
    }
}

parser::KeyOutcome saveKey(std::string&) {
    if (toolkit::askYesNo("Save game (Y/N) ?")) saveGame();
    return parser::KeyOutcome::stay;
}

// A restored game is looked at at once; a failed restore goes back to the prompt.
parser::KeyOutcome restoreKey(std::string& work) {
    if (!toolkit::askYesNo("Restore saved game (Y/N) ?") || !restoreSavedGame())
        return parser::KeyOutcome::stay;
    work = "look";
    return parser::KeyOutcome::endLine;
}

parser::KeyOutcome restartKey(std::string&) {
    restartGame();
    return parser::KeyOutcome::endLine;
}

parser::KeyOutcome quitKey(std::string&) {
    quitGame();
    return parser::KeyOutcome::stay;
}

}  // namespace

// Object 0 carries the player's room and the combination in the file. When the
// save fails they are put back, so the running game is exactly as it was.
void saveGame() {
    world::GameObject& player = core::objects[world::obj::PLAYER];
    const int16_t oldLocation = player.location;
    const int16_t oldSize = player.size;
    player.location = core::currentRoom;
    player.size = core::safeCombination;
    int err = core::makeSaveFolder();
    if (err == 0) err = world::writeSaveFile(core::saveFile(), world::encodeWorld(core::currentWorld()));
    if (err == 0) {
        toolkit::messageBox(world::box::CLOSES, "Game saved successfully");
        return;
    }
    player.location = oldLocation;
    player.size = oldSize;
    toolkit::messageBox(world::box::CLOSES, "* The game could not be saved: " + cannotSaveReason(err) + " *");
}

void restoreGame() { restoreSavedGame(); }

void restartGame() {
    if (!toolkit::askYesNo("* Restart the game (Y/N) ? *")) return;
    core::stopGame = true;
    core::restartRequested = true;
}

void quitGame() {
    if (!toolkit::askYesNo("* Quit the game (Y/N) ? *")) return;
    platform::Screen& screen = platform::screen();
    screen.setWindow(platform::Rect{});
    screen.setAttr(core::startupTextAttr);
    screen.clearWindow();
    platform::endRun(0);
}

void registerSaveRestore() {
    namespace verb = world::verb;
    core::setHandlers({
        {verb::RESTORE, restoreVerb},
        {verb::SAVE, saveVerb},
        {verb::RESTART, restartGame},
        {verb::QUIT, quitGame},
    });
    parser::setFunctionKey(toolkit::KEY_F5, saveKey);
    parser::setFunctionKey(toolkit::KEY_F6, restoreKey);
    parser::setFunctionKey(toolkit::KEY_F7, restartKey);
    parser::setFunctionKey(toolkit::KEY_F10, quitKey);
}

}  // namespace bm::game
