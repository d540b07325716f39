#pragma once

namespace game {

enum class TeleportDestinationType;

/// Something that counts as standing in one of the game's areas.
class IGetTeleportDestinationType {
public:
    virtual game::TeleportDestinationType TeleportDestinationType() const = 0;

protected:
    ~IGetTeleportDestinationType() = default;
};

}  // namespace game
