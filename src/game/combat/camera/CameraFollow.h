#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/match/modes/GameMode.h"

namespace game {

/// What the camera follows in one game mode.
struct CameraFollowData {
    game::GameMode GameMode = game::GameMode::None;
    engine::Ref<engine::Transform> Target;
    float Speed = 0.125f;  ///< The share of the remaining way that one physics step covers.
    engine::Vec3 Offset{0};

    void Describe(engine::Fields& fields);
};

/// Glides the camera rig after the target of the current game mode.
class CameraFollow final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

private:
    void OnCreate() override;
    void OnPhysicsStep(float deltaTime) override;

    void Select(GameMode gameMode);

    std::vector<CameraFollowData> _datas;
    const CameraFollowData* _currentData = nullptr;
};

}  // namespace game
