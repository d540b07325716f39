#pragma once

#include <algorithm>
#include <cstddef>
#include <list>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace engine {

/// A small map that keeps its entries in the order they were added. A value stays at its address until it is removed.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    /// The value of a key, or null.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        for (const Entry& entry : _entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }

    /// The value of a key that must be there.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("the map has no such key");
    }

    /// The value of a key; a missing one is added at the end.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    bool Remove(const Key& key) {
        return _entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::list<Entry> _entries;
};

}  // namespace engine
