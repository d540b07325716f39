#pragma once

#include <string_view>

#include "engine/core/Names.h"

namespace engine {

[[noreturn]] void ThrowMissingService(std::string_view name);

/// A facility of which a running application has one, reached from anywhere as `T::Current()` while it exists.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }

    static T& Current() {
        if (_current == nullptr) ThrowMissingService(ClassNameOf<T>());
        return static_cast<T&>(*_current);
    }

protected:
    Service() { _current = this; }
    ~Service() {
        if (_current == this) _current = nullptr;
    }

private:
    static inline Service* _current = nullptr;
};

}  // namespace engine
