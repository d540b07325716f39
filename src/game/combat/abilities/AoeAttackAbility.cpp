/*
 * Implements a boss's area blow, which runs on two clocks: the animation decides when the damage
 * falls and when the play ends, while _currentAoeDelay counts seconds to fill the warning circle
 * and to time the kill effect. Play starts the swing and puts up the circle, DoUpdate advances the
 * count, and the blow takes the circle down. Clear resets the count and the effect flag, because
 * the same object serves the next play.
 */
#include "game/combat/abilities/AoeAttackAbility.h"

#include "engine/content/Fields.h"
#include "game/combat/damage/DamageRule.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/IAbilityUnitData.h"
#include "game/combat/visuals/AoeCircleVision.h"
#include "game/framework/core/CustomEffect.h"

namespace game {
namespace {

class AoeAttackAbility final : public IBossAbility {
public:
    AoeAttackAbility(const AoeAttackAbilityData& data, AbilityUnitAI& context) : IBossAbility(context), _data(data) {}

    bool IsAvailable() override {
        // Apart from life and cooldown only the head count matters, so unlike the attacks this
        // does not re-target.
        return IsAlive() && IsReady() && CloneController::Instance().GetAoeBossAttackCount() >= _data.CloneCount;
    }

    bool IsPlay() const override { return IsSwinging(); }

    void Play() override {
        StartSwing(_data.TriggerName, _data.Cooldown, [this] { Blow(); });
        BossData().TryTurnToEnemy();
        ShowWarning();
    }

    void DoUpdate(float delta) override {
        _currentAoeDelay += delta;
        FillWarning();
        // The flag holds the effect to one showing per play. A swing that ends before
        // StartEffectDelay shows none.
        if (_wasShowStartEffect || _currentAoeDelay < _data.StartEffectDelay) return;
        _wasShowStartEffect = true;
        ShowEffect(_data.KillEffect);
    }

    void Clear(bool /*isUnitDestroyed*/) override {
        StopSwing();
        _wasShowStartEffect = false;
        _currentAoeDelay = 0;
        RemoveWarning();
    }

private:
    void ShowWarning() {
        _circleVisionGO = CloneFactory::CreateRobotConeObject(BossData(), _data.CircleVisionPrefab);
        _circleVision = _circleVisionGO->Find<AoeCircleVision>();
        // The outer circle is given a diameter, so a Radius of 3 passes 6.
        if (_circleVision) _circleVision->UpdateExternalCircle(_data.Radius * 2);
        FillWarning();
    }

    void FillWarning() const {
        // The fill is a share of the delay: with AoeDelay 0.5, 0.2 seconds give 0.4, and anything
        // from 0.5 on gives 1. A delay of 0 goes straight to 1, so nothing is divided by it.
        if (_circleVision)
            _circleVision->UpdateInsideCircle(_currentAoeDelay < _data.AoeDelay ? _currentAoeDelay / _data.AoeDelay
                                                                                : 1);
    }

    void RemoveWarning() const {
        // The circle goes at the blow, and the call from Clear covers a play that ends before one.
        if (_circleVisionGO) _circleVisionGO->Destroy();
    }

    void Blow() const {
        // The centre is read at the moment of the blow, not when the circle appeared.
        _damageRule.Damage({.CenterPoint = BossData().PositionHolder().GetPosition(),
                            .From = &BossData(),
                            .ExceptSide = CloneSide::Boss,
                            .Radius = _data.Radius});
        RemoveWarning();
    }

    const AoeAttackAbilityData& _data;
    engine::Ref<engine::Object> _circleVisionGO;
    engine::Ref<AoeCircleVision> _circleVision;
    float _currentAoeDelay = 0;  ///< Seconds since the play began; it times the kill effect too.
    bool _wasShowStartEffect = false;
    AllKillUnitsInRadiusRule _damageRule;
};

}  // namespace

void AoeAttackAbilityData::Describe(engine::Fields& fields) {
    fields.Required("TriggerName", TriggerName);
    fields.Optional("Cooldown", Cooldown);
    fields.Optional("CloneCount", CloneCount);
    fields.Optional("Radius", Radius);
    fields.Optional("AoeDelay", AoeDelay);
    fields.Optional("StartEffectDelay", StartEffectDelay);
    fields.Optional("KillEffect", KillEffect);
    fields.Required("CircleVisionPrefab", CircleVisionPrefab);
}

std::unique_ptr<Ability> AoeAttackAbilityData::CreateImplementation(AbilityUnitAI& context) const {
    return std::make_unique<AoeAttackAbility>(*this, context);
}

}  // namespace game
