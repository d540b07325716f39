/*
 * Feeds the authored level table to an unlock logic and starts it on first use.
 */
#include "game/framework/conditions/BaseLevelController.h"

#include "game/framework/conditions/BaseLevelAsset.h"
#include "game/framework/conditions/ConditionManager.h"
#include "game/framework/core/Facade.h"

namespace game {

void BaseLevelController::Init() {
    // Each rise in level raises the condition broadcast, so waiters that depend on the level test
    // again.
    _unlockLogic.Init(Facade::Settings().BaseLevelAsset->LevelData(), ConditionManager::UpdateCondition);
}

int BaseLevelController::GetLevel() {
    // The first call may therefore raise that broadcast itself, before it returns.
    if (!_unlockLogic.IsInit()) Init();
    return _unlockLogic.CurrentData();
}

}  // namespace game
