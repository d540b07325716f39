/*
 * Lends the hero a weapon while the buff runs and puts the weapon's damage into the sales label.
 * The timer is the one potions use, so SetContent replaces what it showed before.
 */
#include "game/match/buffs/PlayerWeaponBuff.h"

#include <utility>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "game/combat/equipment/Weapon.h"
#include "game/combat/hero/Player.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/ConvertUtil.h"
#include "game/match/buffs/PlayerBuffUI.h"

namespace game {

void PlayerWeaponBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Optional("BonusWeapon", BonusWeapon);
    fields.Optional("BuffUIIcon", BuffUIIcon);
}

std::string PlayerWeaponBuffAsset::GetAdditionalText() const {
    if (!BonusWeapon) return BuffAsset::GetAdditionalText();
    // With a weapon damage of 12.5 and a multiplier of 2, the label begins with 25, followed by
    // the configured text.
    const float damage = BonusWeapon->Damage() * Facade::Settings().PlayerDamageMultiplier;
    return std::to_string(ConvertUtil::Saturate<int>(damage)) + BuffAsset::GetAdditionalText();
}

PlayerWeaponBuff::PlayerWeaponBuff(const PlayerWeaponBuffAsset& asset, std::shared_ptr<BuffState> state)
    : TimedBuff(asset, std::move(state)), _playerWeaponBuffAsset(asset) {}

void PlayerWeaponBuff::Apply() {
    if (_playerWeaponBuffAsset.BonusWeapon) Hero().SetBonusWeapon(_playerWeaponBuffAsset.BonusWeapon);
    PlayerBuffUI::Instance().SetContent(_playerWeaponBuffAsset, _playerWeaponBuffAsset);
    PlayerBuffUI::Instance().Show();
}

void PlayerWeaponBuff::Deactivate() {
    // Null takes the bonus weapon away. The test matches the one in Apply, so a buff that lent
    // nothing takes nothing.
    if (_playerWeaponBuffAsset.BonusWeapon) Hero().SetBonusWeapon(nullptr);
    PlayerBuffUI::Instance().Hide();
    OnEnded.Raise();
}

}  // namespace game
