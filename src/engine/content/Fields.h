#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "engine/content/Values.h"

namespace engine {

/// The authored fields of one thing, as its `Describe` lists them. `Values.h` has the types that a field can be.
///
///     void Teleport::Describe(engine::Fields& fields) {
///         ActivateView::Describe(fields);
///         fields.Required("_toPoint", _toPoint);
///         fields.Optional("_showConditions", _showConditions);
///     }
class Fields {
public:
    struct Operations {
        void (*read)(void* value, const Node& node, Reader& reader);
        void (*copy)(const void* from, void* to, const Copier& copier);
        void (*check)(const void* value, Mistakes& mistakes);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        bool isRequired;
    };

    /// Describing changes nothing, so it also serves for a constant that is only going to be read.
    template <class T>
    static Fields Of(const T& described) {
        Fields fields;
        const_cast<T&>(described).Describe(fields);
        return fields;
    }

    /// A field that content must give.
    template <class T>
    void Required(std::string_view name, T& value) {
        Add({name, &value, &OperationsOf<T>, true});
    }

    /// A field that keeps its value from the code when content leaves it out.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Add({name, &value, &OperationsOf<T>, false});
    }

    const std::vector<Field>& All() const { return _fields; }

    /// Runs the checks of the records that the fields hold.
    void Check(Mistakes& mistakes) const;

private:
    template <class T>
    static constexpr Operations OperationsOf{
        [](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
        [](const void* from, void* to, const Copier& copier) {
            CopyValue(*static_cast<const T*>(from), *static_cast<T*>(to), copier);
        },
        [](const void* value, Mistakes& mistakes) { CheckValue(*static_cast<const T*>(value), mistakes); }};

    void Add(const Field& field);

    std::vector<Field> _fields;
};

/// A plain class with a field list, held by value and written as a map.
template <class T>
concept Described = requires(T value, Fields fields) {
    value.Describe(fields);
};

/// A plain class that keeps where it was written, so that the content check can point at the entry itself.
template <class T>
concept Located = requires(T value) {
    { value.Where } -> std::same_as<Location&>;
};

template <Described T>
void ReadValue(T& value, const Node& node, Reader& reader) {
    if constexpr (Located<T>) value.Where = node.location;
    Fields fields = Fields::Of(value);
    reader.ReadFields(fields, node);
}

template <Described T>
void CopyValue(const T& from, T& to, const Copier& copier) {
    if constexpr (Located<T>) to.Where = from.Where;
    copier.CopyFields(Fields::Of(from), Fields::Of(to));
}

/// A plain class may check itself too, with `void Check(engine::Mistakes&) const`.
template <Described T>
void CheckValue(const T& value, Mistakes& mistakes) {
    if constexpr (requires { value.Check(mistakes); }) value.Check(mistakes);
    Fields::Of(value).Check(mistakes);
}

}  // namespace engine
