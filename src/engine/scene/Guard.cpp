/*
 * Writes an exception's message to the error log, prefixed with the object's path.
 */
#include "engine/scene/Guard.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

void LogFailure(const Object& where, const std::exception& failure) {
    Log::Error("{}: {}", where.Path(), failure.what());
}

}  // namespace engine
