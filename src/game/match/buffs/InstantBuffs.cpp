/*
 * Buffs that do their whole work in Activate: a heal, a set of rewards and a cannon shot. They
 * leave nothing to undo, and BuffController drops their saved records on restore instead of
 * activating them again.
 */
#include "game/match/buffs/InstantBuffs.h"

#include <cmath>
#include <utility>

#include "engine/content/Fields.h"
#include "game/combat/damage/CannonShotController.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/economy/rewards/RewardData.h"
#include "game/economy/rewards/RewardManager.h"
#include "game/ui/floating/DamageViewUI.h"

namespace game {

namespace {

constexpr const char* FullHealthText = "Max";

}  // namespace

AidKitBuff::AidKitBuff(const AidKitBuffAsset& asset, std::shared_ptr<BuffState> state)
    : InstantBuff(asset, std::move(state)) {}

void AidKitBuff::Activate() {
    Health& health = Hero().Data()->Health();
    // A dead hero is left alone, as the refill below would give the hit points back.
    if (health.IsDie()) return;
    // Measured before the refill, which would bring the difference to 0. The fraction is dropped:
    // 100 minus 62.5 shows as 37, and a loss of 0.4 becomes 0 and shows the full health text.
    const float missing = std::trunc(health.MaxHp() - health.CurrentHp());
    health.RespawnWithMaxHp();

    const engine::Vec3 point = Hero().ShowHealPoint()->Position();
    if (missing <= 0) return DamageViewUI::Instance().ShowDamage(point, FullHealthText, false);
    DamageViewUI::Instance().ShowDamage(point, missing, false);
}

void GiveRewardBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Optional("RewardDatas", RewardDatas);
}

GiveRewardBuff::GiveRewardBuff(const GiveRewardBuffAsset& asset, std::shared_ptr<BuffState> state)
    : InstantBuff(asset, std::move(state)), _giveRewardBuffAsset(asset) {}

void GiveRewardBuff::Activate() {
    RewardManager::TryGiveReward(_giveRewardBuffAsset.RewardDatas);
}

void ShotCannonBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Optional("Damage", Damage);
}

ShotCannonBuff::ShotCannonBuff(const ShotCannonBuffAsset& asset, std::shared_ptr<BuffState> state)
    : InstantBuff(asset, std::move(state)), _shotCannonBuffAsset(asset) {}

void ShotCannonBuff::Activate() {
    // The shot is fired for the player's side, with a damage of 100 unless the content sets
    // another.
    CannonShotController::Instance().Play(CloneSide::Player, _shotCannonBuffAsset.Damage);
}

}  // namespace game
