#pragma once

#include <optional>
#include <string>

namespace game {

/// Marks the classes whose public fields make up the saved text. `SaveFields.h` lists them for writing and reading.
struct ISaveState {};

/// A saved string, which may be null.
using SavedString = std::optional<std::string>;

}  // namespace game
