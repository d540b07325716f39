/*
 * Extends the fighter's target search with mining nodes and owns the soldier's action resolver.
 * The resolver starts as a dummy, so `Resolver` has an object to return before `SetResolver` is
 * called.
 */
#include "game/combat/units/UnitAIData.h"

#include <limits>
#include <utility>

#include "game/combat/ai/UnitActionResolver.h"
#include "game/combat/equipment/WeaponsHolder.h"
#include "game/combat/units/MoveAgent.h"
#include "game/framework/helpers/Helper.h"

namespace game {

UnitAIData::UnitAIData(const Parts& parts, game::MoveAgent& moveAgent)
    : FighterData(parts, moveAgent), _resolver(std::make_unique<DummyActionResolver>()) {}

// Defined here because the header only forward-declares `UnitActionResolver`, and `unique_ptr`
// needs the complete type to delete it.
UnitAIData::~UnitAIData() = default;

MoveAgent& UnitAIData::MoveAgent() const {
    // The cast is unchecked and relies on the constructor, which accepts only a `game::MoveAgent`.
    return static_cast<game::MoveAgent&>(Mover());
}

void UnitAIData::SetResolver(std::unique_ptr<UnitActionResolver> resolver) {
    _resolver = std::move(resolver);
}

ITargetData* UnitAIData::GetNearestEnemy() {
    ITargetData* unit = FighterData::GetNearestEnemy();
    return unit != nullptr ? unit : GetNearestMiningObject();
}

ITargetData* UnitAIData::GetNearestMiningObject() {
    if (!HasFlag(CloneTargetType, game::CloneTargetType::MiningObject)) return nullptr;
    constexpr float Unlimited = std::numeric_limits<float>::max();
    ITargetData* node = Helper::TryGetNearestMiningObject(*this, Unlimited, false, Unlimited, false).get();
    // Without a node the weapon on show stays as it was.
    if (node != nullptr) WeaponsHolder().Show(WeaponType::Mining);
    return node;
}

}  // namespace game
