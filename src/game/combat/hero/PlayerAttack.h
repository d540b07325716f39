#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/combat/hero/PlayerAttackLogic.h"
#include "game/economy/buildings/IGetUnlocked.h"

namespace game {

struct WeaponData;

/// The hero's automatic attack: it runs the logic that suits the shown weapon.
class PlayerAttack final : public engine::Component, public IGetUnlocked, public IGetCurrentAttackLogic {
public:
    void Describe(engine::Fields& fields) override;

    void Init(std::shared_ptr<UnitData> data, engine::Ref<IAnimatorHolder> animatorHolder);

    bool GetIsUnlocked() const override { return !_isFreeze; }

    /// By value, as a call into the logic may switch the weapon and so replace it.
    std::shared_ptr<AbstractAttackLogic> Logic() const override { return _logic; }

    /// Ends the swing, and lets no other start until `Unfreeze`.
    void Freeze();
    void Unfreeze() { _isFreeze = false; }
    void Restart();

    void AttackAnim() { Logic()->AttackAnim(); }
    void EndAttackAnim() { Logic()->EndAttackAnim(); }

private:
    void OnFrame(float deltaTime) override { Logic()->DoUpdate(deltaTime); }

    void UseLogicFor(const WeaponData* weapon);

    engine::Ref<engine::Transform> _blinkEffectPoint;
    PlayerAttackData _playerAttackData;
    bool _isFreeze = false;
    std::shared_ptr<AbstractAttackLogic> _logic = std::make_shared<DummyPlayerAttackLogic>();
};

}  // namespace game
