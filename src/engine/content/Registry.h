#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Names.h"

namespace engine {

/// The classes that content may name.
class Registry {
public:
    struct Kind {
        std::string_view name;
        Authored* (*make)();

        std::unique_ptr<Authored> Make() const { return std::unique_ptr<Authored>(make()); }
    };

    /// Makes a component, asset or record known under the name of its class.
    template <class T>
    void Add() {
        Add(typeid(T), {ClassNameOf<T>(), []() -> Authored* { return new T(); }});
    }

    /// Makes every file with the extension (".svg") a `FileAsset` of class `T`.
    template <class T>
    void AddFiles(std::string extension) {
        _byExtension.emplace(std::move(extension), Kind{ClassNameOf<T>(), []() -> Authored* { return new T(); }});
    }

    // Each of these gives null when there is no such kind.
    const Kind* Find(std::string_view name) const;
    const Kind* Find(const std::type_info& type) const;
    const Kind* FindByExtension(std::string_view extension) const;

    /// The kinds that have a name, in its order.
    std::vector<const Kind*> All() const;

private:
    void Add(const std::type_info& type, const Kind& kind);

    std::unordered_map<std::string_view, Kind> _byName;
    std::unordered_map<std::type_index, Kind> _byType;
    std::map<std::string, Kind, std::less<>> _byExtension;
};

}  // namespace engine
