#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Global.h"

namespace engine {

/// The components of class `T` that are switched on, oldest first, so that drawing need not search the world.
template <class T>
class Roll {
public:
    static void Join(T& member) { _members->push_back(&member); }

    static void Leave(T& member) {
        // The short-lived ones are near the end.
        const auto found = std::find(_members->rbegin(), _members->rend(), &member);
        if (found != _members->rend()) _members->erase(std::next(found).base());
    }

    static const std::vector<T*>& Members() { return *_members; }

    /// Null when there is none.
    static T* Newest() { return _members->empty() ? nullptr : _members->back(); }

private:
    static inline Global<std::vector<T*>> _members;
};

}  // namespace engine
