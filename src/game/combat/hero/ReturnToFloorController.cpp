#include "game/combat/hero/ReturnToFloorController.h"

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"

namespace game {

void ReturnToFloorController::Describe(engine::Fields& fields) {
    fields.Optional("FloorYCoord", FloorYCoord);
}

// A hero put back on a point that lies below the floor would be put back again every frame.
void ReturnToFloorController::Check(engine::Mistakes& mistakes) const {
    const float pointHeight = GetTransform().Position().y;
    if (FloorYCoord < pointHeight) return;
    mistakes.Add(Source(), "FloorYCoord {} must lie below the point that the hero returns to, at a height of {}",
                 FloorYCoord, pointHeight);
}

void ReturnToFloorController::Init(Player& player, std::optional<engine::Vec3> point) {
    _player = player;
    _returnToFloorPoint = point.value_or(GetTransform().Position());
}

void ReturnToFloorController::OnFrame(float /*deltaTime*/) {
    if (_player && _player->WorldPosition().y < FloorYCoord) {
        _player->Data()->PositionHolder().SetPosition(_returnToFloorPoint);
    }
}

}  // namespace game
