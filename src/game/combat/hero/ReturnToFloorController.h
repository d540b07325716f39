#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace game {

class Player;

/// Puts the hero back on the map when it has fallen off.
class ReturnToFloorController final : public engine::Component {
public:
    float FloorYCoord = 0;

    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// Without a point, the hero returns to where this controller is now.
    void Init(Player& player, std::optional<engine::Vec3> point = {});

private:
    void OnFrame(float deltaTime) override;

    engine::Ref<Player> _player;
    engine::Vec3 _returnToFloorPoint{0};
};

}  // namespace game
