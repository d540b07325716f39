#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// Marks the classes whose public fields make up the saved text. `SaveFields.h` lists them for writing and reading.
struct ISaveState {};

/// A saved string, which may be null.
using SavedString = std::optional<std::string>;

/// A saved list or set of strings, which may hold nulls like any saved string.
using SavedStrings = std::vector<SavedString>;

}  // namespace game
