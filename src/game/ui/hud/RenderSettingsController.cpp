/*
 * Copies the fog settings that belong to the current game mode into the engine's fog. `Init`
 * subscribes to mode changes, and each change passes through `ApplyFog`.
 */
#include "game/ui/hud/RenderSettingsController.h"

#include "engine/content/Fields.h"
#include "engine/render/Fog.h"
#include "game/match/modes/GameModeManager.h"

namespace game {

void FogData::Describe(engine::Fields& fields) {
    fields.Optional("IsActive", IsActive);
    fields.Optional("Start", Start);
    fields.Optional("End", End);
}

void RenderSettingsController::Describe(engine::Fields& fields) {
    fields.Optional("_playModeFogData", _playModeFogData);
    fields.Optional("_buildingModeFogData", _buildingModeFogData);
}

void RenderSettingsController::Init() {
    Listen(GameModeManager::OnModeUpdated, [this](GameMode mode) { ApplyFog(mode); });
    // The mode in force already is applied by hand, as the subscription only brings later updates.
    ApplyFog(GameModeManager::Mode());
}

void RenderSettingsController::ApplyFog(GameMode mode) const {
    // Any mode other than `Building` takes the play settings, including modes added later.
    const FogData& data = mode == GameMode::Building ? _buildingModeFogData : _playModeFogData;
    engine::Fog& fog = engine::Fog::Current();
    fog.isActive = data.IsActive;
    fog.start = data.Start;
    fog.end = data.End;
}

}  // namespace game
