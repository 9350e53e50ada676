#include <yaml-cpp/yaml.h>

#include <array>
#include <string>

#include "tests/fuzz/fuzz_game.hpp"
#include "tests/fuzz/fuzz_targets.hpp"
#include "tools/worldc/build.hpp"
#include "tools/worldc/checks.hpp"
#include "tools/worldc/source.hpp"
#include "tools/worldc/text_file.hpp"

namespace bm::fuzz {

namespace {

// The words of the world source and values on both sides of every limit.
constexpr std::array<const char*, 64> TOKENS = {
    "rooms",
    "objects",
    "texts",
    "loose_texts",
    "text_lines",
    "room",
    "object",
    "name",
    "name_tail",
    "name_length",
    "visited",
    "dark",
    "light_switch",
    "exits",
    "text",
    "line",
    "location",
    "in",
    "carried",
    "gone",
    "everywhere",
    "size",
    "weight",
    "lid",
    "open",
    "listed",
    "alive",
    "worn",
    "fits",
    "capacity",
    "reserved_32",
    "reserved_38",
    "hex",
    "north",
    "northeast",
    "east",
    "southeast",
    "south",
    "southwest",
    "west",
    "northwest",
    "up",
    "down",
    "true",
    "false",
    "0",
    "1",
    "-1",
    "2",
    "50",
    "55",
    "56",
    "57",
    "150",
    "151",
    "-150",
    "32767",
    "-32768",
    "2147483647",
    "-2147483648",
    "99999999999999999999",
    "0d",
    "A hut",
    "",
};

// Reads the input byte by byte; past its end every byte is 0.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}
    uint8_t next() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    bool done() const { return at_ >= bytes_.size(); }

private:
    Bytes bytes_;
    std::size_t at_ = 0;
};

constexpr int MAX_DEPTH = 6;

YAML::Node scalar(Reader& in) {
    const uint8_t choice = in.next();
    if (choice < 2 * TOKENS.size()) return YAML::Node(TOKENS[choice % TOKENS.size()]);
    std::string raw;
    for (int n = in.next() % 24; n > 0; --n)
        raw.push_back(static_cast<char>(in.next()));
    return YAML::Node(raw);
}

YAML::Node tree(Reader& in, int depth) {
    const uint8_t kind = in.next();
    if (depth >= MAX_DEPTH || kind % 4 == 0) return scalar(in);
    if (kind % 4 == 1) {
        YAML::Node seq(YAML::NodeType::Sequence);
        for (int n = in.next() % 6; n > 0 && !in.done(); --n)
            seq.push_back(tree(in, depth + 1));
        return seq;
    }
    if (kind % 4 == 2) return YAML::Node(YAML::NodeType::Null);
    YAML::Node map(YAML::NodeType::Map);
    for (int n = in.next() % 8; n > 0 && !in.done(); --n) {
        const YAML::Node key = scalar(in);
        map[key] = tree(in, depth + 1);
    }
    return map;
}

std::string emitted(const YAML::Node& node) {
    YAML::Emitter out;
    out << node;
    return out.c_str();
}

}  // namespace

int fuzzWorldSource(const uint8_t* data, std::size_t size) {
    Reader in(Bytes(data, size));
    const std::string source = emitted(tree(in, 0));
    const std::filesystem::path file = scratchDirectory("world_source", gameWorld()) / "world.yaml";
    writeFile(file, source);
    try {
        const worldc::BuiltWorld built = worldc::buildWorld(worldc::readSource(file));
        worldc::checkWorld(built.world, worldc::TextLines(worldc::splitTextFile(built.text)));
    } catch (const worldc::SourceError&) {
    }
    return 0;
}

}  // namespace bm::fuzz
