/*
 * Gives the hero a potion's bonuses, effect and timer, and takes them back at the end. The bonuses
 * are set, not added up, and Deactivate resets them to 0, so two potions at once would overwrite
 * each other; the class rule in BuffController::CanAddBuff matters here.
 */
#include "game/match/buffs/PlayerBuff.h"

#include <utility>

#include "engine/canvas/Sprite.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/health/Health.h"
#include "game/combat/hero/Player.h"
#include "game/combat/units/UnitData.h"
#include "game/framework/core/CustomEffect.h"
#include "game/match/buffs/PlayerBuffUI.h"

namespace game {

void PlayerBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    fields.Optional("AddDamagePercent", AddDamagePercent);
    fields.Optional("AddMaxHpPercent", AddMaxHpPercent);
    fields.Optional("BuffEffect", BuffEffect);
    fields.Optional("BuffIcon", BuffIcon);
}

// A bonus of -1 or less leaves units with no hit points, and such a unit counts as dead without dying.
void PlayerBuffAsset::Check(engine::Mistakes& mistakes) const {
    BuffAsset::Check(mistakes);
    mistakes.RequireAbove(Source(), "AddMaxHpPercent", AddMaxHpPercent, -1.0f);
}

PlayerBuff::PlayerBuff(const PlayerBuffAsset& asset, std::shared_ptr<BuffState> state)
    : TimedBuff(asset, std::move(state)), _playerBuffAsset(asset) {}

void PlayerBuff::Apply() {
    UnitData& hero = *Hero().Data();
    hero.SetBuffDamagePercent(_playerBuffAsset.AddDamagePercent);
    // Only a health potion refills the hero. The bonus is set first so that the refill reaches the
    // raised maximum: with 100 hit points and 0.5, that is 150.
    if (_playerBuffAsset.AddMaxHpPercent > 0) {
        hero.Health().SetBuffMaxHpPercent(_playerBuffAsset.AddMaxHpPercent);
        hero.Health().RespawnWithMaxHp();
    }
    Hero().PlayBuffEffect(_playerBuffAsset.BuffEffect, true);
    // The asset is passed in two roles, as the buff whose record is timed and as the source of the
    // icon.
    PlayerBuffUI::Instance().SetContent(_playerBuffAsset, _playerBuffAsset);
    PlayerBuffUI::Instance().Show();
}

void PlayerBuff::Deactivate() {
    UnitData& hero = *Hero().Data();
    hero.SetBuffDamagePercent(0);
    hero.Health().SetBuffMaxHpPercent(0);
    Hero().StopBuffEffect();
    PlayerBuffUI::Instance().Hide();
    // Listeners find the bonuses gone, but BuffController still lists the buff, as it unlists it
    // after Deactivate.
    OnEnded.Raise();
}

}  // namespace game
