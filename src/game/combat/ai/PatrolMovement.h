#pragma once

#include <optional>

#include "game/combat/ai/NeedActivateView.h"
#include "game/combat/ai/PatrolPath.h"

namespace engine {
class NavAgent;
}

namespace game {

/// A decorative walker that loops a route of its own.
class PatrolMovement final : public NeedActivateView {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    /// A route without points leaves the walker standing where it is.
    void Init() override;

private:
    void OnFrame(float deltaTime) override;

    void GoToNextPoint();

    engine::Ref<engine::NavAgent> _agent;
    PatrolPathData _data;
    std::optional<PatrolPath> _patrolPath;  ///< Empty until it is started.
    engine::Vec3 _nextPosition{0};
};

}  // namespace game
