#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/combat/hero/PlayerAttackData.h"

namespace game {

class IGetUnlocked;
class ITargetData;
class Weapon;

/// How the hero fights with one kind of weapon.
class AbstractAttackLogic {
public:
    using Targets = std::vector<std::shared_ptr<ITargetData>>;

    virtual ~AbstractAttackLogic() = default;

    virtual void DoUpdate(float deltaTime) = 0;
    virtual void EndAttack() = 0;
    virtual void AttackAnim() = 0;
    virtual void EndAttackAnim() = 0;
    virtual bool CanRotateUnitInIdle() const = 0;

    /// What is within reach in any direction.
    virtual Targets TryGetPossibleTargets() const = 0;
};

/// For empty hands, or a weapon that is only for show.
class DummyPlayerAttackLogic final : public AbstractAttackLogic {
public:
    void DoUpdate(float /*deltaTime*/) override {}
    void EndAttack() override {}
    void AttackAnim() override {}
    void EndAttackAnim() override {}
    bool CanRotateUnitInIdle() const override { return false; }
    Targets TryGetPossibleTargets() const override { return {}; }
};

/// Starts a swing whenever there is something to hit. The animation then reports the blow and the end of the swing.
class PlayerAttackLogic : public AbstractAttackLogic {
public:
    static constexpr std::string_view IsAttackName = "IsAttack";

    /// `getUnlocked` is the owner of this logic.
    PlayerAttackLogic(const IGetUnlocked& getUnlocked, PlayerAttackData playerAttackData);

    void DoUpdate(float deltaTime) final;
    void EndAttack() final;
    void AttackAnim() final;
    void EndAttackAnim() final;
    bool CanRotateUnitInIdle() const final { return IsOnArena(); }
    Targets TryGetPossibleTargets() const final { return FindTargets(false); }

protected:
    /// May switch the shown weapon, and with it have this logic replaced.
    virtual bool CanStartAttack();
    virtual bool CanEndAttack() const { return FindTargets(true).empty(); }

    bool IsOnArena() const;
    Targets FindTargets(bool checkAngle) const;

private:
    Weapon* ShownWeapon() const;
    void StartAttack(const Weapon& weapon);
    void LowerAttackBools() const;

    const IGetUnlocked& _getUnlocked;
    PlayerAttackData _playerAttackData;
    std::string _currentIsAttackName{IsAttackName};  ///< The animation bool that the last swing raised.
    bool _isAttack = false;
};

/// Keeps swinging at the nearest target for as long as one is in front.
class InRangePlayerAttackLogic final : public PlayerAttackLogic {
public:
    using PlayerAttackLogic::PlayerAttackLogic;

private:
    bool CanStartAttack() override { return PlayerAttackLogic::CanStartAttack() && !FindTargets(true).empty(); }
};

/// One sweep at a time, and only on the arena.
class ConePlayerAttackLogic final : public PlayerAttackLogic {
public:
    using PlayerAttackLogic::PlayerAttackLogic;

private:
    bool CanStartAttack() override { return PlayerAttackLogic::CanStartAttack() && IsOnArena(); }
    bool CanEndAttack() const override { return true; }
};

/// Whoever knows which attack logic is in use.
class IGetCurrentAttackLogic {
public:
    virtual std::shared_ptr<AbstractAttackLogic> Logic() const = 0;

protected:
    ~IGetCurrentAttackLogic() = default;
};

}  // namespace game
