#include "world/save_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/platform.hpp"

namespace bm::world {

namespace {

class DiskFiles : public SaveFiles {
public:
    // mkstemp creates the file exclusively: whatever already stands at a
    // name (a link, a FIFO, another game's temporary file) makes it try
    // another name, so nothing is ever written through it.
    int create(std::string& path) override {
        fd_ = ::mkostemp(path.data(), O_CLOEXEC);
        return fd_ < 0 ? errno : 0;
    }
    int write(std::span<const uint8_t> bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno;
            if (n == 0) return EIO;
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return 0;
    }
    int flush() override { return ::fsync(fd_) == 0 ? 0 : errno; }
    int close() override {
        const int result = ::close(fd_) == 0 ? 0 : errno;
        fd_ = -1;
        return result;
    }
    int rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    // A file system that cannot flush a folder (EINVAL) has nothing of the
    // rename left to flush.
    int syncFolder(const std::string& folder) override {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        const int result = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
        ::close(fd);
        return result;
    }
    // Only ever the temporary file this save created.
    void remove(const std::string& path) override { ::unlink(path.c_str()); }

private:
    int fd_ = -1;
};

DiskFiles diskFiles;
SaveFiles* installed = &diskFiles;

// The record goes out table by table: rooms, objects, text index.
int writeRecord(SaveFiles& files, const ImageBytes& image) {
    const std::span<const uint8_t> all(image);
    int err = files.write(all.subspan(0, OBJECTS_OFFSET));
    if (err == 0) err = files.write(all.subspan(OBJECTS_OFFSET, TEXT_INDEX_OFFSET - OBJECTS_OFFSET));
    if (err == 0) err = files.write(all.subspan(TEXT_INDEX_OFFSET));
    return err;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

void setSaveFiles(SaveFiles* files) { installed = files != nullptr ? files : &diskFiles; }

SaveFiles& saveFiles() { return *installed; }

int writeSaveFile(const std::string& path, const ImageBytes& image) {
    SaveFiles& files = saveFiles();
    std::string temporary = path + ".XXXXXX";
    if (const int err = files.create(temporary)) return err;
    int err = writeRecord(files, image);
    if (err == 0) err = files.flush();
    const int closed = files.close();
    if (err == 0) err = closed;
    if (err == 0) err = files.rename(temporary, path);
    if (err != 0) {
        files.remove(temporary);
        return err;
    }
    if (const int synced = files.syncFolder(folderOf(path))) return synced;
    return platform::backend().savedFileStored(path);
}

}  // namespace bm::world
