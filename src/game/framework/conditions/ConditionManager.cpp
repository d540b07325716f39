/*
 * Raises the event that makes subscribers test their conditions again.
 */
#include "game/framework/conditions/ConditionManager.h"

namespace game {

void ConditionManager::UpdateCondition() {
    OnConditionUpdated.Raise();
}

}  // namespace game
