#pragma once

#include <cstdint>

#include "game/framework/save/ISaveState.h"

namespace game {

/// How far a building has been paid for.
struct BuildingPlaceState : ISaveState {
    bool IsPreBuilt = false;  ///< Paid in full, while the last items may still be in the air.
    bool IsBuilt = false;
    double LeftBuildCount = 0;
};

/// What is saved of a building of any kind.
struct BuildingState : ISaveState {
    virtual ~BuildingState() = default;

    SavedString Id;
    game::BuildingPlaceState BuildingPlaceState;
};

struct BuffBuildingState final : BuildingState {};

struct CapsuleBuildingState final : BuildingState {
    bool GetIsUnlocked() const { return IsUnlocked; }

    bool IsUnlocked = false;
};

struct CloneBuffBuildingState final : BuildingState {
    bool Locked = false;
};

struct DroneBuildingState final : BuildingState {};

struct EmptyBuildingState final : BuildingState {};

struct GunBuildingState final : BuildingState {
    std::int64_t ReloadTime = 0;  ///< Unix seconds.
};

struct HealthRegenBuildingState final : BuildingState {};

struct HealZoneBuildingState final : BuildingState {};

struct MiningObjectBuildingState final : BuildingState {
    std::int64_t ReloadTime = 0;  ///< Unix seconds.
    float CurrentMiningObjectHp = 0;
};

struct MoveDoorsBuildingState final : BuildingState {};

struct RobotBuildingState final : BuildingState {};

struct SpawnCloneBuildingState final : BuildingState {};

struct SpawnCloneByTriggerBuildingState final : BuildingState {};

}  // namespace game
