#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "engine/content/Mistakes.h"
#include "engine/content/Node.h"
#include "engine/core/Names.h"

namespace engine {

class Library;
class Object;
class Tracked;
struct TemplateSlot;

/// The class that a field asks for, in a form that the loader can test candidates against.
struct Wanted {
    template <class T>
    static Wanted Of() {
        return {ClassNameOf<T>(), &typeid(T),
                [](const Authored& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; }};
    }

    std::string_view name;
    const std::type_info* type;
    bool (*accepts)(const Authored& candidate);
};

/// Turns nodes into values for the fields of one asset or component. Whatever it cannot read it reports, and goes on.
class Reader {
public:
    /// References are looked up from `owner`, or from `root` when they begin with a slash. An asset has neither.
    explicit Reader(Library& library, Object* owner = nullptr, Object* root = nullptr);

    template <class... Args>
    void Fail(const Node& node, fmt::format_string<Args...> format, Args&&... args) {
        _mistakes.Add(node.location, format, std::forward<Args>(args)...);
    }

    /// Reports that `node` is not `what` ("a number") unless `holds`, which it returns.
    bool Expect(bool holds, const Node& node, std::string_view what);

    /// Reads a map into the listed fields, all the required ones among them.
    void ReadFields(Fields& fields, const Node& node);

    /// Like `ReadFields`, for a component whose required fields may be left to whoever uses its template.
    void ReadSomeFields(Fields& fields, const Node& node);

    /// Makes what a node names by its `kind`, or the wanted class itself when it names none. Null after a mistake.
    std::unique_ptr<Authored> MakeKind(const Node& node, const Wanted& wanted);

    /// Reads the rest of the node that `MakeKind` was given.
    void ReadFieldsOfKind(Authored& authored, const Node& node);

    /// One name, or a list of names whose values are combined as flags.
    std::optional<int> ReadEnum(const Node& node, std::span<const std::string_view> names);

    // Each of these gives null for a null node and after a mistake.
    std::shared_ptr<Authored> ReadRecord(const Node& node, const Wanted& wanted);
    const Asset* ReadAsset(const Node& node, const Wanted& wanted);
    const TemplateSlot* ReadTemplate(const Node& node, const Wanted& wanted);
    Tracked* ReadReference(const Node& node, const Wanted& wanted);

    Library& GetLibrary() const { return _library; }

private:
    void ReadEntry(Fields& fields, const Node& entry);
    void RequireFields(const Fields& fields, const Node& node);

    Library& _library;
    Mistakes& _mistakes;
    Object* _owner;
    Object* _root;
};

}  // namespace engine
