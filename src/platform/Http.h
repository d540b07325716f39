#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace platform {

/// Blocking requests over HTTP and HTTPS.
class Http {
public:
    struct Limits {
        std::chrono::milliseconds time;
        std::size_t bytes;
    };

    /// The body of a successful reply. Throws `std::runtime_error` with the reason for an empty address, no connection,
    /// a status other than success (a redirect is not followed), or a reply that goes beyond the limits.
    static std::string Get(const std::string& url, const Limits& limits);
};

}  // namespace platform
