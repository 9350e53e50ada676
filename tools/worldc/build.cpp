/*
 * Lays out the text blocks of a world source, writes each block's line number into the record that
 * refers to it, and stores world and text as two files. buildWorld drives a Layout in a set order:
 * blocks with a given line are fixed and checked first, the rest are placed behind them, and the
 * text is rendered last. References are tracked by address, so the source must stay in place until
 * buildWorld returns.
 */
#include "tools/worldc/build.hpp"

#include <fstream>
#include <map>

#include "world/text_file.hpp"

namespace bm::worldc {

namespace {

// The records' text references in the order their blocks are laid out.
std::vector<const TextRef*> refsInOrder(const WorldSource& source) {
    std::vector<const TextRef*> refs;
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        refs.push_back(&source.roomText[r]);
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        refs.push_back(&source.objectText[i]);
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
        refs.push_back(&source.entryText[k]);
    for (const TextRef& loose : source.looseText)
        refs.push_back(&loose);
    return refs;
}

// More lines than any text file needs: a block placed beyond is a typing error.
constexpr int32_t MAX_TEXT_LINES = 1000000;

// Maps first lines to blocks. checkFixed has to run between the last fix and the first place,
// because it sets next_, the line where placing starts.
class Layout {
public:
    // A block that must start at `line`.
    void fix(const TextRef& ref) {
        if (*ref.line > MAX_TEXT_LINES)
            throw SourceError(ref.where.str() + ": line " + std::to_string(*ref.line) + " is beyond the " +
                              std::to_string(MAX_TEXT_LINES) + " lines a text file may have");
        // Records may share a line if their texts are equal; the first block then stands for both.
        const auto [it, fresh] = blocks_.emplace(*ref.line, &ref);
        if (!fresh && *it->second->text != *ref.text)
            throw SourceError(ref.where.str() + ": another text already starts at line " +
                              std::to_string(*ref.line) + " (" + it->second->where.str() + ")");
    }

    void checkFixed() const {
        int32_t free = 1;  // the first line a block may start at
        for (const auto& [line, ref] : blocks_) {
            if (line < free)
                throw SourceError(ref->where.str() + ": the text at line " + std::to_string(line) +
                                  " overlaps the text before it, or follows it without an empty line");
            free = line + static_cast<int32_t>(ref->text->size()) + 1;
        }
        next_ = free;
    }

    int32_t place(const TextRef& ref) {
        // Placing goes on behind the last block; gaps between fixed blocks are not filled.
        const int32_t line = next_;
        blocks_.emplace(line, &ref);
        next_ += static_cast<int32_t>(ref.text->size()) + 1;
        return line;
    }

    // Each line stored and ended by CR LF; an empty line follows every block.
    std::string bytes(std::optional<int32_t> lineCount) const {
        // next_ - 1 includes the empty line after the last block, but a given count may leave that
        // one out: after a single 3-line block next_ is 5, so the default is 4 lines and the least
        // accepted is 3.
        const int32_t lines = lineCount ? *lineCount : next_ - 1;
        if (lines > MAX_TEXT_LINES)
            throw SourceError("text_lines is " + std::to_string(lines) + " (at most " +
                              std::to_string(MAX_TEXT_LINES) + ")");
        if (lines < next_ - 2)
            throw SourceError("text_lines is " + std::to_string(lines) + ", but the texts fill " +
                              std::to_string(next_ - 2) + " lines");
        std::vector<std::string> stored(static_cast<std::size_t>(lines));
        for (const auto& [line, ref] : blocks_) {
            for (std::size_t i = 0; i < ref->text->size(); ++i)
                stored[line - 1 + i] = world::encodeTextLine((*ref->text)[i]);
        }
        std::string out;
        for (const std::string& line : stored)
            out += line + "\r\n";
        return out;
    }

private:
    std::map<int32_t, const TextRef*> blocks_;
    mutable int32_t next_ = 1;
};

}  // namespace

BuiltWorld buildWorld(const WorldSource& source) {
    Layout layout;
    const std::vector<const TextRef*> refs = refsInOrder(source);
    for (const TextRef* ref : refs) {
        // A line given without a text adds no block; the record just gets that number below.
        if (ref->line && ref->text) layout.fix(*ref);
    }
    layout.checkFixed();
    std::map<const TextRef*, int32_t> lineOf;
    for (const TextRef* ref : refs) {
        if (ref->line) {
            lineOf[ref] = *ref->line;
        } else if (ref->text) {
            // An empty text takes no lines and gets 0, the same as a record without any text.
            lineOf[ref] = ref->text->empty() ? 0 : layout.place(*ref);
        }
    }
    BuiltWorld built;
    built.world = source.world;
    auto lineFor = [&](const TextRef& ref) { return lineOf.count(&ref) ? lineOf[&ref] : 0; };
    for (int r = 1; r <= world::ROOM_COUNT; ++r)
        built.world.rooms[r].textLine = lineFor(source.roomText[r]);
    for (int i = 0; i < world::OBJECT_COUNT; ++i)
        built.world.objects[i].descriptionLine = lineFor(source.objectText[i]);
    for (int k = 1; k <= world::TEXT_ENTRIES; ++k)
        built.world.textIndex.textLine[k] = lineFor(source.entryText[k]);
    built.text = layout.bytes(source.textLineCount);
    return built;
}

void writeDataFiles(const BuiltWorld& built, const std::filesystem::path& outDir) {
    // The error is not looked at here: if the directory is missing, opening the file fails and
    // write throws.
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    const world::ImageBytes image = world::encodeWorld(built.world);
    auto write = [&](const char* name, const char* data, std::size_t size) {
        const std::filesystem::path path = outDir / name;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(data, static_cast<std::streamsize>(size));
        // Closed before the test, so that a failure while flushing the buffer is caught too.
        out.close();
        if (!out) throw std::runtime_error(path.string() + ": cannot be written");
    };
    write("gamefile.dat", reinterpret_cast<const char*>(image.data()), image.size());
    write("gametext.dat", built.text.data(), built.text.size());
}

}  // namespace bm::worldc
