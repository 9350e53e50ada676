/*
 * Reads YAML source into a WorldSource: records with their numeric fields set, and texts kept
 * apart with their source positions for the build to place. readSource takes one file or the .yaml
 * files of a directory, in sorted order, and hands each top-level section to its reader. Those
 * readers wrap a map in Fields, which rejects unknown keys and checks ranges, and pass texts
 * through blockFromText or blockFromSequence. A problem they find throws SourceError with file and
 * line, so no partial result is returned. Record numbers already seen are refused.
 */
#include "tools/worldc/source.hpp"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>

#include "tools/worldc/text_conversion.hpp"
#include "world/ids.hpp"
#include "world/text_file.hpp"

namespace bm::worldc {

namespace {

using world::GameObject;
using world::Room;

SourcePos posOf(const std::string& file, const YAML::Node& node) {
    // yaml-cpp counts lines from 0 and marks an unknown place with -1: 11 becomes 12, and -1
    // becomes 0, which the rest of the tool takes as no known line.
    const int line = node.Mark().line;
    return {file, line >= 0 ? line + 1 : 0};
}

[[noreturn]] void fail(const SourcePos& where, const std::string& message) {
    throw SourceError(where.str() + ": " + message);
}

long long integerValue(const std::string& file, const YAML::Node& value, const std::string& what,
                       long long lo, long long hi) {
    const SourcePos where = posOf(file, value);
    long long v = 0;
    try {
        // Text that is no number and numbers too large for long long both throw here; the range
        // test below then guards the narrowing casts the callers make. Both limits are allowed
        // values.
        v = value.as<long long>();
    } catch (const YAML::Exception&) {
        fail(where, what + " must be a whole number");
    }
    if (v < lo || v > hi)
        fail(where, what + " is " + std::to_string(v) + ", outside " + std::to_string(lo) + ".." +
                        std::to_string(hi));
    return v;
}

// One YAML map of the source, with its file for messages and the keys it may hold.
class Fields {
public:
    Fields(const std::string& file, const YAML::Node& node, std::string what, std::set<std::string> allowed)
        : file_(file), node_(node), what_(std::move(what)) {
        if (!node.IsMap()) fail(pos(), what_ + " must be a map of fields");
        // Keys are checked on construction, so a misspelt field stops the read instead of being
        // ignored.
        for (const auto& kv : node) {
            const std::string key = kv.first.Scalar();
            if (!allowed.count(key)) fail(posOf(file, kv.first), "unknown field '" + key + "' in " + what_);
        }
    }

    SourcePos pos() const { return posOf(file_, node_); }
    SourcePos pos(const char* key) const { return has(key) ? posOf(file_, node_[key]) : pos(); }
    // A key written without a value still counts as present, since yaml-cpp calls a null node
    // defined. The lookup is on a const node and adds nothing to the map.
    bool has(const char* key) const { return static_cast<bool>(node_[key]); }
    YAML::Node operator[](const char* key) const { return node_[key]; }
    const std::string& file() const { return file_; }

    long long integer(const char* key, long long lo, long long hi, long long fallback) const {
        if (!has(key)) return fallback;
        return integerOf(node_[key], key, lo, hi);
    }

    long long integerOf(const YAML::Node& value, const std::string& key, long long lo, long long hi) const {
        return integerValue(file_, value, key, lo, hi);
    }

    // true/false, or the byte itself (dumps keep bytes other than 0 and 1).
    uint8_t flag(const char* key) const {
        if (!has(key)) return 0;
        const YAML::Node value = node_[key];
        bool b = false;
        // The boolean is tried first; 1 is not a boolean to yaml-cpp, so it falls through to the
        // number and still gives 1. A byte such as 2 is kept, and 256 is refused by the range.
        if (YAML::convert<bool>::decode(value, b)) return b ? 1 : 0;
        long long byte = 0;
        if (!YAML::convert<long long>::decode(value, byte))
            fail(pos(key), std::string(key) + " must be true or false");
        return static_cast<uint8_t>(integerOf(value, key, 0, 255));
    }

