// The factory's choice of a running buff or quest by the class of its asset.

#include <memory>
#include <string_view>

#include "game/combat/units/CloneFactory.h"
#include "game/framework/helpers/Errors.h"
#include "game/match/buffs/CloneBuff.h"
#include "game/match/buffs/DeathZoneBuff.h"
#include "game/match/buffs/DroneBuff.h"
#include "game/match/buffs/InstantBuffs.h"
#include "game/match/buffs/PlayerBuff.h"
#include "game/match/buffs/PlayerWeaponBuff.h"
#include "game/match/buffs/RobotBuff.h"
#include "game/match/quests/BossQuest.h"
#include "game/match/quests/KillQuest.h"
#include "game/match/quests/MiningQuest.h"

namespace game {
namespace {

/// Makes a `Running` when the asset is an `Asset`.
template <class Asset, class Running, class State>
std::shared_ptr<Running> TryMake(const engine::Asset* asset, const std::shared_ptr<State>& state) {
    // The cast yields null both for another class and for a null asset, so a null asset fails each
    // attempt and ends at the caller's throw. It also accepts classes derived from `Asset`.
    const auto* typed = dynamic_cast<const Asset*>(asset);
    return typed != nullptr ? std::make_shared<Running>(*typed, state) : nullptr;
}

// Names the asset for an error message; a null asset reads as "null" instead of being
// dereferenced.
std::string_view PathOf(const engine::Asset* asset) {
    return asset != nullptr ? std::string_view(asset->Path()) : "null";
}

}  // namespace

// Tries the asset classes from top to bottom and returns the first match. Since a cast also
// matches derived classes, an asset class that derives from another in this list has to be tried
// before its base. A new kind of buff needs its own line here, or its assets end in the throw.
std::shared_ptr<Buff> CloneFactory::CreateBuff(const BuffAsset* buffAsset, const std::shared_ptr<BuffState>& state) {
    if (auto buff = TryMake<CloneBuffAsset, CloneBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<PlayerBuffAsset, PlayerBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<RobotBuffAsset, RobotBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<DroneBuffAsset, DroneBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<PlayerWeaponBuffAsset, PlayerWeaponBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<AidKitBuffAsset, AidKitBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<DeathZoneBuffAsset, DeathZoneBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<ShotCannonBuffAsset, ShotCannonBuff>(buffAsset, state)) return buff;
    if (auto buff = TryMake<GiveRewardBuffAsset, GiveRewardBuff>(buffAsset, state)) return buff;
    // Reached by a null asset or one of an unlisted class. No return follows, so this call must
    // not come back.
    ThrowOutOfRange("buffAsset", PathOf(buffAsset));
}

// Works as `CreateBuff` does, with the quest classes: first match wins, and null or an unlisted
// class throws.
std::shared_ptr<Quest> CloneFactory::CreateQuest(const QuestAsset* questAsset,
                                                 const std::shared_ptr<QuestState>& state) {
    if (auto quest = TryMake<KillQuestAsset, KillQuest>(questAsset, state)) return quest;
    if (auto quest = TryMake<MiningQuestAsset, MiningQuest>(questAsset, state)) return quest;
    if (auto quest = TryMake<BossQuestAsset, BossQuest>(questAsset, state)) return quest;
    ThrowOutOfRange("questAsset", PathOf(questAsset));
}

}  // namespace game
