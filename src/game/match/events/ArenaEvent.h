#pragma once

#include <memory>

#include "engine/content/Authored.h"
#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/framework/helpers/IGetWeight.h"
#include "game/framework/helpers/WaitTimeLogic.h"

namespace game {

class ArenaEvent;

/// Reserved: hazards are told apart by the class of their record.
enum class ArenaEventDataType { None };

/// A hazard that may strike the arena: how likely, for how long, and from when on.
class ArenaEventData : public engine::Record {
public:
    void Describe(engine::Fields& fields) override;

    /// The event refers to this record, which must outlive it.
    virtual std::unique_ptr<ArenaEvent> CreateArenaEvent() const = 0;

    float Weight = 0;
    float Duration = 0;  ///< Seconds.
    std::shared_ptr<ConditionData> ActiveCondition;
};

/// A hazard in play. Its kinds place their dangers when it starts and take them away when it ends.
class ArenaEvent : public IGetWeight {
public:
    virtual ~ArenaEvent() = default;

    const ArenaEventData& Data() const { return _data; }
    float GetWeight() const override { return _data.Weight; }
    virtual bool IsReady() const { return _conditionSubscriber.IsReady(); }
    bool IsActivate() const { return _isActivate; }

    virtual void Activate();
    void DoUpdate(float deltaTime);
    void Deactivate();

    /// `onDestroy` means that the scene is ending.
    virtual void Clear(bool onDestroy);

protected:
    explicit ArenaEvent(const ArenaEventData& data);

private:
    virtual void OnUpdated(float /*deltaTime*/) {}

    const ArenaEventData& _data;
    ConditionSubscriber _conditionSubscriber;
    WaitTimeLogic _durationLogic;
    bool _isActivate = false;
};

}  // namespace game
