#pragma once

#include <memory>

#include "game/combat/units/FighterData.h"

namespace game {

class MoveAgent;
class UnitActionResolver;

/// A soldier as a combatant.
class UnitAIData final : public FighterData {
public:
    UnitAIData(const Parts& parts, game::MoveAgent& moveAgent);
    ~UnitAIData() override;

    game::MoveAgent& MoveAgent() const;

    UnitActionResolver& Resolver() const { return *_resolver; }
    void SetResolver(std::unique_ptr<UnitActionResolver> resolver);

    /// Units first, then resource nodes, as far as the soldier goes after them.
    ITargetData* GetNearestEnemy() override;

    /// The nearest node of the arena at any distance; null for a soldier who does not mine.
    ITargetData* GetNearestMiningObject();

private:
    std::unique_ptr<UnitActionResolver> _resolver;
};

}  // namespace game
