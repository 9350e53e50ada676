#include "core/text_blocks.hpp"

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

// The text file read line by line from its start. After byte 26 or the end of
// the data every read gives an empty line.
class TextReader {
public:
    TextReader() {
        errno = 0;
        file_ = std::fopen(textFile.c_str(), "rb");
        if (file_ == nullptr) textFileFailure(errno);
    }
    ~TextReader() { std::fclose(file_); }
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // The stored characters of the next line, at most 255 of them; the rest
    // of the line and its line end are skipped.
    std::string readLine() {
        std::string line;
        while (!ended_) {
            const int c = next();
            if (c == EOF || c == END_OF_FILE_MARK) {
                ended_ = true;
            } else if (c == CR) {
                skipLineFeed();
                break;
            } else if (line.size() < MAX_LINE) {
                line.push_back(static_cast<char>(c));
            }
        }
        return line;
    }

private:
    int next() {
        errno = 0;
        const int c = std::getc(file_);
        if (c == EOF && std::ferror(file_)) textFileFailure(errno);
        return c;
    }

    void skipLineFeed() {
        const int c = next();
        if (c != LF && c != EOF) std::ungetc(c, file_);
    }

    std::FILE* file_;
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
    for (int32_t skipped = 1; skipped < line; ++skipped)
        reader.readLine();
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
