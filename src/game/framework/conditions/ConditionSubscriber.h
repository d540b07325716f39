#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/bootstrap/IClear.h"
#include "game/framework/conditions/ConditionData.h"

namespace game {

/// Waits for a list of conditions and fires once, for good, when all hold. It may be destroyed in its own callbacks.
class ConditionSubscriber final : public engine::Tracked, public IClear {
public:
    using Action = std::function<void()>;

    /// Any callback may be empty. `conditionNotReady` is called once, here, unless the subscriber fires at once;
    /// `conditionUpdated` before every test. Only an owner that outlives scenes passes false for `clearOnSceneEnd`.
    void Init(ConditionList conditionDatas, const Action& conditionNotReady, Action conditionCompleted,
              Action conditionUpdated, bool clearOnSceneEnd);
    void Init(std::shared_ptr<ConditionData> conditionData, const Action& conditionNotReady, Action conditionCompleted,
              Action conditionUpdated, bool clearOnSceneEnd);

    bool IsReady() const { return _wasComplete; }

    /// Stops waiting and drops the callbacks.
    void Clear() override;

private:
    void Evaluate();

    ConditionList _conditionDatas;
    Action _conditionCompleted;
    Action _conditionUpdated;
    engine::Subscription _subscription;
    bool _wasComplete = false;
};

}  // namespace game
