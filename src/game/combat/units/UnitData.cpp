/*
 * Holds the state that combatants share and turns a plain kill price into a coin reward. The
 * constructor already builds that reward, so `Facade::Settings` must be usable before the first
 * unit is made.
 */
#include "game/combat/units/UnitData.h"

#include <utility>

#include "game/combat/equipment/WeaponsHolder.h"
#include "game/economy/rewards/RewardExtensions.h"
#include "game/framework/core/Facade.h"

namespace game {

UnitData::UnitData(std::shared_ptr<game::Health> health, engine::Ref<IPositionHolder> positionHolder,
                   game::CloneSide side, game::CloneTargetType cloneTargetType, double killReward)
    : CloneSide(side), CloneTargetType(cloneTargetType), _positionHolder(positionHolder), _health(std::move(health)) {
    SetKillReward(killReward);
}

void UnitData::SetTeleportDestinationType(game::TeleportDestinationType area) {
    _teleportDestinationType = area;
    // Raised after the field is stored, so a listener that asks the unit for its area gets the new
    // one.
    OnTeleportDestinationTypeChanged.Raise(area);
}

void UnitData::SetKillReward(double count) {
    _killReward = RewardExtensions::CreateGiveItemsRewardData({Facade::Settings().CoinAsset, count});
}

void UnitData::SetWeaponsHolder(game::WeaponsHolder& weaponsHolder) {
    _weaponsHolder = weaponsHolder;
}

}  // namespace game
