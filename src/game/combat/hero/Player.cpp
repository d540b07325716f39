/*
 * Runs the hero's life from set-up through death to respawn, leaving steering to `PlayerMove` and
 * fighting to `PlayerAttack`. `Init` builds the shared unit data before the attack and the
 * equipment are set up, since both use it. Upgrades and bonus weapons alike go through
 * `SetArmorAndWeapon`, which also picks the animator controller. When the health reports a death,
 * either the robot buff is spent and the hero fights on, or `Die` shuts attack, control and
 * collider down and `Respawn` turns them back on after a delay.
 */
#include "game/combat/hero/Player.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "game/combat/equipment/AnimationNames.h"
#include "game/combat/equipment/UpgradeController.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/PlayerAttack.h"
#include "game/combat/hero/PlayerMove.h"
#include "game/combat/hero/ReturnToFloorController.h"
#include "game/combat/units/CloneController.h"
#include "game/combat/units/CloneFactory.h"
#include "game/combat/units/PlayerData.h"
#include "game/economy/pickups/PickUpCollector.h"
#include "game/framework/bootstrap/GameController.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/match/buffs/BuffController.h"
#include "game/services/ads/AdsController.h"
#include "game/services/analytics/ProxyAnalytics.h"
#include "game/services/offers/AdsBuffButtonController.h"

