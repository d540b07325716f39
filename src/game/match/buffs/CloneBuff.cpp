/*
 * Hands a clone buff's asset to the scene's buildings when it starts and takes it back when it
 * ends. The buff touches no clones itself: Apply and Deactivate go through one helper, which walks
 * the lists of CloneBuffController. Any building kind that is given the asset there must also
 * accept its removal.
 */
#include "game/match/buffs/CloneBuff.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/economy/kinds/CapsuleBuilding.h"
#include "game/economy/kinds/CloneBuffBuilding.h"
#include "game/economy/spawning/SpawnCloneBuilding.h"
#include "game/economy/spawning/SpawnCloneByTriggerBuilding.h"
#include "game/framework/core/CustomEffect.h"
#include "game/match/buffs/CloneBuffController.h"

namespace game {

namespace {

/// Null takes the buff away.
void HandToBuildings(const CloneBuffAsset* asset) {
    const CloneBuffController& buildings = CloneBuffController::Instance();
    // Sellers learn only whether a clone buff is active, while the spawners get the asset with its
    // bonuses.
    for (const auto& seller : buildings.CloneBuffBuildings()) seller->UpdateLocked(asset != nullptr);
    for (const auto& spawner : buildings.SpawnCloneBuildings()) spawner->SetBuffAsset(asset);
    for (const auto& spawner : buildings.SpawnCloneByTriggerBuildings()) spawner->SetBuffAsset(asset);
    for (const auto& capsule : buildings.CapsuleBuildings()) {
        if (asset != nullptr) {
            capsule->View().AddBuffIcon(asset->BuffIconPrefab);
        } else {
            capsule->View().RemoveBuffIcon();
        }
    }
}

}  // namespace

void CloneBuffAsset::Describe(engine::Fields& fields) {
    BuffAsset::Describe(fields);
    // A bonus that is left out stays 0, so an asset can raise a single stat.
    fields.Optional("AddDamagePercent", AddDamagePercent);
    fields.Optional("AddMaxHpPercent", AddMaxHpPercent);
    fields.Optional("AddMoveSpeedPercent", AddMoveSpeedPercent);
    fields.Optional("AddAttackSpeedPercent", AddAttackSpeedPercent);
    fields.Optional("BuffEffect", BuffEffect);
    fields.Optional("BuffIconPrefab", BuffIconPrefab);
}

// A bonus of -1 or less leaves units with no hit points, and such a unit counts as dead without dying.
void CloneBuffAsset::Check(engine::Mistakes& mistakes) const {
    BuffAsset::Check(mistakes);
    // The limit itself is refused: on 100 hit points, -0.5 leaves 50 and passes, while -1 leaves
    // none and is reported.
    mistakes.RequireAbove(Source(), "AddMaxHpPercent", AddMaxHpPercent, -1.0f);
}

// Inside the class the member CloneBuffAsset hides the type of that name, hence the game::
// qualifier in the declaration. The member is a reference, so the asset must outlive the buff.
CloneBuff::CloneBuff(const game::CloneBuffAsset& asset, std::shared_ptr<BuffState> state)
    : TimedBuff(asset, std::move(state)), CloneBuffAsset(asset) {}

void CloneBuff::Apply() {
    HandToBuildings(&CloneBuffAsset);
}

void CloneBuff::Deactivate() {
    HandToBuildings(nullptr);
}

}  // namespace game
