/*
 * Turns a binary world record, and optionally its text file, back into YAML source that source.cpp
 * can read. dumpFile reads and decodes the bytes, then has a Dumper write rooms, objects, numbered
 * texts and loose texts in that order. The order matters because a set of block start lines is
 * shared: a block is printed where a record first points at it, later records get only the line
 * number, and looseTexts prints what is left. Values the reader fills in by default are omitted,
 * and bytes that UTF-8 text cannot carry are written as hex.
 */
#include "tools/worldc/dump.hpp"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "platform/cp437.hpp"
#include "tools/worldc/source.hpp"
#include "tools/worldc/text_conversion.hpp"
#include "tools/worldc/text_file.hpp"
#include "world/ids.hpp"
#include "world/records.hpp"

namespace bm::worldc {

namespace {

std::string readBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators work on the buffer and leave the stream state alone, so this catches a file
    // that did not open; an empty file passes and gives an empty string.
    if (!in.good() && !in.eof()) throw std::runtime_error(file + ": cannot be read");
    return bytes;
}

std::string hex(const uint8_t* bytes, std::size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 15]);
    }
    return out;
}

bool allZero(const uint8_t* bytes, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

// A double-quoted YAML string of code page 437 text.
std::string yamlQuoted(const std::string& cp437) {
    std::string out = "\"";
    // Only the quote and the backslash are escaped, so callers test survivesUtf8 first and send
    // other text out as hex.
    for (char c : platform::cp437ToUtf8(cp437)) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

// A byte of 1 becomes true and 2 stays 2, so Fields::flag restores the exact byte; zero is skipped
// by the caller.
std::string flagValue(uint8_t b) { return b == 1 ? "true" : std::to_string(b); }

class Dumper {
public:
    Dumper(const world::WorldImage& world, const TextLines* text, std::ostream& out)
        : world_(world), text_(text), out_(out) {}

    void rooms() {
        out_ << "rooms:\n";
        for (int r = 1; r <= world::ROOM_COUNT; ++r)
            room(r, world_.rooms[r]);
    }

    void objects() {
        out_ << "objects:\n";
        for (int i = 0; i < world::OBJECT_COUNT; ++i)
            object(i, world_.objects[i]);
    }

    void texts() {
        bool any = false;
        for (int k = 1; k <= world::TEXT_ENTRIES; ++k) {
            const int32_t line = world_.textIndex.textLine[k];
            if (line == 0) continue;
            // The heading waits for the first entry, because readTexts rejects a texts key that
            // holds no map.
            if (!any) out_ << "texts:\n";
            any = true;
            out_ << "  " << k << ":\n";
            textField("    ", line);
        }
    }

    // The blocks no record points at, and the file's length, so that a build
    // gives back the same text file.
    void looseTexts() {
        if (text_ == nullptr) return;
        bool any = false;
        for (int line = 1; line <= text_->count(); ++line) {
            // Only blocks not yet in emitted_ count as loose, so the other three sections must
            // have been written before this runs.
            if (!text_->startsBlock(line) || emitted_.count(line)) continue;
            if (!any) out_ << "loose_texts:\n";
            any = true;
            out_ << "  - line: " << line << "\n";
            block("    ", line);
        }
        out_ << "text_lines: " << text_->count() << "\n";
    }

private:
    template <std::size_t N>
    void name(const std::string& indent, const world::PString<N>& field) {
        std::string text = field.str();
        std::size_t tailFrom = text.size();
        // A name that cannot pass through UTF-8 is dropped whole: all N bytes then go into
        // name_tail and the length byte, if not zero, into name_length.
        if (!survivesUtf8(text)) {
            text.clear();
            tailFrom = 0;
        }
        if (!text.empty()) out_ << indent << "name: " << yamlQuoted(text) << "\n";
        if (field.bytes[0] != text.size()) out_ << indent << "name_length: " << int(field.bytes[0]) << "\n";
        // bytes[0] is the length, so a 4-character name has its tail at bytes[5], N - 4 bytes
        // long. Leftover bytes there are kept because the dump must build back to the same record.
        const uint8_t* tail = field.bytes.data() + 1 + tailFrom;
        const std::size_t tailSize = N - tailFrom;
        if (!allZero(tail, tailSize)) out_ << indent << "name_tail: \"" << hex(tail, tailSize) << "\"\n";
    }

    void flag(const char* key, uint8_t value) {
        if (value != 0) out_ << "    " << key << ": " << flagValue(value) << "\n";
    }

    void number(const char* key, int value) {
        if (value != 0) out_ << "    " << key << ": " << value << "\n";
    }

    void room(int r, const world::Room& room) {
        if (isDefault(room)) return;
        out_ << "  - room: " << r << "\n";
        name("    ", room.name);
        flag("visited", room.visited);
        flag("dark", room.dark);
        flag("light_switch", room.hasLightSwitch);
        std::string exits;
        for (int d = world::NORTH; d <= world::DOWN; ++d) {
            // An exit of 0 is left out; readRoom stores 0 for directions the map does not name.
            if (room.exits[d] == 0) continue;
            exits += std::string(exits.empty() ? "" : ", ") + DIRECTION_NAMES[d] + ": " +
                     std::to_string(room.exits[d]);
        }
        if (!exits.empty()) out_ << "    exits: {" << exits << "}\n";
        if (room.textLine != 0) textField("    ", room.textLine);
    }

    // Compares the whole name field, so a room with an empty name but leftover bytes behind it is
    // still dumped.
    static bool isDefault(const world::Room& room) {
        const world::Room blank;
        return room.name.bytes == blank.name.bytes && room.visited == 0 && room.dark == 0 &&
               room.hasLightSwitch == 0 && room.exits == blank.exits && room.textLine == 0;
    }

    // Blank here means out of play with all else at its default, the state readSource gives an
    // object before reading. Comparing encoded worlds covers the fields the encoding stores
    // without listing them.
    static bool isDefault(const world::GameObject& o) {
        world::GameObject blank;
        blank.location = world::LOC_GONE;
        return world::encodeWorld(withObject(o)) == world::encodeWorld(withObject(blank));
    }

    static world::WorldImage withObject(const world::GameObject& o) {
        world::WorldImage w;
        w.objects[0] = o;
        return w;
    }

    void object(int i, const world::GameObject& o) {
        if (isDefault(o)) return;
        out_ << "  - object: " << i << "\n";
        name("    ", o.name);
        location(o.location);
        number("size", o.size);
        number("weight", o.weight);
        if (!allZero(o.reserved1.data(), 2))
            out_ << "    reserved_32: \"" << hex(o.reserved1.data(), 2) << "\"\n";
        flag("lid", o.hasLid);
        flag("open", o.open);
        flag("listed", o.listed);
        flag("alive", o.alive);
        if (!allZero(o.reserved2.data(), 2))
            out_ << "    reserved_38: \"" << hex(o.reserved2.data(), 2) << "\"\n";
        flag("worn", o.worn);
        fits(o);
        number("capacity", o.capacity);
        if (o.descriptionLine != 0) textField("    ", o.descriptionLine);
    }

    // Names the special values first, then reads a negative within the object range as a
    // container: -45 becomes {in: 45}. Other values are printed as plain numbers, and gone is
    // omitted since readLocation assumes it.
    void location(int16_t location) {
        if (location == world::LOC_GONE) return;
        out_ << "    location: ";
        if (location == world::LOC_CARRIED)
            out_ << "carried";
        else if (location == world::LOC_EVERYWHERE)
            out_ << "everywhere";
        else if (location < 0 && location >= -(world::OBJECT_COUNT - 1))
            out_ << "{in: " << -location << "}";
        else
            out_ << location;
        out_ << "\n";
    }

    void fits(const world::GameObject& o) {
        if (!o.isContainer()) return;
        out_ << "    fits: [";
        bool first = true;
        for (int n = 0; n < 152; ++n) {
            if (!o.fitsHas(n)) continue;
            out_ << (first ? "" : ", ") << n;
            first = false;
        }
        out_ << "]\n";
    }

    // The record's line number, and the block there the first time a record
    // points at it.
    void textField(const std::string& indent, int32_t line) {
        out_ << indent << "line: " << line << "\n";
        // Without a text file, with a line that starts no block, or with a block already printed,
        // the record keeps its bare number.
        if (text_ == nullptr || !text_->startsBlock(line) || emitted_.count(line)) return;
        block(indent, line);
    }

    void block(const std::string& indent, int line) {
        emitted_.insert(line);
        std::vector<std::string> lines;
        for (int n = line; !text_->empty(n); ++n)
            lines.push_back(text_->decoded(n));
        // The block form is for text YAML returns unchanged; otherwise each line becomes a quoted
        // string or a hex map, which blockFromSequence reads.
        if (readableAsBlock(lines)) {
            out_ << indent << "text: |\n";
            for (const std::string& l : lines)
                out_ << (l == " " ? "" : indent + "  " + platform::cp437ToUtf8(l)) << "\n";
            return;
        }
        out_ << indent << "text:\n";
        for (const std::string& l : lines) {
            if (survivesUtf8(l))
                out_ << indent << "  - " << yamlQuoted(l) << "\n";
            else
                out_ << indent << "  - {hex: \"" << hex(reinterpret_cast<const uint8_t*>(l.data()), l.size())
                     << "\"}\n";
        }
    }

    // Lines a YAML block scalar gives back exactly: a line of one space is
    // written as an empty line, which the build turns back into a space.
    static bool readableAsBlock(const std::vector<std::string>& lines) {
        // Leading spaces on the first line would be taken as indentation, and a final one-space
        // line would be written empty and then trimmed by blockFromText.
        if (lines.front().front() == ' ' || lines.back() == " ") return false;
        for (const std::string& l : lines) {
            if (l == " ") continue;
            if (!survivesUtf8(l) || l.back() == ' ') return false;
        }
        return true;
    }

    const world::WorldImage& world_;
    const TextLines* text_;
    std::ostream& out_;
    std::set<int> emitted_;
};

// The file as worldc would write its lines; anything else cannot come back byte for byte.
bool canonical(const std::string& bytes, const TextLines& text) {
    std::string rebuilt;
    // Each line gets its CR LF back, so a file whose last line lacks one compares unequal.
    for (int n = 1; n <= text.count(); ++n)
        rebuilt += text.stored(n) + "\r\n";
    return rebuilt == bytes;
}

}  // namespace

void dumpFile(const std::string& file, const std::string& textFile, std::ostream& out) {
    const std::string bytes = readBytes(file);
    // Must precede the copy below, which takes WORLD_IMAGE_SIZE bytes without looking at the
    // length.
    if (bytes.size() < static_cast<std::size_t>(world::WORLD_IMAGE_SIZE))
        throw std::runtime_error(file + ": shorter than one " + std::to_string(world::WORLD_IMAGE_SIZE) +
                                 "-byte world record");
    // Notices go to stderr, as out may be stdout, which carries the YAML.
    if (bytes.size() > static_cast<std::size_t>(world::WORLD_IMAGE_SIZE))
        std::cerr << "worldc: " << file << ": only the first record is dumped\n";
    world::ImageBytes image{};
    std::copy(bytes.begin(), bytes.begin() + world::WORLD_IMAGE_SIZE, image.begin());
    const world::WorldImage world = world::decodeWorld(image);
    std::optional<TextLines> text;
    if (!textFile.empty()) {
        const std::string textBytes = readBytes(textFile);
        text.emplace(splitTextFile(textBytes));
        if (!canonical(textBytes, *text))
            std::cerr << "worldc: " << textFile << ": not in CR LF lines throughout; a build of the dump "
                      << "gives the same lines, not the same bytes\n";
    }
    out << "# " << file << (textFile.empty() ? "" : " with " + textFile) << ", dumped by worldc\n";
    Dumper dumper(world, text ? &*text : nullptr, out);
    dumper.rooms();
    dumper.objects();
    dumper.texts();
    dumper.looseTexts();
}

}  // namespace bm::worldc
