#pragma once

#include "engine/scene/Component.h"

namespace game {

class Player;

/// Notices the hero in its object's trigger volume.
class PlayerChecker final : public engine::Component {
public:
    engine::Event<> OnPlayerEnter;
    engine::Event<> OnPlayerExit;

    engine::Ref<Player> PlayerNeaby() const { return _playerNearby; }
    bool HasPlayer() const { return static_cast<bool>(_playerNearby); }

    /// Forgets the hero without raising anything.
    void Clear() { _playerNearby = nullptr; }

private:
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;

    engine::Ref<Player> _playerNearby;
};

}  // namespace game
