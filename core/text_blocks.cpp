#include "core/text_blocks.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/world.hpp"
#include "ui/windows.hpp"

namespace bm::core {

namespace {

std::string textFile = "gametext.dat";

constexpr char CR = 13, LF = 10, END_OF_FILE_MARK = 26;
constexpr std::size_t MAX_LINE = 255;

[[noreturn]] void textFileFailure(int err) {
    if (err == 0) err = EIO;
    dataFileFailure(textFile, systemError(err));
}

// Sixteen bytes at once, with the vector extension of GCC and clang (plain
// code where the machine has no vector registers).
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// Writes the text that `n` stored characters stand for, in whole groups of
// sixteen: both buffers must have room for up to fifteen bytes more.
void decodeGroups(char* out, const char* stored, std::size_t n) {
    for (std::size_t i = 0; i < n; i += sizeof(Bytes16)) {
        Bytes16 bytes;
        std::memcpy(&bytes, stored + i, sizeof bytes);
        bytes -= TEXT_OFFSET;
        std::memcpy(out + i, &bytes, sizeof bytes);
    }
}

// What is known of a file's lines holds while it is the same regular file,
// of the same size and with the same time of its last change.
bool sameFile(const struct stat& a, const struct stat& b) {
    return S_ISREG(a.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The text file, open for one call: it is opened at every call, so that a
// file changed on disc shows at once.
class OpenTextFile {
public:
    OpenTextFile() : fd_(openDataDescriptor(textFile)) {
        if (fd_ < 0) textFileFailure(errno);
        if (::fstat(fd_, &status_) != 0) {
            const int err = errno;
            ::close(fd_);
            textFileFailure(err);
        }
    }
    ~OpenTextFile() { ::close(fd_); }
    OpenTextFile(const OpenTextFile&) = delete;
    OpenTextFile& operator=(const OpenTextFile&) = delete;

    int fd() const { return fd_; }
    const struct stat& status() const { return status_; }

private:
    int fd_;
    struct stat status_ {};
};

// Where the lines of the text file start and how long they are, as far as
// it has been read, so that a block already read is read again at once from
// its first line. Lines are learnt in order; past the last line known, the
// file is read on line by line from there.
class LineIndex {
public:
    struct Line {
        uint32_t start;   // its first character, past the LF of the line end before
        uint32_t length;  // the stored characters before its CR
    };

    // Forgets the lines learnt of another file than `status` names.
    void use(const struct stat& status) {
        if (sameFile(status, file_)) return;
        forget();
        file_ = status;
    }

    void forget() { *this = LineIndex(); }

    int32_t count() const { return static_cast<int32_t>(lines_.size()); }
    const Line& line(int32_t n) const { return lines_[static_cast<std::size_t>(n - 1)]; }

    // Just past the line end of the last line known.
    off_t frontier() const { return frontier_; }

    // The line that ends the block from `first` (an empty line, or the first
    // line past the end of the data) when every line up to it is known.
    std::optional<int32_t> blockEnd(int32_t first) const {
        for (int32_t n = first; n <= count(); ++n) {
            if (line(n).length == 0) return n;
        }
        if (complete_) return std::max(first, count() + 1);
        return std::nullopt;
    }

    // Line n, begun at `start`, ends with the CR at `cr`.
    void lineEnded(int32_t n, off_t start, off_t cr) {
        if (!learns(n, cr + 1)) return;
        lines_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(cr - start)});
        frontier_ = cr + 1;
    }

    // The data ends at `end`, in line n begun at `start`.
    void dataEnded(int32_t n, off_t start, off_t end) {
        if (!learns(n, end)) return;
        if (end > start) lines_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
        frontier_ = end;
        complete_ = true;
    }

private:
    // A file of many more lines than the game's is not learnt past this.
    static constexpr std::size_t MAX_LINES = 65536;

    // Line n is the next one to learn, and its offsets fit.
    bool learns(int32_t n, off_t end) const {
        return !complete_ && n == count() + 1 && lines_.size() < MAX_LINES &&
               end <= std::numeric_limits<uint32_t>::max();
    }

    std::vector<Line> lines_;  // lines_[0] is line 1
    off_t frontier_ = 0;
    bool complete_ = false;  // the data ends at frontier_: every later line is empty
    struct stat file_ {};
};

LineIndex lineIndex;

// The bytes of the file at hand. Kept out of the stack, whose pages would
// stay in the game's memory; with room for decoding in groups of sixteen.
constexpr std::size_t CHUNK = 16384;
char chunk[CHUNK + sizeof(Bytes16)];

std::size_t keptLength(std::size_t length) { return std::min(length, MAX_LINE); }

// Reads up to `size` bytes at `offset`; fewer only at the end of the file.
std::size_t readAt(int fd, std::size_t size, off_t offset) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, chunk + got, size - got, offset + static_cast<off_t>(got));
        if (n == 0) break;
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            textFileFailure(errno);
        }
    }
    return got;
}

