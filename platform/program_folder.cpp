/*
 * Finds the running program's folder by cutting its resolved path at the last slash.
 */
#include "platform/program_folder.hpp"

#include <unistd.h>

#include <climits>

namespace bm::platform {

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path silently, so a full buffer counts as failure.
    if (length <= 0 || length == sizeof path) return {};
    const std::string self(path, static_cast<size_t>(length));
    const size_t slash = self.rfind('/');
    if (slash == std::string::npos) return {};
    return self.substr(0, slash);
}

}  // namespace bm::platform
