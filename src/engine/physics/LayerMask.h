#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Reader;
struct Node;

/// A set of physics layers, written as a list of their names.
struct LayerMask {
    bool Contains(std::string_view layer) const;

    std::vector<std::string> layers{};
};

void ReadValue(LayerMask& value, const Node& node, Reader& reader);

}  // namespace engine
