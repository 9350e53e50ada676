/*
 * Builds the paths of the data files and fills the game's tables from gamefile.dat. The directory
 * has to be set before loadWorld runs, or the bare file names are used. A file that cannot be read
 * or holds an out-of-range value ends the run in dataFileFailure before any table is touched.
 */
#include "core/data_files.hpp"

#include <optional>
#include <string>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "platform/platform.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::core {

namespace {

std::string gameDirectory;

}  // namespace

void setGameDirectory(std::string_view dir) { gameDirectory = dir; }

std::string gameFile(std::string_view name) { return joinPath(gameDirectory, name); }

std::string joinPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

void loadWorld() {
    const std::string file = gameFile("gamefile.dat");
    std::string error;
    const std::optional<world::WorldImage> world = world::readImageFile(file, error);
    if (!world) dataFileFailure(file, error);
    if (const auto bad = world::findOutOfRange(*world))
        dataFileFailure(file, *bad + " (error " + std::to_string(world::RANGE_ERROR) + ")");
    setWorld(*world);
    // Read from the tables just filled, so this must follow setWorld. The text index needs its own
    // copy because setWorld leaves it alone.
    currentRoom = objects[world::obj::PLAYER].location;
    textIndex = world->textIndex;
    openTextFile(gameFile("gametext.dat"));
}

void dataFileFailure(std::string_view file, std::string_view reason) {
    std::string message(file);
    message += ": ";
    message += reason;
    platform::endRun(2, message);
}

}  // namespace bm::core
