#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/OrderedMap.h"
#include "game/combat/units/CloneSide.h"
#include "game/framework/save/BuffState.h"
#include "game/framework/save/BuildingsState.h"

namespace game {

/// The buff that the enemy director has given a side.
struct EnemyBrainState {
    SavedString BuffAssetId;
    std::shared_ptr<game::BuffState> BuffState;
};

/// Who an enemy side is in this match. An index of -1 means that none has been drawn yet.
struct EnemyMatchState : ISaveState {
    SavedString Name;
    int ArmorIndex = -1;
    int AvatarIconIndex = -1;
    EnemyBrainState BrainState;
};

/// The score of one side.
struct SideStatisticMatchState : ISaveState {
    int Kills = 0;
    int Deaths = 0;
};

/// Everything that lasts for one match.
struct MatchState : ISaveState {
    /// Every side has its entries.
    bool Validate() const;
    bool ValidateForEnemyViews() const;
    bool ValidateForEnemyNames() const;

    /// The timed buildings survive a match that ended without being finished.
    void Clear();

    /// Clears, and gives every side new entries.
    void Restart();

    void AddKill(CloneSide side);
    void AddDeath(CloneSide side);

    std::int64_t LastTime = 0;  ///< Unix seconds of the last normal save or resume.
    bool IsFinished = false;
    engine::OrderedMap<CloneSide, EnemyMatchState> EnemyMatchStates;
    engine::OrderedMap<CloneSide, SideStatisticMatchState> SideStatisticMatchStates;
    BuildingsState TimedBuildingsState;
    game::BuffsState BuffsState;
};

}  // namespace game
