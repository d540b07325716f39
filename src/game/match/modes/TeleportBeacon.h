#pragma once

#include "engine/scene/Component.h"

namespace game {

class Unit;

/// Sits beside the collider of a unit that teleports and area changers act on.
class TeleportBeacon final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    game::Unit& Unit() const { return *_unit; }
    bool IsPlayer() const;

private:
    engine::Ref<game::Unit> _unit;
};

}  // namespace game
