#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "game/combat/ai/PatrolPath.h"
#include "game/combat/ai/UnitActionType.h"

namespace game {

class CloneEnemyData;
class UnitAI;
class UnitAIData;

/// Decides what a soldier does next, and where it goes.
class UnitActionResolver {
public:
    virtual ~UnitActionResolver() = default;

    /// Throws when asked from a state that this kind of soldier never ends.
    virtual UnitActionType GetNextAction() const = 0;
    virtual engine::Vec3 GetNextPosition() = 0;
    virtual void Init() {}
    virtual void Clear() {}
    virtual bool IsPlaceholder() const { return false; }

protected:
    explicit UnitActionResolver(UnitAI* context) : _context(context) {}

    UnitAIData& Data() const;
    CloneEnemyData& EnemyData() const;
    UnitActionType CurrentActionType() const;

    /// Every soldier chases an enemy and then strikes it; they differ in what they do without one.
    UnitActionType NextActionOr(UnitActionType idleAction) const;

    /// Where to go for a live enemy.
    std::optional<engine::Vec3> EnemyPosition() const;
    engine::Vec3 OwnPosition() const;

private:
    UnitAI* _context;
};

/// A fighter patrols when it has no enemy. One whose side has no route holds its ground.
class AttackActionResolver final : public UnitActionResolver {
public:
    explicit AttackActionResolver(UnitAI& context) : UnitActionResolver(&context) {}

    UnitActionType GetNextAction() const override;
    engine::Vec3 GetNextPosition() override;
    void Init() override;
    void Clear() override;

private:
    std::optional<PatrolPath> _path;
};

/// A miner searches for a node when it has none.
class MiningActionResolver final : public UnitActionResolver {
public:
    explicit MiningActionResolver(UnitAI& context) : UnitActionResolver(&context) {}

    UnitActionType GetNextAction() const override { return NextActionOr(UnitActionType::SearchMiningObject); }
    engine::Vec3 GetNextPosition() override;
};

/// Stands in until the soldier's AI is set up.
class DummyActionResolver final : public UnitActionResolver {
public:
    DummyActionResolver() : UnitActionResolver(nullptr) {}

    UnitActionType GetNextAction() const override { return UnitActionType::Free; }
    engine::Vec3 GetNextPosition() override { return engine::Vec3(0); }
    bool IsPlaceholder() const override { return true; }
};

/// Picks the resolver for a soldier: whoever mines at all behaves as a miner.
class UnitActionFactory {
public:
    static std::unique_ptr<UnitActionResolver> GetResolver(UnitAI& context);
};

}  // namespace game
