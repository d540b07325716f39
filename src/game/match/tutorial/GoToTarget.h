#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerChecker;

/// Marks a spot to which the tutorial leads the hero.
class GoToTarget final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Only a target at which a step ends by nearness needs one.
    const engine::Ref<game::PlayerChecker>& PlayerChecker() const { return _playerChecker; }
    engine::Transform& TutorialArrowTarget() const { return *_tutorialArrowTarget; }

private:
    engine::Ref<game::PlayerChecker> _playerChecker;
    engine::Ref<engine::Transform> _tutorialArrowTarget;
};

}  // namespace game
