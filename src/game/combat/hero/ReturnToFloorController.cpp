#include "game/combat/hero/ReturnToFloorController.h"

#include "engine/content/Fields.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"

namespace game {

void ReturnToFloorController::Describe(engine::Fields& fields) {
    fields.Optional("FloorYCoord", FloorYCoord);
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
