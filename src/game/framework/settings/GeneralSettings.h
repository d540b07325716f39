#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Authored.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/scene/Template.h"
#include "game/combat/units/CloneSide.h"
#include "game/combat/units/CloneTargetType.h"
#include "game/economy/items/ItemInstance.h"

namespace game {

class AdsSettingsAsset;
class BaseLevelAsset;
class ConditionData;
class ItemAsset;

/// The colour in which the names of a side are written.
struct NameColorData {
    void Describe(engine::Fields& fields);

    CloneSide Side = CloneSide::None;
    engine::Color Color;
};

/// A side's share of some figure of the player's.
struct SideAndFactorData {
    void Describe(engine::Fields& fields);

    CloneSide Side = CloneSide::None;
    float Factor = 0;
};

/// The game's tuning values and texts. Times are in seconds.
class GeneralSettings final : public engine::Asset {
public:
    void Describe(engine::Fields& fields) override;
    void Check(engine::Mistakes& mistakes) const override;

    engine::Color GetNameColor(CloneSide side) const;

    /// The money on the scoreboard, where the other sides' always follows the player's.
    double GetSideMoney(CloneSide side) const;

    int GetMaxCloneCount(CloneTargetType cloneTargetType) const;

    const AdsSettingsAsset* AdsSettings = nullptr;
    const game::BaseLevelAsset* BaseLevelAsset = nullptr;
    std::vector<ItemInstance> StartItems;
    std::string BaseLevelConditionPrefixText = "Level ";
    std::string MiniQuestCompletedConditionPrefixText = "Next Arena";
    std::string AttackSpeedMultiplierName = "attackSpeedMultiplier";
    std::string MoveSpeedMultiplierName = "runMultiplier";
    float ShowPassiveIncomeInterval = 10;
    float AddPassiveIncomeInterval = 1;
    int MaxPlayerCloneCount = 10;
    int MaxMiningCloneCount = 4;
    float CloneDistanceTolerance = 0.9f;

    std::string PlayerKillPrefix = "你杀死了克隆";
    std::string CloneKillPrefix = "你的克隆杀死了克隆 ";
    std::string RewardKillPrefix = "+";
    std::string BetweenNamesKillText = "击杀克隆 ";
    std::string BetweenNamesMinerKillText = "击杀矿工克隆 ";
    std::string DefaultPlayerName = "Player";
    std::vector<NameColorData> NameColorDatas;
    std::string UnderPlayerName = "你的克隆";
    std::string UnderEnemyPrefix = "'s clone";
    std::string NameIconCloneLeader = "crown";
    std::string JoinPlayerText = "你加入了";
    std::string JoinEnemyPostfix = "加入";
    std::string GunBuildingKillText = "All clones DESTROYED";

    int OfflineMatchDurationTime = 300;  ///< A match expires this long after its last save.
    float PlayerTeleportTime = 1;
    const ItemAsset* CoinAsset = nullptr;
    const ItemAsset* GemAsset = nullptr;
    float DieTime = 2;
    std::vector<SideAndFactorData> ScoreboardMoneyFactors;
    float RobotInitAnimTime = 1.5f;
    engine::Template<> RobotConePrefab;
    float DroneDieTime = 1;
    std::string RegenPostfix = " Regen/s";
    float PlayerDamageMultiplier = 1.5f;
    float PlayerHpMultiplier = 1.5f;

    float BossDieTime = 4;
    float HideBossHealthBarDelay = 1;
    float StartDissolveBossDelay = 0.5f;
    float DissolveBossTime = 1;
    float ChangeBossTimeDelay = 1;
    float FirstBossSpawnDelay = 3;
    float CoinsPerHp = 1;  ///< Paid for each point of damage to a boss.

    float MiniQuestRewardWindowDelay = 2;
    float FinishWindowDelay = 2;
    float EnemyShowCannonDamage = 999;
    float StagesScaleTime = 5;
    engine::Curve StagesTweenType = engine::Ease::OutElastic;
    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    std::shared_ptr<ConditionData> ShowShopCondition;  ///< Without one the shop button always shows.
};

}  // namespace game
