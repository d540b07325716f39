#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Node.h"

namespace engine {

class Component;
class Library;
class Object;

/// A template or a scene as dormant objects.
struct Tree {
    /// Reports the required fields that were left out.
    void RequireFields(const Library& library, Mistakes& mistakes) const;

    std::unique_ptr<Object> top;

    /// The required fields that no file has given yet. A template may leave them to the file that nests it.
    std::unordered_map<const Component*, std::vector<std::string_view>> missingFields;
};

/// Builds the tree of one file: first all objects and components, then their fields, so that references can point
/// either way.
class TreeBuilder {
public:
    explicit TreeBuilder(Library& library) : _library(library) {}

    Tree BuildTemplate(const Node& document, std::string_view defaultName);
    Tree BuildScene(const Node& document);

private:
    struct UnreadFields {
        Component* component;
        const Node* node;
    };

    std::unique_ptr<Object> BuildObject(const Node& body);
    std::unique_ptr<Object> CopyTemplate(const Node& path);
    void ApplyBody(Object& object, const Node& body);
    void ApplyProperty(Object& object, const Node& entry);
    void ApplyComponent(Object& object, const Node& entry);
    void ApplyOverrides(Object& object, const Node& overrides);
    void AddChildren(Object& parent, const Node& children);
    Tree Finish();

    Library& _library;
    Tree _tree;
    std::vector<UnreadFields> _unread;
};

}  // namespace engine
