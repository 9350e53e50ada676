#include "core/text_blocks.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/world.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

std::filesystem::path textFile = "gametext.dat";

constexpr int CR = 13, LF = 10, END_OF_FILE_MARK = 26;
constexpr std::size_t MAX_LINE = 255;

[[noreturn]] void textFileFailure(int err) {
    if (err == 0) err = EIO;
    dataFileFailure(textFile, systemError(err));
}

// Sixteen bytes compared at once, with the vector extension of GCC and clang
// (plain code where the machine has no vector registers).
using Bytes16 = uint8_t __attribute__((vector_size(16)));

Bytes16 load16(const char* bytes) {
    Bytes16 v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

constexpr Bytes16 CRS = {CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR, CR};

// A match is all ones in its lane: subtracting it adds one to the lane's count.
Bytes16 countIn(Bytes16 lanes, const char* bytes) {
    return lanes - reinterpret_cast<Bytes16>(load16(bytes) == CRS);
}

// The text is scanned for line ends a block at a time; a count per lane of
// sixteen bytes then never passes 255.
constexpr std::size_t BLOCK = 1024;
static_assert(BLOCK / sizeof(Bytes16) <= 255);

// How many line ends (CR) the bytes hold, at most BLOCK of them: sixteen bytes
// at a time, four times sixteen a step.
std::size_t countLineEnds(const char* bytes, std::size_t n) {
    Bytes16 lanes{};
    std::size_t i = 0;
    for (; n - i >= 4 * sizeof(Bytes16); i += 4 * sizeof(Bytes16)) {
        lanes = countIn(lanes, bytes + i);
        lanes = countIn(lanes, bytes + i + 16);
        lanes = countIn(lanes, bytes + i + 32);
        lanes = countIn(lanes, bytes + i + 48);
    }
    for (; n - i >= sizeof(Bytes16); i += sizeof(Bytes16))
        lanes = countIn(lanes, bytes + i);
    std::size_t total = 0;
    for (std::size_t lane = 0; lane < sizeof(Bytes16); ++lane)
        total += lanes[lane];
    return total + static_cast<std::size_t>(std::count(bytes + i, bytes + n, static_cast<char>(CR)));
}

// The text file read line by line from its start, a chunk at a time. After
// byte 26 or the end of the data every read gives an empty line.
class TextReader {
public:
    TextReader() {
        errno = 0;
        file_ = openDataFile(textFile);
        if (file_ == nullptr) textFileFailure(errno);
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    ~TextReader() { std::fclose(file_); }
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Passes over `count` whole lines and their line ends, or up to the end
    // of the file. The line ends are counted a block at a time; only the block
    // that holds the last of them is searched line by line.
    void skipLines(int32_t count) {
        while (count > 0 && available()) {
            const std::size_t block = std::min(end_ - pos_, BLOCK);
            const auto ends = static_cast<int32_t>(countLineEnds(chunk_ + pos_, block));
            if (ends >= count) break;
            count -= ends;
            pos_ += block;
        }
        while (count > 0 && skipLine())
            --count;
    }

    // The stored characters of the next line, at most 255 of them; the rest
    // of the line and its line end are skipped.
    std::string readLine() {
        std::string line;
        while (available()) {
            const char* from = chunk_ + pos_;
            const char* cr = static_cast<const char*>(std::memchr(from, CR, end_ - pos_));
            const std::size_t length = cr != nullptr ? static_cast<std::size_t>(cr - from) : end_ - pos_;
            line.append(from, std::min(length, MAX_LINE - std::min(line.size(), MAX_LINE)));
            pos_ += length;
            if (cr != nullptr) {
                ++pos_;
                skipLineFeed();
                break;
            }
        }
        return line;
    }

private:
    // Passes over one whole line and its line end; false when the file has
    // no more lines.
    bool skipLine() {
        if (!available()) return false;
        while (available()) {
            const char* cr = static_cast<const char*>(std::memchr(chunk_ + pos_, CR, end_ - pos_));
            if (cr != nullptr) {
                pos_ = static_cast<std::size_t>(cr - chunk_) + 1;
                skipLineFeed();
                return true;
            }
            pos_ = end_;
        }
        return true;
    }

    // True when a character waits in the chunk, reading the next chunk if
    // need be.
    bool available() {
        if (pos_ < end_) return true;
        if (ended_) return false;
        errno = 0;
        end_ = std::fread(chunk_, 1, CHUNK, file_);
        pos_ = 0;
        if (end_ < CHUNK && std::ferror(file_)) textFileFailure(errno);
        if (const void* mark = std::memchr(chunk_, END_OF_FILE_MARK, end_)) {
            end_ = static_cast<std::size_t>(static_cast<const char*>(mark) - chunk_);
            ended_ = true;
        }
        ended_ = ended_ || end_ < CHUNK;
        return pos_ < end_;
    }

    void skipLineFeed() {
        if (available() && chunk_[pos_] == LF) ++pos_;
    }

    static constexpr std::size_t CHUNK = 16384;
    std::FILE* file_;
    char chunk_[CHUNK];
    std::size_t pos_ = 0, end_ = 0;
    bool ended_ = false;
};

}  // namespace

std::string encodeTextLine(std::string text) {
    for (char& c : text)
        c = static_cast<char>(static_cast<uint8_t>(c) + TEXT_OFFSET);
    return text;
}

std::string decodeTextLine(std::string stored) {
    for (char& c : stored)
        c = static_cast<char>(static_cast<uint8_t>(c) - TEXT_OFFSET);
    return stored;
}

void openTextFile(const std::filesystem::path& path) {
    textFile = path;
    TextReader reader;
    reader.readLine();
}

void printTextBlock(int32_t line) {
    TextReader reader;
    if (line > 1) reader.skipLines(line - 1);
    for (;;) {
        const std::string stored = reader.readLine();
        if (stored.empty()) return;
        ui::write(decodeTextLine(stored));
        ui::endLine();
    }
}

void printTextEntry(int k) {
    if (k >= 1 && k <= TEXT_ENTRIES) printTextBlock(textIndex.textLine[k]);
}

}  // namespace bm::core
