#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

struct GameState;

/// Says why a stored text is no saved state.
class UnreadableSave final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The saved state as one compact JSON text.
std::string WriteSaveText(const GameState& state);

/// Lays the text over a new state. Throws `UnreadableSave`.
GameState ReadSaveText(std::string_view text);

}  // namespace game
