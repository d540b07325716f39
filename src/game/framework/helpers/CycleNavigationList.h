#pragma once

#include <utility>
#include <vector>

namespace game {

/// A list with a cursor that wraps round at both ends. Reading an item of an empty one throws.
template <class T>
class CycleNavigationList final : public std::vector<T> {
public:
    CycleNavigationList() = default;
    explicit CycleNavigationList(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int CurrentIndex() {
        const int last = static_cast<int>(this->size()) - 1;
        if (_currentIndex > last) _currentIndex = 0;
        if (_currentIndex < 0) _currentIndex = last;
        return _currentIndex;
    }

    void SetCurrentIndex(int index) { _currentIndex = index; }

    T& Current() { return this->at(CurrentIndex()); }

    T& MoveNext() {
        ++_currentIndex;
        return Current();
    }

    T& MovePrevious() {
        --_currentIndex;
        return Current();
    }

    T& CurrentAndMoveNext() {
        T& current = Current();
        MoveNext();
        return current;
    }

private:
    int _currentIndex = 0;
};

}  // namespace game
