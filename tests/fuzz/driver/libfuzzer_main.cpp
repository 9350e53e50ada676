// One libFuzzer program per target; BM_FUZZ_TARGET names the target's function.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_targets.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    return bm::fuzz::BM_FUZZ_TARGET(data, size);
}
