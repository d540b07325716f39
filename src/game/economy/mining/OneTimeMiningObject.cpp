/*
 * Ties a single node to the save: its death is recorded under the guid, and a recorded node stays
 * hidden on later starts. Otherwise the condition subscriber brings it out through StartRespawn.
 */
#include "game/economy/mining/OneTimeMiningObject.h"

#include "engine/content/Fields.h"
#include "game/combat/health/Health.h"
#include "game/economy/mining/MiningBuildingsController.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/bootstrap/PostInitManager.h"
#include "game/framework/core/Facade.h"
#include "game/framework/save/GameState.h"
#include "game/framework/save/Guid.h"

namespace game {

void OneTimeMiningObject::Describe(engine::Fields& fields) {
    fields.Required("_guid", _guid);
    fields.Required("_miningObject", _miningObject);
    fields.Optional("_showConditionData", _showConditionData);
}

void OneTimeMiningObject::Init() {
    // Comes first, since the node has no data or health to listen to before it.
    _miningObject->Init();
    Listen(_miningObject->Data()->Health().OnDie,
           [this](const ITargetData*) { Facade::State().MiningObjectsState.Complete(_guid->Id()); });
    GameController::Instance().BaseMiningController().Add(_miningObject);
    // The node is already hidden by its Init, so leaving here, before the condition is subscribed
    // to, is enough to keep it away.
    if (Facade::State().MiningObjectsState.IsCompleted(_guid->Id())) return;

    // A delay of 0 shows the node at once, with full health.
    const auto respawn = [this] { _miningObject->StartRespawn(0, _miningObject->Data()->Health().MaxHp()); };
    _conditionSubscriber.Init(_showConditionData, nullptr, respawn, nullptr, true);
}

void OneTimeMiningObject::OnCreate() {
    PostInitManager::TryInit(*this);
}

}  // namespace game
