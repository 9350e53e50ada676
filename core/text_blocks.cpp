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
    dataFileFailure(textFile, std::string(std::strerror(err)) + " (error " + std::to_string(err) + ")");
}

// The text file read line by line from its start, a chunk at a time. After
// byte 26 or the end of the data every read gives an empty line.
class TextReader {
public:
    TextReader() {
        errno = 0;
        file_ = std::fopen(textFile.c_str(), "rb");
        if (file_ == nullptr) textFileFailure(errno);
        std::setvbuf(file_, nullptr, _IONBF, 0);
    }
    ~TextReader() { std::fclose(file_); }
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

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

std::string decode(std::string line) {
    for (char& c : line)
        c = static_cast<char>(static_cast<uint8_t>(c) - TEXT_OFFSET);
    return line;
}

}  // namespace

void openTextFile(const std::filesystem::path& path) {
    textFile = path;
    TextReader reader;
    reader.readLine();
}

void printTextBlock(int32_t line) {
    TextReader reader;
    // A line far past the end of the file stops the skipping at the end.
    int32_t skipped = 1;
    while (skipped < line && reader.skipLine())
        ++skipped;
    for (;;) {
        const std::string stored = reader.readLine();
        if (stored.empty()) return;
        ui::write(decode(stored));
        ui::endLine();
    }
}

void printTextEntry(int k) {
    if (k >= 1 && k <= TEXT_ENTRIES) printTextBlock(textIndex.textLine[k]);
}

}  // namespace bm::core
