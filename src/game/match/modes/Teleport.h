#pragma once

#include <memory>
#include <vector>

#include "game/framework/conditions/ConditionSubscriber.h"
#include "game/match/modes/TeleportDestinationType.h"
#include "game/ui/views/ActivateView.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class ProgressBarUI;
class TeleportBeacon;

/// A pad that moves units to another area: clones at once, the hero after standing on it for a moment.
class Teleport final : public ActivateView {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    engine::Transform& ToPoint() const { return *_toPoint; }
    TeleportDestinationType Destination() const { return _teleportDestinationType; }

    engine::Event<TeleportBeacon&> OnTeleported;

private:
    void OnInit() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;
    void OnFrame(float deltaTime) override;

    void StartHold(TeleportBeacon& playerBeacon);
    void EndHold();
    void Move(TeleportBeacon& beacon);

    engine::Ref<engine::Transform> _toPoint;
    std::vector<std::shared_ptr<ConditionData>> _showConditions;
    TeleportDestinationType _teleportDestinationType = TeleportDestinationType::None;
    engine::Ref<engine::ParticleEffect> _fromEffect;
    engine::Ref<engine::ParticleEffect> _toEffect;
    engine::Ref<ProgressBarUI> _progressBarUI;

    ConditionSubscriber _showSubscriber;
    engine::Ref<TeleportBeacon> _playerBeacon;  ///< Set while the hero waits on the pad.
    float _currentPlayerTeleportTime = 0;
};

}  // namespace game
