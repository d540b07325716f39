/*
 * Declares the soldier and joins its unit base to the AI that runs it. Frames and animation events
 * are passed straight to `_unitAI`, which works with the states listed in the content. The AI and
 * the buff logic become usable only through `Init`.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/combat/ai/UnitAI.h"
#include "game/combat/units/CloneBuffLogic.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/Unit.h"

namespace game {

class MoveAgent;
class ScaleUpObject;
class UnderCloneText;
enum class TeleportDestinationType;

/// A soldier: one of the player's clones, of a rival's army, or of a boss's guards. `CloneFactory` makes them.
class Clone final : public Unit {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    void Init(CloneSide side, CloneTargetType cloneTargetType, engine::Template<Armor> armor, const WeaponList& weapons,
              TeleportDestinationType teleportDestinationType, bool isLeader, double killReward, int level,
              const ForcedDamages& forceBaseDamages);

    UnitAIData& AIData() const { return _unitAI.Data(); }
    UnitActionType CurrentActionType() const { return _unitAI.CurrentActionType(); }
    // Throws `std::bad_optional_access` before `Init`, so buffs are applied to a soldier only
    // after it.
    game::CloneBuffLogic& CloneBuffLogic() { return _cloneBuffLogic.value(); }

    // Both animation calls only raise an event on the AI, and whoever listens there decides what
    // the blow does.
    void AttackAnim() override { _unitAI.OnAttackAnim.Raise(); }
    void EndAttackAnim() override { _unitAI.OnEndAttackAnim.Raise(); }

private:
    void OnFrame(float deltaTime) override { _unitAI.DoUpdate(deltaTime); }
    void Clear() override;

    void Appear(CloneSide side, bool isLeader, int level);
    void Die();

    // Filled from the content and handed to the AI in `Init`.
    std::vector<std::shared_ptr<UnitAIState>> _states;
    engine::Ref<MoveAgent> _moveAgent;
    engine::Ref<UnderCloneText> _nameText;
    engine::Ref<engine::Object> _circleObject;
    engine::Ref<ScaleUpObject> _spawnScaleUpObject;
    UnitAI _unitAI;
    // Optional because it cannot be built until the move agent is ready.
    std::optional<game::CloneBuffLogic> _cloneBuffLogic;
};

}  // namespace game
