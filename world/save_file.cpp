#include "world/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace bm::world {

namespace {

class DiskFiles : public SaveFiles {
public:
    // Never through a symbolic link, and never waiting for the reader of a
    // FIFO: such a file in the way of the temporary file fails the save.
    bool create(const std::string& path) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (fd < 0) return false;
        file_ = ::fdopen(fd, "wb");
        if (file_ == nullptr) ::close(fd);
        return file_ != nullptr;
    }
    bool write(std::span<const uint8_t> bytes) override {
        return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    }
    bool flush() override { return std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0; }
    bool close() override {
        const bool ok = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok;
    }
    bool rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0;
    }
    // Only ever the temporary file this save created.
    void remove(const std::string& path) override { ::unlink(path.c_str()); }

private:
    std::FILE* file_ = nullptr;
};

DiskFiles diskFiles;
SaveFiles* installed = &diskFiles;

// The record goes out table by table: rooms, objects, text index.
bool writeRecord(SaveFiles& files, const ImageBytes& image) {
    const std::span<const uint8_t> all(image);
    return files.write(all.subspan(0, OBJECTS_OFFSET)) &&
           files.write(all.subspan(OBJECTS_OFFSET, TEXT_INDEX_OFFSET - OBJECTS_OFFSET)) &&
           files.write(all.subspan(TEXT_INDEX_OFFSET));
}

}  // namespace

void setSaveFiles(SaveFiles* files) { installed = files != nullptr ? files : &diskFiles; }

SaveFiles& saveFiles() { return *installed; }

bool writeSaveFile(const std::string& path, const ImageBytes& image) {
    SaveFiles& files = saveFiles();
    const std::string temporary = path + ".tmp";
    if (!files.create(temporary)) return false;
    const bool written = writeRecord(files, image) && files.flush();
    const bool closed = files.close();
    if (written && closed && files.rename(temporary, path)) return true;
    files.remove(temporary);
    return false;
}

}  // namespace bm::world
