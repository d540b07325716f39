#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/match/events/ArenaEvent.h"

namespace game {

/// Lets a random hazard strike the arena now and then: one at a time, and never during a cannon shot.
class ArenaEventController final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

    /// Null while none runs.
    const ArenaEvent* ActiveEvent() const;

private:
    void OnFrame(float deltaTime) override;
    void OnDestroy() override;

    void TryStartEvent();

    float _useCooldawn = 10;
    float _useAfterCannonCooldawn = 5;
    std::shared_ptr<ConditionData> _activateCondition;
    std::vector<std::shared_ptr<ArenaEventData>> _arenaEventDatas;

    std::vector<std::unique_ptr<ArenaEvent>> _arenaEvents;
    ConditionSubscriber _conditionSubscriber;
    float _tryToUseTime = 0;
};

}  // namespace game
