#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/combat/health/HealthRegenLogic.h"
#include "game/combat/health/ICanRegen.h"
#include "game/combat/health/RegenData.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

class Armor;
class CustomEffect;
class Weapon;

/// The robot suit and its gear.
class RobotBuffAsset final : public BuffAsset {
public:
    void Describe(engine::Fields& fields) override;

    engine::Template<game::Armor> Armor;
    std::vector<engine::Template<Weapon>> Weapons;
    engine::Template<CustomEffect> SpawnEffect;
    game::RegenData RegenData;  ///< Here `RegenCount` is the number of ticks that mend the whole suit.
    engine::Template<CustomEffect> DestroyEffect;
};

/// Puts the hero into the robot suit, until that is destroyed. Its record keeps the suit's hit points.
class RobotBuff final : public Buff, public ICanRegen {
public:
    RobotBuff(const RobotBuffAsset& asset, std::shared_ptr<BuffState> state);

    bool IsFinished() const override;
    void Activate() override;
    void Deactivate() override;
    bool CanRegen() const override { return true; }

private:
    void StartRegen();

    const RobotBuffAsset& _robotBuffAsset;
    HealthRegenLogic _healthRegenLogic;
    engine::Subscription _playerDamaged;
};

}  // namespace game
