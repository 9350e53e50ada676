/*
 * Stamps the running world with a mark, recovers that mark from the bytes of a save, and captures
 * the running state for comparison. markWorld writes the mark into the core tables, the game's
 * save command puts those tables on the disk, and readBytes and markOf bring the mark back if all
 * its copies agree. snapshot encodes the live tables instead, so calls before and after a command
 * show whether it changed them.
 */
#include "tests/robustness/saves.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/state.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::robustness {

// A file that cannot be opened reads as an empty string, which markOf refuses by its size.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::filesystem::path saveFile(testing::GameHarness& game) { return game.directory() / "savegame.dat"; }

namespace {

// Packs both numbers into one text line: game 2, save 17 gives 2000017, and division and remainder
// give back 2 and 17. The save must stay below this step.
constexpr int GAME_STEP = 1000000;

}  // namespace

void markWorld(Mark mark) {
    for (world::GameObject& o : core::objects)
        o.weight = static_cast<int16_t>(mark.save);
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        core::rooms[static_cast<std::size_t>(r)].textLine = mark.game * GAME_STEP + mark.save;
}

std::optional<Mark> markOf(const std::string& bytes) {
    // The size is checked before the copy, since longer input would run past the end of the
    // fixed-size image.
    if (bytes.size() != static_cast<std::size_t>(world::WORLD_IMAGE_SIZE)) return std::nullopt;
    world::ImageBytes image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    const world::WorldImage world = world::decodeWorld(image);
    const int32_t line = world.rooms[1].textLine;
    for (int r = 1; r <= world::ROOM_COUNT; ++r) {
        if (world.rooms[static_cast<std::size_t>(r)].textLine != line) return std::nullopt;
    }
    const Mark mark{line / GAME_STEP, line % GAME_STEP};
    for (const world::GameObject& o : world.objects) {
        if (o.weight != static_cast<int16_t>(mark.save)) return std::nullopt;
    }
    return mark;
}

std::string snapshot() {
    using namespace core;
    using namespace world;
    const ImageBytes image = encodeWorld(currentWorld());
    std::string s(image.begin(), image.end());
    // The bars keep neighbouring numbers apart: 1 and 12 would otherwise look like 11 and 2.
    for (int n : {int{currentRoom}, int{safeCombination}, int{matchTurns}, int{dogCalmTurns},
                  int{hutWarnings}, int{underAttack}, int{describeRoom}})
        s += "|" + std::to_string(n);
    return s;
}

}  // namespace bm::robustness
