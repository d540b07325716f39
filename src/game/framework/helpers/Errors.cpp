/*
 * Formats the argument's name and the refused value into the message of one exception.
 */
#include "game/framework/helpers/Errors.h"

#include <stdexcept>

#include <fmt/core.h>

namespace game {

void ThrowOutOfRange(std::string_view argument, std::string_view value) {
    throw std::out_of_range(fmt::format("{} is out of range: {}", argument, value));
}

}  // namespace game
