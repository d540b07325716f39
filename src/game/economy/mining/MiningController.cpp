/*
 * Keeps up to a set number of listed nodes alive at once. Init prepares the nodes and fills the
 * places without delay; after that each frame drops the dead nodes from the active list and
 * refills their places after the respawn delay. Init must come before the first frame that touches
 * a node, because the health is reached through data that the node's own Init creates.
 */
#include "game/economy/mining/MiningController.h"

#include <algorithm>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/Mistakes.h"
#include "game/combat/health/Health.h"
#include "game/economy/kinds/MiningObjectBuilding.h"
#include "game/economy/mining/MiningObject.h"
#include "game/economy/mining/OneTimeMiningObject.h"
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
    CheckThatEveryNodeIsSetUp(mistakes);
}

// A node is set up by a controller that lists it or by the building that holds it; one that nothing sets up logs an
// error as it goes.
void MiningController::CheckThatEveryNodeIsSetUp(engine::Mistakes& mistakes) const {
    const engine::Object& root = Owner().Top();
    std::vector<const MiningObject*> listed;
    // Lists are gathered from all controllers under the top object, so a node that another
    // controller lists is not reported here.
    for (const MiningController* controller : root.FindAllInChildren<MiningController>()) {
        for (const auto& node : controller->_miningObjects) listed.push_back(node.Get());
    }
    for (const MiningObject* node : root.FindAllInChildren<MiningObject>()) {
        if (std::ranges::count(listed, node) > 0) continue;
        const engine::Object& owner = node->Owner();
        if (owner.FindInParents<MiningObjectBuilding>() || owner.FindInParents<OneTimeMiningObject>()) continue;
        mistakes.Add(Source(), "nothing sets the node {} up: no _miningObjects lists it", owner.Name());
    }
}

bool MiningController::CanPay(const ItemAsset& item) const {
    const auto pays = [&item](const engine::Ref<MiningObject>& node) { return node && node->Pays(item); };
    // With a maximum of 0 or less no node is ever brought into play, so nothing can pay, whatever
    // the list holds.
    return _maxActiveMiningObjectsCount > 0 && std::ranges::any_of(_miningObjects, pays);
}

void MiningController::Init() {
    // All nodes are set up before Fill, which reads their health and takes only hidden ones; their
    // Init leaves them hidden.
    for (const auto& node : _miningObjects) node->Init();
    Fill(0);
}

void MiningController::OnFrame(float /*deltaTime*/) {
    // Dead nodes go first, so their places are refilled in this same frame. A node just mined is
    // hidden and off the list, which makes it a candidate again.
    std::erase_if(_activeMiningObjects, [](const auto& node) { return node->Data()->Health().IsDie(); });
    Fill(_respawnMiningObjectDelay);
}

void MiningController::Fill(float delay) {
    // The sizes differ in sign: a plain comparison would turn a maximum of -1 into a huge number,
    // while cmp_less sees that 0 is not below -1 and skips the loop.
    while (std::cmp_less(_activeMiningObjects.size(), _maxActiveMiningObjectsCount)) {
        std::vector<engine::Ref<MiningObject>> candidates;
        for (const auto& node : _miningObjects) {
            const bool isInPlay = std::ranges::find(_activeMiningObjects, node) != _activeMiningObjects.end();
            // Both tests count: a node waiting out its delay is still hidden, and only the active
            // list tells that it is taken.
            if (!isInPlay && !node->Owner().IsActiveSelf()) candidates.push_back(node);
        }
        // Ends the loop when there are fewer nodes than places, such as 2 nodes for a maximum of
        // 3.
        if (candidates.empty()) return;

        const engine::Ref<MiningObject> node = Helper::Random(candidates);
        node->StartRespawn(delay, node->Data()->Health().MaxHp());
        _activeMiningObjects.push_back(node);
    }
}

}  // namespace game
