/*
 * Feeds arbitrary bytes to the game as one of its two data files and aborts when the outcome
 * disagrees with a second reading of the same bytes. Bit 0 of the first byte picks the file, and
 * the remaining bytes are its contents. The exit status of a scripted run is compared with the
 * range check on the decoded world. After that a text file has its printed blocks compared with a
 * plain reading; this needs the run to come first, since compareBlocks opens no file for the game.
 */
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.hpp"
#include "core/text_blocks.hpp"
#include "platform/headless/headless.hpp"
#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"
#include "tests/fuzz/probe_script.hpp"
#include "tests/fuzz/text_reference.hpp"
#include "tools/worldc/build.hpp"
#include "tools/worldc/dump.hpp"
#include "tools/worldc/source.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::fuzz {

namespace {

// Line numbers at the start, around the game's blocks and past the end.
constexpr std::array<int32_t, 8> TEXT_PROBES = {-5, 0, 1, 2, 3, 255, 256, 1000};

std::optional<world::WorldImage> imageOf(Bytes bytes) {
    // Bytes beyond the image size are ignored, so a longer file decodes like its first
    // WORLD_IMAGE_SIZE bytes.
    if (bytes.size() < world::WORLD_IMAGE_SIZE) return std::nullopt;
    return world::decodeWorld(bytes.first<world::WORLD_IMAGE_SIZE>());
}

const world::WorldImage& gameImage() {
    static const world::WorldImage image = [] {
        std::string error;
        return world::readImageFile(gameWorld() / "gamefile.dat", error).value();
    }();
    return image;
}

// The game refuses exactly the files that are too short or hold a number
// that would index outside the tables.
bool refused(const std::optional<world::WorldImage>& world) {
    return !world || world::findOutOfRange(*world);
}

// Every block the game prints is the block the file holds, read the plain way.
void compareBlocks(platform::HeadlessBackend& backend, Bytes file) {
    std::vector<int32_t> lines(TEXT_PROBES.begin(), TEXT_PROBES.end());
    for (int32_t line = 4; line <= 40; ++line)
        lines.push_back(line);
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        lines.push_back(gameImage().rooms[static_cast<std::size_t>(r)].textLine);
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
        lines.push_back(gameImage().textIndex.textLine[static_cast<std::size_t>(k)]);
    const TextReference reference(file);
    for (int32_t line : lines) {
        // Without this, the text of the run and of earlier lines would be part of the comparison.
        backend.clearText();
        core::printTextBlock(line);
        if (backend.text() != reference.block(line)) std::abort();
    }
}

// worldc dump turns any world record into source that builds back to the
// same bytes.
void dumpAndBuildBack(const std::filesystem::path& dir, Bytes file) {
    if (file.size() < world::WORLD_IMAGE_SIZE) return;
    const Bytes record = file.first(world::WORLD_IMAGE_SIZE);
    writeFile(dir / "record.dat", record);
    std::ostringstream dump;
    worldc::dumpFile((dir / "record.dat").string(), "", dump);
    writeFile(dir / "dump.yaml", dump.str());
    // Exceptions from the reader or builder are not caught here, so a dump that does not build
    // ends the run just as differing bytes do.
    const world::ImageBytes built =
        world::encodeWorld(worldc::buildWorld(worldc::readSource(dir / "dump.yaml")).world);
    if (!std::equal(built.begin(), built.end(), record.begin())) std::abort();
}

}  // namespace

int fuzzWorldFiles(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte holds flags: 1 or 3 means a text file, 0 a world file, and 2 a world file
    // that also goes through dumpAndBuildBack.
    const bool textFile = (data[0] & 1) != 0;
    const Bytes file(data + 1, size - 1);
    const std::filesystem::path dir = scratchDirectory("world_files", gameWorld());
    writeFile(dir / (textFile ? "gametext.dat" : "gamefile.dat"), file);

    platform::HeadlessBackend backend(true);
    setUpRun(backend, dir, 1, false);
    backend.pushLine("");
    const std::optional<world::WorldImage> world = textFile ? gameImage() : imageOf(file);
    // A file too short to decode must still be run, because its refusal is what the status check
    // looks for; the script is then made from a default image.
    for (const std::string& line : probeScript(world ? *world : world::WorldImage{}))
        backend.pushLine(line);
    const int status = playRun();
    if ((status == 2) != refused(world)) std::abort();
    if (textFile) {
        compareBlocks(backend, file);
    } else if ((data[0] & 2) != 0) {
        dumpAndBuildBack(dir, file);
    }
    return 0;
}

}  // namespace bm::fuzz
