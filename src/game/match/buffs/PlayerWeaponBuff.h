#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/match/buffs/Buff.h"
#include "game/match/buffs/BuffAsset.h"
#include "game/match/buffs/IGetBuffUIIcon.h"

namespace game {

class Weapon;

/// A weapon on loan.
class PlayerWeaponBuffAsset final : public BuffAsset, public IGetBuffUIIcon {
public:
    void Describe(engine::Fields& fields) override;
    const engine::Sprite* GetBuffUIIcon() const override { return BuffUIIcon; }

    /// Begins with the damage that the weapon does in the hero's hands.
    std::string GetAdditionalText() const override;

    engine::Template<Weapon> BonusWeapon;
    const engine::Sprite* BuffUIIcon = nullptr;
};

/// Arms the hero with a bonus weapon for a while.
class PlayerWeaponBuff final : public TimedBuff {
public:
    static inline engine::StaticEvent<> OnEnded;

    PlayerWeaponBuff(const PlayerWeaponBuffAsset& asset, std::shared_ptr<BuffState> state);

    void Deactivate() override;

private:
    void Apply() override;

    const PlayerWeaponBuffAsset& _playerWeaponBuffAsset;
};

}  // namespace game
