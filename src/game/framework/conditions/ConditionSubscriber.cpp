/*
 * Waits on a list of conditions by testing them at once and then again on each ConditionManager
 * broadcast. Init stores the callbacks before the first Evaluate, and subscribes only if that test
 * did not complete. Evaluate reports the completion once and then clears itself.
 */
#include "game/framework/conditions/ConditionSubscriber.h"

#include <utility>

#include "game/framework/bootstrap/DestroyController.h"
#include "game/framework/conditions/ConditionManager.h"

namespace game {

void ConditionSubscriber::Init(ConditionList conditionDatas, const Action& conditionNotReady, Action conditionCompleted,
                               Action conditionUpdated, bool clearOnSceneEnd) {
    _conditionDatas = std::move(conditionDatas);
    _conditionCompleted = std::move(conditionCompleted);
    _conditionUpdated = std::move(conditionUpdated);

    // Taken before Evaluate, because its callbacks may destroy this object; the test below must
    // ask life first, since _wasComplete is gone with the object.
    const engine::Life life = GetLife();
    Evaluate();
    if (!life.IsAlive() || _wasComplete) return;

    // Subscribed before conditionNotReady runs, so a broadcast raised inside that callback is not
    // missed.
    _subscription = ConditionManager::OnConditionUpdated.Subscribe([this] { Evaluate(); });
    if (conditionNotReady) {
        conditionNotReady();
        if (!life.IsAlive()) return;
    }
    if (clearOnSceneEnd) DestroyController::Instance().AddClearObject(*this);
}

void ConditionSubscriber::Init(std::shared_ptr<ConditionData> conditionData, const Action& conditionNotReady,
                               Action conditionCompleted, Action conditionUpdated, bool clearOnSceneEnd) {
    Init(ConditionList{std::move(conditionData)}, conditionNotReady, std::move(conditionCompleted),
         std::move(conditionUpdated), clearOnSceneEnd);
}

// Leaves _wasComplete as it is, so IsReady stays false after a wait that was cut short.
void ConditionSubscriber::Clear() {
    _conditionCompleted = nullptr;
    _conditionUpdated = nullptr;
    _subscription.End();
}

// The callbacks run from copies, since either may clear or destroy this subscriber.
void ConditionSubscriber::Evaluate() {
    if (_wasComplete) return;
    if (const Action updated = _conditionUpdated) {
        const engine::Life life = GetLife();
        updated();
        if (!life.IsAlive()) return;
    }
    if (!ConditionExtensions::IsAllCompleted(_conditionDatas)) return;

    // Set before the callback, so that a broadcast raised inside it returns at the top of Evaluate
    // instead of firing a second time.
    _wasComplete = true;
    if (const Action completed = _conditionCompleted) {
        const engine::Life life = GetLife();
        completed();
        if (!life.IsAlive()) return;
    }
    Clear();
}

}  // namespace game
