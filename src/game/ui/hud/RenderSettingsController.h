#pragma once

#include "game/framework/core/Singleton.h"
#include "game/match/modes/GameMode.h"

namespace game {

/// The distance fog of one game mode.
struct FogData {
    void Describe(engine::Fields& fields);

    bool IsActive = false;
    float Start = 0;
    float End = 0;
};

/// Keeps the fog in step with the game mode.
class RenderSettingsController final : public Singleton<RenderSettingsController> {
public:
    void Describe(engine::Fields& fields) override;

    void Init();

private:
    void ApplyFog(GameMode mode) const;

    FogData _playModeFogData;  ///< For every mode but Building.
    FogData _buildingModeFogData;
};

}  // namespace game
