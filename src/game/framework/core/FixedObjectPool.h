#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/scene/Template.h"

namespace game {

/// Where a pooled item goes when it is done.
template <class T>
class IReturnToObjectPool {
public:
    virtual ~IReturnToObjectPool() = default;

    virtual void Return(T& item) = 0;
};

/// A component that is kept in a pool and gives itself back.
template <class T>
class IObjectPoolItem {
public:
    virtual ~IObjectPoolItem() = default;

    virtual void Inject(engine::Ref<IReturnToObjectPool<T>> returnToObjectPool) = 0;
    virtual void Return() = 0;
};

/// A fixed number of ready-made copies of a view, handed out oldest first. The items show and hide themselves.
template <class T>
class FixedObjectPool final : public engine::Tracked, public IReturnToObjectPool<T> {
public:
    void Init(engine::Template<T> prefab, engine::Ref<engine::Transform> parent, int maxCount) {
        for (int made = 0; made < maxCount; ++made) {
            T& item = prefab.Place({.parent = parent});
            item.Inject(*this);
            item.Owner().SetActive(false);
            _queue.emplace_back(item);
        }
    }

    /// Null while every copy is in use.
    T* TryGet() {
        if (_queue.empty()) return nullptr;
        T* item = _queue.front().Get();
        _queue.pop_front();
        return item;
    }

    void Return(T& item) override { _queue.emplace_back(item); }

private:
    std::deque<engine::Ref<T>> _queue;
};

}  // namespace game
