#pragma once

#include "game/match/events/Mine.h"

namespace game {

/// A mine that explodes as soon as it is armed and a unit stands on it.
class TriggerMine final : public Mine {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnInit() override { ShowMarking(false); }
    void OnActivated() override { ShowMarking(true); }
    bool IsDue() const override { return _targetCount > 0; }
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    void ShowMarking(bool isArmed) const;

    engine::Ref<engine::Object> _deactivatedCircle;
    engine::Ref<engine::Object> _activeCircle;

    int _targetCount = 0;
};

}  // namespace game
