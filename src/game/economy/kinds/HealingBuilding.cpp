/*
 * Heals the hero by adding a regen logic to the player's list and removing it again. One kind adds
 * it once built and keeps it there, the other adds and removes it as the hero enters and leaves a
 * zone. In both, `InitRegen` must come before the logic is added, and the hide-all conditions take
 * it out.
 */
#include "game/economy/kinds/HealingBuilding.h"

#include "engine/canvas/Text.h"
#include "game/combat/damage/CustomEffectData.h"
#include "game/combat/hero/Player.h"
#include "game/combat/hero/PlayerChecker.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/CustomEffect.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/NumberFormatUtils.h"
#include "game/match/buffs/BuffController.h"

namespace game {

bool HealingBuilding::CanRegen() const {
    return !BuffController::Instance().HasRobotBuff();
}

void HealingBuilding::InitRegen(const RegenData& regenData, engine::Template<CustomEffect> effect) {
    const Player& player = GameController::Instance().Player();
    // The effect appears on the hero if the hero has a point for it, otherwise at the building.
    engine::Transform& effectPoint = player.HealEffectPoint() ? *player.HealEffectPoint() : GetTransform();
    _healthRegenLogic.Init(player.Data()->Health(), player.Data(), regenData, *this, player.ShowHealPoint(),
                           {.Effect = effect, .SpawnPoint = effectPoint, .Parent = effectPoint});
}

void HealingBuilding::RemoveRegenOnceHidden() {
    // Without hide-all conditions there is nothing to wait for, so no subscription is made.
    if (Asset().HideAllConditions.empty()) return;
    const auto remove = [this] { RemoveRegen(); };
    _conditionSubscriber.Init(Asset().HideAllConditions, nullptr, remove, nullptr, true);
}

void HealingBuilding::AddRegen() {
    GameController::Instance().Player().HealthRegenLogics().Add(_healthRegenLogic);
}

void HealingBuilding::RemoveRegen() {
    GameController::Instance().Player().HealthRegenLogics().Remove(_healthRegenLogic);
}

void HealthRegenBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Optional("BaseRegenData", BaseRegenData);
    fields.Optional("Effect", Effect);
}

void HealthRegenBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_text", _text);
}

void HealthRegenBuilding::OnInit() {
    Building::OnInit();
    const RegenData& regenData = Asset().BaseRegenData;
    InitRegen(regenData, Asset().Effect);
    _text->SetText(NumberFormatUtils::General(regenData.RegenCount) + Facade::Settings().RegenPostfix);
    // A building that is already built at start begins healing here; one built later does so
    // through `OnBuildingComplete`.
    if (IsBuilt()) StartHealing();
}

void HealthRegenBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    StartHealing();
}

void HealthRegenBuilding::StartHealing() {
    // Restarted before it joins the player's list, so that the healing begins from a fresh
    // interval.
    _healthRegenLogic.Restart();
    AddRegen();
    RemoveRegenOnceHidden();
}

void HealZoneBuildingAsset::Describe(engine::Fields& fields) {
    BuildingAsset::Describe(fields);
    fields.Optional("RegenData", RegenData);
    fields.Optional("Effect", Effect);
}

void HealZoneBuilding::Describe(engine::Fields& fields) {
    Building::Describe(fields);
    fields.Required("_playerChecker", _playerChecker);
}

// Once the hide-all conditions are met this stays false while they remain ready, so entering the
// zone again does not bring back the regen that was removed.
bool HealZoneBuilding::CanRegen() const {
    return IsBuilt() && _playerChecker->HasPlayer() && !_conditionSubscriber.IsReady() && HealingBuilding::CanRegen();
}

void HealZoneBuilding::OnInit() {
    Building::OnInit();
    InitRegen(Asset().RegenData, Asset().Effect);
    RemoveRegenOnceHidden();
    Listen(_playerChecker->OnPlayerEnter, [this] { TryAddRegen(); });
    // Leaving removes the regen without asking `CanRegen`, which is false by then if the checker
    // no longer has the player.
    Listen(_playerChecker->OnPlayerExit, [this] { RemoveRegen(); });
}

void HealZoneBuilding::OnBuildingComplete() {
    Building::OnBuildingComplete();
    // The hero may already stand in the zone when the building is completed, and no new enter
    // event would come for that.
    TryAddRegen();
}

void HealZoneBuilding::TryAddRegen() {
    if (CanRegen()) AddRegen();
}

}  // namespace game