    std::string string(const char* key) const {
        if (!has(key)) return {};
        const YAML::Node value = node_[key];
        // A missing key gives an empty string, but a key with no value is null, not a scalar, and
        // fails.
        if (!value.IsScalar()) fail(pos(key), std::string(key) + " must be text");
        return value.Scalar();
    }

private:
    std::string file_;
    YAML::Node node_;
    std::string what_;
};

// Accepts either letter case and ignores spaces, so "1f 0A" gives 31 and 10. An empty string gives
// no bytes.
std::vector<uint8_t> hexBytes(const std::string& hex, const SourcePos& where) {
    auto nibble = [&](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        fail(where, "'" + hex + "' is not hexadecimal bytes");
    };
    std::string digits;
    for (char c : hex) {
        if (c != ' ') digits.push_back(c);
    }
    if (digits.size() % 2 != 0) fail(where, "'" + hex + "' is not hexadecimal bytes");
    std::vector<uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(nibble(digits[i]) * 16 + nibble(digits[i + 1])));
    return bytes;
}

void checkStorable(const std::string& line, const SourcePos& where) {
    for (char ch : line) {
        // The character is stored with TEXT_OFFSET added modulo 256, so the test is on the stored
        // byte rather than the one typed.
        const auto stored = static_cast<uint8_t>(static_cast<uint8_t>(ch) + world::TEXT_OFFSET);
        if (stored == 13 || stored == 26)
            fail(where, "a text line would contain the byte " + std::to_string(stored) +
                            " (it would end the line or the file)");
    }
}

// The string field of a record: the name, its length byte and the bytes behind it.
template <std::size_t N>
void readName(const Fields& f, world::PString<N>& name) {
    const std::string text = toCp437Text(f.string("name"), f.pos("name"));
    if (text.size() > N)
        fail(f.pos("name"),
             "the name '" + f.string("name") + "' is over " + std::to_string(N) + " characters");
    // The order matters: the name goes in first, the tail is laid behind it, and an explicit
    // length replaces byte 0 last. A 4-character name puts the tail at bytes[5] and leaves room
    // for N - 4 bytes.
    name.assign(text);
    if (f.has("name_tail")) {
        const std::vector<uint8_t> tail = hexBytes(f.string("name_tail"), f.pos("name_tail"));
        if (tail.size() > N - text.size()) fail(f.pos("name_tail"), "name_tail is longer than the field");
        std::copy(tail.begin(), tail.end(), name.bytes.begin() + 1 + text.size());
    }
    if (f.has("name_length")) name.bytes[0] = static_cast<uint8_t>(f.integer("name_length", 0, 255, 0));
}

template <std::size_t N>
void readReserved(const Fields& f, const char* key, std::array<uint8_t, N>& out) {
    if (!f.has(key)) return;
    const std::vector<uint8_t> bytes = hexBytes(f.string(key), f.pos(key));
    if (bytes.size() != N) fail(f.pos(key), std::string(key) + " must be " + std::to_string(N) + " bytes");
    std::copy(bytes.begin(), bytes.end(), out.begin());
}

// Reads the list form that a dump uses when a block scalar would not give the lines back. A hex
// item skips the character conversion, but it too goes through the empty-line and checkStorable
// tests.
Block blockFromSequence(const std::string& file, const YAML::Node& seq) {
    Block block;
    for (const auto& item : seq) {
        const SourcePos where = posOf(file, item);
        std::string line;
        if (item.IsMap()) {
            const Fields f(file, item, "a text line", {"hex"});
            for (uint8_t b : hexBytes(f.string("hex"), where))
                line.push_back(static_cast<char>(b));
        } else if (item.IsScalar()) {
            line = toCp437Text(item.Scalar(), where);
        } else {
            fail(where, "a text line must be text");
        }
        if (line.empty()) fail(where, "an empty line would end the block");
        checkStorable(line, where);
        block.push_back(line);
    }
    return block;
}

// Where the first line of a text is written: a block scalar's lines start on
// the line after its indicator.
SourcePos firstLineOf(const std::string& file, const YAML::Node& node) {
    SourcePos where = posOf(file, node);
    if (node.IsScalar() && node.Scalar().find('\n') != std::string::npos) ++where.line;
    return where;
}

std::optional<Block> readText(const std::string& file, const YAML::Node& node) {
    // An absent text gives no value, which is different from a text with no lines. A text key left
    // without a value is null and fails below.
    if (!node) return std::nullopt;
    if (node.IsSequence()) return blockFromSequence(file, node);
    if (!node.IsScalar()) fail(posOf(file, node), "a text must be a block of lines");
    return blockFromText(node.Scalar(), firstLineOf(file, node));
}

TextRef readTextRef(const Fields& f) {
    TextRef ref;
    ref.where = f.has("text") ? firstLineOf(f.file(), f["text"]) : f.pos();
    if (f.has("line")) ref.line = static_cast<int32_t>(f.integer("line", INT32_MIN, INT32_MAX, 0));
    ref.text = readText(f.file(), f["text"]);
    return ref;
}

// The exits are read in the order of their names.
const std::map<std::string, int> directionKeys = [] {
    std::map<std::string, int> keys;
    for (int d = world::NORTH; d <= world::DOWN; ++d)
        keys.emplace(DIRECTION_NAMES[d], d);
    return keys;
}();

void readRoom(const std::string& file, const YAML::Node& node, WorldSource& source, std::set<int>& seen) {
    const Fields f(file, node, "a room",
                   {"room", "name", "name_tail", "name_length", "visited", "dark", "light_switch", "exits",
                    "text", "line"});
    if (!f.has("room")) fail(f.pos(), "a room needs its number (room: N)");
    const int r = static_cast<int>(f.integer("room", 1, world::ROOM_COUNT, 0));
    if (!seen.insert(r).second) fail(f.pos("room"), "room " + std::to_string(r) + " is given twice");
    world::Room& room = source.world.rooms[r];
    readName(f, room.name);
    room.visited = f.flag("visited");
    room.dark = f.flag("dark");
    room.hasLightSwitch = f.flag("light_switch");
    if (f.has("exits")) {
        const Fields exits(file, f["exits"], "the exits of room " + std::to_string(r),
                           {DIRECTION_NAMES.begin() + 1, DIRECTION_NAMES.end()});
        // Directions not named get 0. The range is that of the stored 16-bit field, so a room
        // number that does not exist is not caught here.
        for (const auto& [key, d] : directionKeys)
            room.exits[d] = static_cast<int16_t>(exits.integer(key.c_str(), INT16_MIN, INT16_MAX, 0));
    }
    source.roomText[r] = readTextRef(f);
    source.roomPos[r] = f.pos();
}

// Tries the {in: N} map, then the three names, then a plain number. {in: 45} becomes -45; N starts
// at 1 because -0 could not be told from 0. An absent location means out of play.
int16_t readLocation(const Fields& f) {
    if (!f.has("location")) return world::LOC_GONE;
    const YAML::Node value = f["location"];
    if (value.IsMap()) {
        const Fields inside(f.file(), value, "a location", {"in"});
        return static_cast<int16_t>(-inside.integer("in", 1, world::OBJECT_COUNT - 1, 1));
    }
    static const std::map<std::string, int16_t> names = {
        {"carried", world::LOC_CARRIED}, {"gone", world::LOC_GONE}, {"everywhere", world::LOC_EVERYWHERE}};
    if (value.IsScalar()) {
        const auto it = names.find(value.Scalar());
        if (it != names.end()) return it->second;
    }
    return static_cast<int16_t>(f.integerOf(value, "location", INT16_MIN, INT16_MAX));
}

// Fills the slot of source.world directly, while the text goes to objectText at the same index.
// Numbers and flags left out become 0, and a location left out becomes gone.
void readObject(const std::string& file, const YAML::Node& node, WorldSource& source, std::set<int>& seen) {
    const Fields f(
        file, node, "an object",
        {"object", "name", "name_tail", "name_length", "location", "size", "weight", "lid", "open", "listed",
         "alive", "worn", "fits", "capacity", "text", "line", "reserved_32", "reserved_38"});
    if (!f.has("object")) fail(f.pos(), "an object needs its number (object: N)");
    const int i = static_cast<int>(f.integer("object", 0, world::OBJECT_COUNT - 1, 0));
    if (!seen.insert(i).second) fail(f.pos("object"), "object " + std::to_string(i) + " is given twice");
    world::GameObject& o = source.world.objects[i];
    readName(f, o.name);
    o.location = readLocation(f);
    o.size = static_cast<int16_t>(f.integer("size", INT16_MIN, INT16_MAX, 0));
    o.weight = static_cast<int16_t>(f.integer("weight", INT16_MIN, INT16_MAX, 0));
    readReserved(f, "reserved_32", o.reserved1);
    o.hasLid = f.flag("lid");
    o.open = f.flag("open");
    o.listed = f.flag("listed");
    o.alive = f.flag("alive");
    readReserved(f, "reserved_38", o.reserved2);
    o.worn = f.flag("worn");
    if (f.has("fits")) {
        // yaml-cpp iterates a scalar as if it were empty, so without this a single number would be
        // dropped unnoticed.
        if (!f["fits"].IsSequence()) fail(f.pos("fits"), "fits must be a list of object numbers");
        for (const auto& member : f["fits"])
            o.setFits(static_cast<int>(f.integerOf(member, "a fits member", 0, 151)));
    }
    o.capacity = static_cast<int16_t>(f.integer("capacity", INT16_MIN, INT16_MAX, 0));
    source.objectText[i] = readTextRef(f);
    source.objectPos[i] = f.pos();
}

void readTexts(const std::string& file, const YAML::Node& node, WorldSource& source) {
    if (!node.IsMap()) fail(posOf(file, node), "texts must map entry numbers 1..50 to texts");
    std::set<int> seen;
    for (const auto& kv : node) {
        const int k = static_cast<int>(integerValue(file, kv.first, "a text entry", 1, world::TEXT_ENTRIES));
        if (!seen.insert(k).second)
            fail(posOf(file, kv.first), "text " + std::to_string(k) + " is given twice");
        TextRef& ref = source.entryText[k];
        // An entry may be a map with line and text, or the text itself, in which case no line is
        // set.
        if (kv.second.IsMap()) {
            ref = readTextRef(Fields(file, kv.second, "text " + std::to_string(k), {"line", "text"}));
        } else {
            ref.where = firstLineOf(file, kv.second);
            ref.text = readText(file, kv.second);
        }
    }
}

void readLooseTexts(const std::string& file, const YAML::Node& node, WorldSource& source) {
    if (!node.IsSequence()) fail(posOf(file, node), "loose_texts must be a list");
    for (const auto& item : node) {
        const Fields f(file, item, "a loose text", {"line", "text"});
        // Both are required: no record points at a loose text, so its line is known only from
        // here. It also means ref.line holds a value below.
        if (!f.has("line") || !f.has("text")) fail(f.pos(), "a loose text needs its line and its text");
        TextRef ref = readTextRef(f);
        if (*ref.line < 1) fail(f.pos("line"), "a loose text starts at line 1 or later");
        source.looseText.push_back(ref);
    }
}

std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& src) {
    std::error_code ec;
    if (!std::filesystem::is_directory(src, ec)) {
        if (!std::filesystem::exists(src, ec))
            throw SourceError(src.string() + ": no such file or directory");
        return {src};
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(src)) {
        if (entry.path().extension() == ".yaml") files.push_back(entry.path());
    }
    // directory_iterator gives no fixed order; sorting makes the reading order, and so the first
    // error reported, repeatable. Subdirectories are not entered.
    std::sort(files.begin(), files.end());
    if (files.empty()) throw SourceError(src.string() + ": no .yaml files");
    return files;
}

