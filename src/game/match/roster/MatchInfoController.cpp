/*
 * Builds the rich text messages for joins and kills and hands them to the feed through Post. Init
 * gives the rivals their names in the saved state, and the Get methods read them back raw. The
 * messages take stored names through LiteralName, so that characters in a name cannot act as
 * markup among the colour tags.
 */
#include "game/match/roster/MatchInfoController.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/canvas/RichText.h"
#include "game/framework/core/Facade.h"
#include "game/framework/core/TimeManager.h"
#include "game/match/quests/BossController.h"
#include "game/match/roster/MatchInfoUI.h"
#include "game/match/roster/NameGenerator.h"

namespace game {

namespace {

constexpr const char* PlayerGunName = "You";

std::string InSideColor(CloneSide side, std::string_view text) {
    return fmt::format("<{}>{}</color>", Facade::Settings().GetNameColor(side).ToHex(), text);
}

std::string RewardText(const ItemInstance& reward) {
    return Facade::Settings().RewardKillPrefix + reward.ToStringWithIcon();
}

// StartPosition keeps its zero default here; MatchInfoUI fills it in when the message gets its
// panel.
void Post(std::string text) {
    MatchInfoUI::Instance().AddData({.Text = std::move(text)});
}

}  // namespace

void MatchInfoController::Init() {
    MatchState& match = Facade::State().MatchState;
    // Both conditions must hold to keep the names; otherwise each entry is overwritten, even one
    // that has a name. Names are drawn independently, so two rivals can get the same one.
    if (TimeManager::HasMatch() && match.ValidateForEnemyNames()) return;
    for (auto& [side, enemy] : match.EnemyMatchStates) enemy.Name = NameGenerator::Instance().GetNextRandomName();
}

std::string MatchInfoController::GetEnemyName(CloneSide side) const {
    if (side == CloneSide::Boss) return BossController::Instance().BossName();
    return Facade::State().MatchState.EnemyMatchStates.At(side).Name.value_or("");
}

std::string MatchInfoController::GetName(CloneSide side) const {
    return side == CloneSide::Player ? Facade::State().GeneralState.PlayerName.value_or("") : GetEnemyName(side);
}

void MatchInfoController::ShowJoinInfo(CloneSide side) const {
    const GeneralSettings& settings = Facade::Settings();
    Post(side == CloneSide::Player ? settings.JoinPlayerText : LiteralName(side) + " " + settings.JoinEnemyPostfix);
}

void MatchInfoController::ShowKillInfo(CloneSide killSide, CloneSide dieSide, CloneTargetType toTargetType,
                                       const std::vector<ItemInstance>& giveItems, bool isPlayer) const {
    const GeneralSettings& settings = Facade::Settings();
    // Only the first item is shown: of a gift of 5 and 3 items, the line names the 5. With no
    // items it shows 0 coins.
    const ItemInstance reward = giveItems.empty() ? ItemInstance(settings.CoinAsset, 0) : giveItems.front();
    const bool isMiner = HasFlag(toTargetType, CloneTargetType::MiningObject);
    Post(fmt::format("{} \n {} {} {}", RewardText(reward),
                     InSideColor(killSide, isPlayer ? settings.PlayerKillPrefix : settings.CloneKillPrefix),
                     isMiner ? settings.BetweenNamesMinerKillText : settings.BetweenNamesKillText,
                     InSideColor(dieSide, LiteralName(dieSide))));
}

void MatchInfoController::ShowGunKillInfo(CloneSide side, const std::vector<ItemInstance>& giveItems) const {
    const GeneralSettings& settings = Facade::Settings();
    ItemInstance coins(settings.CoinAsset, 0);
    // Unlike ShowKillInfo, this adds the counts of all items, whatever their asset: 5 and 3 become
    // one reward of 8 in CoinAsset. A sum of 0 leaves the reward line out.
    for (const ItemInstance& items : giveItems) coins.Count += items.Count;

    const std::string rewardLine = coins.Count > 0 ? RewardText(coins) + " \n" : "";
    const std::string name = side == CloneSide::Player ? PlayerGunName : LiteralName(side);
    Post(fmt::format("{} {}{}</color>", rewardLine, InSideColor(side, name + " "), settings.GunBuildingKillText));
}

void MatchInfoController::ShowAoeBossKillInfo(bool wasPlayer, int otherUnitsCount) const {
    const std::string boss = InSideColor(CloneSide::Boss, LiteralName(CloneSide::Boss));
    // The two kinds of victim make separate messages: true with 4 units queues two, false with 0
    // queues none.
    if (wasPlayer) Post(boss + " 击杀 " + InSideColor(CloneSide::Player, LiteralName(CloneSide::Player)));
    if (otherUnitsCount > 0) Post(fmt::format("{} 击杀 {} 克隆", boss, otherUnitsCount));
}

std::string MatchInfoController::LiteralName(CloneSide side) const {
    return engine::RichText::Escape(GetName(side));
}

}  // namespace game
