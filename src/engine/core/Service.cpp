/*
 * Turns a failed `Service::Current` lookup into a `std::logic_error` that names the facility.
 */
#include "engine/core/Service.h"

#include <stdexcept>

#include <fmt/core.h>

namespace engine {

void ThrowMissingService(std::string_view name) {
    throw std::logic_error(fmt::format("there is no {} at this time", name));
}

}  // namespace engine
