// Printing a world or save file as source that builds back to the same bytes.
#pragma once

#include <ostream>
#include <string>

namespace bm::worldc {

// `textFile` may be empty: the records then keep their bare line numbers.
void dumpFile(const std::string& file, const std::string& textFile, std::ostream& out);

}  // namespace bm::worldc
