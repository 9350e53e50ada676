#include "world/text_file.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include "world/records.hpp"

namespace bm::world {

namespace {

constexpr char CR = 13, LF = 10, END_OF_FILE_MARK = 26;
constexpr std::size_t MAX_LINE = 255;

// The stored lines of an open text file, read a buffer at a time, and no
// more of it than its size when it was opened: a file that another program
// keeps writing to still comes to an end.
class StoredLines {
public:
    StoredLines(std::FILE* file, off_t size) : file_(file), left_(size) {}

    // The next line without its line end, at most 255 characters of it (the
    // rest is passed over); false when the data has ended before it.
    bool next(std::string& line) {
        line.clear();
        bool begun = false;
        for (;;) {
            if (pos_ == end_ && !fill()) return begun;
            if (afterCr_) {  // an LF right after a CR belongs to the line end
                afterCr_ = false;
                if (buffer_[pos_] == LF) {
                    ++pos_;
                    continue;
                }
            }
            begun = true;
            const char* from = buffer_.data() + pos_;
            const char* stop = buffer_.data() + end_;
            const char* cr = std::find(from, stop, CR);
            const std::size_t room = MAX_LINE - line.size();
            line.append(from, std::min(static_cast<std::size_t>(cr - from), room));
            pos_ = static_cast<std::size_t>(cr - buffer_.data());
            if (cr != stop) {
                ++pos_;
                afterCr_ = true;
                return true;
            }
        }
    }

    // The system error number of a failed read, or 0.
    int error() const { return error_; }

private:
    bool fill() {
        if (ended_) return false;
        const std::size_t wanted = static_cast<std::size_t>(std::min<off_t>(left_, buffer_.size()));
        errno = 0;
        end_ = std::fread(buffer_.data(), 1, wanted, file_);
        pos_ = 0;
        left_ -= static_cast<off_t>(end_);
        if (end_ < wanted || left_ == 0) {
            ended_ = true;
            if (std::ferror(file_)) error_ = errno != 0 ? errno : EIO;
        }
        const char* mark = std::find(buffer_.data(), buffer_.data() + end_, END_OF_FILE_MARK);
        if (mark != buffer_.data() + end_) {
            end_ = static_cast<std::size_t>(mark - buffer_.data());
            ended_ = true;
        }
        return end_ > 0;
    }

    std::FILE* file_;
    off_t left_;
    std::array<char, 16384> buffer_;
    std::size_t pos_ = 0, end_ = 0;
    bool ended_ = false, afterCr_ = false;
    int error_ = 0;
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

std::string readTextBlock(const std::string& path, int32_t first, std::vector<std::string>& lines) {
    std::string error;
    off_t size = 0;
    std::FILE* file = openDataFile(path, error, &size);
    if (file == nullptr) return error;
    // Read straight into the lines' own buffer, a few system calls a block.
    std::setvbuf(file, nullptr, _IONBF, 0);
    StoredLines stored(file, size);
    std::string line;
    for (int32_t n = 1; n < first && stored.next(line); ++n) {
    }
    while (stored.next(line) && !line.empty())
        lines.push_back(decodeTextLine(line));
    std::fclose(file);
    return stored.error() != 0 ? systemError(stored.error()) : std::string();
}

}  // namespace bm::world
