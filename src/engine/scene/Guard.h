#pragma once

#include <exception>

namespace engine {

class Object;

void LogFailure(const Object& where, const std::exception& failure);

/// Runs game code on behalf of an object. An exception is logged as an error with the object's path and goes no
/// further.
template <class Call>
void Guarded(const Object& where, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(where, failure);
    }
}

}  // namespace engine
