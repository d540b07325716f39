#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Authored.h"

namespace engine {

/// One value of a YAML document, with the line it stands on.
struct Node {
    enum class Type { Null, Scalar, List, Map };

    /// Reads a document; nothing, and a mistake, when it is malformed. `file` must outlive the result.
    static std::optional<Node> Parse(const std::string& yaml, const std::string& file, Mistakes& mistakes);

    bool IsNull() const { return type == Type::Null; }
    bool IsScalar() const { return type == Type::Scalar; }
    bool IsList() const { return type == Type::List; }
    bool IsMap() const { return type == Type::Map; }

    /// The entry of a map, or null.
    const Node* Find(std::string_view name) const;

    Type type = Type::Null;
    std::string key;          ///< Set on the entries of a map.
    std::string text;         ///< A scalar's value.
    std::vector<Node> items;  ///< A list's elements or a map's entries, as written.
    Location location;
};

}  // namespace engine
