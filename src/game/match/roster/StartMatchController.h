#pragma once

#include "game/framework/core/Singleton.h"

namespace game {

/// Resumes the saved match or begins a new one, and reveals the rivals.
class StartMatchController final : public Singleton<StartMatchController> {
public:
    void Describe(engine::Fields& fields) override;

    /// Runs before anything else in the scene reads the saved match.
    void Prepare();
    void Init();

private:
    engine::Sequence RevealEnemies();

    float _showEnemyDelay = 1;  ///< Seconds before each rival joins a new match.
};

}  // namespace game