YAML::Node loadFile(const std::string& file) {
    try {
        return YAML::LoadFile(file);
    } catch (const YAML::ParserException& e) {
        throw SourceError(file + ":" + std::to_string(e.mark.line + 1) + ": " + e.msg);
    } catch (const YAML::BadFile&) {
        throw SourceError(file + ": cannot be read");
    }
}

}  // namespace

Block blockFromText(const std::string& utf8, const SourcePos& where) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets the piece after the last newline be taken too: "a\nb\n" gives "a", "b" and an
    // empty line, which the trimming below removes. Blank lines at the end are lost, and a blank
    // text gives an empty block.
    while (start <= utf8.size()) {
        const std::size_t end = std::min(utf8.find('\n', start), utf8.size());
        lines.push_back(utf8.substr(start, end - start));
        start = end + 1;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    Block block;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines inside the text count, so line i of a text starting at 21 is 21 + i; an
        // unknown line stays 0.
        const SourcePos at{where.file, where.line > 0 ? where.line + static_cast<int>(i) : 0};
        std::string line = toCp437Text(lines[i], at);
        if (line.empty()) line = " ";  // an empty line would end the block
        checkStorable(line, at);
        block.push_back(line);
    }
    return block;
}

WorldSource readSource(const std::filesystem::path& src) {
    WorldSource source;
    // Set before anything is read, so an object the source leaves out is out of play.
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        source.world.objects[i].location = world::LOC_GONE;
    std::map<std::string, std::string> keyFile;
    std::set<int> rooms, objects;
    for (const auto& path : sourceFiles(src)) {
        const std::string file = path.string();
        const YAML::Node top = loadFile(file);
        if (top.IsNull()) continue;
        const Fields f(file, top, "the top level",
                       {"rooms", "objects", "texts", "loose_texts", "text_lines"});
        for (const auto& kv : top) {
            const std::string key = kv.first.Scalar();
            // Each section may appear in one file only; the map remembers which file gave it first
            // for the message.
            const auto [it, fresh] = keyFile.emplace(key, file);
            if (!fresh)
                fail(posOf(file, kv.first), "'" + key + "' is given in " + it->second + " and in " + file);
        }
        // An empty section is allowed here because a dump writes the rooms and objects headings
        // even when nothing follows them.
        if (f.has("rooms") && !f["rooms"].IsNull()) {
            if (!f["rooms"].IsSequence()) fail(f.pos("rooms"), "rooms must be a list");
            for (const auto& room : f["rooms"])
                readRoom(file, room, source, rooms);
        }
        if (f.has("objects") && !f["objects"].IsNull()) {
            if (!f["objects"].IsSequence()) fail(f.pos("objects"), "objects must be a list");
            for (const auto& object : f["objects"])
                readObject(file, object, source, objects);
        }
        if (f.has("texts")) readTexts(file, f["texts"], source);
        if (f.has("loose_texts")) readLooseTexts(file, f["loose_texts"], source);
        if (f.has("text_lines"))
            source.textLineCount = static_cast<int32_t>(f.integer("text_lines", 0, INT32_MAX, 0));
    }
    return source;
}

}  // namespace bm::worldc
