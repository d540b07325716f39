#pragma once

#include <string_view>

namespace game {

/// Refuses a value that the code has no case for, with a `std::out_of_range` that names the argument.
[[noreturn]] void ThrowOutOfRange(std::string_view argument, std::string_view value);

}  // namespace game
