#include "game/economy/mining/MiningController.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/health/Health.h"
#include "game/economy/mining/MiningObject.h"
#include "game/framework/helpers/Helper.h"

namespace game {

void MiningController::Describe(engine::Fields& fields) {
    fields.Optional("_maxActiveMiningObjectsCount", _maxActiveMiningObjectsCount);
    fields.Optional("_respawnMiningObjectDelay", _respawnMiningObjectDelay);
    fields.Optional("_miningObjects", _miningObjects);
}

// Setting the nodes up would stop at an empty entry, and the arena's start with it.
void MiningController::Check(engine::Mistakes& mistakes) const {
    if (std::ranges::find(_miningObjects, nullptr) != _miningObjects.end()) {
        mistakes.Add(Source(), "_miningObjects has an empty entry");
    }
}

void MiningController::Init() {
    for (const auto& node : _miningObjects) node->Init();
    Fill(0);
}

void MiningController::OnFrame(float /*deltaTime*/) {
    std::erase_if(_activeMiningObjects, [](const auto& node) { return node->Data()->Health().IsDie(); });
    Fill(_respawnMiningObjectDelay);
}

void MiningController::Fill(float delay) {
    while (std::cmp_less(_activeMiningObjects.size(), _maxActiveMiningObjectsCount)) {
        std::vector<engine::Ref<MiningObject>> candidates;
        for (const auto& node : _miningObjects) {
            const bool isInPlay = std::ranges::find(_activeMiningObjects, node) != _activeMiningObjects.end();
            if (!isInPlay && !node->Owner().IsActiveSelf()) candidates.push_back(node);
        }
        if (candidates.empty()) return;

        const engine::Ref<MiningObject> node = Helper::Random(candidates);
        node->StartRespawn(delay, node->Data()->Health().MaxHp());
        _activeMiningObjects.push_back(node);
    }
}

}  // namespace game
