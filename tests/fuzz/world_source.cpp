/*
 * Turns a string of bytes into YAML world source and runs it through worldc's reader, builder and
 * checks, where a SourceError is the one failure accepted. Reader supplies the choices, so the
 * source follows from the input bytes. The first byte selects either one invented tree or a copy
 * of the game's own source, which is then edited until the bytes run out. Both kinds are emitted
 * as text and written to an emptied directory, because worldc reads its source from files.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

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

// Bounds the recursion of tree. A call that starts at MAX_DEPTH - 2, as edit makes, can nest
// containers two deep before scalars are forced.
constexpr int MAX_DEPTH = 6;

YAML::Node scalar(Reader& in) {
    const uint8_t choice = in.next();
    // With 64 tokens, the lower half of the byte range picks a token, so 5 and 69 both give
    // "room". Bytes from 128 up give a raw string of 0 to 23 bytes instead.
    if (choice < 2 * TOKENS.size()) return YAML::Node(TOKENS[choice % TOKENS.size()]);
    std::string raw;
    for (int n = in.next() % 24; n > 0; --n)
        raw.push_back(static_cast<char>(in.next()));
    return YAML::Node(raw);
}

YAML::Node tree(Reader& in, int depth) {
    const uint8_t kind = in.next();
    // The kind byte is read even at the depth limit, where it has no effect. Once the input is
    // used up, kind and choice are both 0, so the result is the scalar "rooms".
    if (depth >= MAX_DEPTH || kind % 4 == 0) return scalar(in);
    if (kind % 4 == 1) {
        YAML::Node seq(YAML::NodeType::Sequence);
        // The count allows up to five items, and the done test keeps a short input from being
        // padded out with "rooms".
        for (int n = in.next() % 6; n > 0 && !in.done(); --n)
            seq.push_back(tree(in, depth + 1));
        return seq;
    }
    if (kind % 4 == 2) return YAML::Node(YAML::NodeType::Null);
    YAML::Node map(YAML::NodeType::Map);
    for (int n = in.next() % 8; n > 0 && !in.done(); --n) {
        // The key is read in a statement of its own, so its bytes are consumed before those of the
        // value and not in the order the assignment evaluates its two sides.
        const YAML::Node key = scalar(in);
        map[key] = tree(in, depth + 1);
    }
    return map;
}

std::string emitted(const YAML::Node& node) {
    YAML::Emitter out;
    out << node;
    // The emitter owns the buffer; the returned string copies it before the emitter is destroyed.
    return out.c_str();
}

// The game's own world source, read once: each file's name and tree.
using SourceFiles = std::vector<std::pair<std::string, YAML::Node>>;

const SourceFiles& gameSource() {
    static const SourceFiles files = [] {
        SourceFiles found;
        for (const auto& entry : std::filesystem::directory_iterator(gameSourceDirectory())) {
            if (entry.path().extension() == ".yaml")
                found.emplace_back(entry.path().filename().string(), YAML::LoadFile(entry.path().string()));
        }
        // Directory iteration has no fixed order. Sorting makes a given input byte select the same
        // file on any machine.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return found;
    }();
    return files;
}

// One record of a file: an item of its rooms or objects, or an entry of its texts.
YAML::Node recordOf(YAML::Node top, Reader& in) {
    std::vector<YAML::Node> records;
    for (const auto& kv : top) {
        if (kv.second.IsSequence()) {
            for (const auto& item : kv.second)
                records.push_back(item);
        } else if (kv.second.IsMap()) {
            for (const auto& entry : kv.second)
                records.push_back(entry.second);
        }
    }
    // Falling back to the whole tree also keeps the remainder below from dividing by zero.
    if (records.empty()) return top;
    const std::size_t at = (static_cast<std::size_t>(in.next()) << 8 | in.next()) % records.size();
    return records[at];
}

// Changes one field of one record: a new value, a new tree, or no field.
void edit(SourceFiles& files, Reader& in) {
    // Needs at least one file, since the index is a remainder by the number of files.
    YAML::Node record = recordOf(files[in.next() % files.size()].second, in);
    const uint8_t how = in.next();
    const std::string key = TOKENS[in.next() % TOKENS.size()];
    if (!record.IsMap()) return;
    if (how % 3 == 0) {
        record.remove(key);
    } else {
        record[key] = how % 3 == 1 ? scalar(in) : tree(in, MAX_DEPTH - 2);
    }
}

// Byte 0 odd: edits of the game's own world; even: a tree of its own.
std::vector<std::pair<std::string, std::string>> sourceOf(Reader& in) {
    if (in.next() % 2 == 0) return {{"world.yaml", emitted(tree(in, 0))}};
    SourceFiles files;
    // Copying a node would share its content, and the edits would then reach the static source and
    // carry over into later inputs. Clone gives this run trees of its own.
    for (const auto& [name, top] : gameSource())
        files.emplace_back(name, YAML::Clone(top));
    // The loop ends because edit reads at least one byte before it can return. If byte 0 is the
    // whole input, the game's source goes through unedited.
    while (!in.done())
        edit(files, in);
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [name, top] : files)
        texts.emplace_back(name, emitted(top));
    return texts;
}

}  // namespace

int fuzzWorldSource(const uint8_t* data, std::size_t size) {
    Reader in(Bytes(data, size));
    const std::filesystem::path dir = scratchDirectory("world_source", gameWorld()) / "source";
    // A file left by an earlier input would otherwise be read as part of this source.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const auto& [name, text] : sourceOf(in))
        writeFile(dir / name, text);
    try {
        const worldc::BuiltWorld built = worldc::buildWorld(worldc::readSource(dir));
        worldc::checkWorld(built.world, worldc::TextLines(worldc::splitTextFile(built.text)));
    } catch (const worldc::SourceError&) {
    }
    return 0;
}

}  // namespace bm::fuzz
