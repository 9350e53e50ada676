#include "tools/worldc/dump.hpp"

#include <stdexcept>

namespace bm::worldc {

void dumpFile(const std::string&, const std::string&, std::ostream&) {
    throw std::runtime_error("dump: not yet");
}

}  // namespace bm::worldc