// Prints lines first..end-1, all of them known, with one read from the
// first one's start. False when they do not fit in the chunk.
bool printKnownLines(int fd, int32_t first, int32_t end) {
    if (first == end) return true;
    const off_t from = lineIndex.line(first).start;
    const LineIndex::Line& last = lineIndex.line(end - 1);
    const auto size = static_cast<std::size_t>(last.start + keptLength(last.length) - from);
    if (size > CHUNK) return false;
    const std::size_t got = readAt(fd, size, from);
    decodeGroups(chunk, chunk, got);
    for (int32_t n = first; n < end; ++n) {
        const LineIndex::Line& line = lineIndex.line(n);
        const auto at = static_cast<std::size_t>(line.start - from);
        const std::size_t kept = keptLength(line.length);
        if (at + kept > got) return true;  // the file was cut short meanwhile
        ui::write(std::string_view(chunk + at, kept));
        ui::endLine();
    }
    return true;
}

// The text file read line by line from the start of a line, a chunk at a
// time; the lines it passes are learnt by lineIndex. After byte 26 or the end
// of the data every read gives an empty line.
class TextReader {
public:
    // Reads on from the start of line `first` (1 or more).
    TextReader(int fd, int32_t first) : fd_(fd) {
        if (first <= lineIndex.count()) {
            line_ = first;
            seek(lineIndex.line(first).start);
            return;
        }
        line_ = lineIndex.count() + 1;
        afterCr_ = line_ > 1;
        seek(lineIndex.frontier());
        while (line_ < first && skipLine()) {
        }
    }

    // The next line decoded, at most 255 characters of it; the rest of the
    // line and its line end are skipped.
    std::string_view readLine() {
        beginLine();
        std::size_t kept = 0;
        while (available()) {
            const char* from = chunk + pos_;
            const auto* cr = static_cast<const char*>(std::memchr(from, CR, end_ - pos_));
            const std::size_t length = cr != nullptr ? static_cast<std::size_t>(cr - from) : end_ - pos_;
            const std::size_t n = std::min(length, MAX_LINE - kept);
            decodeGroups(text_ + kept, from, n);
            kept += n;
            pos_ += length;
            if (cr != nullptr) {
                endLine();
                return {text_, kept};
            }
        }
        lineIndex.dataEnded(line_, lineStart_, offset());
        return {text_, kept};
    }

private:
    // A FIFO reads from its start without a seek.
    void seek(off_t offset) {
        if (offset > 0 && ::lseek(fd_, offset, SEEK_SET) < 0) textFileFailure(errno);
        chunkOffset_ = offset;
    }

    // Passes over one whole line and its line end; false when the file has
    // no more lines.
    bool skipLine() {
        beginLine();
        bool any = false;
        while (available()) {
            any = true;
            if (const void* cr = std::memchr(chunk + pos_, CR, end_ - pos_)) {
                pos_ = static_cast<std::size_t>(static_cast<const char*>(cr) - chunk);
                endLine();
                return true;
            }
            pos_ = end_;
        }
        lineIndex.dataEnded(line_, lineStart_, offset());
        return any;
    }

    // An LF right after a CR belongs to the line end.
    void beginLine() {
        if (afterCr_ && available() && chunk[pos_] == LF) ++pos_;
        afterCr_ = false;
        lineStart_ = offset();
    }

    // At the CR that ends the line.
    void endLine() {
        lineIndex.lineEnded(line_, lineStart_, offset());
        ++pos_;
        ++line_;
        afterCr_ = true;
    }

    off_t offset() const { return chunkOffset_ + static_cast<off_t>(pos_); }

    // True when a character waits in the chunk, reading the next chunk if
    // need be.
    bool available() {
        if (pos_ < end_) return true;
        if (ended_) return false;
        readChunk();
        return pos_ < end_;
    }

    void readChunk() {
        chunkOffset_ += static_cast<off_t>(end_);
        pos_ = 0;
        end_ = readSome();
        if (const void* mark = std::memchr(chunk, END_OF_FILE_MARK, end_)) {
            end_ = static_cast<std::size_t>(static_cast<const char*>(mark) - chunk);
            ended_ = true;
        }
        ended_ = ended_ || end_ == 0;
    }

    std::size_t readSome() const {
        for (;;) {
            const ssize_t got = ::read(fd_, chunk, CHUNK);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) textFileFailure(errno);
        }
    }

    int fd_;
    int32_t line_ = 1;  // the line being read
    off_t lineStart_ = 0;
    bool afterCr_ = false;
    off_t chunkOffset_ = 0;  // where the chunk starts in the file
    std::size_t pos_ = 0, end_ = 0;
    bool ended_ = false;
    char text_[MAX_LINE + sizeof(Bytes16)];
};

// Reads the block as far as it is not known yet, learning its lines.
void printReadingOn(int fd, int32_t first) {
    TextReader reader(fd, first);
    for (;;) {
        const std::string_view text = reader.readLine();
        if (text.empty()) return;
        ui::write(text);
        ui::endLine();
    }
}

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

void openTextFile(const std::string& path) {
    textFile = path;
    lineIndex.forget();
    const OpenTextFile file;
    lineIndex.use(file.status());
    TextReader(file.fd(), 1).readLine();
}

void printTextBlock(int32_t line) {
    const int32_t first = std::max(line, 1);
    const OpenTextFile file;
    lineIndex.use(file.status());
    const std::optional<int32_t> end = lineIndex.blockEnd(first);
    if (!end || !printKnownLines(file.fd(), first, *end)) printReadingOn(file.fd(), first);
}

void printTextEntry(int k) {
    if (k >= 1 && k <= TEXT_ENTRIES) printTextBlock(textIndex.textLine[k]);
}

}  // namespace bm::core
