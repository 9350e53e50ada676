// Sixteen bytes of a text tested at once, with the vector extension of GCC and
// clang (plain code where the machine has no vector registers): the scans of
// every character printed.
#pragma once

#include <cstdint>
#include <cstring>

namespace bm::platform {

using Bytes16 = uint8_t __attribute__((vector_size(16)));
using Lanes16 = int8_t __attribute__((vector_size(16)));  // a comparison: all ones where it holds

inline Bytes16 load16(const char* bytes) {
    Bytes16 v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// The same for eight bytes, for texts too short for sixteen.
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Lanes8 = int8_t __attribute__((vector_size(8)));

inline Bytes8 load8(const char* bytes) {
    Bytes8 v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

inline bool anyLane(Lanes8 m) {
    uint64_t bits;
    std::memcpy(&bits, &m, sizeof bits);
    return bits != 0;
}

inline bool allLanes(Lanes8 m) {
    uint64_t bits;
    std::memcpy(&bits, &m, sizeof bits);
    return bits == ~uint64_t{0};
}

namespace lanes {
using Halves = uint64_t __attribute__((vector_size(16)));
}

inline bool anyLane(Lanes16 m) {
    const auto h = reinterpret_cast<lanes::Halves>(m);
    return (h[0] | h[1]) != 0;
}

inline bool allLanes(Lanes16 m) {
    const auto h = reinterpret_cast<lanes::Halves>(m);
    return (h[0] & h[1]) == ~uint64_t{0};
}

}  // namespace bm::platform
