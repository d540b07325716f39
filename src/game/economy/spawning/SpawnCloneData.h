#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/match/modes/TeleportDestinationType.h"

namespace engine {
class ParticleEffect;
}

namespace game {

class Armor;
class Clone;
class Weapon;

/// Describes the clones that something spawns. The answers are asked anew for each clone. Held by `std::shared_ptr`.
class SpawnCloneData {
public:
    virtual ~SpawnCloneData() = default;

    virtual engine::Template<game::Armor> GetArmor() const = 0;
    virtual std::vector<engine::Template<Weapon>> GetWeapons() const = 0;
    virtual float GetMaxHp() const = 0;

    /// A base damage for each weapon, in place of its own. An empty list or entry keeps the weapon's.
    virtual std::vector<std::optional<float>> GetBaseForceDamages() const = 0;

    virtual float GetDefaultSpawnTime() const = 0;
    virtual float GetFirstSpawnTime() const = 0;
    virtual double GetKillReward() const = 0;
    virtual int GetLevel() const = 0;
    virtual std::optional<engine::Vec3> GetNewScale() const = 0;

    engine::Template<Clone> Prefab;
    game::CloneSide CloneSide = game::CloneSide::None;
    game::CloneTargetType CloneTargetType = game::CloneTargetType::None;
    engine::Ref<engine::Transform> SpawnPoint;
    engine::Ref<engine::ParticleEffect> SpawnEffect;
    game::TeleportDestinationType TeleportDestinationType = game::TeleportDestinationType::None;
};

}  // namespace game
