/*
 * Holds what buffs share: the end time, access to the hero and the saving of hit points, plus the
 * start and end of timed buffs.
 */
#include "game/match/buffs/Buff.h"

#include <limits>
#include <utility>

#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/TimeManager.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/framework/save/BuffState.h"
#include "game/match/buffs/BuffAsset.h"

namespace game {

Buff::Buff(const game::BuffAsset& asset, std::shared_ptr<BuffState> state)
    : _buffAsset(asset), _state(std::move(state)) {}

std::int64_t Buff::GetEndTime() const {
    // Unix seconds stay below this value, so such a timed buff does not finish.
    if (_buffAsset.IsAlways) return std::numeric_limits<std::int64_t>::max();
    return ConvertUtil::SaturatingAdd(TimeManager::Timestamp(), _buffAsset.Duration);
}

Player& Buff::Hero() {
    return GameController::Instance().Player();
}

engine::Subscription Buff::SaveHitPointsAfterHits(Health& health) const {
    // The handler keeps the addresses of this buff and of the health, so the subscription must
    // outlive neither.
    return health.OnGetDamage.Subscribe([this, &health](ITargetData*, float) { _state->Value = health.CurrentHp(); });
}

bool TimedBuff::IsFinished() const {
    return TimeManager::Timestamp() >= State().EndTime;
}

void TimedBuff::Activate() {
    // Zero or less means not yet started. A record ending at 1060 and restored at 1030 keeps its
    // remaining 30 seconds.
    if (State().EndTime <= 0) State().EndTime = GetEndTime();
    Apply();
}

}  // namespace game
