#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// The spots where a quest's timed bonuses can appear.
class SpawnRewardPoints final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Those that exist.
    std::vector<engine::Ref<engine::Transform>> Points() const;

private:
    std::vector<engine::Ref<engine::Transform>> _points;
};

}  // namespace game
