#pragma once

#include "game/framework/core/Singleton.h"

namespace game {

/// The finger that invites the player to move, until the hero first does.
class ShowMoveTutorialUI final : public Singleton<ShowMoveTutorialUI> {
public:
    void Describe(engine::Fields& fields) override;

    void HideTutorialFinger() const;

    engine::Ref<engine::Object> tutorialFinger;
};

}  // namespace game
