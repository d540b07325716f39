/*
 * Describes the general game settings to the content system, checks them, and answers a few
 * questions from them. Describe ties members to field names; Check reports values and missing
 * entries that would cause trouble in play. The lookups by side search the same lists that Check
 * goes through, and fall back to a logged default when a side has no entry. GetSideMoney also
 * reads the live game state, so its result changes as coins are gained.
 */
#include "game/framework/settings/GeneralSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/RichText.h"
#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "engine/core/Log.h"
#include "game/economy/items/ItemAsset.h"
#include "game/framework/conditions/BaseLevelAsset.h"
#include "game/framework/core/Facade.h"
#include "game/framework/helpers/Helper.h"
#include "game/services/ads/AdsSettingsAsset.h"

namespace game {

// One entry of NameColorDatas. Both fields are required, so a colour cannot be authored without
// saying whose it is.
void NameColorData::Describe(engine::Fields& fields) {
    fields.Required("Side", Side);
    fields.Required("Color", Color);
}

// One entry of ScoreboardMoneyFactors: the share of the player's coins that the scoreboard shows
// for a side.
void SideAndFactorData::Describe(engine::Fields& fields) {
    fields.Required("Side", Side);
    fields.Required("Factor", Factor);
}

// The field names are strings of their own, so renaming a member does not rename its field. Check
// repeats some of these names in its messages, and the two must be kept alike.
void GeneralSettings::Describe(engine::Fields& fields) {
    fields.Required("AdsSettings", AdsSettings);
    fields.Required("BaseLevelAsset", BaseLevelAsset);
    fields.Optional("StartItems", StartItems);
    fields.Optional("BaseLevelConditionPrefixText", BaseLevelConditionPrefixText);
    fields.Optional("MiniQuestCompletedConditionPrefixText", MiniQuestCompletedConditionPrefixText);
    fields.Optional("AttackSpeedMultiplierName", AttackSpeedMultiplierName);
    fields.Optional("MoveSpeedMultiplierName", MoveSpeedMultiplierName);
    fields.Optional("ShowPassiveIncomeInterval", ShowPassiveIncomeInterval);
    fields.Optional("AddPassiveIncomeInterval", AddPassiveIncomeInterval);
    fields.Optional("MaxPlayerCloneCount", MaxPlayerCloneCount);
    fields.Optional("MaxMiningCloneCount", MaxMiningCloneCount);
    fields.Optional("CloneDistanceTolerance", CloneDistanceTolerance);

    fields.Optional("PlayerKillPrefix", PlayerKillPrefix);
    fields.Optional("CloneKillPrefix", CloneKillPrefix);
    fields.Optional("RewardKillPrefix", RewardKillPrefix);
    fields.Optional("BetweenNamesKillText", BetweenNamesKillText);
    fields.Optional("BetweenNamesMinerKillText", BetweenNamesMinerKillText);
    fields.Optional("DefaultPlayerName", DefaultPlayerName);
    fields.Optional("NameColorDatas", NameColorDatas);
    fields.Optional("UnderPlayerName", UnderPlayerName);
    fields.Optional("UnderEnemyPrefix", UnderEnemyPrefix);
    fields.Optional("NameIconCloneLeader", NameIconCloneLeader);
    fields.Optional("JoinPlayerText", JoinPlayerText);
    fields.Optional("JoinEnemyPostfix", JoinEnemyPostfix);
    fields.Optional("GunBuildingKillText", GunBuildingKillText);

    fields.Optional("OfflineMatchDurationTime", OfflineMatchDurationTime);
    fields.Optional("PlayerTeleportTime", PlayerTeleportTime);
    // The two currencies are required although the fields around them are optional.
    fields.Required("CoinAsset", CoinAsset);
    fields.Required("GemAsset", GemAsset);
    fields.Optional("DieTime", DieTime);
    fields.Optional("ScoreboardMoneyFactors", ScoreboardMoneyFactors);
    fields.Optional("RobotInitAnimTime", RobotInitAnimTime);
    fields.Optional("RobotConePrefab", RobotConePrefab);
    fields.Optional("DroneDieTime", DroneDieTime);
    fields.Optional("RegenPostfix", RegenPostfix);
    fields.Optional("PlayerDamageMultiplier", PlayerDamageMultiplier);
    fields.Optional("PlayerHpMultiplier", PlayerHpMultiplier);

    fields.Optional("BossDieTime", BossDieTime);
    fields.Optional("HideBossHealthBarDelay", HideBossHealthBarDelay);
    fields.Optional("StartDissolveBossDelay", StartDissolveBossDelay);
    fields.Optional("DissolveBossTime", DissolveBossTime);
    fields.Optional("ChangeBossTimeDelay", ChangeBossTimeDelay);
    fields.Optional("FirstBossSpawnDelay", FirstBossSpawnDelay);
    fields.Optional("CoinsPerHp", CoinsPerHp);

    fields.Optional("MiniQuestRewardWindowDelay", MiniQuestRewardWindowDelay);
    fields.Optional("FinishWindowDelay", FinishWindowDelay);
    fields.Optional("EnemyShowCannonDamage", EnemyShowCannonDamage);
    fields.Optional("StagesScaleTime", StagesScaleTime);
    fields.Optional("StagesTweenType", StagesTweenType);
    fields.Optional("PrivacyPolicyUrl", PrivacyPolicyUrl);
    fields.Optional("TermsOfServiceUrl", TermsOfServiceUrl);
    fields.Optional("ShowShopCondition", ShowShopCondition);
}

// Collects mistakes instead of stopping at the first, so one pass reports every side that lacks an
// entry.
void GeneralSettings::Check(engine::Mistakes& mistakes) const {
    // The icon is authored as a bare name, so it is wrapped in a sprite tag here to be checked as
    // rich text.
    engine::RichText::Check(fmt::format("<sprite name=\"{}\">", NameIconCloneLeader), Source(), mistakes);
    // Zero is ruled out here, unlike for damage below, because any health multiplied by zero is
    // zero.
    mistakes.RequireAbove(Source(), "PlayerHpMultiplier", PlayerHpMultiplier, 0.0f);
    // A negative multiplier heals what the hero hits, so a node he mines pays less than nothing.
    mistakes.RequireAtLeast(Source(), "PlayerDamageMultiplier", PlayerDamageMultiplier, 0.0f);
    // Names, feed lines and the scoreboard look these up for every side that plays, and log each miss.
    for (const CloneSide side : Helper::GetAllSides()) {
        // Only a missing entry is reported. If a side is listed twice, the lookups below use the
        // first entry.
        if (std::ranges::count(NameColorDatas, side, &NameColorData::Side) == 0) {
            mistakes.Add(Source(), "NameColorDatas has no colour for the side {}", engine::NameOf(side));
        }
        const bool isCounted = side != CloneSide::Player;  // The player's money is the coins themselves.
        if (isCounted && std::ranges::count(ScoreboardMoneyFactors, side, &SideAndFactorData::Side) == 0) {
            mistakes.Add(Source(), "ScoreboardMoneyFactors has no factor for the side {}", engine::NameOf(side));
        }
    }
}

// Returns a copy of the first colour listed for the side.
engine::Color GeneralSettings::GetNameColor(CloneSide side) const {
    const auto found = std::ranges::find(NameColorDatas, side, &NameColorData::Side);
    if (found != NameColorDatas.end()) return found->Color;
    engine::Log::Error("not found colorNameData. Side = {}", engine::NameOf(side));
    // Opaque white keeps the name readable when its side has no colour; the miss is logged at each
    // call.
    return {1, 1, 1, 1};
}

double GeneralSettings::GetSideMoney(CloneSide side) const {
    // This counts coins ever gained, so spending them never lowers a side's money on the
    // scoreboard.
    const double coins = Facade::State().StatisticState.CoinsCount;
    // The player leaves before the search, which is why Check asks for no factor for that side.
    if (side == CloneSide::Player) return coins;

    const auto found = std::ranges::find(ScoreboardMoneyFactors, side, &SideAndFactorData::Side);
    // Rounds down to whole coins: with a factor of 0.5 and 101 coins, the side shows 50. The other
    // sides therefore rise and fall with the player's total and earn nothing of their own.
    if (found != ScoreboardMoneyFactors.end()) return std::floor(found->Factor * coins);
    engine::Log::Error("Not found ScoreboardMoneyFactors for side = {}", engine::NameOf(side));
    return 0;
}

int GeneralSettings::GetMaxCloneCount(CloneTargetType cloneTargetType) const {
    // The flag is tested rather than compared, so a target type that combines MiningObject with
    // others also gets the mining limit. Everything else gets the player's limit.
    return HasFlag(cloneTargetType, CloneTargetType::MiningObject) ? MaxMiningCloneCount : MaxPlayerCloneCount;
}

}  // namespace game
