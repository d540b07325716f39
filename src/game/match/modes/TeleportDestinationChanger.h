#pragma once

#include "engine/scene/Component.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace game {

/// A volume, such as the end of a staircase, that changes the area of a unit as it leaves, without moving it.
class TeleportDestinationChanger final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    TeleportDestinationType Destination() const { return _teleportDestinationType; }

private:
    void OnOverlapEnd(engine::Collider& other) override;

    TeleportDestinationType _teleportDestinationType = TeleportDestinationType::None;
};

}  // namespace game