namespace game {
namespace {

constexpr float RespawnHp = 1;
constexpr const char* RespawnAdPlace = "player_respawn";

}  // namespace

void Player::Describe(engine::Fields& fields) {
    Unit::Describe(fields);
    fields.Required("_rigidbody", _rigidbody);
    fields.Required("returnToFloorController", returnToFloorController);
    fields.Required("playerMove", playerMove);
    fields.Optional("_collector", _collector);
    fields.Required("_playerAttack", _playerAttack);
    fields.Required("_cloneTargetType", _cloneTargetType);
    fields.Optional("_showHealPoint", _showHealPoint);
    fields.Optional("_healEffectPoint", _healEffectPoint);
    fields.Optional("_dronePoints", _dronePoints);
    fields.Required("_runtimeAnimatorController", _runtimeAnimatorController);
    fields.Required("_robotAnimatorController", _robotAnimatorController);
}

void Player::Init() {
    const auto health = std::make_shared<Health>();
    // The buff is looked up at the moment of death: with the robot buff on, the hero only loses
    // the robot, otherwise it goes through the full death.
    Listen(health->OnDie,
           [this](ITargetData*) { BuffController::Instance().HasRobotBuff() ? ReviveOutOfRobot() : Die(); });
    GiveHealthBar(*health, CloneFactory::CreateHealthBar(_healthBarPoint), BarKind::Plain);

    _data = std::make_shared<PlayerData>(health, playerMove, CloneSide::Player, _cloneTargetType, 0);
    _data->SetTeleportDestinationType(TeleportDestinationType::Base);
    // The mover may ask for the attack logic before `InitArmorAndWeaponLogic` has run;
    // `PlayerAttack` answers with its dummy logic until then.
    playerMove->Init(_armorAndWeaponLogic, *_rigidbody, _collider, _playerAttack);
    returnToFloorController->Init(*this);
    CloneController::Instance().AddUnit(_data);

    InitArmorAndWeaponLogic();
    // Puts on the current equipment once by hand, as the listener below only hears of later
    // upgrades.
    SetArmorAndWeapon();
    Listen(UpgradeController::Instance().OnUpgrade, [this] { SetArmorAndWeapon(); });
}

bool Player::IsMoving() const {
    return playerMove->IsMoving();
}

engine::Transform& Player::DronePoint() {
    const engine::Ref<engine::Transform> point = _dronePoints.GetNextPoint();
    return point ? *point : GetTransform();
}

void Player::SetBonusWeapon(engine::Template<Weapon> weapon) {
    _bonusWeapon = weapon;
    SetArmorAndWeapon();
}

void Player::EnableOrDisableJoystickControl(bool isEnabled) {
    playerMove->EnableOrDisableJoystickControl(isEnabled);
}

void Player::SetParent(engine::Ref<engine::Transform> parent) {
    Owner().SetParent(parent ? &parent->Owner() : nullptr);
}

void Player::MoveToPoint(const engine::Transform& point) {
    GetTransform().SetPosition(point.Position());
    GetTransform().SetRotation(point.Rotation());
}

void Player::AttackAnim() {
    _playerAttack->AttackAnim();
}

void Player::EndAttackAnim() {
    _playerAttack->EndAttackAnim();
}

void Player::UpdateCollider(bool isEnabled) {
    Unit::UpdateCollider(isEnabled);
    // With its collider off the body could fall through the floor, so it is kinematic until the
    // collider is back.
    _rigidbody->SetKinematic(!isEnabled);
}

void Player::InitArmorAndWeaponLogic() {
    Unit::InitArmorAndWeaponLogic();
    _playerAttack->Init(_data, _armorAndWeaponLogic);
}

engine::Animator& Player::Animator() const {
    return *_armorAndWeaponLogic.GetAnimator();
}

void Player::SetArmorAndWeapon() {
    const UpgradeController& upgrades = UpgradeController::Instance();
    const engine::Template<Armor> armor = upgrades.GetPlayerArmor();
    WeaponList weapons = upgrades.GetPlayerWeapons();
    // With a bonus weapon B and own weapons X and Y the list becomes B, X, Y. The kill reward
    // below is worked out from this longer list.
    if (_bonusWeapon) weapons.insert(weapons.begin(), _bonusWeapon);

    _armorAndWeaponLogic.SetEquipment(armor, weapons, _cloneTargetType);
    _data->SetKillReward(Helper::GetKillReward(armor, weapons, 0));

    if (_armorAndWeaponLogic.IsRobotArmor()) {
        Animator().SetController(_robotAnimatorController);
        StartSequence(BootRobot());
    } else {
        Animator().SetController(_runtimeAnimatorController);
        PlayRunOrIdle();
    }
}

engine::Sequence Player::BootRobot() {
    // Taking control away plays the idle animation, so the boot animation has to start after this
    // call or it would be replaced at once.
    EnableOrDisableJoystickControl(false);
    Animator().Play(RobotInitAnimName);
    co_await engine::Seconds(Facade::Settings().RobotInitAnimTime);

    EnableOrDisableJoystickControl(true);
    PlayRunOrIdle();
}

void Player::PlayRunOrIdle() {
    Animator().Play(IsMoving() ? RunAnimName : IdleAnimName);
}

// Control goes before the death animation starts, because losing it plays idle. The hero then
// stays down for `DieTime`, with the attack frozen and the collider off, until `Respawn` undoes
// all three.
void Player::Die() {
    _playerAttack->Freeze();
    EnableOrDisableJoystickControl(false);
    Animator().Play(DieAnimName);
    PlayDieEffect();
    UpdateCollider(false);
    ProxyAnalytics::SendPlayerDeath();
    CallAfter(Facade::Settings().DieTime, [this] { Respawn(); });
    AdsBuffButtonController::Instance().ShowButton();
}

// Skips the death animation and the delay: the hero stays where it is, with full health. Control
// was not taken away, so only the attack and the collider are put in order.
void Player::ReviveOutOfRobot() {
    BuffController::Instance().TryEndBuffs();
    _data->Health().RespawnWithMaxHp();
    _playerAttack->Restart();
    UpdateCollider(true);
}

void Player::Respawn() {
    // Moves the hero while its collider is still off; it comes back on only at the spawn point.
    playerMove->SetPosition(GameController::Instance().PlayerSpawnPoint().Position());
    _data->Health().Respawn(RespawnHp);
    _data->SetTeleportDestinationType(TeleportDestinationType::Base);
    _playerAttack->Unfreeze();
    EnableOrDisableJoystickControl(true);
    // Replaces the death animation, as getting control back plays nothing by itself.
    Animator().Play(IdleAnimName);
    UpdateCollider(true);
    AdsController::Instance().AdsInterstitialLogic.ShowInterstitialIfPossible(nullptr, RespawnAdPlace, false);
}

}  // namespace game
