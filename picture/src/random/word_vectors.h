#pragma once
// Vectors of four and eight 32-bit words, for the loops written once over a vector and
// compiled by each file for its own instruction set. Internal linkage only, so that code built
// for a wider instruction set never stands in for another file's.

#include <cstdint>
#include <cstring>

namespace picture {
namespace {

// The size must not depend on a template parameter.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Eight = std::uint32_t __attribute__((vector_size(32)));

template <class V> V Load(const std::uint32_t* p) noexcept {
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <class V> void Store(std::uint32_t* p, V v) noexcept {
    std::memcpy(p, &v, sizeof v);
}

} // namespace
} // namespace picture
