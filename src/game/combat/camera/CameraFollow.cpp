/*
 * Moves the camera rig towards the target of the current game mode in each physics step. Select
 * runs on creation and on every mode change. It points _currentData into _datas, so that list must
 * not change afterwards.
 */
#include "game/combat/camera/CameraFollow.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "game/framework/helpers/Errors.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

void CameraFollowData::Describe(engine::Fields& fields) {
    fields.Required("GameMode", GameMode);
    fields.Required("Target", Target);
    fields.Optional("Speed", Speed);
    fields.Optional("Offset", Offset);
}

void CameraFollow::Describe(engine::Fields& fields) {
    fields.Optional("_datas", _datas);
}

void CameraFollow::OnCreate() {
    engine::Physics::DrawSmoothly(GetTransform());
    Select(GameModeManager::Mode());
    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { Select(mode); });
}

void CameraFollow::OnPhysicsStep(float /*deltaTime*/) {
    if (_currentData == nullptr) return;
    const engine::Vec3 goal = _currentData->Target->Position() + _currentData->Offset;
    // At 0.125, with the target at rest, a gap of 8 closes to 7, then to 6.125; the clamp keeps a
    // share above 1 from overshooting.
    GetTransform().SetPosition(glm::mix(GetTransform().Position(), goal, engine::Clamp01(_currentData->Speed)));
}

void CameraFollow::Select(GameMode gameMode) {
    const auto found = std::ranges::find(_datas, gameMode, &CameraFollowData::GameMode);
    if (found == _datas.end()) ThrowOutOfRange("gameMode", engine::NameOf(gameMode));
    _currentData = &*found;
}

}  // namespace game
