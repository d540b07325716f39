#pragma once

#include <cstdlib>

namespace support {

/// The long stress tests run in a short form unless COPYHOLD_FULL_SIZE is set.
template <class T>
T ShortOrFull(T inShort, T inFull) {
    return std::getenv("COPYHOLD_FULL_SIZE") != nullptr ? inFull : inShort;
}

}  // namespace support
