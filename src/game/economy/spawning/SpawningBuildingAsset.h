/*
 * Declares the settings shared by clone-spawning buildings. Describe lists all four as required,
 * and Check reports a CloneSide of None, so the defaults here are starting values rather than
 * usable settings.
 */
#pragma once

#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/economy/buildings/BuildingAsset.h"

namespace game {

// A declaration is enough for naming the type in Template; the .cpp includes the full class.
class Clone;

/// What both kinds of clone-spawning building are configured with.
class SpawningBuildingAsset : public BuildingAsset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    engine::Template<Clone> Prefab;
    float SpawnInterval = 0;
    game::CloneSide CloneSide = game::CloneSide::None;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
};

}  // namespace game
