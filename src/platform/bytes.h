/*
 * Names an owning byte buffer and a read-only view of bytes held elsewhere.
 */
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace mabri {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// `more` must not view `bytes` itself.
inline void Append(Bytes& bytes, ByteView more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

}  // namespace mabri
